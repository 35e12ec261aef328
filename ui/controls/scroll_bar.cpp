#include "ui/controls/scroll_bar.h"

namespace ui {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    setTracking(false); // the value follows a dragged thumb only when it is released
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::change);
    connect(this, &QAbstractSlider::sliderMoved, this, &ScrollBar::scroll);
}

} // namespace ui
