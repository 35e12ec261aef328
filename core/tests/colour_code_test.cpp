#include "core/colour_code.h"

#include "regional_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using core::BandColour;
using core::BandCount;
using core::BeyondCode;
using core::Resistance;

namespace {

constexpr BandColour Bk = BandColour::Black, Br = BandColour::Brown, R = BandColour::Red,
                     O = BandColour::Orange, Y = BandColour::Yellow, V = BandColour::Violet,
                     W = BandColour::White, Gr = BandColour::Grey, Au = BandColour::Gold,
                     Ag = BandColour::Silver, None = BandColour::NoColour;

} // namespace

// The bands of a value, the value they carry, and the values a code cannot carry.
TEST(ColourCode, BandsOfAValue)
{
    struct Row
    {
        Resistance value;
        BandCount count;
        BandColour tolerance;
        std::vector<BandColour> bands; // empty: cannot carry
        Resistance carried;
        std::optional<BeyondCode> beyond;
    };
    const Row rows[] = {
        {{47, 2}, BandCount::Four, Au, {Y, V, R, Au}, {47, 2}, {}},
        {{47, 2}, BandCount::Five, Au, {Y, V, Bk, Br, Au}, {47, 2}, {}},
        {{47, 2}, BandCount::Four, None, {Y, V, R}, {47, 2}, {}}, // 20 %: no tolerance band
        {{47, -2}, BandCount::Four, Au, {Y, V, Ag, Au}, {47, -2}, {}},
        {{47, -2}, BandCount::Five, Au, {}, {}, BeyondCode::TooSmall},
        {{12345, 0}, BandCount::Four, R, {Br, R, O, R}, {12, 3}, {}},
        {{12345, 0}, BandCount::Five, Br, {Br, R, O, R, Br}, {123, 2}, {}},
        {{1, 1}, BandCount::Four, Au, {Br, Bk, Bk, Au}, {1, 1}, {}},
        {{1, -1}, BandCount::Four, Ag, {Br, Bk, Ag, Ag}, {1, -1}, {}},   // 0.1 Ω, the smallest of four
        {{99, -3}, BandCount::Four, Au, {}, {}, BeyondCode::TooSmall},   // 0.099 Ω
        {{995, -4}, BandCount::Four, Au, {Br, Bk, Ag, Au}, {1, -1}, {}}, // 0.0995 Ω rounds to 0.10
        {{1, 0}, BandCount::Five, Au, {Br, Bk, Bk, Ag, Au}, {1, 0}, {}}, // 1 Ω, the smallest of five
        {{9995, -4}, BandCount::Five, Au, {Br, Bk, Bk, Ag, Au}, {1, 0}, {}},
        {{99, 9}, BandCount::Four, Au, {W, W, W, Au}, {99, 9}, {}},    // 99 GΩ, the largest of four
        {{995, 8}, BandCount::Four, Au, {}, {}, BeyondCode::TooLarge}, // 99.5 GΩ rounds to 100
        {{999, 9}, BandCount::Five, Au, {W, W, W, W, Au}, {999, 9}, {}},
        {{0, 0}, BandCount::Four, Au, {Bk}, {0, 0}, {}}, // the zero-ohm link: one black band
        {{0, 0}, BandCount::Five, Br, {Bk}, {0, 0}, {}},
        // a tolerance that the count does not offer is the count's default: five bands never lose theirs
        {{47, 2}, BandCount::Five, None, {Y, V, Bk, Br, Br}, {47, 2}, {}},
        {{47, 2}, BandCount::Five, Ag, {Y, V, Bk, Br, Br}, {47, 2}, {}},
        {{47, 2}, BandCount::Four, Gr, {Y, V, R, Au}, {47, 2}, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.value.significand) + "e" + std::to_string(row.value.exponent) +
                     " on " + std::to_string(static_cast<int>(row.count)));
        const core::ColourCodeReading reading = core::ColourCodeOf(row.value, row.count, row.tolerance);
        EXPECT_EQ(reading.beyond, row.beyond);
        ASSERT_EQ(reading.code.has_value(), !row.bands.empty());
        if (reading.code) {
            EXPECT_EQ(reading.code->bands, row.bands);
            EXPECT_EQ(reading.code->carried, row.carried);
        }
    }
}

// Each count's tolerances from the widest, and the one it starts with; on five bands every tolerance has
// its band.
TEST(ColourCode, TolerancesOfEachCount)
{
    struct Row
    {
        BandCount count;
        std::vector<std::string> labels; // as the choice offers them
        BandColour first;
    };
    const Row rows[] = {
        {BandCount::Four, {"±20 % (bez paska)", "±10 %", "±5 %", "±2 %", "±1 %"}, Au},
        {BandCount::Five, {"±5 %", "±2 %", "±1 %", "±0.5 %", "±0.25 %", "±0.1 %", "±0.05 %"}, Br},
    };
    for (const Row &row : rows) {
        const auto colours = core::ToleranceColours(row.count);
        EXPECT_EQ(core::DefaultTolerance(row.count), row.first);
        ASSERT_EQ(colours.size(), row.labels.size());
        for (const char separator : {',', '.'})
            for (std::size_t i = 0; i < colours.size(); ++i)
                EXPECT_EQ(core::ToleranceChoiceLabel(colours[i], separator),
                          Regional(row.labels[i], separator));
    }
    for (const BandColour tolerance : core::ToleranceColours(BandCount::Five)) {
        const auto reading = core::ColourCodeOf({47, 2}, BandCount::Five, tolerance);
        ASSERT_TRUE(reading.code);
        EXPECT_EQ(reading.code->bands.size(), 5u);
        EXPECT_EQ(reading.code->bands.back(), tolerance);
    }
}
