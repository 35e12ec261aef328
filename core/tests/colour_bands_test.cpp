/*
 * Checks the colour band lookup functions against expected values written out by hand. Most tests
 * walk a table of rows, look up one colour per row and compare the result with the row, where an
 * empty optional means that the colour has no such entry. The swatch tests instead go through a
 * helper that asks for a column's colours and then for each colour's name in that column. The
 * tests share no mutable state and can run in any order.
 */
#include "core/colour_bands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using core::BandColour;
using core::Colour;
using core::ColourReader;
using core::SwatchColumn;
using core::ToleranceButton;
namespace table = core::ColourBandTable;

using Texts = std::optional<std::string_view>;
// Converts to an empty value of each optional type in the rows, so one short word serves for
// texts, buttons and colours.
constexpr std::nullopt_t none = std::nullopt;

TEST(ColourBandTable, EveryColourHasItsSwatchButtonDigitAndColours)
{
    struct Row
    {
        BandColour colour;
        Texts stem;
        // The two strings differ only in the NoColour row, so that row alone would show them being
        // swapped.
        std::optional<ToleranceButton> button;
        Texts digit;
        // Red sits in the lowest byte and blue in the highest: Red is 0x0000FF, Blue is 0xFF0000,
        // and Orange 0x0080FF is full red with half green.
        std::optional<Colour> swatch;
        // Not optional, because even NoColour has a band colour.
        Colour band;
    };
    const Row rows[] = {
        {BandColour::Black, "b", none, "0", Colour{0x000000}, Colour{0x000000}},
        {BandColour::Brown, "br", ToleranceButton{"BRAZOWA", "BRAZOWA"}, "1", Colour{0x000080},
         Colour{0x000080}},
        {BandColour::Red, "c", ToleranceButton{"CZERWONA", "CZERWONA"}, "2", Colour{0x0000FF},
         Colour{0x0000FF}},
        {BandColour::Orange, "P", none, "3", Colour{0x0080FF}, Colour{0x0080FF}},
        {BandColour::Yellow, "z", none, "4", Colour{0x00FFFF}, Colour{0x00FFFF}},
        // The band colours of green and violet are palette entries, not their swatches' colours.
        {BandColour::Green, "zi", ToleranceButton{"ZIELONA", "ZIELONA"}, "5", Colour{0x00C000},
         Colour{0x008000}},
        {BandColour::Blue, "n", ToleranceButton{"NIEBIESKA", "NIEBIESKA"}, "6", Colour{0xFF0000},
         Colour{0xFF0000}},
        {BandColour::Violet, "f", ToleranceButton{"FIOLETOWA", "FIOLETOWA"}, "7", Colour{0xC000C0},
         Colour{0x800080}},
        {BandColour::Grey, "sz", none, "8", Colour{0x808080}, Colour{0x808080}},
        {BandColour::White, "w", none, "9", Colour{0xFFFFFF}, Colour{0xFFFFFF}},
        {BandColour::Gold, none, ToleranceButton{"ZŁOTY", "ZŁOTY"}, none, none, Colour{0x008080}},
        {BandColour::Silver, none, ToleranceButton{"SREBRNY", "SREBRNY"}, none, none, Colour{0x808080}},
        // No colour paints the band in the body's colour, so that it seems to vanish.
        {BandColour::NoColour, none, ToleranceButton{"BRAK", "BRAK KOLORU"}, none, none, Colour{0xE0E0E0}},
    };
    for (const Row &row : rows) {
        // Adds the colour's number to a failure message, since five expectations share each row
        // and a failed one does not stop the loop.
        SCOPED_TRACE(static_cast<int>(row.colour));
        EXPECT_EQ(table::SwatchNameStem(row.colour), row.stem);
        EXPECT_EQ(table::ToleranceButtonOf(row.colour), row.button);
        EXPECT_EQ(table::DigitText(row.colour), row.digit);
        EXPECT_EQ(table::SwatchColourOf(row.colour), row.swatch);
        EXPECT_EQ(table::BandColourOf(row.colour), row.band);
    }
}

// A band colour cannot be turned back into a single BandColour, because these two give the same
// value.
TEST(ColourBandTable, GreyAndSilverShareTheirBandColour)
{
    EXPECT_EQ(table::BandColourOf(BandColour::Grey), core::PaletteColour(8));
    EXPECT_EQ(table::BandColourOf(BandColour::Silver), core::PaletteColour(8));
}

