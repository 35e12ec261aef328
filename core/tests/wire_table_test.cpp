#include "core/wire_table.h"

#include "core/tests/hostile_texts.h"
#include "core/tests/regional_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace core {
void PrintTo(const WireTableTexts &t, std::ostream *os)
{
    *os << "{Text1 \"" << t.Text1 << "\", Text2 \"" << t.Text2 << "\", Text3 \"" << t.Text3 << "\", Text4 \""
        << t.Text4 << "\"}";
}
} // namespace core

namespace {

using core::Text;
using core::WireSliderChange;
using core::WireTableTexts;

class WireTable : public ::testing::TestWithParam<char>
{
protected:
    char separator() const { return GetParam(); }

    // The boxes, changed by slider steps.
    WireTableTexts boxes;
    void moveTo(int position) { WireSliderChange(boxes, position, separator()); }
    WireTableTexts row(int position, const char *diameter, const char *current, const char *turns) const
    {
        return {std::to_string(position), Regional(diameter, separator()), Regional(current, separator()),
                turns};
    }
};

INSTANTIATE_TEST_SUITE_P(Separators, WireTable, ::testing::Values(',', '.'),
                         [](const auto &info) { return info.param == ',' ? "comma" : "point"; });

TEST_P(WireTable, EveryPositionShowsItsRow)
{
    struct Row
    {
        const char *diameter, *current, *turns; // '.' stands for the regional separator
    };
    const Row rows[] = {{"0.08", "0.015", "8100"}, {"0.11", "0.018", "4900"}, {"0.13", "0.025", "3650"},
                        {"0.14", "0.03", "3200"},  {"0.15", "0.035", "2900"}, {"0.16", "0.04", "2600"},
                        {"0.17", "0.045", "2350"}, {"0.18", "0.05", "2100"},  {"0.2", "0.06", "1700"},
                        {"0.21", "0.07", "1500"},  {"0.22", "0.08", "1420"},  {"0.24", "0.09", "1230"},
                        {"0.25", "0.1", "1130"},   {"0.26", "0.11", "1070"},  {"0.27", "0.12", "990"},
                        {"0.28", "0.13", "940"},   {"0.3", "0.14", "820"},    {"0.31", "0.15", "760"},
                        {"0.32", "0.16", "720"},   {"0.33", "0.17", "680"},   {"0.34", "0.18", "650"},
                        {"0.35", "0.19", "600"},   {"0.36", "0.2", "570"},    {"0.4", "0.25", "470"},
                        {"0.44", "0.3", "370"},    {"0.47", "0.35", "340"},   {"0.51", "0.4", "300"},
                        {"0.52", "0.42", "290"},   {"0.53", "0.44", "280"},   {"0.54", "0.46", "270"},
                        {"0.55", "0.48", "260"},   {"0.57", "0.5", "240"},    {"0.62", "0.6", "200"},
                        {"0.67", "0.7", "175"},    {"0.71", "0.8", "160"},    {"0.76", "0.9", "140"},
                        {"0.8", "1", "125"},       {"0.83", "1.1", "119"},    {"0.87", "1.2", "105"},
                        {"0.9", "1.3", "100"},     {"0.94", "1.4", "90"},     {"0.97", "1.5", "82"},
                        {"1", "1.6", "80"},        {"1.06", "1.7", "79"},     {"1.1", "1.8", "70"},
                        {"1.12", "1.9", "67"},     {"1.14", "2", "64"},       {"1.15", "2.1", "61"},
                        {"1.18", "2.2", "59"},     {"1.21", "2.3", "57"},     {"1.25", "2.4", "54"},
                        {"1.3", "2.5", "50"},      {"1.35", "2.75", "47"},    {"1.4", "3", "44"},
                        {"1.5", "3.5", "39"},      {"1.6", "4", "32"},        {"1.7", "4.5", "28"},
                        {"1.8", "5", "25"},        {"2", "6.2", "21"}};
    int position = 0;
    for (const Row &r : rows) {
        moveTo(++position);
        EXPECT_EQ(boxes, row(position, r.diameter, r.current, r.turns)) << "VScroll1 at " << position;
    }
}

TEST_P(WireTable, SliderStepsBackAndForth)
{
    const struct
    {
        int position;
        const char *diameter, *current, *turns;
    } steps[] = {
        {13, "0.25", "0.1", "1130"}, {37, "0.8", "1", "125"},      {44, "1.06", "1.7", "79"},
        {59, "2", "6.2", "21"},      {1, "0.08", "0.015", "8100"},
    };
    for (const auto &step : steps) {
        moveTo(step.position);
        EXPECT_EQ(boxes, row(step.position, step.diameter, step.current, step.turns))
            << "VScroll1 at " << step.position;
    }
}

TEST_P(WireTable, TypedTextsStayUntilTheNextStep)
{
    boxes.Text2 = "gruby";
    boxes.Text3 = "5 A";
    boxes.Text4 = "";
    moveTo(2);
    EXPECT_EQ(boxes, row(2, "0.11", "0.018", "4900"));
}

// Should the position carrier hold no number, every row's test fails and falls into its Then part, so
// row 59 stands. The only way there: a slider value beyond the Integer range while the carrier holds no
// number, as it does until the first step (the window opens with a word in it).
TEST_P(WireTable, UnreadablePositionCarrierLeavesTheLastRow)
{
    boxes.Text1 = "pozycja";
    moveTo(INT_MAX);
    EXPECT_EQ(boxes, (WireTableTexts{"pozycja", "2", Regional("6.2", separator()), "21"}));
}

TEST_P(WireTable, PositionWithoutARowChangesOnlyTheCarrier)
{
    moveTo(5);
    for (const int position : {0, 60, -5}) {
        WireTableTexts expected = boxes;
        expected.Text1 = std::to_string(position);
        moveTo(position);
        EXPECT_EQ(boxes, expected);
    }
}

TEST_P(WireTable, HostileTextsAndPositionsNeverEscapeTheHandler)
{
    for (const Text &hostile : HostileTexts()) {
        SCOPED_TRACE(Abbreviated(hostile));
        for (const int position : {INT_MIN, -32769, -1, 0, 1, 59, 60, 32768, INT_MAX}) {
            WireTableTexts texts{hostile, hostile, hostile, hostile};
            ASSERT_NO_THROW(WireSliderChange(texts, position, separator())) << "VScroll1 at " << position;
        }
    }
}

} // namespace
