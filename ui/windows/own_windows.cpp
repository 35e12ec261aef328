#include "ui/windows/own_windows.h"

#include "ui/shared/window_menu.h"
#include "ui/toolkit/window_registry.h"

#include <QString>

#include <array>

namespace ui {

std::span<const OwnWindowEntry> OwnWindowEntries()
{
    static constexpr std::array entries{
        OwnWindowEntry{"kolory", colourCodeEntry, colourCodeShortcut},
        OwnWindowEntry{"karta", windingSheetEntry, windingSheetShortcut},
        OwnWindowEntry{"zasilacz", supplyEntry, supplyShortcut},
    };
    return entries;
}

void AddOwnWindowEntries(QWidget &window, std::string_view self)
{
    for (const OwnWindowEntry &entry : OwnWindowEntries()) {
        if (entry.kind != self)
            AddMenuEntry(window, QString::fromUtf8(entry.text), entry.shortcut,
                         [kind = entry.kind] { ShowWindow(kind); });
    }
}

} // namespace ui
