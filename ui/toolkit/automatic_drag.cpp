/*
 * Runs a drag by filtering the events of the pressed widget and its window, without Qt's own drag
 * and drop. begin() records the source, grabs the mouse and installs the filters; eventFilter()
 * then feeds moves to moveTo(), which shifts the outline and reports to the controls, until end()
 * undoes the set-up. The source pointer doubles as the flag for a running drag.
 */
#include "ui/toolkit/automatic_drag.h"

#include "ui/toolkit/window.h"

#include <QMouseEvent>
#include <QRubberBand>

namespace ui {

AutomaticDrag::AutomaticDrag(Window &window) : window_(window) {}

AutomaticDrag::~AutomaticDrag()
{
    if (isActive())
        end();
}

const QWidget *AutomaticDrag::outline() const
{
    return outline_;
}

void AutomaticDrag::begin(QWidget *source, QPoint globalPosition)
{
    if (isActive())
        end();
    source_ = source;
    // Keeps the grabbed point under the pointer: pressed 10 right and 5 down from the box's
    // corner, a pointer at (60, 40) in the window puts the outline at (50, 35).
    grabOffset_ = globalPosition - source->mapToGlobal(QPoint(0, 0));
    if (!outline_) {
        // The window owns the outline as its child; later drags reuse it.
        outline_ = new QRubberBand(QRubberBand::Rectangle, &window_);
        outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    outline_->setGeometry(source->geometry());
    outline_->show();
    outline_->raise();
    source->grabMouse();
    source->installEventFilter(this);
    window_.installEventFilter(this);
    // Nothing is recorded as under the pointer yet, so a control found here gets Enter at once.
    moveTo(globalPosition);
}

bool AutomaticDrag::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // A move without the button held means that its release went astray: the drag is over.
        if (!(static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)) {
            end();
            return false;
        }
        moveTo(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            end();
        // Another button's release is swallowed too, but the drag goes on.
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

void AutomaticDrag::moveTo(QPoint globalPosition)
{
    if (!isActive())
        return;
    const QPoint local = window_.mapFromGlobal(globalPosition);
    outline_->move(local - grabOffset_);
    QWidget *target = window_.rect().contains(local) ? window_.controlAt(local) : nullptr;
    if (target != over_) {
        // The guarded pointer turns null if that control was destroyed meanwhile, and then no
        // Leave is sent.
        if (QWidget *left = over_)
            window_.reportDragOver(left, source_, local, DragState::Leave);
        over_ = target;
        if (target)
            window_.reportDragOver(target, source_, local, DragState::Enter);
    } else if (target) {
        window_.reportDragOver(target, source_, local, DragState::Over);
    }
}

void AutomaticDrag::end()
{
    if (QWidget *source = source_) {
        source->removeEventFilter(this);
        if (QWidget::mouseGrabber() == source)
            source->releaseMouse();
    }
    window_.removeEventFilter(this);
    source_ = nullptr;
    // Forgotten without a Leave report, so the next drag starts with Enter.
    over_ = nullptr;
    if (outline_)
        outline_->hide();
}

} // namespace ui
