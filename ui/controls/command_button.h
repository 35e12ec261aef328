#pragma once

#include "ui/controls/control.h"

#include <QPushButton>

class QStyleOptionButton;

namespace ui {

// A command button; its Click is QPushButton::clicked: the mouse, and Space, Return or the keypad's Enter
// while it has the focus. A button with a back colour of its own draws its face flat in that colour inside
// a raised border; any other button is drawn by the style. A condensed caption (see condensed_text.h) is
// squeezed into the room the style gives a caption.
class CommandButton : public QPushButton, public Control
{
    Q_OBJECT
    Q_INTERFACES(ui::Control)

public:
    explicit CommandButton(QWidget *parent = nullptr);

    // BackColor: the face.
    void setBackColour(const QColor &colour);
    bool hasBackColour() const { return hasBackColour_; }

    // Control: by Tab and by click where listed in the tab order, by click only where not.
    Qt::FocusPolicy focusPolicy(bool inTabOrder) const override;
    bool bindClick(QObject &receiver, std::function<void()> handler) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintFlatFace();
    void paintStyledFace();
    void paintCaption(QPainter &painter, const QStyleOptionButton &option);

    bool hasBackColour_ = false;
};

} // namespace ui
