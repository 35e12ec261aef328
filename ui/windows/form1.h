#pragma once

#include "ui/window.h"

namespace ui {

// The output transformer window for a push-pull pair of pentodes: five yellow input boxes on the right, the
// results on a sketch of the transformer on the left.
extern const WindowDesign form1Design;

class Form1 : public Window
{
    Q_OBJECT

public:
    Form1();

private:
    void calculate();
};

} // namespace ui
