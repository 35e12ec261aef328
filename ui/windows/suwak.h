#pragma once

#include "ui/toolkit/record_boxes.h"
#include "ui/toolkit/window.h"

namespace core {
struct WireTableTexts;
}

namespace ui {

// The winding wire table "suwak": the slider VScroll1 steps through the 59 wire sizes and the boxes show the
// diameter above it, the current below it and the turns per square centimetre at the top right.
const WindowDesign &SuwakDesign();
// The boxes of the wire table and their texts in its record.
extern const BoxTable<core::WireTableTexts> suwakBoxes;

class Suwak : public Window
{
    Q_OBJECT

public:
    Suwak();

private:
    void sliderChange();
    void describeSlider();
};

} // namespace ui
