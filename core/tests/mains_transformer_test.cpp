#include "core/mains_transformer.h"

#include "core/tests/hostile_texts.h"
#include "core/tests/regional_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace core {
void PrintTo(const MainsTransformerTexts &t, std::ostream *os)
{
    *os << "{wynik \"" << t.wynik << "\", Text5 \"" << t.Text5 << "\", Text1 \"" << t.Text1 << "\", VA \""
        << t.VA << "\", Text8 \"" << t.Text8 << "\", Text3 \"" << t.Text3 << "\", Text6 \"" << t.Text6
        << "\", Text7 \"" << t.Text7 << "\", Text4 \"" << t.Text4 << "\", Text2 \"" << t.Text2 << "\", dc \""
        << t.dc << "\"}";
}
} // namespace core

namespace {

using core::CalculateMainsTransformer;
using core::MainsTransformerTexts;
using core::Text;

const Text kNote10000 = "Dla tej mocy indukcja wynosi 10000 Gausów";
const Text kNote9000 = "Dla tej mocy obniżono indukcję do 9000 Gausów";
const Text kNote8000 = " Dla tej mocy obniżono indukcję do 8000 Gausów";
const Text kNote7000 = " Dla tej mocy obniżono indukcję do 7000 Gausów";
const Text kBelow4 = " Obniżyłeś sobie poziom inteligencji - zajmij się czymś innym kolego!";

// What a box showed before the run: a written field that a step leaves alone keeps it.
const Text kOld = "stare";

struct Inputs
{
    Text wynik; // '.' stands for the regional separator
    Text Text5;
    Text Text1;
    Text VA;
};

MainsTransformerTexts Boxes(const Inputs &in, char separator)
{
    return {
        Regional(in.wynik, separator), in.Text5, in.Text1, in.VA, kOld, kOld, kOld, kOld, kOld, kOld, kOld};
}

MainsTransformerTexts Calculated(const Inputs &in, char separator)
{
    MainsTransformerTexts texts = Boxes(in, separator);
    CalculateMainsTransformer(texts, separator);
    return texts;
}

// The written fields, '.' standing for the regional separator in Text7 and dc.
struct Results
{
    Text VA, Text8, Text3, Text6, Text7, Text4, Text2, dc;
};

MainsTransformerTexts Expected(const Inputs &in, const Results &r, char separator)
{
    return {Regional(in.wynik, separator),
            in.Text5,
            in.Text1,
            r.VA,
            r.Text8,
            r.Text3,
            r.Text6,
            Regional(r.Text7, separator),
            r.Text4,
            r.Text2,
            Regional(r.dc, separator)};
}

class MainsTransformer : public ::testing::TestWithParam<char>
{
protected:
    char separator() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Separators, MainsTransformer, ::testing::Values(',', '.'),
                         [](const auto &info) { return info.param == ',' ? "comma" : "point"; });

struct Case
{
    const char *situation;
    Inputs in;
    Results out;
};

// Whole runs, every written field checked.
TEST_P(MainsTransformer, RequestsGiveTheStatedTexts)
{
    const Case cases[] = {
        {"typical request: core 10, 6.3 V from 230 V",
         {"10", "6.3", "230", ""},
         {"65", kNote9000, "5", "5", "5", "1092", "33", "8.883"}},
        {"the same with the power left from an earlier run",
         {"10", "6.3", "230", "590"},
         {"65", kNote9000, "5", "5", "5", "1092", "33", "8.883"}},
        {"core 30, 250 V: 334.65 and 386.25 round to the nearest",
         {"30", "250", "230", ""},
         {"590", kNote10000, "3", "3", "1.5", "335", "386", "352.5"}},
        {"core 18 uses 2.6 turns per volt",
         {"18", "6.3", "230", ""},
         {"204", kNote10000, "3", "3", "2.6", "580", "17", "8.883"}},
        {"core unreadable: every Then part runs, the last row and all raises stand",
         {"", "", "230", "65"},
         {"590", kBelow4, "0", "0", "0", "1138", "0", "0"}},
        {"core unreadable, 6.3 V",
         {"", "6.3", "230", ""},
         {"590", kBelow4, "0", "0", "0", "1138", "33", "8.883"}},
        {"core of letters",
         {"dziesięć", "6.3", "230", ""},
         {"590", kBelow4, "0", "0", "0", "1138", "33", "8.883"}},
        {"core 31 matches no row; power from the box, at least 100",
         {"31", "6.3", "230", "150"},
         {"150", kNote10000, "3", "3", "", "0", "0", "8.883"}},
        {"core 12.5 matches no row; power below 100",
         {"12.5", "6.3", "230", "65"},
         {"65", kNote10000, "5", "5", "", "0", "0", "8.883"}},
        {"core 31 with the power box empty",
         {"31", "6.3", "230", ""},
         {"", kNote10000, "3", "3", "", "0", "0", "8.883"}},
        {"core 31 with the power box unreadable",
         {"31", "6.3", "230", "dużo"},
         {"dużo", kNote10000, "3", "3", "", "0", "0", "8.883"}},
        {"core 11.5: raised from Empty to 0.4",
         {"11.5", "6.3", "230", ""},
         {"", kNote9000, "3", "3", "0.4", "89", "3", "8.883"}},
        {"core 3.5, power box empty: percentages 3",
         {"3.5", "6.3", "230", ""},
         {"", kBelow4, "0", "0", "0", "803", "23", "8.883"}},
        {"core 3.5, power 65 from an earlier run: percentages 5",
         {"3.5", "6.3", "230", "65"},
         {"65", kBelow4, "0", "0", "0", "787", "24", "8.883"}},
        {"core 0", {"0", "6.3", "230", ""}, {"", kBelow4, "0", "0", "0", "803", "23", "8.883"}},
        {"negative core", {"-10", "6.3", "230", ""}, {"", kBelow4, "0", "0", "0", "803", "23", "8.883"}},
        {"core 4: 7000 Gauss, not the below-4 message",
         {"4", "6.3", "230", ""},
         {"11", kNote7000, "5", "5", "15.1", "3299", "100", "8.883"}},
        {"core 12 gets no raise",
         {"12", "6.3", "230", ""},
         {"93", kNote10000, "5", "5", "3.8", "830", "25", "8.883"}},
        {"core 13: its power 110 gives percentages 3",
         {"13", "6.3", "230", ""},
         {"110", kNote10000, "3", "3", "3.6", "803", "23", "8.883"}},
        {"secondary voltage of letters counts as 0",
         {"10", "sześć", "230", ""},
         {"65", kNote9000, "5", "5", "5", "1092", "0", "0"}},
        {"secondary voltage 100",
         {"10", "100", "230", ""},
         {"65", kNote9000, "5", "5", "5", "1092", "525", "141"}},
        {"a decimal comma ends the secondary voltage: 6,3 counts as 6",
         {"10", "6,3", "230", ""},
         {"65", kNote9000, "5", "5", "5", "1092", "32", "8.46"}},
        {"blanks inside the mains voltage are ignored",
         {"10", "6.3", "2 30", ""},
         {"65", kNote9000, "5", "5", "5", "1092", "33", "8.883"}},
        {"mains 10000 on core 4: primary turns beyond the Integer range keep their text",
         {"4", "6.3", "10000", ""},
         {"11", kNote7000, "5", "5", "15.1", kOld, "100", "8.883"}},
        {"a product beyond the Double range abandons the whole of step 8",
         {"4", "6.3", "1e308", ""},
         {"11", kNote7000, "5", "5", "15.1", kOld, "100", "8.883"}},
        {"secondary voltage beyond the Double range: steps 9 and 10 keep their texts",
         {"10", std::string(400, '9'), "230", ""},
         {"65", kNote9000, "5", "5", "5", "1092", kOld, kOld}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.situation);
        EXPECT_EQ(Calculated(c.in, separator()), Expected(c.in, c.out, separator()));
    }
}

// The turns per volt, note and percentages for every core that reads as a table size.
TEST_P(MainsTransformer, EveryTableSizeGivesItsNetResult)
{
    struct Row
    {
        int core;
        const char *turnsPerVolt;
        const Text &note;
        const char *percentage;
    };
    const Row rows[] = {
        {4, "15.1", kNote7000, "5"},   {5, "12.8", kNote7000, "5"},   {6, "11.4", kNote7000, "5"},
        {7, "8.6", kNote8000, "5"},    {8, "7.6", kNote8000, "5"},    {9, "5.5", kNote9000, "5"},
        {10, "5", kNote9000, "5"},     {11, "4.6", kNote9000, "5"},   {12, "3.8", kNote10000, "5"},
        {13, "3.6", kNote10000, "3"},  {14, "3.3", kNote10000, "3"},  {15, "3.1", kNote10000, "3"},
        {16, "2.9", kNote10000, "3"},  {17, "2.7", kNote10000, "3"},  {18, "2.6", kNote10000, "3"},
        {19, "2.4", kNote10000, "3"},  {20, "2.3", kNote10000, "3"},  {21, "2.2", kNote10000, "3"},
        {22, "2.1", kNote10000, "3"},  {23, "2", kNote10000, "3"},    {24, "1.9", kNote10000, "3"},
        {25, "1.85", kNote10000, "3"}, {26, "1.7", kNote10000, "3"},  {27, "1.65", kNote10000, "3"},
        {28, "1.59", kNote10000, "3"}, {29, "1.57", kNote10000, "3"}, {30, "1.5", kNote10000, "3"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("core " + std::to_string(row.core));
        const MainsTransformerTexts out =
            Calculated({std::to_string(row.core), "6.3", "230", "65"}, separator());
        EXPECT_EQ(out.Text7, Regional(row.turnsPerVolt, separator()));
        EXPECT_EQ(out.Text8, row.note);
        EXPECT_EQ(out.Text3, row.percentage);
        EXPECT_EQ(out.Text6, row.percentage);
    }
}

// The primary turns use the raised Singles as reached, not the Singles nearest to their decimals.
TEST_P(MainsTransformer, RaisedTurnsPerVoltAreTheSinglesReached)
{
    // Core 4 reaches 15.0999994… (the Single nearest to 15.1 is 15.1000003…): 100 V gives 1434.49994…
    EXPECT_EQ(Calculated({"4", "", "100", ""}, separator()).Text4, "1434");
    // Core 8 reaches 7.6000003… (nearest: 7.5999999…): 25 V gives 180.500009…
    EXPECT_EQ(Calculated({"8", "", "25", ""}, separator()).Text4, "181");
}

TEST_P(MainsTransformer, HostileTextsNeverEscapeTheCalculation)
{
    for (const Text &hostile : HostileTexts()) {
        SCOPED_TRACE(Abbreviated(hostile));
        for (Text MainsTransformerTexts::*input :
             {&MainsTransformerTexts::wynik, &MainsTransformerTexts::Text5, &MainsTransformerTexts::Text1,
              &MainsTransformerTexts::VA}) {
            MainsTransformerTexts texts{"10", "6.3", "230", "65", kOld, kOld, kOld, kOld, kOld, kOld, kOld};
            texts.*input = hostile;
            const MainsTransformerTexts before = texts;
            ASSERT_NO_THROW(CalculateMainsTransformer(texts, separator()));
            EXPECT_EQ(texts.wynik, before.wynik);
            EXPECT_EQ(texts.Text5, before.Text5);
            EXPECT_EQ(texts.Text1, before.Text1);
        }
        MainsTransformerTexts all{hostile, hostile, hostile, hostile, hostile, hostile,
                                  hostile, hostile, hostile, hostile, hostile};
        ASSERT_NO_THROW(CalculateMainsTransformer(all, separator()));
    }
}

} // namespace
