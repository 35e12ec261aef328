#pragma once

#include <QAccessibleWidget>

namespace ui {

class PictureBox;

// A picture box whose window bound a handler to its Click is pressed like a button; one without is a
// picture. Qt makes the interface as soon as the box is named, before its window binds the Click, so the
// role is asked each time.
class AccessiblePictureBox : public QAccessibleWidget
{
public:
    explicit AccessiblePictureBox(PictureBox *box);

    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    PictureBox *pictureBox() const;
};

} // namespace ui
