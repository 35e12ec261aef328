#include "ui/shared/window_menu.h"

#include <QAction>
#include <QWidget>

namespace ui {

QAction *AddMenuEntry(QWidget &window, const QString &text, const QKeySequence &shortcut,
                      std::function<void()> action)
{
    // A control that does not take a right click (a label, a button, a picture, a disabled box) passes it on
    // to the window, which shows its actions; a text box keeps its own menu.
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *entry = new QAction(text, &window);
    entry->setShortcut(shortcut);
    entry->setShortcutContext(Qt::WindowShortcut);
    entry->setShortcutVisibleInContextMenu(true);
    QObject::connect(entry, &QAction::triggered, &window, std::move(action));
    window.addAction(entry);
    return entry;
}

} // namespace ui
