#pragma once

#include <QPushButton>

namespace ui {

// A command button; its Click is QPushButton::clicked (mouse, space key).
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr) : QPushButton(parent) { setAutoDefault(false); }
};

} // namespace ui
