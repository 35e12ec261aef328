#pragma once

#include "ui/controls/control.h"

#include <QColor>
#include <QLine>
#include <QRect>
#include <QWidget>

#include <optional>

namespace ui {

// How a line or a shape is drawn, in its window's logical pixels.
struct GraphicLook
{
    enum class Figure { Line, Rectangle, RoundedRectangle };

    Figure figure = Figure::Line;
    QLine ends;                 // a line's two ends
    QRect box;                  // a shape's outer box: its border lies inside it
    QColor lineColour{0, 0, 0}; // a line, or a shape's border
    int lineWidth = 1;
    bool maskPen = false;       // a line's colour is ANDed with the colours beneath it
    std::optional<QColor> back; // a shape's opaque back, beneath its fill
    std::optional<QColor> fill; // a shape's solid fill
};

// A line or a shape. It is drawn on the window in its place in the stacking order, so that it lies above the
// labels before it and beneath the controls after it; it never takes the mouse or the focus.
class Graphic : public QWidget, public Control
{
    Q_OBJECT
    Q_INTERFACES(ui::Control)

public:
    Graphic(const GraphicLook &look, QWidget *parent);

    // Where the look paints on its window: a shape's box, a line's ends with its pen's reach around them.
    static QRect AreaOf(const GraphicLook &look);

    // Control: only decorates.
    Qt::FocusPolicy focusPolicy(bool) const override { return Qt::NoFocus; }
    bool isDecoration() const override { return true; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GraphicLook look_;
};

} // namespace ui
