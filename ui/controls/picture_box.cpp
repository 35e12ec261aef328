/*
 * Paints a filled box in layers, picture, border, then focus mark, and gathers every way of
 * pressing it into one clicked signal. The mouse goes through MouseClick, which pairs press with
 * release, while the keyboard calls click(). Binding a handler also sets the flag that the
 * accessible interface reads.
 */
#include "ui/controls/picture_box.h"

#include "ui/controls/accessible_picture_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {
namespace {

// A dotted rectangle just inside the border, black on a bright box (yellow, grey, white) and white on a
// dark one (black, blue, red).
void PaintFocusMark(PictureBox &box)
{
    // qGray weighs the channels: pure yellow gives 215, red 87 and blue 39, so yellow alone of
    // these gets black dots.
    const bool bright = qGray(box.palette().color(QPalette::Window).rgb()) >= 128;
    QPainter painter(&box);
    painter.setPen(QPen(bright ? Qt::black : Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.contentsRect().adjusted(1, 1, -2, -2));
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    // paintEvent never fills the background itself; the box's colour comes from this.
    setAutoFillBackground(true);
    setBorder(true);
}

void PictureBox::setBorder(bool on)
{
    setFrameStyle(on ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    setLineWidth(on ? 2 : 0);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

Qt::FocusPolicy PictureBox::focusPolicy(bool inTabOrder) const
{
    return inTabOrder ? Qt::TabFocus : Qt::NoFocus;
}

bool PictureBox::bindClick(QObject &receiver, std::function<void()> handler)
{
    connect(this, &PictureBox::clicked, &receiver, std::move(handler));
    hasClick_ = true;
    return true;
}

QAccessibleInterface *PictureBox::accessibleInterface()
{
    return new AccessiblePictureBox(this);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    if (!picture_.isNull()) {
        QPainter painter(this);
        // Not scaled or cut to the contents, so a large picture runs over the right and bottom
        // border; the frame is therefore drawn after it.
        painter.drawPixmap(contentsRect().topLeft(), picture_);
    }
    QFrame::paintEvent(event);
    if (hasFocus())
        PaintFocusMark(*this);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    const bool press =
        event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which must not count; with Ctrl, Shift or Alt the
    // key is left to QFrame.
    if (!press || event->modifiers() & ~Qt::KeypadModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    // Repeats of a held key are accepted too, though they do not click, so they do not travel on
    // to the parent.
    event->accept();
    if (!event->isAutoRepeat())
        click();
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    click_.press(*event);
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = click_.release(*event, rect());
    event->accept();
    if (click)
        emit clicked();
}

} // namespace ui
