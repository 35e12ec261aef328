#include "core/rectifier_valves.h"

#include <array>

namespace core {
namespace {

// Each figure is per anode, from the data sheet named in its row. A figure that was not at hand in a data
// sheet is left empty (a limit), or 0 (the drop): a row without its drop cannot be simulated, and reading
// the supply says so, pointing to "własna lampa".
constexpr std::string_view NotAtHand = "dane katalogowe niedostępne: spadek i granice do uzupełnienia";

const std::array<RectifierValve, 8> Valves{{
    {"5Y3GT", {}, NotAtHand},
    // Tube drop 44 / 50 / 54 V at 225 / 275 / 300 mA per plate; steady peak 1.0 A per plate (transient
    // 4.6 A); 40 µF capacitor input; peak inverse 1550 V.
    {"5U4GB", {50, 0.275, 1.0, 40e-6, 1550, 4.6}, "Electro-Harmonix 5U4GB (5U4GBEH) data sheet"},
    {"5AR4/GZ34", {}, NotAtHand},
    {"5Z4", {}, NotAtHand},
    {"EZ80/6V4", {}, NotAtHand},
    // Tube drop 20 V at 150 mA; steady peak 500 mA per plate (transient 1.85 A for 0.2 s); 50 µF capacitor
    // input; peak inverse 1200 V.
    {"EZ81/6CA4", {20, 0.150, 0.5, 50e-6, 1200, 1.85}, "Electro-Harmonix 6CA4 (6CA4EH) data sheet"},
    {"GZ32/5V4G", {}, NotAtHand},
    {"6X4/EZ90", {}, NotAtHand},
}};

} // namespace

std::span<const RectifierValve> RectifierValves()
{
    return Valves;
}

} // namespace core
