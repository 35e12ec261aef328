#pragma once

#include "core/colour_bands.h"
#include "core/resistance.h"

#include <optional>
#include <span>
#include <vector>

// From a resistance to the colour bands of a resistor, in the colours of the colour band vocabulary and
// with the multipliers of IEC 60062: black ×1 to white ×10^9, gold ×0.1, silver ×0.01.
namespace core {

// A code of four bands has two digit bands, one of five bands three; then the multiplier and the tolerance.
enum class BandCount { Four = 4, Five = 5 };

// The tolerances a code of the count offers, from the widest, each with its IEC 60062 colour: on four bands
// 20 % (no band), 10 % silver, 5 % gold, 2 % red, 1 % brown; on five bands 5 % gold, 2 % red, 1 % brown,
// 0.5 % green, 0.25 % blue, 0.1 % violet, 0.05 % grey. Every tolerance of five bands has its band.
std::span<const BandColour> ToleranceColours(BandCount count);
// The tolerance a code starts with: 5 % gold on four bands, 1 % brown on five.
BandColour DefaultTolerance(BandCount count);
// The tolerance as a user reads it, with the regional separator: "±0,25 %"; empty for a colour that is no
// tolerance.
Text ToleranceLabel(BandColour tolerance, char decimalSeparator);
// The tolerance as a choice offers it: its label, and for 20 % that no band stands for it.
Text ToleranceChoiceLabel(BandColour tolerance, char decimalSeparator);

struct ColourCode
{
    std::vector<BandColour> bands; // in the order they are read, the tolerance band last
    Resistance carried;            // the value the bands stand for: the resistance rounded to the digit bands
};

// Why a code cannot carry a resistance: its multiplier would lie below silver or above white.
enum class BeyondCode { TooSmall, TooLarge };

// The bands of a resistance on a resistor of the given band count, its value rounded (halves upwards) to
// the digits of the digit bands; the tolerance band is left out for 20 % of four bands. A tolerance that the
// count does not offer is taken as the count's default. The zero-ohm link is one black band, whatever the
// count.
struct ColourCodeReading
{
    std::optional<ColourCode> code;
    std::optional<BeyondCode> beyond;
};
ColourCodeReading ColourCodeOf(Resistance r, BandCount count, BandColour tolerance);

// The smallest and the largest value a code of the count carries: 0.1 Ω and 99 GΩ on four bands, 1 Ω and
// 999 GΩ on five.
Resistance SmallestCarried(BandCount count);
Resistance LargestCarried(BandCount count);

} // namespace core
