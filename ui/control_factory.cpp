#include "ui/control_factory.h"

#include "ui/caption_fit.h"
#include "ui/controls/command_button.h"
#include "ui/controls/graphic.h"
#include "ui/controls/label.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/text_box.h"

#include <QPixmap>

namespace ui {
namespace {

Qt::Alignment HorizontalAlignment(Alignment a)
{
    switch (a) {
    case Alignment::Left:
        return Qt::AlignLeft;
    case Alignment::Centre:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void SetRole(QWidget &w, QPalette::ColorRole role, const DesignColour &colour)
{
    if (colour.isDefault())
        return;
    QPalette p = w.palette();
    const QColor c = colour.toQColor(p.color(role), p);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, role, c);
    w.setPalette(p);
}

QWidget *CreateTextBox(const ControlSpec &spec, QWidget &window)
{
    auto *box = new TextBox(&window);
    box->setText(QString::fromStdString(spec.text));
    box->setCursorPosition(0);
    box->setAlignment(HorizontalAlignment(spec.alignment) | Qt::AlignVCenter);
    box->setReadOnly(spec.isLocked);
    box->setFrame(spec.hasBorder);
    SetRole(*box, QPalette::Base, spec.backColour);
    SetRole(*box, QPalette::Text, spec.foreColour);
    box->setDragsAutomatically(spec.dragsAutomatically);
    return box;
}

QWidget *CreateButton(const ControlSpec &spec, QWidget &window)
{
    auto *button = new CommandButton(&window);
    button->setText(QString::fromStdString(spec.text));
    SetRole(*button, QPalette::Button, spec.backColour);
    SetRole(*button, QPalette::ButtonText, spec.foreColour);
    return button;
}

QWidget *CreateLabel(const ControlSpec &spec, QWidget &window)
{
    auto *label = new Label(&window);
    label->setText(QString::fromStdString(spec.text));
    label->setAlignment(HorizontalAlignment(spec.alignment) | Qt::AlignTop);
    // Opaque, in the window's colour unless the design gives one: a label hides what lies beneath it.
    label->setAutoFillBackground(true);
    SetRole(*label, QPalette::Window, spec.backColour);
    SetRole(*label, QPalette::WindowText, spec.foreColour);
    return label;
}

QWidget *CreatePictureBox(const ControlSpec &spec, QWidget &window)
{
    auto *picture = new PictureBox(&window);
    picture->setBorder(spec.hasBorder);
    SetRole(*picture, QPalette::Window, spec.backColour);
    if (!spec.picture.empty())
        picture->setPicture(QPixmap(QString::fromStdString(spec.picture)));
    return picture;
}

QWidget *CreateScrollBar(const ControlSpec &spec, QWidget &window)
{
    auto *bar = new ScrollBar(spec.kind == ControlKind::HScrollBar ? Qt::Horizontal : Qt::Vertical, &window);
    bar->setRange(spec.minimum, spec.maximum);
    bar->setValue(spec.value);
    bar->setSingleStep(spec.smallChange);
    bar->setPageStep(spec.largeChange);
    return bar;
}

} // namespace

Qt::CursorShape CursorOf(MousePointer pointer)
{
    switch (pointer) {
    case MousePointer::Default:
    case MousePointer::Arrow:
        return Qt::ArrowCursor;
    case MousePointer::Cross:
        return Qt::CrossCursor;
    case MousePointer::NoDrop:
        return Qt::ForbiddenCursor;
    }
    return Qt::ArrowCursor;
}

QWidget *CreateControl(const ControlSpec &spec, QWidget &window, const QFont &defaultFont)
{
    QWidget *w = nullptr;
    switch (spec.kind) {
    case ControlKind::TextBox:
        w = CreateTextBox(spec, window);
        break;
    case ControlKind::CommandButton:
        w = CreateButton(spec, window);
        break;
    case ControlKind::Label:
        w = CreateLabel(spec, window);
        break;
    case ControlKind::PictureBox:
        w = CreatePictureBox(spec, window);
        break;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
        w = CreateScrollBar(spec, window);
        break;
    case ControlKind::Line:
    case ControlKind::Shape:
        w = new Graphic(spec, &window);
        break;
    }
    w->setObjectName(QString::fromStdString(spec.name));
    w->setGeometry(spec.kind == ControlKind::Line || spec.kind == ControlKind::Shape ? Graphic::AreaOf(spec)
                                                                                     : PixelRect(spec.place));
    w->setFont(spec.fontSpec ? QFontOf(*spec.fontSpec) : defaultFont);
    if (spec.mousePointer != MousePointer::Default)
        w->setCursor(CursorOf(spec.mousePointer));
    w->setEnabled(spec.isEnabled);
    w->setHidden(!spec.isVisible);
    if (auto *button = qobject_cast<CommandButton *>(w))
        CondenseToFit(*button);
    else if (auto *label = qobject_cast<Label *>(w))
        CondenseToFit(*label);
    return w;
}

} // namespace ui
