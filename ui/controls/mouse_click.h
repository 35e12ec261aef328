#pragma once

#include <QMouseEvent>
#include <QRect>

namespace ui {

// The Click of a text box, label or picture box: the left button pressed on the control and released over
// it. Focus that arrives by the keyboard is never a click.
class MouseClick
{
public:
    void press(const QMouseEvent &event) { pressed_ = event.button() == Qt::LeftButton; }

    // Whether this release completes a click on a control covering `area`.
    bool release(const QMouseEvent &event, const QRect &area)
    {
        const bool click =
            pressed_ && event.button() == Qt::LeftButton && area.contains(event.position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};

} // namespace ui
