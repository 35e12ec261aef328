#pragma once

#include "ui/toolkit/window.h"

namespace app {

// The main menu "ostrel": five buttons show the tools, one starts the calculator, one closes the menu.
const ui::WindowDesign &OstrelDesign();

class MainMenu : public ui::Window
{
    Q_OBJECT

public:
    MainMenu();
};

} // namespace app
