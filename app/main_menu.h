#pragma once

#include "ui/toolkit/window.h"

namespace app {

// The main menu "ostrel": five buttons show the tools, one starts the calculator, one closes the menu.
extern const ui::WindowDesign ostrelDesign;

class MainMenu : public ui::Window
{
    Q_OBJECT

public:
    MainMenu();
};

} // namespace app
