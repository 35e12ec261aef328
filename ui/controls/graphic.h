#pragma once

#include "ui/toolkit/control_design.h"

#include <QWidget>

namespace ui {

// A line or a shape. It is drawn on the window in its place in the stacking order, so that it lies above the
// labels before it and beneath the controls after it; it never takes the mouse or the focus.
class Graphic : public QWidget
{
    Q_OBJECT

public:
    Graphic(ControlDesign design, QWidget *parent);

    const ControlDesign &design() const { return design_; }

    // Where a line or shape of the design paints on its window, in logical pixels.
    static QRect AreaOf(const ControlDesign &design);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ControlDesign design_;
};

} // namespace ui
