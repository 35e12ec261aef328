#include "ui/controls/text_box.h"

#include "ui/design_colour.h"

#include <QMouseEvent>

namespace ui {

TextBox::TextBox(QWidget *parent) : QLineEdit(parent) {}

void TextBox::setBackColour(core::Colour colour)
{
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, QColorOf(colour));
    setPalette(p);
}

core::Colour TextBox::backColour() const
{
    return ColourOf(palette().color(QPalette::Active, QPalette::Base));
}

void TextBox::setForeColour(core::Colour colour)
{
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Text, QColorOf(colour));
    setPalette(p);
}

void TextBox::setDragsAutomatically(bool on)
{
    dragsAutomatically_ = on;
    // A dragging box does not take the focus when pressed; the keyboard still reaches it.
    setFocusPolicy(on ? Qt::TabFocus : Qt::StrongFocus);
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    if (dragsAutomatically_ && event->button() == Qt::LeftButton) {
        event->accept();
        emit dragStarted(event->globalPosition().toPoint());
        return;
    }
    QLineEdit::mousePressEvent(event);
    click_.press(*event);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool click = click_.release(*event, rect());
    if (click)
        emit clicked();
}

} // namespace ui
