#include "core/nomogram.h"

#include "core/tests/hostile_texts.h"
#include "core/tests/regional_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace core {
void PrintTo(const NomogramTexts &t, std::ostream *os)
{
    *os << "{Text1 \"" << t.Text1 << "\", Text2 \"" << t.Text2 << "\", Text3 \"" << t.Text3 << "\", Text4 \""
        << t.Text4 << "\", Text5 \"" << t.Text5 << "\", Text6 \"" << t.Text6 << "\", Text7 \"" << t.Text7
        << "\", Text8 \"" << t.Text8 << "\", Text9 \"" << t.Text9 << "\", Text10 \"" << t.Text10
        << "\", Text11 \"" << t.Text11 << "\"}";
}
} // namespace core

namespace {

using core::NomogramAnodeChange;
using core::NomogramLoadChange;
using core::NomogramTexts;
using core::Text;

class Nomogram : public ::testing::TestWithParam<char>
{
protected:
    char separator() const { return GetParam(); }
    Text regional(const char *text) const { return Regional(text, separator()); }

    // The boxes with both scroll bars at position 1: row 1 of both tables and the ratio of their turns.
    NomogramTexts atRowOne() const
    {
        NomogramTexts texts;
        NomogramAnodeChange(texts, 1, separator());
        NomogramLoadChange(texts, 1, separator());
        return texts;
    }

