#include "ui/controls/accessible_locked_box.h"

#include "ui/controls/text_box.h"

#include <QFontMetrics>

namespace ui {

AccessibleLockedBox::AccessibleLockedBox(TextBox *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

TextBox *AccessibleLockedBox::box() const
{
    return static_cast<TextBox *>(widget());
}

void *AccessibleLockedBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleLockedBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
}

QString AccessibleLockedBox::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? box()->text() : QAccessibleWidget::text(kind);
}

// The value is not written; the name and the description are the widget's, as for any control.
void AccessibleLockedBox::setText(QAccessible::Text kind, const QString &text)
{
    if (kind != QAccessible::Value)
        QAccessibleWidget::setText(kind, text);
}

void AccessibleLockedBox::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
}

int AccessibleLockedBox::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void AccessibleLockedBox::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleLockedBox::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void AccessibleLockedBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleLockedBox::cursorPosition() const
{
    return box()->cursorPosition();
}

void AccessibleLockedBox::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString AccessibleLockedBox::text(int startOffset, int endOffset) const
{
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleLockedBox::characterCount() const
{
    return int(box()->text().size());
}

// The place of a character on the screen, measured from the caret as the box shows it: the rectangle the
// box gives input methods for its caret is centred on it, wherever the alignment, the frame and the
// scrolling of a long text put it, and the characters lie along the caret's line at their advances.
QRect AccessibleLockedBox::characterRect(int offset) const
{
    const QString text = box()->text();
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetricsF metrics(box()->font());
    const QRectF caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const qreal left = caret.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                       metrics.horizontalAdvance(text.left(box()->cursorPosition()));
    const QRectF inBox(left, caret.top(), metrics.horizontalAdvance(text.at(offset)), metrics.height());
    return inBox.toAlignedRect().translated(box()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleLockedBox::offsetAtPoint(const QPoint &point) const
{
    const QPoint inBox = box()->mapFromGlobal(point);
    return box()->rect().contains(inBox) ? box()->cursorPositionAt(inBox) : -1;
}

void AccessibleLockedBox::scrollToSubstring(int startIndex, int endIndex)
{
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString AccessibleLockedBox::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

} // namespace ui
