/*
 * Default answers for kinds of control without these abilities: a handler passed here is dropped
 * unbound.
 */
#include "ui/controls/control.h"

namespace ui {

bool Control::bindClick(QObject &, std::function<void()>)
{
    return false;
}

bool Control::bindDragStart(QObject &, std::function<void(QPoint)>)
{
    return false;
}

QAccessibleInterface *Control::accessibleInterface()
{
    return nullptr;
}

} // namespace ui
