/*
 * Answers Qt's accessibility queries for the program's own widgets. Once the factory is installed,
 * Qt passes it objects that need an interface: a window gets a frame, a control supplies its own,
 * and null leaves the object to Qt's other factories. The frame filters its child list afresh at
 * every query, so counting, indexing and reverse lookup agree on membership and order.
 */
#include "ui/toolkit/accessibility.h"

#include "ui/controls/control.h"
#include "ui/toolkit/automatic_drag.h"
#include "ui/toolkit/window.h"

#include <QAccessibleWidget>

namespace ui {
namespace {

bool IsDecoration(QWidget &widget)
{
    auto *control = qobject_cast<Control *>(&widget);
    return control && control->isDecoration();
}

// A window: a frame whose children are its controls, without the lines and shapes and without the outline
// that a drag moves.
class AccessibleWindow : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(Window *window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> all = children();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all.at(index))
                                                : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The cast below needs a widget, so an interface without one is answered with -1, as is a
        // widget that the filter leaves out.
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(children().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> children() const
    {
        // The cast holds because the constructor accepts nothing but a Window.
        const auto *window = static_cast<const Window *>(widget());
        QList<QWidget *> controls;
        for (QObject *object : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(object);
            // A child that is a window in its own right, such as a dialog, is not part of this
            // frame's content.
            if (control && !control->isWindow() && !IsDecoration(*control) &&
                control != window->drag().outline())
                controls.append(control);
        }
        return controls;
    }
};

QAccessibleInterface *ProgramInterface(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<Window *>(object))
        return new AccessibleWindow(window);
    if (auto *control = qobject_cast<Control *>(object))
        return control->accessibleInterface();
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    // The static's initialiser runs on the first call alone, so later calls do not register the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(ProgramInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui
