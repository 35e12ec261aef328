#pragma once

#include <QScrollBar>

namespace ui {

// A horizontal or vertical scroll bar from Min (left or top) to Max in steps of 1.
// change() fires after the value changed by an arrow, a click in the track, a key, or the release of a
// dragged thumb; scroll() fires at every move of the thumb while it is dragged.
class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    // Refresh: repaints the scroll bar at once.
    void refresh() { repaint(); }

signals:
    void change();
    void scroll();
};

} // namespace ui
