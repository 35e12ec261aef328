#include "core/output_transformer.h"

#include "core/tests/hostile_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace core {
void PrintTo(const OutputTransformerTexts &t, std::ostream *os)
{
    *os << "{moc \"" << t.moc << "\", ra \"" << t.ra << "\", hertz \"" << t.hertz << "\", om \"" << t.om
        << "\", cm \"" << t.cm << "\", Text1 \"" << t.Text1 << "\", Text2 \"" << t.Text2[0] << "\" \""
        << t.Text2[1] << "\", Text3 \"" << t.Text3 << "\", Text4 \"" << t.Text4 << "\", dneW \"" << t.dneW
        << "\", dnep \"" << t.dnep[0] << "\" \"" << t.dnep[1] << "\"}";
}
} // namespace core

namespace {

using core::CalculateOutputTransformer;
using core::OutputTransformerTexts;
using core::Text;

// The inputs of the worked example, with the results of an earlier run in the output boxes.
OutputTransformerTexts WorkedExampleBoxes()
{
    OutputTransformerTexts t;
    t.moc = "36";
    t.ra = "4000";
    t.hertz = "40";
    t.om = "8";
    t.cm = "13";
    t.Text1 = "20";
    t.Text2 = {"1000", "999"};
    t.Text3 = "90";
    t.Text4 = "20";
    t.dneW = "1,5";
    t.dnep = {"0,3", "0,31"};
    return t;
}

// The worked example's results with ',' as separator.
OutputTransformerTexts WorkedExampleResults(const OutputTransformerTexts &boxes)
{
    OutputTransformerTexts t = boxes;
    t.Text1 = "17";
    t.Text2 = {"1370", "1370"};
    t.Text3 = "122";
    t.Text4 = "22,3606797749979";
    t.dneW = "1,456475";
    t.dnep = {"0,237395316221371", "0,237395316221371"};
    return t;
}

OutputTransformerTexts Calculated(OutputTransformerTexts texts, char separator)
{
    CalculateOutputTransformer(texts, separator);
    return texts;
}

TEST(OutputTransformer, WorkedExampleWithDecimalComma)
{
    const OutputTransformerTexts boxes = WorkedExampleBoxes();
    EXPECT_EQ(Calculated(boxes, ','), WorkedExampleResults(boxes));
}

// Where the separator is '.', the fractions pass through the display texts and the secondary changes.
TEST(OutputTransformer, WorkedExampleWithDecimalPoint)
{
    OutputTransformerTexts expected = WorkedExampleBoxes();
    expected.Text1 = "17";
    expected.Text2 = {"1370", "1370"};
    expected.Text3 = "129.680468845544";
    expected.Text4 = "22.3606797749979";
    expected.dneW = "1.415789";
    expected.dnep = {"0.237395316221371", "0.237395316221371"};
    EXPECT_EQ(Calculated(WorkedExampleBoxes(), '.'), expected);
}

TEST(OutputTransformer, AllInputsEmptyLeaveOnlyTheWireDiametersAtZero)
{
    for (const char separator : {',', '.'}) {
        OutputTransformerTexts boxes = WorkedExampleBoxes();
        boxes.moc = boxes.ra = boxes.hertz = boxes.om = boxes.cm = "";
        OutputTransformerTexts expected = boxes;
        expected.Text2[1] = boxes.Text2[0];
        expected.dneW = "0";
        expected.dnep = {"0", "0"};
        EXPECT_EQ(Calculated(boxes, separator), expected) << "separator " << separator;
    }
}

struct Case
{
    const char *situation;
    std::function<void(OutputTransformerTexts &)> input;    // changed from the worked example
    std::function<void(OutputTransformerTexts &)> expected; // changed from the worked example's results
};

// With ',' as separator, from output boxes that hold the texts of an earlier run (Text2(0) "1000").
TEST(OutputTransformer, FailingStepsKeepTheirTextsAndEmptyIntermediatesCountAsZero)
{
    const OutputTransformerTexts old = WorkedExampleBoxes();
    const Case cases[] = {
        {"hertz empty: the old primary is kept and gives the secondary", [](auto &in) { in.hertz = ""; },
         [&](auto &out) {
             out.hertz = "";
             out.Text1 = old.Text1;
             out.Text2 = {old.Text2[0], old.Text2[0]};
             out.Text3 = "89";
         }},
        {"hertz 0", [](auto &in) { in.hertz = "0"; },
         [&](auto &out) {
             out.hertz = "0";
             out.Text1 = old.Text1;
             out.Text2 = {old.Text2[0], old.Text2[0]};
             out.Text3 = "89";
         }},
        {"cm empty: as hertz empty, but the recommended core is written", [](auto &in) { in.cm = ""; },
         [&](auto &out) {
             out.cm = "";
             out.Text2 = {old.Text2[0], old.Text2[0]};
             out.Text3 = "89";
         }},
        {"om 0", [](auto &in) { in.om = "0"; },
         [&](auto &out) {
             out.om = "0";
             out.Text3 = "0";
             out.Text4 = old.Text4;
             out.dneW = "0";
         }},
        {"om empty", [](auto &in) { in.om = ""; },
         [&](auto &out) {
             out.om = "";
             out.Text3 = old.Text3;
             out.Text4 = old.Text4;
             out.dneW = "0";
         }},
        {"moc empty", [](auto &in) { in.moc = ""; },
         [&](auto &out) {
             out.moc = "";
             out.Text1 = old.Text1;
             out.Text2 = {"0", "0"};
             out.Text3 = "0";
             out.dneW = "0";
             out.dnep = {"0", "0"};
         }},
        {"moc -36: every square root of it fails", [](auto &in) { in.moc = "-36"; },
         [&](auto &out) {
             out.moc = "-36";
             out.Text1 = old.Text1;
             out.Text2 = {"0", "0"};
             out.Text3 = "0";
             out.dneW = "0";
             out.dnep = {"0", "0"};
         }},
        {"ra empty", [](auto &in) { in.ra = ""; },
         [&](auto &out) {
             out.ra = "";
             out.Text2 = {"0", "0"};
             out.Text3 = old.Text3;
             out.Text4 = "0";
             out.dnep = {"0", "0"};
         }},
        {"ra 0", [](auto &in) { in.ra = "0"; },
         [&](auto &out) {
             out.ra = "0";
             out.Text2 = {"0", "0"};
             out.Text3 = old.Text3;
             out.Text4 = "0";
             out.dnep = {"0", "0"};
         }},
        {"a core so small that 2.664 × f × S reads back as 0 (0,5328)", [](auto &in) { in.cm = "0,005"; },
         [&](auto &out) {
             out.cm = "0,005";
             out.Text2 = {old.Text2[0], old.Text2[0]};
             out.Text3 = "89";
         }},
        {"cm 0,01: 2.664 × f × S reads back as 1 and the turns overflow", [](auto &in) { in.cm = "0,01"; },
         [&](auto &out) {
             out.cm = "0,01";
             out.Text2 = {old.Text2[0], old.Text2[0]};
             out.Text3 = "89";
         }},
        {"moc 36,5: steps 1, 7 and 11 read 36, step 2 reads 36.5", [](auto &in) { in.moc = "36,5"; },
         [&](auto &out) { out.moc = "36,5"; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.situation);
        OutputTransformerTexts boxes = old;
        c.input(boxes);
        OutputTransformerTexts expected = WorkedExampleResults(old);
        c.expected(expected);
        EXPECT_EQ(Calculated(boxes, ','), expected);
    }
}

TEST(OutputTransformer, TurnsBeyondTheIntegerRangeKeepThePrimaryText)
{
    for (const char separator : {',', '.'}) {
        OutputTransformerTexts boxes = WorkedExampleBoxes();
        boxes.moc = "100";
        boxes.ra = "8000";
        boxes.hertz = "20";
        boxes.cm = "1";
        const OutputTransformerTexts out = Calculated(boxes, separator);
        EXPECT_EQ(out.Text2[0], "1000");
        EXPECT_EQ(out.Text2[1], "1000");
    }
}

// A power typed with the separator the locale does not use: '.' reads 36,5 as 36 in steps 1, 7 and 11, but
// step 2 cannot read it and keeps the old recommended core.
TEST(OutputTransformer, PowerWithDecimalCommaWhereTheSeparatorIsPoint)
{
    OutputTransformerTexts boxes = WorkedExampleBoxes();
    boxes.moc = "36,5";
    OutputTransformerTexts example = WorkedExampleBoxes();
    example = Calculated(example, '.');
    example.moc = "36,5";
    example.Text1 = "20";
    EXPECT_EQ(Calculated(boxes, '.'), example);
}

TEST(OutputTransformer, HalfWayTurnsRoundToTheEvenNeighbour)
{
    // U × 10000 = 5.477… reads back as 5; 2.664 × 1 × 0,5 = 1,332 reads back as 1; 5 ÷ 1 ÷ 2 = 2.5.
    OutputTransformerTexts boxes = WorkedExampleBoxes();
    boxes.moc = "1";
    boxes.ra = "0.0000003";
    boxes.hertz = "1";
    boxes.cm = "0,5";
    EXPECT_EQ(Calculated(boxes, ',').Text2[0], "2");
}

TEST(OutputTransformer, HostileTextsNeverEscapeTheCalculation)
{
    for (const char separator : {',', '.'}) {
        for (const Text &hostile : HostileTexts()) {
            SCOPED_TRACE(Abbreviated(hostile));
            for (Text OutputTransformerTexts::*input :
                 {&OutputTransformerTexts::moc, &OutputTransformerTexts::ra, &OutputTransformerTexts::hertz,
                  &OutputTransformerTexts::om, &OutputTransformerTexts::cm}) {
                OutputTransformerTexts texts = WorkedExampleBoxes();
                texts.*input = hostile;
                const OutputTransformerTexts before = texts;
                ASSERT_NO_THROW(CalculateOutputTransformer(texts, separator));
                EXPECT_EQ(texts.moc, before.moc);
                EXPECT_EQ(texts.ra, before.ra);
                EXPECT_EQ(texts.hertz, before.hertz);
                EXPECT_EQ(texts.om, before.om);
                EXPECT_EQ(texts.cm, before.cm);
                EXPECT_EQ(texts.Text2[1], texts.Text2[0]);
                EXPECT_EQ(texts.dnep[1], texts.dnep[0]);
            }
            OutputTransformerTexts all;
            all.moc = all.ra = all.hertz = all.om = all.cm = hostile;
            all.Text1 = all.Text2[0] = all.Text2[1] = all.Text3 = all.Text4 = all.dneW = hostile;
            all.dnep = {hostile, hostile};
            ASSERT_NO_THROW(CalculateOutputTransformer(all, separator));
        }
    }
}

} // namespace
