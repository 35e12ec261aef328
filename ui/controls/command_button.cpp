#include "ui/controls/command_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

namespace ui {

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
}

void CommandButton::setBackColour(const QColor &colour)
{
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Button, colour);
    setPalette(p);
    hasBackColour_ = true;
    update();
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    if (hasBackColour_)
        paintFlatFace();
    else
        QPushButton::paintEvent(event);
}

// The face in the back colour, the two-pixel raised border (sunken while pressed), the caption, and the
// dotted focus mark inside the border while the button has the focus.
void CommandButton::paintFlatFace()
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool pressed = option.state & QStyle::State_Sunken;
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, rect(), palette(), pressed, &face);

    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (pressed)
        option.rect.translate(1, 1);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);

    if (hasFocus()) {
        QPen dots(palette().color(QPalette::ButtonText), 0, Qt::DotLine);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

} // namespace ui
