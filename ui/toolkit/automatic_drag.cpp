#include "ui/toolkit/automatic_drag.h"

#include "ui/toolkit/window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRubberBand>

namespace ui {

AutomaticDrag::AutomaticDrag(Window &window) : window_(window) {}

AutomaticDrag::~AutomaticDrag()
{
    if (isActive())
        qApp->removeEventFilter(this);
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
    grabOffset_ = globalPosition - source->mapToGlobal(QPoint(0, 0));
    if (!outline_) {
        outline_ = new QRubberBand(QRubberBand::Rectangle, &window_);
        outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    outline_->setGeometry(source->geometry());
    outline_->show();
    outline_->raise();
    qApp->installEventFilter(this);
    moveTo(globalPosition);
}

bool AutomaticDrag::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        moveTo(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            end();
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
    qApp->removeEventFilter(this);
    source_ = nullptr;
    over_ = nullptr;
    if (outline_)
        outline_->hide();
}

} // namespace ui
