#pragma once

#include "ui/control_design.h"

#include <QWidget>

namespace ui {

// A line or a shape. It is drawn on the window in its place in the stacking order, so that it lies above the
// labels before it and beneath the controls after it; it never takes the mouse or the focus.
class Graphic : public QWidget
{
    Q_OBJECT

public:
    Graphic(ControlSpec spec, QWidget *parent);

    const ControlSpec &spec() const { return spec_; }

    // Where a line or shape of the design paints on its window, in logical pixels.
    static QRect AreaOf(const ControlSpec &spec);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ControlSpec spec_;
};

} // namespace ui
