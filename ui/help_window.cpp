#include "ui/help_window.h"

#include "ui/window_registry.h"

namespace ui {

void HelpWindow::load()
{
    CentreWindow(*this);
}

} // namespace ui
