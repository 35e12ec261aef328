#pragma once

#include "ui/toolkit/window.h"

namespace ui {

// A help window: when it is loaded it centres itself on the screen, and nothing else. Shown again while
// it is open, it stays where the user left it.
class HelpWindow : public Window
{
    Q_OBJECT

public:
    using Window::Window;

protected:
    void load() override;
};

} // namespace ui
