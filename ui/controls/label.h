#pragma once

#include "ui/controls/control.h"
#include "ui/controls/mouse_click.h"

#include <QLabel>

namespace ui {

// A label: its caption wraps at word boundaries within the label and starts at the top. A condensed caption
// (see condensed_text.h) is squeezed into the room QLabel would give it.
class Label : public QLabel, public Control
{
    Q_OBJECT
    Q_INTERFACES(ui::Control)

public:
    explicit Label(QWidget *parent = nullptr);

    // Control: a label never takes the focus.
    Qt::FocusPolicy focusPolicy(bool) const override { return Qt::NoFocus; }
    bool bindClick(QObject &receiver, std::function<void()> handler) override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    MouseClick click_;
};

} // namespace ui
