#pragma once

#include "ui/toolkit/record_boxes.h"
#include "ui/toolkit/window.h"

namespace core {
struct MainsTransformerTexts;
}

namespace ui {

// The mains transformer window: three pale-yellow input boxes, "Oblicz " and the result boxes.
const WindowDesign &TrafosDesign();
// The boxes of the mains transformer calculation and their texts in its record.
extern const BoxTable<core::MainsTransformerTexts> trafosBoxes;

class Trafos : public Window
{
    Q_OBJECT

public:
    Trafos();

private:
    void calculate();
    void openWindingSheet();
    void openAnodeSupply();
};

} // namespace ui
