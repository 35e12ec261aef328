#pragma once

#include "ui/window.h"

namespace ui {

// The mains transformer window: three pale-yellow input boxes, "Oblicz " and the result boxes.
extern const WindowDesign trafosDesign;

class Trafos : public Window
{
    Q_OBJECT

public:
    Trafos();

private:
    void calculate();
};

} // namespace ui
