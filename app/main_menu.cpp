#include "app/main_menu.h"

#include "ui/shared/shared_actions.h"
#include "ui/toolkit/window_registry.h"
#include "ui/windows/design_files.h"
#include "ui/windows/own_windows.h"

namespace app {

using namespace ui;

// clang-format off
const WindowDesign &OstrelDesign()
{
    static const WindowDesign design{
        .name = "ostrel",
        .caption = "Transformatory",
        .place = {1620, 2775, 4215, 3750},
        .back = 0xC0C0C0,
        .icon = ":/icons/ostrel.png",
        .controls =
            {
                button("Command1", "Obliczanie Transformatora Sieciowego", {240, 240, 3735, 375}).font(fonts::bold825),
                button("Command11", "Obliczanie Transformatora Wyjściowego", {240, 720, 3735, 375}).font(fonts::bold825),
                button("Command2", "Transformatory Magnesowane ", {240, 1200, 3735, 375}).font(fonts::bold825),
                button("Command16", "Kod Kolorowy 4 Paskowy Oporników", {240, 1680, 3735, 375}).font(fonts::bold825),
                button("Command17", "Kod Kolorowy 5 Paskowy Oporników", {240, 2160, 3735, 375}).font(fonts::bold825),
                button("Command6", "Kalkulator", {2460, 2760, 1515, 375}).font(fonts::bold825),
                button("Command13", "Wyjście", {2460, 3180, 1515, 375}).font(fonts::bold825),
            },
        .tabOrder = {"Command1", "Command11", "Command13", "Command16", "Command17", "Command6", "Command2"},
    };
    return design;
}
// clang-format on

MainMenu::MainMenu() : Window(OstrelDesign())
{
    onClick("Command1", [] { ShowWindow("trafos"); });
    onClick("Command11", [] { ShowWindow("Form1"); });
    onClick("Command2", [] { ShowWindow("Nomogram"); });
    onClick("Command16", [] { ShowWindow("oporniki"); });
    onClick("Command17", [] { ShowWindow("Opornik2"); });
    onClick("Command6", [] { LaunchCalculator(); });
    // Quitting asks about the designs not yet saved; Anuluj keeps everything open.
    onClick("Command13", [this] {
        if (MayLetChangesGo(this, true))
            UnloadWindow(*this);
    });
    AddOwnWindowEntries(*this);
    AddRecentDesignsMenu(*this);
    AcceptDesignDrops(*this);
}

} // namespace app
