#include "core/colour_bands.h"

#include <array>
#include <cstddef>

namespace core::ColourBandTable {
namespace {

constexpr std::nullopt_t none = std::nullopt;

struct ColourRow
{
    BandColour colour;
    std::optional<std::string_view> swatchNameStem;
    std::optional<ToleranceButton> toleranceButton;
    std::optional<std::string_view> digit;
    std::optional<Colour> swatchColour;
    Colour bandColour;
};

// clang-format off
constexpr std::array<ColourRow, 13> Colours{{
    // colour              stem  tolerance button                          digit swatch colour        band colour
    {BandColour::Black,    "b",  none,                                     "0",  Colour{0x00000000}, PaletteColour(0)},
    {BandColour::Brown,    "br", ToleranceButton{"BRAZOWA", "BRAZOWA"},     "1",  Colour{0x00000080}, PaletteColour(4)},
    {BandColour::Red,      "c",  ToleranceButton{"CZERWONA", "CZERWONA"},   "2",  Colour{0x000000FF}, PaletteColour(12)},
    {BandColour::Orange,   "P",  none,                                     "3",  Colour{0x000080FF}, Colour{0x000080FF}},
    {BandColour::Yellow,   "z",  none,                                     "4",  Colour{0x0000FFFF}, PaletteColour(14)},
    {BandColour::Green,    "zi", ToleranceButton{"ZIELONA", "ZIELONA"},     "5",  Colour{0x0000C000}, PaletteColour(2)},
    {BandColour::Blue,     "n",  ToleranceButton{"NIEBIESKA", "NIEBIESKA"}, "6",  Colour{0x00FF0000}, PaletteColour(9)},
    {BandColour::Violet,   "f",  ToleranceButton{"FIOLETOWA", "FIOLETOWA"}, "7",  Colour{0x00C000C0}, PaletteColour(5)},
    {BandColour::Grey,     "sz", none,                                     "8",  Colour{0x00808080}, PaletteColour(8)},
    {BandColour::White,    "w",  none,                                     "9",  Colour{0x00FFFFFF}, PaletteColour(15)},
    {BandColour::Gold,     none, ToleranceButton{"ZŁOTY", "ZŁOTY"},         none, none,               PaletteColour(6)},
    {BandColour::Silver,   none, ToleranceButton{"SREBRNY", "SREBRNY"},     none, none,               PaletteColour(8)},
    {BandColour::NoColour, none, ToleranceButton{"BRAK", "BRAK KOLORU"},    none, none,               Colour{0x00E0E0E0}},
}};
// clang-format on

struct MultiplierRow
{
    BandColour colour;
    std::optional<std::string_view> fourBand;
    std::optional<std::string_view> fiveBand;
};

// Gold and silver write the same text on the four-band reader; its point mark tells them apart.
// clang-format off
constexpr std::array<MultiplierRow, 13> Multipliers{{
    // colour              four-band reader  five-band reader
    {BandColour::Black,    " omów",          "omów"},
    {BandColour::Brown,    "0 omów",         "0 omów"},
    {BandColour::Red,      "00 omów",        "00 omów"},
    {BandColour::Orange,   " kiloomów",      " kiloomów"},
    {BandColour::Yellow,   "0 kiloomów",     "0 kiloomów"},
    {BandColour::Green,    "00 kiloomów",    "00 kiloomów"},
    {BandColour::Blue,     " megaomów",      "megaomów"},
    {BandColour::Violet,   "0 megaomów",     "0 megaomów"},
    {BandColour::Grey,     "00 megaomów",    "00 megaomów"},
    {BandColour::White,    " gigaomów",      " gigaomów"},
    {BandColour::Gold,     " oma",           none},
    {BandColour::Silver,   " oma",           none},
    {BandColour::NoColour, none,             none},
}};
// clang-format on

struct ToleranceRow
{
    BandColour colour;
    std::optional<std::string_view> text;
};

// clang-format off
constexpr std::array<ToleranceRow, 13> Tolerances{{
    {BandColour::Black,    none},
    {BandColour::Brown,    "1%"},
    {BandColour::Red,      "2%"},
    {BandColour::Orange,   none},
    {BandColour::Yellow,   none},
    {BandColour::Green,    "0.5%"},
    {BandColour::Blue,     "0.25%"},
    {BandColour::Violet,   "0.1%"},
    {BandColour::Grey,     none},
    {BandColour::White,    none},
    {BandColour::Gold,     "5%"},
    {BandColour::Silver,   "10%"},
    {BandColour::NoColour, "20%"},
}};
// clang-format on

constexpr std::array<BandColour, 10> DigitColours{
    BandColour::Black, BandColour::Brown, BandColour::Red,    BandColour::Orange, BandColour::Yellow,
    BandColour::Green, BandColour::Blue,  BandColour::Violet, BandColour::Grey,   BandColour::White,
};

constexpr std::size_t Index(BandColour colour)
{
    return static_cast<std::size_t>(colour);
}

// Every table has one row per colour, in the order of BandColour.
template <class Row, std::size_t N> constexpr bool InColourOrder(const std::array<Row, N> &rows)
{
    for (std::size_t i = 0; i < N; ++i)
        if (Index(rows[i].colour) != i)
            return false;
    return true;
}
static_assert(InColourOrder(Colours) && InColourOrder(Multipliers) && InColourOrder(Tolerances));

} // namespace

std::optional<std::string_view> SwatchNameStem(BandColour colour)
{
    return Colours.at(Index(colour)).swatchNameStem;
}

std::optional<ToleranceButton> ToleranceButtonOf(BandColour colour)
{
    return Colours.at(Index(colour)).toleranceButton;
}

std::optional<std::string_view> DigitText(BandColour colour)
{
    return Colours.at(Index(colour)).digit;
}

std::optional<std::string_view> MultiplierText(BandColour colour, ColourReader reader)
{
    const MultiplierRow &row = Multipliers.at(Index(colour));
    return reader == ColourReader::FourBand ? row.fourBand : row.fiveBand;
}

std::optional<std::string_view> ToleranceText(BandColour colour)
{
    return Tolerances.at(Index(colour)).text;
}

std::optional<Colour> SwatchColourOf(BandColour colour)
{
    return Colours.at(Index(colour)).swatchColour;
}

Colour BandColourOf(BandColour colour)
{
    return Colours.at(Index(colour)).bandColour;
}

std::span<const BandColour> SwatchColumnColours(SwatchColumn column)
{
    const std::span<const BandColour> digits(DigitColours);
    return column == SwatchColumn::First ? digits.subspan(1) : digits;
}

std::string_view SwatchColumnSuffix(SwatchColumn column)
{
    switch (column) {
    case SwatchColumn::First:
        return "1";
    case SwatchColumn::Second:
        return "2";
    case SwatchColumn::Third:
        return "3";
    case SwatchColumn::Multiplier:
        return "33";
    }
    return {};
}

std::optional<std::string> SwatchName(BandColour colour, SwatchColumn column)
{
    const std::optional<std::string_view> stem = SwatchNameStem(colour);
    if (!stem)
        return none;
    return std::string(*stem).append(SwatchColumnSuffix(column));
}

} // namespace core::ColourBandTable
