/*
 * Answers assistive technology by asking the picture box at each call whether a Click handler is
 * bound. The role, the offered actions and the pressing share that test, so a box without a
 * handler is never announced or pressed as a button.
 */
#include "ui/controls/accessible_picture_box.h"

#include "ui/controls/picture_box.h"

namespace ui {

AccessiblePictureBox::AccessiblePictureBox(PictureBox *box) : QAccessibleWidget(box) {}

PictureBox *AccessiblePictureBox::pictureBox() const
{
    return static_cast<PictureBox *>(widget());
}

QAccessible::Role AccessiblePictureBox::role() const
{
    return pictureBox()->hasClick() ? QAccessible::Button : QAccessible::Graphic;
}

QStringList AccessiblePictureBox::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (pictureBox()->hasClick())
        names.prepend(pressAction());
    return names;
}

void AccessiblePictureBox::doAction(const QString &action)
{
    if (action == pressAction() && pictureBox()->hasClick())
        pictureBox()->click();
    else
        QAccessibleWidget::doAction(action);
}

} // namespace ui
