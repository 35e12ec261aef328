#pragma once

#include "ui/toolkit/record_boxes.h"
#include "ui/toolkit/window.h"

namespace core {
struct OutputTransformerTexts;
}

namespace ui {

// The output transformer window for a push-pull pair of pentodes: five yellow input boxes on the right, the
// results on a sketch of the transformer on the left.
const WindowDesign &Form1Design();
// The boxes of the output transformer calculation and their texts in its record.
extern const BoxTable<core::OutputTransformerTexts> form1Boxes;

class Form1 : public Window
{
    Q_OBJECT

public:
    Form1();

private:
    void calculate();
    void openWindingSheet();
};

} // namespace ui