TEST(ColourBandTable, MultiplierTextsOfBothReaders)
{
    struct Row
    {
        BandColour colour;
        // Blanks count in the comparison: " omów" and "omów" are different texts, and an empty
        // text would not equal none.
        Texts fourBand, fiveBand;
    };
    const Row rows[] = {
        {BandColour::Black, " omów", "omów"}, // leading blank on the four-band reader only
        {BandColour::Brown, "0 omów", "0 omów"},
        {BandColour::Red, "00 omów", "00 omów"},
        {BandColour::Orange, " kiloomów", " kiloomów"},
        {BandColour::Yellow, "0 kiloomów", "0 kiloomów"},
        {BandColour::Green, "00 kiloomów", "00 kiloomów"},
        {BandColour::Blue, " megaomów", "megaomów"}, // likewise
        {BandColour::Violet, "0 megaomów", "0 megaomów"},
        {BandColour::Grey, "00 megaomów", "00 megaomów"},
        {BandColour::White, " gigaomów", " gigaomów"},
        {BandColour::Gold, " oma", none}, // the five-band reader has no gold or silver multiplier
        {BandColour::Silver, " oma", none},
        {BandColour::NoColour, none, none},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(static_cast<int>(row.colour));
        EXPECT_EQ(table::MultiplierText(row.colour, ColourReader::FourBand), row.fourBand);
        EXPECT_EQ(table::MultiplierText(row.colour, ColourReader::FiveBand), row.fiveBand);
    }
}

TEST(ColourBandTable, ToleranceTextsKeepTheirDecimalPoint)
{
    struct Row
    {
        BandColour colour;
        Texts text;
    };
    // Lists all thirteen colours, those with a tolerance first, so the order is not that of the
    // other tables.
    const Row rows[] = {
        {BandColour::Brown, "1%"},   {BandColour::Red, "2%"},       {BandColour::Green, "0.5%"},
        {BandColour::Blue, "0.25%"}, {BandColour::Violet, "0.1%"},  {BandColour::Gold, "5%"},
        {BandColour::Silver, "10%"}, {BandColour::NoColour, "20%"}, {BandColour::Black, none},
        {BandColour::Orange, none},  {BandColour::Yellow, none},    {BandColour::Grey, none},
        {BandColour::White, none},
    };
    for (const Row &row : rows)
        EXPECT_EQ(table::ToleranceText(row.colour), row.text) << static_cast<int>(row.colour);
}

// Every colour that has a tolerance button has a tolerance text, and the other way round.
TEST(ColourBandTable, ToleranceButtonsAndTextsGoTogether)
{
    // Reaches every colour only while the enum runs from 0 without gaps and NoColour stays last; a
    // colour added after it would be skipped.
    for (int c = 0; c <= static_cast<int>(BandColour::NoColour); ++c) {
        const auto colour = static_cast<BandColour>(c);
        EXPECT_EQ(table::ToleranceButtonOf(colour).has_value(), table::ToleranceText(colour).has_value())
            << c;
    }
}

// Keeps the order in which the table lists the column's colours, so callers check order as well as
// names.
std::vector<std::string> SwatchNames(SwatchColumn column)
{
    std::vector<std::string> names;
    // A listed colour without a name becomes "?", which matches no expected name and so fails the
    // comparison instead of being dropped.
    for (const BandColour colour : table::SwatchColumnColours(column))
        names.push_back(table::SwatchName(colour, column).value_or("?"));
    return names;
}

TEST(ColourBandTable, SwatchColumnsTopToBottomWithoutBlackInTheFirst)
{
    using Names = std::vector<std::string>;
    // The parentheses around the list keep the macro from splitting it into several arguments at
    // its commas.
    EXPECT_EQ(SwatchNames(SwatchColumn::First),
              (Names{"br1", "c1", "P1", "z1", "zi1", "n1", "f1", "sz1", "w1"}));
    EXPECT_EQ(SwatchNames(SwatchColumn::Second),
              (Names{"b2", "br2", "c2", "P2", "z2", "zi2", "n2", "f2", "sz2", "w2"}));
    EXPECT_EQ(SwatchNames(SwatchColumn::Third),
              (Names{"b3", "br3", "c3", "P3", "z3", "zi3", "n3", "f3", "sz3", "w3"}));
    // A name is the stem plus the column's suffix, which is 33 here: "zi" gives "zi33", distinct
    // from "zi3" in the third column.
    EXPECT_EQ(SwatchNames(SwatchColumn::Multiplier),
              (Names{"b33", "br33", "c33", "P33", "z33", "zi33", "n33", "f33", "sz33", "w33"}));
}

TEST(ColourBandTable, OnlyDigitColoursHaveSwatchNames)
{
    // Gold has a four-band multiplier text but still no swatch name, even in the multiplier
    // column.
    EXPECT_EQ(table::SwatchName(BandColour::Gold, SwatchColumn::Multiplier), std::nullopt);
    EXPECT_EQ(table::SwatchName(BandColour::Silver, SwatchColumn::First), std::nullopt);
    EXPECT_EQ(table::SwatchName(BandColour::NoColour, SwatchColumn::Second), std::nullopt);
}

} // namespace
