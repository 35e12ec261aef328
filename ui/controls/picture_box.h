#pragma once

#include "ui/controls/control.h"
#include "ui/controls/mouse_click.h"

#include <QFrame>
#include <QPixmap>

namespace ui {

// A picture box: a filled box, with or without the sunken border, that may hold a picture drawn at its top
// left corner without scaling (the picture is kept, as with AutoRedraw on).
//
// A picture box with a Click (the colour swatches) is worked like a button from the keyboard too: with the
// focus it shows a dotted mark that stands out from its colour, and Space, Return or the keypad's Enter
// click it.
class PictureBox : public QFrame, public Control
{
    Q_OBJECT
    Q_INTERFACES(ui::Control)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setBorder(bool on);
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }

    // Whether a handler is bound to the Click through bindClick.
    bool hasClick() const { return hasClick_; }
    // A Click from the keyboard or from assistive technology.
    void click() { emit clicked(); }

    // Control: only by Tab, and only where listed in the tab order.
    Qt::FocusPolicy focusPolicy(bool inTabOrder) const override;
    bool bindClick(QObject &receiver, std::function<void()> handler) override;
    QAccessibleInterface *accessibleInterface() override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap picture_;
    MouseClick click_;
    bool hasClick_ = false;
};

} // namespace ui
