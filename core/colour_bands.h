#pragma once

#include "core/colour.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The colour band vocabulary shared by the two resistor colour-code readers: for each colour a band can have,
// the text that choosing it writes into the reading line and the colour the band of the drawing then takes.

namespace core {

// The thirteen band colours; the first ten are the digit colours 0 to 9.
enum class BandColour {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White,
    Gold,
    Silver,
    NoColour
};

// The multiplier texts differ between the two readers for black and blue.
enum class ColourReader { FourBand, FiveBand };

// A column of colour swatches on a reader window: the digit columns and the multiplier column.
enum class SwatchColumn { First, Second, Third, Multiplier };

// The button that chooses a colour for the tolerance band: its control name and its caption.
struct ToleranceButton
{
    std::string_view name;
    std::string_view caption;

    friend constexpr bool operator==(const ToleranceButton &, const ToleranceButton &) = default;
};

// Read-only lookups by colour. Where the vocabulary has no value, the lookup gives none; the windows never
// ask for it. All texts are UTF-8.
namespace ColourBandTable {

// The stem of the colour's swatch names ("br" for brown); only the digit colours have swatches.
std::optional<std::string_view> SwatchNameStem(BandColour colour);
// The tolerance button of the colour, where there is one.
std::optional<ToleranceButton> ToleranceButtonOf(BandColour colour);
// The text written into a digit box ("0" for black to "9" for white).
std::optional<std::string_view> DigitText(BandColour colour);
// The text written into the multiplier box by the given reader; a leading blank is part of it.
std::optional<std::string_view> MultiplierText(BandColour colour, ColourReader reader);
// The text written into the tolerance box; its decimal point is always '.'.
std::optional<std::string_view> ToleranceText(BandColour colour);
// The background of the colour's swatches.
std::optional<Colour> SwatchColourOf(BandColour colour);
// The colour a band of the drawing takes when this colour is chosen for it, whichever band that is.
Colour BandColourOf(BandColour colour);

// The colours of a swatch column, top to bottom: the ten digit colours, black left out of the first column.
std::span<const BandColour> SwatchColumnColours(SwatchColumn column);
// The suffix of the swatch names of a column: "1", "2", "3" or "33".
std::string_view SwatchColumnSuffix(SwatchColumn column);
// A swatch's control name: the colour's stem followed by the column's suffix ("br1", "zi2", "w33").
std::optional<std::string> SwatchName(BandColour colour, SwatchColumn column);

} // namespace ColourBandTable
} // namespace core
