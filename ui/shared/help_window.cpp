#include "ui/shared/help_window.h"

#include "ui/toolkit/window_registry.h"

namespace ui {

void HelpWindow::load()
{
    CentreWindow(*this);
}

} // namespace ui
