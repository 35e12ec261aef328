#include "app/window_kinds.h"

#include "app/main_menu.h"
#include "ui/window_registry.h"
#include "ui/windows/opornik2.h"
#include "ui/windows/oporniki.h"

namespace app {

void RegisterWindowKinds()
{
    ui::RegisterWindowKind("ostrel", [] { return new MainMenu; });
    ui::RegisterWindowKind("oporniki", [] { return new ui::Oporniki; });
    ui::RegisterWindowKind("Opornik2", [] { return new ui::Opornik2; });
}

void StartUp()
{
    RegisterWindowKinds();
    ui::ShowWindow("ostrel");
}

} // namespace app
