#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QAccessibleInterface;

namespace ui {

// What a window asks of each kind of control, answered by the kind in its own file: how it takes the focus,
// its Click, its automatic drag and what assistive technology finds of it. A window binds its handlers and
// sets the focus through this alone, so a new kind of control needs no case of its own anywhere else.
class Control
{
public:
    virtual ~Control() = default;

    // How the control takes the focus when it is listed in its window's tab order, and when it is not.
    virtual Qt::FocusPolicy focusPolicy(bool inTabOrder) const = 0;
    // Binds a handler to the Click; false for a kind without one.
    virtual bool bindClick(QObject &receiver, std::function<void()> handler);
    // Binds a handler to the start of an automatic drag, with the pointer on the screen; false for a kind
    // that never drags.
    virtual bool bindDragStart(QObject &receiver, std::function<void(QPoint)> handler);
    // The kind's own accessible interface; nothing: Qt's own for its widget class.
    virtual QAccessibleInterface *accessibleInterface();
    // A line or a shape only decorates: it is drawn, but neither listed with the window's controls nor found
    // by the pointer or by assistive technology.
    virtual bool isDecoration() const { return false; }

protected:
    Control() = default;
    Control(const Control &) = default;
    Control &operator=(const Control &) = default;
};

} // namespace ui

Q_DECLARE_INTERFACE(ui::Control, "Transformatory.ui.Control")
