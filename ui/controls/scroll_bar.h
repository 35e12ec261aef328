#pragma once

#include <QScrollBar>
#include <QStyle>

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

    // Where a part lies (the arrows QStyle::SC_ScrollBarSubLine and SC_ScrollBarAddLine, the thumb
    // SC_ScrollBarSlider, the track on either side SC_ScrollBarSubPage and SC_ScrollBarAddPage), in the
    // scroll bar's coordinates: what a user or a test aims at.
    QRect partRect(QStyle::SubControl part) const;

signals:
    void change();
    void scroll();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace ui
