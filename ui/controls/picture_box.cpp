#include "ui/controls/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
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

void PictureBox::paintEvent(QPaintEvent *event)
{
    if (!picture_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(contentsRect().topLeft(), picture_);
    }
    QFrame::paintEvent(event);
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
