#pragma once

#include "ui/controls/mouse_click.h"

#include <QLabel>

namespace ui {

// A label: its caption wraps at word boundaries within the label and starts at the top.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    MouseClick click_;
};

} // namespace ui
