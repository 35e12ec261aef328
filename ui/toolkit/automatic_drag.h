#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QRubberBand;

namespace ui {

class Window;

// The drag of a text box that drags automatically. Pressing the box starts it: an outline of the box follows
// the pointer, and every control under the pointer that has a DragOver handler gets a report when the
// pointer enters it (also the pressed box itself, which the pointer is over when the drag starts), at every
// move over it, and when the pointer leaves it. Releasing the button ends the drag; nothing accepts a drop.
//
// While the drag lasts, the pressed box holds the mouse grab: the pointer's moves and the release come to it
// wherever the pointer is, and the drag takes them (moves and the release delivered to its window itself
// drive it as well). The other windows are left alone: a click on them while a release is missing works
// as usual, and the first move without the button held ends the drag whose release went astray.
class AutomaticDrag : public QObject
{
    Q_OBJECT

public:
    explicit AutomaticDrag(Window &window);
    ~AutomaticDrag() override;

    void begin(QWidget *source, QPoint globalPosition);
    bool isActive() const { return !source_.isNull(); }
    QWidget *source() const { return source_; }
    // The dragged outline (shown only while a drag lasts).
    const QWidget *outline() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveTo(QPoint globalPosition);
    void end();

    Window &window_;
    QPointer<QWidget> source_;
    QPointer<QWidget> over_;
    QPoint grabOffset_;
    QRubberBand *outline_ = nullptr;
};

} // namespace ui
