#include "ui/controls/label.h"

#include <QMouseEvent>

namespace ui {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    click_.press(*event);
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = click_.release(*event, rect());
    event->accept();
    if (click)
        emit clicked();
}

} // namespace ui
