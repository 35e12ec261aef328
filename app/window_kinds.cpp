#include "app/window_kinds.h"

#include "app/main_menu.h"
#include "ui/window_registry.h"

namespace app {

void RegisterWindowKinds()
{
    ui::RegisterWindowKind("ostrel", [] { return new MainMenu; });
}

void StartUp()
{
    RegisterWindowKinds();
    ui::ShowWindow("ostrel");
}

} // namespace app
