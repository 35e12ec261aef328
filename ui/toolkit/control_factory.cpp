#include "ui/toolkit/control_factory.h"

#include "ui/controls/command_button.h"
#include "ui/controls/graphic.h"
#include "ui/controls/label.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/text_box.h"
#include "ui/toolkit/caption_fit.h"

#include <QPixmap>

#include <stdexcept>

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

QWidget *CreateTextBox(const ControlDesign &row, QWidget &window)
{
    auto *box = new TextBox(&window, row.isLocked ? TextBox::Typing::Locked : TextBox::Typing::Allowed);
    box->setText(QString::fromStdString(row.text));
    box->setCursorPosition(0);
    box->setAlignment(HorizontalAlignment(row.alignment) | Qt::AlignVCenter);
    box->setFrame(row.hasBorder);
    SetRole(*box, QPalette::Base, row.backColour);
    SetRole(*box, QPalette::Text, row.foreColour);
    box->setDragsAutomatically(row.dragsAutomatically);
    return box;
}

QWidget *CreateButton(const ControlDesign &row, QWidget &window)
{
    auto *button = new CommandButton(&window);
    button->setText(QString::fromStdString(row.text));
    if (!row.backColour.isDefault())
        button->setBackColour(row.backColour.toQColor({}, button->palette()));
    SetRole(*button, QPalette::ButtonText, row.foreColour);
    return button;
}

QWidget *CreateLabel(const ControlDesign &row, QWidget &window)
{
    auto *label = new Label(&window);
    label->setText(QString::fromStdString(row.text));
    label->setAlignment(HorizontalAlignment(row.alignment) | Qt::AlignTop);
    // Opaque, in the window's colour unless the design gives one: a label hides what lies beneath it.
    label->setAutoFillBackground(true);
    SetRole(*label, QPalette::Window, row.backColour);
    SetRole(*label, QPalette::WindowText, row.foreColour);
    return label;
}

QWidget *CreatePictureBox(const ControlDesign &row, QWidget &window)
{
    auto *picture = new PictureBox(&window);
    picture->setBorder(row.hasBorder);
    SetRole(*picture, QPalette::Window, row.backColour);
    if (!row.picture.empty())
        picture->setPicture(QPixmap(QString::fromStdString(row.picture)));
    return picture;
}

QWidget *CreateScrollBar(const ControlDesign &row, QWidget &window)
{
    auto *bar = new ScrollBar(row.kind == ControlKind::HScrollBar ? Qt::Horizontal : Qt::Vertical, &window);
    bar->setRange(row.minimum, row.maximum);
    bar->setValue(row.value);
    bar->setSingleStep(row.smallChange);
    bar->setPageStep(row.largeChange);
    return bar;
}

// A line or a shape of the design, in pixels and Qt's colours.
GraphicLook LookOf(const ControlDesign &row)
{
    const QColor black(0, 0, 0);
    GraphicLook look;
    look.ends = PixelLine(row.ends);
    look.box = PixelRect(row.place);
    look.lineColour = row.lineColour.toQColor(black);
    look.lineWidth = row.lineWidth;
    look.maskPen = row.maskPen;
    if (row.kind == ControlKind::Shape) {
        look.figure = row.shapeKind == ShapeKind::RoundedRectangle ? GraphicLook::Figure::RoundedRectangle
                                                                   : GraphicLook::Figure::Rectangle;
        if (row.backOpaque)
            look.back = row.backColour.toQColor(Qt::white);
        if (row.fillSolid)
            look.fill = row.fillColour.toQColor(black);
    }
    return look;
}

QWidget *CreateGraphic(const ControlDesign &row, QWidget &window)
{
    return new Graphic(LookOf(row), &window);
}

QRect GraphicArea(const ControlDesign &row)
{
    return Graphic::AreaOf(LookOf(row));
}

void FitButtonCaption(QWidget &w)
{
    CondenseToFit(static_cast<CommandButton &>(w));
}

void FitLabelCaption(QWidget &w)
{
    CondenseToFit(static_cast<Label &>(w));
}

// What differs between the kinds of control: how one is made from its row, where it lies, and what is
// done once its font and place are set. Everything else a window asks of a control, the control answers
// itself (see ui/controls/control.h).
struct KindOfControl
{
    QWidget *(*create)(const ControlDesign &row, QWidget &window);
    QRect (*area)(const ControlDesign &row) = nullptr; // nothing: the row's place
    void (*fitCaption)(QWidget &control) = nullptr;
};

// One case a kind, no default: a kind added to ControlKind and left out here does not build (-Wswitch).
const KindOfControl &KindOf(ControlKind kind)
{
    static constexpr KindOfControl textBox{CreateTextBox};
    static constexpr KindOfControl commandButton{CreateButton, nullptr, FitButtonCaption};
    static constexpr KindOfControl label{CreateLabel, nullptr, FitLabelCaption};
    static constexpr KindOfControl pictureBox{CreatePictureBox};
    static constexpr KindOfControl scrollBar{CreateScrollBar};
    static constexpr KindOfControl graphic{CreateGraphic, GraphicArea};
    switch (kind) {
    case ControlKind::TextBox:
        return textBox;
    case ControlKind::CommandButton:
        return commandButton;
    case ControlKind::Label:
        return label;
    case ControlKind::PictureBox:
        return pictureBox;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
        return scrollBar;
    case ControlKind::Line:
    case ControlKind::Shape:
        return graphic;
    }
    throw std::out_of_range("a control kind beyond ControlKind");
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

QRect DesignedArea(const ControlDesign &row)
{
    const KindOfControl &kind = KindOf(row.kind);
    return kind.area ? kind.area(row) : PixelRect(row.place);
}

QWidget *CreateControl(const ControlDesign &row, QWidget &window, const QFont &defaultFont)
{
    const KindOfControl &kind = KindOf(row.kind);
    QWidget *w = kind.create(row, window);
    w->setObjectName(QString::fromStdString(row.name));
    if (!row.accessible.empty())
        w->setAccessibleName(QString::fromStdString(row.accessible));
    w->setGeometry(DesignedArea(row));
    w->setFont(row.ownFont ? QFontOf(*row.ownFont) : defaultFont);
    if (row.mousePointer != MousePointer::Default)
        w->setCursor(CursorOf(row.mousePointer));
    w->setEnabled(row.isEnabled);
    w->setHidden(!row.isVisible);
    if (kind.fitCaption)
        kind.fitCaption(*w);
    return w;
}

} // namespace ui
