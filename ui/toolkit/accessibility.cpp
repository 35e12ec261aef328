#include "ui/toolkit/accessibility.h"

#include "ui/controls/accessible_locked_box.h"
#include "ui/controls/graphic.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/text_box.h"
#include "ui/toolkit/window.h"

#include <QAccessibleWidget>

namespace ui {
namespace {

// A window: a frame whose children are its controls, without the lines and shapes.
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
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(children().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> controls;
        for (QObject *object : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(object);
            if (control && !control->isWindow() && !qobject_cast<Graphic *>(control))
                controls.append(control);
        }
        return controls;
    }
};

// A picture box with a Click is pressed like a button; one without is a picture. Qt makes the interface
// as soon as the box is named, before its window binds the Click, so the role is asked each time.
class AccessiblePictureBox : public QAccessibleWidget
{
public:
    explicit AccessiblePictureBox(PictureBox *box) : QAccessibleWidget(box) {}

    QAccessible::Role role() const override
    {
        return pictureBox()->hasClick() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (pictureBox()->hasClick())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && pictureBox()->hasClick())
            pictureBox()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PictureBox *pictureBox() const { return static_cast<PictureBox *>(widget()); }
};

QAccessibleInterface *ProgramInterface(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<Window *>(object))
        return new AccessibleWindow(window);
    if (auto *picture = qobject_cast<PictureBox *>(object))
        return new AccessiblePictureBox(picture);
    if (auto *box = qobject_cast<TextBox *>(object); box && box->isReadOnly())
        return new AccessibleLockedBox(box);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(ProgramInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui
