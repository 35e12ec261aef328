#include "ui/toolkit/light_palette.h"

#include <array>

namespace ui {
namespace {

struct RoleColours
{
    QPalette::ColorRole role;
    QRgb enabled; // the active and the inactive group
    QRgb disabled;
};

// clang-format off
constexpr std::array lightColours{
    //           role                        enabled      disabled
    RoleColours{QPalette::Window,           0xFFEFEFEF, 0xFFEFEFEF}, // window surface
    RoleColours{QPalette::WindowText,       0xFF000000, 0xFFBEBEBE}, // window text
    RoleColours{QPalette::Base,             0xFFFFFFFF, 0xFFEFEFEF}, // window background: the boxes
    RoleColours{QPalette::AlternateBase,    0xFFF7F7F7, 0xFFF7F7F7},
    RoleColours{QPalette::Text,             0xFF000000, 0xFFBEBEBE},
    RoleColours{QPalette::PlaceholderText,  0x80000000, 0x80000000},
    RoleColours{QPalette::Button,           0xFFEFEFEF, 0xFFEFEFEF}, // button face
    RoleColours{QPalette::ButtonText,       0xFF000000, 0xFFBEBEBE}, // button text
    RoleColours{QPalette::BrightText,       0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::Light,            0xFFFFFFFF, 0xFFFFFFFF}, // the bevels
    RoleColours{QPalette::Midlight,         0xFFCACACA, 0xFFCACACA},
    RoleColours{QPalette::Mid,              0xFFB8B8B8, 0xFFB8B8B8},
    RoleColours{QPalette::Dark,             0xFF9F9F9F, 0xFFBEBEBE},
    RoleColours{QPalette::Shadow,           0xFF767676, 0xFFB1B1B1},
    RoleColours{QPalette::Highlight,        0xFF308CC6, 0xFF919191}, // selected text
    RoleColours{QPalette::HighlightedText,  0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::Link,             0xFF0000FF, 0xFF0000FF},
    RoleColours{QPalette::LinkVisited,      0xFFFF00FF, 0xFFFF00FF},
    RoleColours{QPalette::ToolTipBase,      0xFFFFFFDC, 0xFFFFFFDC},
    RoleColours{QPalette::ToolTipText,      0xFF000000, 0xFF000000},
    RoleColours{QPalette::NoRole,           0xFF000000, 0xFF000000},
};
// clang-format on
static_assert(lightColours.size() == QPalette::NColorRoles, "every role has its colours");

} // namespace

QPalette LightPalette()
{
    QPalette palette;
    for (const RoleColours &colours : lightColours) {
        const QColor enabled = QColor::fromRgba(colours.enabled);
        palette.setColor(QPalette::Active, colours.role, enabled);
        palette.setColor(QPalette::Inactive, colours.role, enabled);
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

} // namespace ui