    // The boxes, changed by moves of the scroll bars.
    NomogramTexts boxes = atRowOne();
    void moveLoad(int value) { NomogramLoadChange(boxes, value, separator()); }
    void moveAnode(int value) { NomogramAnodeChange(boxes, value, separator()); }
};

INSTANTIATE_TEST_SUITE_P(Separators, Nomogram, ::testing::Values(',', '.'),
                         [](const auto &info) { return info.param == ',' ? "comma" : "point"; });

TEST_P(Nomogram, EveryLoadPositionShowsItsRow)
{
    struct Row
    {
        const char *resistance, *turns, *magnetisedTurns; // '.' stands for the regional separator
    };
    const Row rows[] = {
        {"1", "32", "48"},      {"2", "45", "67.5"},    {"3", "54", "81"},      {"4", "63", "94.5"},
        {"5", "70", "105"},     {"6", "77", "115.5"},   {"7", "83", "124.5"},   {"8", "90", "135"},
        {"9", "95", "142.5"},   {"10", "100", "150"},   {"11", "104", "156"},   {"12", "108", "162"},
        {"13", "112", "168"},   {"14", "118", "177"},   {"15", "122", "183"},   {"16", "126", "189"},
        {"17", "130", "195"},   {"18", "132", "198"},   {"19", "136", "204"},   {"20", "140", "210"},
        {"22", "146", "219"},   {"24", "154", "231"},   {"26", "160", "240"},   {"28", "166", "249"},
        {"30", "173", "259.5"}, {"32", "178", "267"},   {"34", "182", "273"},   {"36", "188", "282"},
        {"38", "194", "291"},   {"40", "198", "297"},   {"42", "202", "303"},   {"44", "210", "315"},
        {"46", "215", "322.5"}, {"48", "219", "328.5"}, {"50", "223", "334.5"},
    };
    int position = 0;
    for (const Row &row : rows) {
        moveLoad(++position);
        SCOPED_TRACE("HScroll1 at " + std::to_string(position));
        // Where the separator is ',', the half is lost on the way through the display text.
        const Text magnetised =
            separator() == ',' ? std::to_string(std::stoi(row.magnetisedTurns)) : Text(row.magnetisedTurns);
        EXPECT_EQ(boxes.Text1, std::to_string(position));
        EXPECT_EQ(boxes.Text2, row.resistance);
        EXPECT_EQ(boxes.Text3, row.turns);
        EXPECT_EQ(boxes.Text8, magnetised);
        EXPECT_EQ(boxes.Text9, row.resistance);
    }
}

TEST_P(Nomogram, EveryAnodePositionShowsItsRow)
{
    struct Row
    {
        const char *resistance, *turns, *magnetisedTurns;
    };
    const Row rows[] = {
        {"1000", "1000", "1500"},  {"1200", "1080", "1620"},  {"1400", "1180", "1770"},
        {"1600", "1260", "1890"},  {"1800", "1350", "2025"},  {"2000", "1420", "2130"},
        {"2200", "1480", "2220"},  {"2400", "1560", "2340"},  {"2600", "1620", "2430"},
        {"2800", "1680", "2520"},  {"3000", "1740", "2610"},  {"3200", "1790", "2685"},
        {"3400", "1840", "2760"},  {"3600", "1900", "2850"},  {"3800", "1950", "2925"},
        {"4000", "2000", "3000"},  {"4200", "2050", "3075"},  {"4400", "2100", "3150"},
        {"4600", "2150", "3225"},  {"4800", "2200", "3300"},  {"5000", "2250", "3375"},
        {"5500", "2300", "3450"},  {"6000", "2450", "3675"},  {"6500", "2550", "3825"},
        {"7000", "2650", "3975"},  {"7500", "2750", "4125"},  {"8000", "2850", "4275"},
        {"8500", "2930", "4395"},  {"9000", "3000", "4500"},  {"9500", "3050", "4575"},
        {"10000", "3100", "4650"}, {"10500", "3200", "4800"}, {"11000", "3300", "4950"},
        {"11500", "3400", "5100"}, {"12000", "3500", "5250"},
    };
    int position = 0;
    for (const Row &row : rows) {
        moveAnode(++position);
        SCOPED_TRACE("HScroll2 at " + std::to_string(position));
        EXPECT_EQ(boxes.Text4, std::to_string(position));
        EXPECT_EQ(boxes.Text5, row.resistance);
        EXPECT_EQ(boxes.Text6, row.turns);
        EXPECT_EQ(boxes.Text10, row.resistance);
        EXPECT_EQ(boxes.Text11, row.magnetisedTurns);
    }
}

TEST_P(Nomogram, LoadMoveWritesItsBoxesAndTheRatio)
{
    moveLoad(2);
    NomogramTexts expected = atRowOne();
    expected.Text1 = "2";
    expected.Text2 = "2";
    expected.Text3 = "45";
    expected.Text8 = separator() == ',' ? "67" : "67.5";
    expected.Text9 = "2";
    expected.Text7 = regional("22.22222"); // 1000 ÷ 45 at single precision
    EXPECT_EQ(boxes, expected);
}

TEST_P(Nomogram, AnodeMoveWritesItsBoxesAndTheRatio)
{
    moveAnode(2);
    NomogramTexts expected = atRowOne();
    expected.Text4 = "2";
    expected.Text5 = "1200";
    expected.Text6 = "1080";
    expected.Text7 = regional("33.75");
    expected.Text10 = "1200";
    expected.Text11 = "1620";
    EXPECT_EQ(boxes, expected);
}

TEST_P(Nomogram, RatioIsAlwaysAnodeTurnsOverLoadTurns)
{
    moveAnode(35);
    EXPECT_EQ(boxes.Text7, regional("109.375")); // 3500 ÷ 32
    moveLoad(35);
    EXPECT_EQ(boxes.Text7, regional("15.69507")); // 3500 ÷ 223
}

TEST_P(Nomogram, AnodePositionsBeyondTheTableKeepTheLastRow)
{
    moveAnode(35);
    const NomogramTexts at35 = boxes;
    for (int position : {36, 50, 70}) {
        moveAnode(position);
        NomogramTexts expected = at35;
        expected.Text4 = std::to_string(position);
        EXPECT_EQ(boxes, expected) << "HScroll2 at " << position;
    }
}

TEST_P(Nomogram, AnodeThumbDraggedBeyondTheTableRightAfterOpening)
{
    boxes.Text7.clear(); // the window opens without a ratio
    NomogramTexts expected = boxes;
    moveAnode(50);
    expected.Text4 = "50";
    expected.Text7 = regional("31.25"); // 1000 ÷ 32
    EXPECT_EQ(boxes, expected);
}

TEST_P(Nomogram, UnreadableOrZeroLoadTurnsKeepTheRatio)
{
    for (const char *typed : {"", "0", "trzydzieści"}) {
        boxes = atRowOne();
        boxes.Text7 = "7";
        boxes.Text3 = typed;
        moveAnode(2);
        EXPECT_EQ(boxes.Text7, "7") << "Text3 \"" << typed << "\"";
        EXPECT_EQ(boxes.Text10, "1200");
        EXPECT_EQ(boxes.Text11, "1620");
    }
}

TEST_P(Nomogram, TypedAnodeTurnsAreReadByTheNextLoadMove)
{
    boxes.Text6 = "1500";
    moveLoad(1);
    EXPECT_EQ(boxes.Text7, regional("46.875"));
}

// The position carrier is read back: should it ever hold no number, every row's test fails and falls into
// its Then part, so the last row stands.
TEST_P(Nomogram, UnreadablePositionCarrierLeavesTheLastRow)
{
    boxes.Text1 = "x";
    moveLoad(INT_MAX); // beyond the Integer range: the carrier cannot be written
    EXPECT_EQ(boxes.Text1, "x");
    EXPECT_EQ(boxes.Text2, "50");
    EXPECT_EQ(boxes.Text3, "223");
    boxes.Text4 = "x";
    moveAnode(INT_MIN);
    EXPECT_EQ(boxes.Text5, "12000");
    EXPECT_EQ(boxes.Text6, "3500");
}

TEST_P(Nomogram, HostileTextsAndPositionsNeverEscapeTheHandlers)
{
    const NomogramTexts rowOne = atRowOne();
    for (const Text &hostile : HostileTexts()) {
        SCOPED_TRACE(Abbreviated(hostile));
        for (const int position : {INT_MIN, -32769, -1, 0, 1, 35, 36, 70, 71, 32768, INT_MAX}) {
            NomogramTexts texts{hostile, hostile, hostile, hostile, hostile, hostile,
                                hostile, hostile, hostile, hostile, hostile};
            ASSERT_NO_THROW(NomogramLoadChange(texts, position, separator()));
            ASSERT_NO_THROW(NomogramAnodeChange(texts, position, separator()));
            for (Text NomogramTexts::*typed : {&NomogramTexts::Text3, &NomogramTexts::Text6}) {
                NomogramTexts one = rowOne;
                one.*typed = hostile;
                ASSERT_NO_THROW(NomogramLoadChange(one, position, separator()));
                ASSERT_NO_THROW(NomogramAnodeChange(one, position, separator()));
            }
        }
    }
}

} // namespace
