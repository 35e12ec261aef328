#include "ui/controls/text_box.h"

#include "ui/toolkit/design_colour.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>

namespace ui {
namespace {

QString FirstLine(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    return text.section(lineBreak, 0, 0);
}

} // namespace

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
    // The middle button pastes the text selected elsewhere, where the desktop has such a selection.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFirstLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    const bool click = click_.release(*event, rect());
    if (click)
        emit clicked();
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteFirstLine(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QMenu *TextBox::createContextMenu()
{
    QMenu *menu = createStandardContextMenu();
    // Paste is the action that QLineEdit names so, ahead of its shortcut.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == pasteText) {
            action->setObjectName(QStringLiteral("edit-paste"));
            action->disconnect(this);
            connect(action, &QAction::triggered, this, [this] { pasteFirstLine(QClipboard::Clipboard); });
        }
    }
    return menu;
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::dropEvent(QDropEvent *event)
{
    QMimeData firstLine;
    firstLine.setText(FirstLine(event->mimeData()->text()));
    QDropEvent dropped(event->position(), event->possibleActions(), &firstLine, event->buttons(),
                       event->modifiers());
    QLineEdit::dropEvent(&dropped);
    event->setDropAction(dropped.dropAction());
    event->setAccepted(dropped.isAccepted());
}

void TextBox::pasteFirstLine(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString pasted = FirstLine(QGuiApplication::clipboard()->text(mode));
    if (!pasted.isEmpty() || hasSelectedText())
        insert(pasted);
}

} // namespace ui
