#pragma once

#include "ui/controls/control.h"

#include <QScrollBar>
#include <QStyle>

namespace ui {

// A horizontal or vertical scroll bar from Min (left or top) to Max in steps of 1.
// change() fires after the value changed by an arrow, a click in the track, a key, or the release of a
// dragged thumb; scroll() fires at every move of the thumb while it is dragged.
class ScrollBar : public QScrollBar, public Control
{
    Q_OBJECT
    Q_INTERFACES(ui::Control)

public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    // Refresh: repaints the scroll bar at once.
    void refresh() { repaint(); }

    // Where a part lies (the arrows QStyle::SC_ScrollBarSubLine and SC_ScrollBarAddLine, the thumb
    // SC_ScrollBarSlider, the track on either side SC_ScrollBarSubPage and SC_ScrollBarAddPage), in the
    // scroll bar's coordinates: what a user or a test aims at.
    QRect partRect(QStyle::SubControl part) const;

    // Control: by Tab and by click where listed in the tab order, by click only where not.
    Qt::FocusPolicy focusPolicy(bool inTabOrder) const override
    {
        return inTabOrder ? Qt::StrongFocus : Qt::ClickFocus;
    }

signals:
    void change();
    void scroll();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace ui
