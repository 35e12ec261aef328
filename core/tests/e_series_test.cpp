#include "core/e_series.h"

#include "regional_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using core::ESeries;
using core::Resistance;

namespace {

bool Contains(ESeries larger, int value)
{
    const auto values = core::SeriesValues(larger);
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

// Each series has its number of values in a decade, rising, each with the series' digits.
TEST(ESeries, EachSeriesIsCompleteAndRising)
{
    const std::size_t counts[] = {6, 12, 24, 48, 96, 192};
    for (std::size_t i = 0; i < core::EverySeries.size(); ++i) {
        const ESeries series = core::EverySeries[i];
        SCOPED_TRACE(std::string(core::SeriesName(series)));
        const auto values = core::SeriesValues(series);
        EXPECT_EQ(values.size(), counts[i]);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end(), std::less_equal<>()));
        const int first = series <= ESeries::E24 ? 10 : 100;
        EXPECT_EQ(values.front(), first);
        EXPECT_LT(values.back(), 10 * first);
    }
}

// Every other value of a series is the series of half its count: E6 ⊂ E12 ⊂ E24, E48 ⊂ E96 ⊂ E192.
TEST(ESeries, EachSeriesHoldsTheSeriesOfHalfItsCount)
{
    const std::pair<ESeries, ESeries> pairs[] = {
        {ESeries::E6, ESeries::E12},
        {ESeries::E12, ESeries::E24},
        {ESeries::E48, ESeries::E96},
        {ESeries::E96, ESeries::E192},
    };
    for (const auto &[smaller, larger] : pairs) {
        const auto small = core::SeriesValues(smaller);
        const auto large = core::SeriesValues(larger);
        for (std::size_t i = 0; i < small.size(); ++i)
            EXPECT_EQ(small[i], large[2 * i]) << core::SeriesName(smaller) << " " << small[i];
    }
    // The standard's values where 10^(i/n) rounds otherwise.
    for (int value : {27, 30, 33, 36, 39, 43, 47, 82})
        EXPECT_TRUE(Contains(ESeries::E24, value)) << value;
    EXPECT_TRUE(Contains(ESeries::E192, 920));
    EXPECT_FALSE(Contains(ESeries::E192, 919));
}

// The nearest value, its deviation exactly 0 only where it is the typed value; ties to the lower value,
// judged exactly where binary fractions would judge otherwise, across the ends of a decade too.
TEST(ESeries, NearestValue)
{
    struct Row
    {
        Resistance typed;
        ESeries series;
        Resistance nearest;
    };
    const Row rows[] = {
        {{33, -1}, ESeries::E192, {328, -2}},               // 3.3 halfway between 3.28 and 3.32
        {{330000000000001, -14}, ESeries::E192, {332, -2}}, // just above halfway
        {{329999999999999, -14}, ESeries::E192, {328, -2}}, // just below
        {{994, -2}, ESeries::E192, {988, -2}},              // 9.94 halfway between 9.88 and 10.0
        {{988, -2}, ESeries::E96, {976, -2}},               // 9.88 halfway between 9.76 and 10.0
        {{989, -2}, ESeries::E96, {1, 1}},                  // above halfway: the next decade
        {{105, -2}, ESeries::E6, {1, 0}},                   // 1.05 below the decade's first value's half
        {{84, -1}, ESeries::E6, {68, -1}},                  // 8.4 halfway between 6.8 and 10
        {{1, -2}, ESeries::E6, {1, -2}},                    // the smallest value read
        {{999, 9}, ESeries::E6, {1, 12}},                   // the largest: 1000 GΩ of the next decade
        {{12345, 0}, ESeries::E96, {124, 2}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.typed.significand) + "e" + std::to_string(row.typed.exponent) + " " +
                     std::string(core::SeriesName(row.series)));
        const core::SeriesNeighbour nearest = core::NearestInSeries(row.typed, row.series);
        EXPECT_EQ(nearest.value, row.nearest);
        EXPECT_EQ(nearest.deviationPercent == 0, row.typed == row.nearest);
        EXPECT_NEAR(nearest.deviationPercent,
                    (core::ToDouble(row.nearest) - core::ToDouble(row.typed)) / core::ToDouble(row.typed) *
                        100,
                    1e-9);
    }
}

TEST(ESeries, DeviationTexts)
{
    const std::pair<double, const char *> rows[] = {
        {0, "0 %"},
        {1.0638297, "+1.06 %"},
        {-18.995545, "−19.0 %"},
        {0.4455245, "+0.45 %"},
        {-2.7946537, "−2.79 %"},
        {-0.0001, "−0.00 %"}, // not the typed value, but within a hundredth of a per cent
        {9.996, "+10.0 %"},   // rounds up into the next width
        {99.96, "+100 %"},
    };
    for (const char separator : {',', '.'}) {
        for (const auto &[percent, text] : rows)
            EXPECT_EQ(core::DeviationText(percent, separator), Regional(text, separator)) << percent;
    }
}
