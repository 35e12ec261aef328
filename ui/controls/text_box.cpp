/*
 * Keeps a QLineEdit to the first line of what is pasted or dropped, and turns the mouse into a
 * Click or the start of a drag. The paste shortcut, the context menu and the middle button meet in
 * pasteFirstLine; a drop is cut to its first line and handed on to QLineEdit. Dragging
 * automatically takes over the left press, so such a press leads to no Click.
 */
#include "ui/controls/text_box.h"

#include "ui/controls/accessible_locked_box.h"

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
    // Either character ends the line: "A\r\nB" gives "A", and a text that starts with a break
    // gives an empty string.
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    return text.section(lineBreak, 0, 0);
}

} // namespace

TextBox::TextBox(QWidget *parent, Typing typing) : QLineEdit(parent), locked_(typing == Typing::Locked)
{
    setReadOnly(locked_);
}

void TextBox::setBackColour(const QColor &colour)
{
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, colour);
    setPalette(p);
}

QColor TextBox::backColour() const
{
    return palette().color(QPalette::Active, QPalette::Base);
}

void TextBox::setDragsAutomatically(bool on)
{
    dragsAutomatically_ = on;
}

Qt::FocusPolicy TextBox::focusPolicy(bool inTabOrder) const
{
    // Focus by click is left out, so that the press which starts a drag does not also move the
    // focus.
    if (dragsAutomatically_)
        return inTabOrder ? Qt::TabFocus : Qt::NoFocus;
    return inTabOrder ? Qt::StrongFocus : Qt::ClickFocus;
}

bool TextBox::bindClick(QObject &receiver, std::function<void()> handler)
{
    connect(this, &TextBox::clicked, &receiver, std::move(handler));
    return true;
}

bool TextBox::bindDragStart(QObject &receiver, std::function<void(QPoint)> handler)
{
    connect(this, &TextBox::dragStarted, &receiver, std::move(handler));
    return true;
}

QAccessibleInterface *TextBox::accessibleInterface()
{
    return locked_ ? new AccessibleLockedBox(this) : nullptr;
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    if (dragsAutomatically_ && event->button() == Qt::LeftButton) {
        // Neither QLineEdit nor click_ sees this press: no selection begins, and the release
        // completes no Click.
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
        // insert() replaces a selection; dropping it first makes the text an addition at the
        // cursor. Returning early keeps QLineEdit from pasting the whole text as well.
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
        // The text may read "&Paste", a tab and the shortcut; only the part before the tab is
        // compared, in QLineEdit's own translation.
        if (action->text().section(QLatin1Char('\t'), 0, 0) == pasteText) {
            action->setObjectName(QStringLiteral("edit-paste"));
            // Cuts QLineEdit's own paste, which would otherwise run as well. It must come before
            // the new connection, which has the same receiver and would be cut too.
            action->disconnect(this);
            connect(action, &QAction::triggered, this, [this] { pasteFirstLine(QClipboard::Clipboard); });
        }
    }
    return menu;
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    // popup() returns at once, so the menu has to outlive this call and delete itself when closed.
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
    // QLineEdit answered the copy; the real event must carry that answer back to the drag.
    event->setDropAction(dropped.dropAction());
    event->setAccepted(dropped.isAccepted());
}

void TextBox::pasteFirstLine(QClipboard::Mode mode)
{
    // Needed because read-only stops the user's typing but not insert().
    if (isReadOnly())
        return;
    const QString pasted = FirstLine(QGuiApplication::clipboard()->text(mode));
    // An empty first line still deletes a selection, as pasting over it would; with nothing
    // selected there is nothing to do.
    if (!pasted.isEmpty() || hasSelectedText())
        insert(pasted);
}

} // namespace ui
