#pragma once

#include "ui/window.h"

namespace core {
struct WireTableTexts;
}

namespace ui {

// The winding wire table "suwak": the slider VScroll1 steps through the 59 wire sizes and the boxes show the
// diameter above it, the current below it and the turns per square centimetre at the top right.
extern const WindowDesign suwakDesign;

class Suwak : public Window
{
    Q_OBJECT

public:
    Suwak();

private:
    core::WireTableTexts boxTexts() const;
    void sliderChange();
    void describeSlider();
};

} // namespace ui
