#pragma once

#include "ui/controls/control.h"
#include "ui/controls/mouse_click.h"

#include <QClipboard>
#include <QLineEdit>

class QMenu;

namespace ui {

// A single-line text box. Click fires on a real mouse click (press and release on the box), never when the
// box takes the focus by keyboard. A box that drags automatically starts a drag when pressed instead of
// taking the caret; its window carries the drag (AutomaticDrag). A text pasted or dropped into the box
// brings only its first line, as on a single-line box of the designs' platform; typed and written texts are
// taken whole.
class TextBox : public QLineEdit, public Control
{
    Q_OBJECT
    Q_INTERFACES(ui::Control)

public:
    // A locked box refuses typing for good, and assistive technology finds it read-only from the start.
    enum class Typing { Allowed, Locked };

    explicit TextBox(QWidget *parent = nullptr, Typing typing = Typing::Allowed);

    bool isLocked() const { return locked_; }

    // BackColor: the background, shown also while the box is disabled or locked.
    void setBackColour(const QColor &colour);
    QColor backColour() const;

    void setDragsAutomatically(bool on);
    bool dragsAutomatically() const { return dragsAutomatically_; }

    // The box's context menu (Undo, Cut, Copy, Paste, ...), whose Paste, named "edit-paste", brings the
    // first line only. The caller owns it.
    QMenu *createContextMenu();

    // Control: a box listed in the tab order takes the focus by Tab and by click, one left out by click
    // only; a box that drags automatically is never focused by a press, and only by Tab where it is listed.
    Qt::FocusPolicy focusPolicy(bool inTabOrder) const override;
    bool bindClick(QObject &receiver, std::function<void()> handler) override;
    bool bindDragStart(QObject &receiver, std::function<void(QPoint)> handler) override;
    QAccessibleInterface *accessibleInterface() override;

signals:
    void clicked();
    void dragStarted(QPoint globalPosition);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void pasteFirstLine(QClipboard::Mode mode);

    const bool locked_;
    bool dragsAutomatically_ = false;
    MouseClick click_;
};

} // namespace ui
