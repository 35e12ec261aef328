#pragma once

#include <QAccessibleWidget>

namespace ui {

class TextBox;

// A locked text box as assistive technology finds it: a read-only text that can be read, searched and
// selected, but offers no way of writing, as the box refuses typing. (Qt's own interface for a line edit
// writes a read-only one through its EditableText interface and its Value.)
class AccessibleLockedBox : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleLockedBox(TextBox *box);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString &text) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    TextBox *box() const;
};

} // namespace ui
