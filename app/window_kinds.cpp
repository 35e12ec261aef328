#include "app/window_kinds.h"

#include "app/main_menu.h"
#include "ui/window_registry.h"
#include "ui/windows/suwak.h"

namespace app {

void RegisterWindowKinds()
{
    ui::RegisterWindowKind("ostrel", [] { return new MainMenu; });
    ui::RegisterWindowKind("suwak", [] { return new ui::Suwak; });
}

void StartUp()
{
    RegisterWindowKinds();
    ui::ShowWindow("ostrel");
}

} // namespace app
