#include "core/winding_sheet.h"

#include "core/laminations.h"
#include "core/mains_transformer.h"
#include "core/output_transformer.h"
#include "core/tests/hostile_texts.h"
#include "core/tests/regional_text.h"
#include "core/winding_sheet_openings.h"
#include "core/winding_sheet_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace core;

// The mains calculator's typical request, "Oblicz " pressed: core 10, 6.3 V, 230 V.
MainsTransformerTexts MainsRequest(char separator)
{
    MainsTransformerTexts texts;
    texts.wynik = "10";
    texts.Text5 = "6.3";
    texts.Text1 = "230";
    CalculateMainsTransformer(texts, separator);
    return texts;
}

// The output calculator's example (36 VA, 4000 Ω, 40 Hz, 8 Ω, core 13), "OBLICZ" pressed.
OutputTransformerTexts OutputRequest(char separator)
{
    OutputTransformerTexts texts;
    texts.moc = "36";
    texts.ra = "4000";
    texts.hertz = "40";
    texts.om = "8";
    texts.cm = "13";
    CalculateOutputTransformer(texts, separator);
    return texts;
}

// A winding's figures as the worked examples give them, each to the digits printed there; a figure left out
// (NaN) is not compared, one given as Missing must not exist.
constexpr double Missing = -1;
constexpr double Any = NAN;

struct ExpectedWinding
{
    int row, strands;
    long long perLayer, layers;
    double current, build, meanTurnCm, length, resistance, mass, openVoltage, loadedVoltage, drop;
};

// Whether a figure shown to the digits of `printed` (a decimal written as the example writes it) matches.
void ExpectFigure(const std::optional<double> &actual, double expected, const char *what)
{
    if (std::isnan(expected))
        return;
    if (expected == Missing) {
        EXPECT_FALSE(actual) << what;
        return;
    }
    ASSERT_TRUE(actual) << what;
    // The examples print three or four significant digits: within half a unit of the fourth.
    const double tolerance = std::max(std::fabs(expected) * 5e-3, 5e-4);
    EXPECT_NEAR(*actual, expected, tolerance) << what;
}

void ExpectWinding(const WindingFigures &w, const ExpectedWinding &e)
{
    ASSERT_TRUE(w.wire);
    EXPECT_EQ(w.wire->row, e.row);
    EXPECT_EQ(w.wire->strands, e.strands);
    EXPECT_EQ(w.turnsPerLayer, e.perLayer);
    EXPECT_EQ(w.layers, e.layers);
    ExpectFigure(w.current, e.current, "current");
    ExpectFigure(w.build, e.build, "build");
    ExpectFigure(w.meanTurn ? std::optional(*w.meanTurn / 10) : std::nullopt, e.meanTurnCm, "mean turn");
    ExpectFigure(w.length, e.length, "length");
    ExpectFigure(w.resistance, e.resistance, "resistance");
    ExpectFigure(w.mass, e.mass, "mass");
    ExpectFigure(w.openVoltage, e.openVoltage, "voltage without load");
    ExpectFigure(w.loadedVoltage, e.loadedVoltage, "voltage under load");
    ExpectFigure(w.drop, e.drop, "drop");
}

struct ExpectedWindow
{
    double totalBuild, depth, fill, copperMass, loss;
    Verdict verdict;
    double shortBy;
};

void ExpectWindow(const WindingSheet &sheet, const ExpectedWindow &e)
{
    ExpectFigure(sheet.totalBuild, e.totalBuild, "total build");
    ExpectFigure(sheet.depth, e.depth, "depth");
    ExpectFigure(sheet.fill, e.fill, "fill");
    ExpectFigure(sheet.copperMass, e.copperMass, "copper mass");
    ExpectFigure(sheet.loss, e.loss, "loss");
    EXPECT_EQ(sheet.verdict, e.verdict);
    if (e.verdict == Verdict::TooDeep) {
        EXPECT_NEAR(sheet.shortBy, e.shortBy, 5e-3);
    }
}

bool NoProblems(const WindingSheet &sheet)
{
    for (const Text &p : sheet.problems)
        if (!p.empty())
            return false;
    for (const WindingFigures &w : sheet.windings)
        for (const Text &p : w.problems)
            if (!p.empty())
                return false;
    return true;
}

class WorkedExamples : public ::testing::TestWithParam<char>
{
protected:
    char separator() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Separators, WorkedExamples, ::testing::Values(',', '.'),
                         [](const auto &info) { return info.param == ',' ? "comma" : "point"; });

// The sheet as it opens from the mains calculator: its fields hold the calculator's figures and the defaults
// of core 10.
TEST_P(WorkedExamples, OpenedFromTheMainsCalculator)
{
    const WindingSheetTexts sheet = WindingSheetFromMains(MainsRequest(separator()), separator());
    WindingSheetTexts expected = EmptyWindingSheet(separator());
    expected.S = "10";
    expected.a = Regional("3.2", separator());
    expected.b = Regional("3.125", separator());
    expected.H = Regional("4.8", separator());
    expected.W = Regional("1.6", separator());
    expected.U1 = "230";
    expected.zwojowNaWolt = "5";
    expected.procentWtorne = "5";
    expected.uzwojenia = {
        {.name = "Pierwotne", .role = WindingRole::Primary, .turns = "1092"},
        {.name = "Wtórne",
         .role = WindingRole::Secondary,
         .turns = "33",
         .voltage = Regional("6.3", separator()),
         .current = Regional("10.32", separator())},
    };
    EXPECT_EQ(sheet, expected);
    EXPECT_EQ(expected.scianka, "1");
    EXPECT_EQ(expected.izolacjaWarstw, Regional("0.05", separator()));
    EXPECT_EQ(expected.izolacjaUzwojen, Regional("0.2", separator()));
    EXPECT_EQ(expected.temperatura, "20");
    EXPECT_EQ(expected.blachy, "");
}

// Example 1: the secondary's current overwritten with 3 A. Example 1a: the current as the sheet opens,
// 65 ÷ 6.3 A, the core's full power on one winding.
TEST_P(WorkedExamples, MainsTransformer)
{
    struct Case
    {
        const char *name;
        Text current; // '.' standing for the regional separator
        ExpectedWinding primary, secondary;
        ExpectedWindow window;
    };
    const Case cases[] = {
        {"example 1",
         "3",
         {13, 1, 154, 8, 0.0907, 2.73, 14.14, 154.4, 54.2, 67.4, Missing, Missing, Missing},
         {54, 1, 30, 2, 3, 3.07, 16.08, 5.31, 0.0594, 72.6, 6.95, 6.62, 4.94},
         {6.00, 15.0, 40.0, 140.0, 0.98, Verdict::Fits, 0}},
        {"example 1a",
         "10.32",
         {26, 1, 84, 13, 0.312, 7.65, Any, Any, 17.0, Any, Missing, Missing, Missing},
         {59, 2, 10, 4, 10.32, 8.88, Any, Any, 0.0190, Any, 6.95, 6.59, 5.41},
         {16.73, 15.0, 111.5, Any, 3.68, Verdict::TooDeep, 1.73}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WindingSheetTexts texts = WindingSheetFromMains(MainsRequest(separator()), separator());
        texts.uzwojenia[1].current = Regional(c.current, separator());
        const WindingSheet sheet = CalculateWindingSheet(texts, separator());
        EXPECT_TRUE(NoProblems(sheet));
        ASSERT_EQ(sheet.windings.size(), 2U);
        ExpectWinding(sheet.windings[0], c.primary);
        EXPECT_TRUE(sheet.windings[0].currentFromSecondaries);
        ExpectWinding(sheet.windings[1], c.secondary);
        ExpectWindow(sheet, c.window);
    }
}

// Example 2: the output calculator's windings with their wire diameters, no currents; a = √13 to 0.1 cm.
TEST(WindingSheet, OutputTransformerExample)
{
    const WindingSheetTexts texts = WindingSheetFromOutput(OutputRequest(','), ',');
    EXPECT_EQ(texts.a, "3,6");
    EXPECT_EQ(texts.b, "3,611");
    EXPECT_EQ(texts.uzwojenia[1].diameter, "1,456475");
    const WindingSheet sheet = CalculateWindingSheet(texts, ',');
    EXPECT_TRUE(NoProblems(sheet));
    ASSERT_EQ(sheet.windings.size(), 3U);
    const ExpectedWinding half{12, 1, 182, 8, Missing, 2.63, Any, Any, Any, Any, Missing, Missing, Missing};
    ExpectedWinding inner = half, outer = half;
    inner.meanTurnCm = 15.88, inner.length = 217.5, inner.resistance = 82.9;
    outer.meanTurnCm = 21.90, outer.length = 300.0, outer.resistance = 114.3;
    ExpectWinding(sheet.windings[0], inner);
    ExpectWinding(sheet.windings[1],
                  {55, 1, 32, 4, Missing, 6.56, 18.89, 23.0, 0.225, Any, Missing, Missing, Missing});
    ExpectWinding(sheet.windings[2], outer);
    ExpectWindow(sheet, {12.22, 17.0, 71.9, 570.2, Missing, Verdict::Fits, 0});
}

// Where the separator is '.', the output calculator's secondary has 129.680468845544 turns: the sheet winds
// 130 and says so.
TEST(WindingSheet, TurnsThatAreNotWholeAreRounded)
{
    const WindingSheetTexts texts = WindingSheetFromOutput(OutputRequest('.'), '.');
    EXPECT_EQ(texts.uzwojenia[1].turns, "129.680468845544");
    const WindingSheet sheet = CalculateWindingSheet(texts, '.');
    EXPECT_EQ(sheet.windings[1].turns, 130);
    EXPECT_EQ(WindingRemarks(sheet, 1), "zwoje zaokrąglone z 129.680468845544; bez prądu: nie ma prądu "
                                        "pierwotnego, strat ani napięcia pod obciążeniem");
    EXPECT_EQ(sheet.windings[1].wire, (WireChoice{55, 1})); // 1.415789 mm
}

// A secondary given by its voltage alone takes the turns that the mains calculator gives it.
TEST_P(WorkedExamples, SecondaryByVoltageTakesTheCalculatorsTurns)
{
    for (const char *core : {"4", "8", "10", "13", "30"}) {
        for (const char *voltage : {"6.3", "250", "12"}) {
            MainsTransformerTexts calculator;
            calculator.wynik = core;
            calculator.Text5 = voltage;
            calculator.Text1 = "230";
            CalculateMainsTransformer(calculator, separator());
            WindingSheetTexts texts = WindingSheetFromMains(calculator, separator());
            texts.uzwojenia[1].turns.clear();
            const WindingSheet sheet = CalculateWindingSheet(texts, separator());
            ASSERT_TRUE(sheet.windings[1].turns) << core << " cm², " << voltage << " V";
            EXPECT_EQ(std::to_string(*sheet.windings[1].turns), calculator.Text2)
                << core << " cm², " << voltage << " V";
            EXPECT_EQ(sheet.windings[1].turnsNote, "z napięcia " + Regional(voltage, separator()) + " V");
        }
    }
}

TEST(WireChoice, ChoosesAtTheTablesEdges)
{
    struct Case
    {
        const char *situation;
        WireNeed need;
        std::optional<WireChoice> chosen;
    };
    const Case cases[] = {
        {"a current equal to row 1's", {.current = 0.015}, WireChoice{1, 1}},
        {"a current just above row 1's", {.current = 0.0151}, WireChoice{2, 1}},
        {"a current equal to row 13's", {.current = 0.1}, WireChoice{13, 1}},
        {"a current equal to row 54's", {.current = 3}, WireChoice{54, 1}},
        {"the thickest wire's current", {.current = 6.2}, WireChoice{59, 1}},
        {"above 6.2 A: two strands of 3.15 A", {.current = 6.3}, WireChoice{55, 2}},
        {"two strands of the thickest", {.current = 12.4}, WireChoice{59, 2}},
        {"above two: three strands", {.current = 12.5}, WireChoice{57, 3}},
        {"eight strands of the thickest", {.current = 49.6}, WireChoice{59, 8}},
        {"beyond eight strands", {.current = 49.7}, std::nullopt},
        {"a diameter between rows 12 and 13", {.diameter = 0.237395316221371}, WireChoice{12, 1}},
        {"a diameter equal to row 13's", {.diameter = 0.25}, WireChoice{13, 1}},
        {"the thickest wire's diameter", {.diameter = 2}, WireChoice{59, 1}},
        {"above 2 mm: two strands", {.diameter = 2.01}, WireChoice{55, 2}},
        {"beyond eight strands' diameter", {.diameter = 5.7}, std::nullopt},
        {"with both, the current decides", {.current = 0.1, .diameter = 1}, WireChoice{13, 1}},
        {"a row by hand takes the strands it needs", {.current = 0.25, .row = 13}, WireChoice{13, 3}},
        {"a row by hand alone", {.row = 40}, WireChoice{40, 1}},
        {"strands by hand", {.current = 3, .strands = 2}, WireChoice{42, 2}},
        {"strands by hand too few", {.current = 13, .strands = 2}, std::nullopt},
        {"nothing to choose by", {}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChooseWire(c.need), c.chosen) << c.situation;
}

TEST(WindingSheetTexts, FiguresHaveThreeSignificantDigits)
{
    struct Case
    {
        double x;
        int minDecimals;
        const char *text; // '.' standing for the separator
    };
    const Case cases[] = {
        {0.0906593, 1, "0.0907"},
        {2.72991, 2, "2.73"},
        {154.3643, 1, "154.4"},
        {139.99, 1, "140.0"},
        {5.99528, 2, "6.00"},
        {9.996, 2, "10.00"},
        {0, 1, "0.0"},
        {0.0000123456, 1, "0.0000123"},
        {1092, 0, "1092"},
        {16.7289, 2, "16.73"},
        {4.9346, 1, "4.93"},
    };
    for (const char separator : {',', '.'})
        for (const Case &c : cases)
            EXPECT_EQ(TextOfFigure(c.x, c.minDecimals, separator), Regional(c.text, separator)) << c.x;
}

TEST_P(WorkedExamples, ClipboardTextOfExample1)
{
    WindingSheetTexts texts = WindingSheetFromMains(MainsRequest(separator()), separator());
    texts.uzwojenia[1].current = "3";
    const Text expected =
        "Uzwojenie\tZwoje\tPrąd [A]\tDrut [mm]\tŻyły\tZwojów w warstwie\tWarstwy\tGrubość [mm]\t"
        "Średni zwój [cm]\tDługość [m]\tOpór [Ω]\tMasa [g]\tNapięcie bez obciążenia [V]\t"
        "Napięcie pod obciążeniem [V]\tSpadek [%]\tUwagi\n"
        "Pierwotne\t1092\t0.0907\t0.250\t1\t154\t8\t2.73\t14.14\t154.4\t54.2\t67.4\t\t\t\t"
        "prąd z przepływu uzwojeń wtórnych\n"
        "Wtórne\t33\t3.00\t1.40\t1\t30\t2\t3.07\t16.08\t5.31\t0.0594\t72.6\t6.95\t6.62\t4.93\t\n"
        "Blachy\twłasne wymiary\n"
        "Temperatura uzwojeń [°C]\t20\n"
        "Grubość uzwojeń [mm]\t5.99\n"
        "Miejsce w oknie [mm]\t15.00\n"
        "Zajęta głębokość okna [%]\t40.0\n"
        "Współczynnik wypełnienia miedzią [%]\t13.6\n"
        "Przekrój rdzenia a·b [cm²]\t10.00\n"
        "Masa miedzi [g]\t140.0\n"
        "Straty w miedzi [W]\t0.981\n"
        "Uwagi\t\n"
        "Ocena\tMieści się w oknie; zostaje 9.01 mm\n";
    EXPECT_EQ(ClipboardText(texts, CalculateWindingSheet(texts, separator()), separator()),
              Regional(expected, separator()));
}

TEST(WindingSheetTexts, VerdictsInPolish)
{
    WindingSheetTexts texts = WindingSheetFromMains(MainsRequest(','), ',');
    const auto verdict = [&] { return VerdictText(texts, CalculateWindingSheet(texts, ','), ','); };
    texts.uzwojenia[1].current = "3";
    EXPECT_EQ(verdict(), "Mieści się w oknie; zostaje 9,01 mm");
    texts.uzwojenia[1].current = "9,5";
    EXPECT_EQ(verdict(), "Mieści się, ale bez zapasu: okno wypełnione w 91,1 %");
    texts.uzwojenia[1].current = "10,32";
    EXPECT_EQ(verdict(), "Nie mieści się w oknie: brakuje 1,73 mm");
    texts.H = "0,3"; // 1 mm between the walls: not one turn of 1.5 mm wire
    EXPECT_EQ(verdict(), "Uzwojenie „Wtórne” nie mieści się wzdłuż karkasu");
    texts.uzwojenia.clear();
    EXPECT_EQ(verdict(), "Dodaj uzwojenie");
}

// Bad input marks its field with the reason and leaves out what depends on it; the rest is computed.
TEST(WindingSheet, BadInputMarksItsFieldAndEmptiesWhatDependsOnIt)
{
    enum Depends { MeanTurns, Builds, Windings, Voltages, Nothing };
    struct Case
    {
        const char *situation;
        std::function<void(WindingSheetTexts &)> change;
        std::optional<SheetField> field; // or the secondary's
        std::optional<WindingField> windingField;
        const char *problem;
        Depends emptied;
    };
    const Case cases[] = {
        {"a empty", [](auto &t) { t.a = ""; }, SheetField::a, {}, "Wpisz wartość", MeanTurns},
        {"b unreadable", [](auto &t) { t.b = "3,1,2"; }, SheetField::b, {}, "To nie jest liczba", MeanTurns},
        {"a zero", [](auto &t) { t.a = "0"; }, SheetField::a, {}, "Musi być większe od zera", MeanTurns},
        {"a negative",
         [](auto &t) { t.a = "-3,2"; },
         SheetField::a,
         {},
         "Musi być większe od zera",
         MeanTurns},
        {"a core above 1000 cm²",
         [](auto &t) { t.a = t.b = "40"; },
         SheetField::a,
         {},
         "ponad 1000 cm²",
         MeanTurns},
        {"a window far outside reason",
         [](auto &t) { t.H = "1000"; },
         SheetField::H,
         {},
         "najwyżej 100 cm",
         Builds},
        {"walls longer than the window",
         [](auto &t) {
             t.scianka = "5";
             t.H = "0,9";
         },
         SheetField::scianka,
         {},
         "nie zostawiają miejsca",
         Builds},
        {"no insulation between layers",
         [](auto &t) { t.izolacjaWarstw = " "; },
         SheetField::izolacjaWarstw,
         {},
         "Wpisz wartość",
         Builds},
        {"mains voltage zero",
         [](auto &t) { t.U1 = "0"; },
         SheetField::U1,
         {},
         "Musi być większe od zera",
         Voltages},
        {"a temperature above 200 °C",
         [](auto &t) { t.temperatura = "250"; },
         SheetField::temperatura,
         {},
         "najwyżej 200 °C",
         Voltages},
        {"a temperature below zero",
         [](auto &t) { t.temperatura = "-5"; },
         SheetField::temperatura,
         {},
         "Nie może być ujemne",
         Voltages},
        {"a lamination not in the catalogue",
         [](auto &t) { t.blachy = "EI 47"; },
         SheetField::blachy,
         {},
         "Nie ma takich blach",
         Builds},
        {"turns above 100 000",
         [](auto &t) { t.uzwojenia[1].turns = "100001"; },
         {},
         WindingField::turns,
         "najwyżej 100 000 zwojów",
         Windings},
        {"turns below a half",
         [](auto &t) { t.uzwojenia[1].turns = "0,4"; },
         {},
         WindingField::turns,
         "Co najmniej jeden zwój",
         Windings},
        {"a diameter above 10 mm",
         [](auto &t) { t.uzwojenia[1].diameter = "10,5"; },
         {},
         WindingField::diameter,
         "najwyżej 10 mm",
         Windings},
        {"a current unreadable",
         [](auto &t) { t.uzwojenia[1].current = "3 A"; },
         {},
         WindingField::current,
         "To nie jest liczba",
         Windings},
        {"neither current, diameter nor wire",
         [](auto &t) { t.uzwojenia[1].current = ""; },
         {},
         WindingField::current,
         "Wpisz prąd albo średnicę drutu",
         Windings},
        {"a secondary without turns or voltage",
         [](auto &t) { t.uzwojenia[1].turns = t.uzwojenia[1].voltage = ""; },
         {},
         WindingField::turns,
         "Wpisz zwoje albo napięcie",
         Windings},
        {"a voltage without turns per volt",
         [](auto &t) {
             t.uzwojenia[1].turns = "";
             t.zwojowNaWolt = "";
         },
         SheetField::zwojowNaWolt,
         {},
         "uzwojenie podane napięciem",
         Windings},
        {"a voltage beyond the Integer turns",
         [](auto &t) {
             t.uzwojenia[1].turns = "";
             t.uzwojenia[1].voltage = "7000";
         },
         {},
         WindingField::voltage,
         "ponad 32 767 zwojów",
         Windings},
        {"a bad voltage beside good turns",
         [](auto &t) { t.uzwojenia[1].voltage = "x"; },
         {},
         WindingField::voltage,
         "To nie jest liczba",
         Nothing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.situation);
        WindingSheetTexts texts = WindingSheetFromMains(MainsRequest(','), ',');
        texts.uzwojenia[0].current = "0,1"; // the primary stands on its own
        texts.uzwojenia[1].current = "3";
        c.change(texts);
        const WindingSheet sheet = CalculateWindingSheet(texts, ',');
        const Text &problem = c.field ? sheet.problems[static_cast<std::size_t>(*c.field)]
                                      : sheet.windings[1].problems[static_cast<std::size_t>(*c.windingField)];
        EXPECT_NE(problem.find(c.problem), Text::npos) << problem;
        EXPECT_EQ(sheet.verdict, Verdict::None) << "a verdict beside a field that cannot be used";
        EXPECT_EQ(VerdictText(texts, sheet, ',').rfind("Brak oceny: popraw ", 0), 0U)
            << VerdictText(texts, sheet, ',');

        const WindingFigures &primary = sheet.windings[0];
        const WindingFigures &secondary = sheet.windings[1];
        EXPECT_EQ(!secondary.meanTurn,
                  c.emptied == MeanTurns || c.emptied == Builds || c.emptied == Windings);
        EXPECT_EQ(!primary.build, c.emptied == Builds);
        EXPECT_EQ(!secondary.build, c.emptied == Builds || c.emptied == Windings);
        EXPECT_EQ(!sheet.totalBuild, c.emptied == Builds || c.emptied == Windings);
        EXPECT_EQ(!secondary.loadedVoltage, c.emptied != Nothing);
        EXPECT_EQ(primary.wire, (WireChoice{13, 1}));
    }
}

TEST(WindingSheet, ACurrentNoWireCarriesSaysSoInItsRow)
{
    WindingSheetTexts texts = WindingSheetFromMains(MainsRequest(','), ',');
    texts.uzwojenia[1].current = "60";
    const WindingSheet sheet = CalculateWindingSheet(texts, ',');
    EXPECT_FALSE(sheet.windings[1].wire);
    EXPECT_EQ(WindingRemarks(sheet, 1), "Za duży prąd: przy 8 żyłach drutu 2,00 mm najwyżej 49,6 A");
    EXPECT_TRUE(sheet.windings[0].build) << "the primary is still laid";

    // Choices the windings table never offers.
    texts.uzwojenia[1].current = "3";
    for (const auto &[row, strands] : {std::pair{60, 0}, {-1, 0}, {0, 9}, {13, -1}}) {
        texts.uzwojenia[1].wireRow = row;
        texts.uzwojenia[1].strands = strands;
        const WindingSheet odd = CalculateWindingSheet(texts, ',');
        EXPECT_FALSE(odd.windings[1].wire) << row << " " << strands;
        EXPECT_FALSE(odd.windings[1].note.empty()) << row << " " << strands;
    }
}

// Whatever the texts, every figure is finite and not negative, and nothing escapes.
TEST(WindingSheet, HostileTextsGiveNoStrangeFigures)
{
    const auto check = [](const WindingSheet &sheet) {
        const auto sane = [](const std::optional<double> &x) { return !x || (std::isfinite(*x) && *x >= 0); };
        for (const WindingFigures &w : sheet.windings)
            for (const auto *x : {&w.current, &w.build, &w.distance, &w.meanTurn, &w.length, &w.resistance,
                                  &w.mass, &w.openVoltage, &w.loadedVoltage, &w.drop})
                ASSERT_TRUE(sane(*x));
        for (const auto *x : {&sheet.breadth, &sheet.depth, &sheet.totalBuild, &sheet.fill, &sheet.copperFill,
                              &sheet.coreArea, &sheet.copperMass, &sheet.loss})
            ASSERT_TRUE(sane(*x));
    };
    for (const char separator : {',', '.'}) {
        for (const Text &hostile : HostileTexts()) {
            SCOPED_TRACE(Abbreviated(hostile));
            WindingSheetTexts base = WindingSheetFromMains(MainsRequest(separator), separator);
            for (Text *field :
                 {&base.S, &base.a, &base.b, &base.H, &base.W, &base.scianka, &base.izolacjaWarstw,
                  &base.temperatura, &base.blachy, &base.izolacjaUzwojen, &base.U1, &base.zwojowNaWolt,
                  &base.procentWtorne, &base.uzwojenia[1].turns, &base.uzwojenia[1].voltage,
                  &base.uzwojenia[1].current, &base.uzwojenia[1].diameter, &base.uzwojenia[0].current}) {
                const Text kept = *field;
                *field = hostile;
                WindingSheet sheet;
                ASSERT_NO_THROW(sheet = CalculateWindingSheet(base, separator));
                check(sheet);
                ASSERT_NO_THROW(ClipboardText(base, sheet, separator));
                *field = kept;
            }
            MainsTransformerTexts calculator;
            calculator.wynik = calculator.Text5 = calculator.Text1 = calculator.VA = calculator.Text2 =
                hostile;
            ASSERT_NO_THROW(
                check(CalculateWindingSheet(WindingSheetFromMains(calculator, separator), separator)));
        }
    }
}

// Copper at the windings' temperature: R_T = R₂₀·(1 + 0.00393·(T − 20)); the loss and the loaded voltage
// follow from the same formulas, and an empty field means 20 °C.
TEST_P(WorkedExamples, ResistanceAtTheWindingsTemperature)
{
    struct Case
    {
        const char *temperature;
        double primary, secondary, loadedVoltage, loss;
    };
    const Case cases[] = {
        {"20", 54.2, 0.0594, 6.62, 0.981},
        {"", 54.2, 0.0594, 6.62, 0.981},
        {"75", 65.9, 0.0722, 6.56, 1.19},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.temperature);
        WindingSheetTexts texts = WindingSheetFromMains(MainsRequest(separator()), separator());
        texts.uzwojenia[1].current = "3";
        texts.temperatura = c.temperature;
        const WindingSheet sheet = CalculateWindingSheet(texts, separator());
        ExpectFigure(sheet.windings[0].resistance, c.primary, "primary");
        ExpectFigure(sheet.windings[1].resistance, c.secondary, "secondary");
        ExpectFigure(sheet.windings[1].loadedVoltage, c.loadedVoltage, "voltage under load");
        ExpectFigure(sheet.loss, c.loss, "loss");
        ExpectFigure(sheet.windings[1].mass, 72.6, "mass, whatever the temperature");
    }
}

// The laminations of the catalogue are of the scrapless series: 3a wide, window a/2 × 3a/2.
TEST(Laminations, FollowTheScraplessGeometry)
{
    for (const Lamination &l : Laminations) {
        SCOPED_TRACE(std::string(l.name));
        EXPECT_EQ(l.name, "EI " + std::to_string(static_cast<int>(3 * l.a)));
        EXPECT_EQ(l.W, l.a / 2);
        EXPECT_EQ(l.H, 3 * l.a / 2);
        EXPECT_FALSE(l.source.empty());
        EXPECT_EQ(FindLamination(" " + std::string(l.name) + " "), &l);
    }
    ASSERT_TRUE(FindLamination("EI 48"));
    EXPECT_EQ(FindLamination("EI 48")->a, 16);
    EXPECT_EQ(FindLamination("EI 48")->W, 8);
    EXPECT_EQ(FindLamination("EI 48")->H, 24);
    EXPECT_FALSE(FindLamination("EI 47"));
    EXPECT_FALSE(FindLamination(""));
}

// Example 1 on EI 96 with S = 10 cm²: the default geometry but for the stack, b = S ÷ a up to a whole mm;
// copper fills 13.6 % of the window.
TEST_P(WorkedExamples, Example1OnALaminationOfTheCatalogue)
{
    const char sep = separator();
    WindingSheetTexts own = WindingSheetFromMains(MainsRequest(sep), sep);
    own.uzwojenia[1].current = "3";
    WindingSheetTexts chosen = own;
    chosen.blachy = "EI 96";
    chosen = WithLamination(chosen, sep);
    EXPECT_EQ(chosen.a, Regional("3.2", sep));
    EXPECT_EQ(chosen.b, Regional("3.2", sep));
    EXPECT_EQ(chosen.H, Regional("4.8", sep));
    EXPECT_EQ(chosen.W, Regional("1.6", sep));

    const WindingSheet ownSheet = CalculateWindingSheet(own, sep);
    const WindingSheet sheet = CalculateWindingSheet(chosen, sep);
    ExpectFigure(ownSheet.copperFill, 13.6, "copper fill");
    ExpectFigure(sheet.copperFill, 13.6, "copper fill");
    ExpectFigure(sheet.coreArea, 10.24, "a·b");
    EXPECT_EQ(sheet.totalBuild, ownSheet.totalBuild);
    EXPECT_GT(*sheet.windings[0].meanTurn, *ownSheet.windings[0].meanTurn) << "b 3.2 cm against 3.125";
    EXPECT_EQ(LaminationText(chosen), "EI 96");
    EXPECT_NE(ClipboardText(chosen, sheet, sep).find("Blachy\tEI 96\n"), Text::npos);

    // The lamination stands for a, H and W whatever their fields hold; S that does not read leaves b.
    chosen.a = chosen.H = chosen.W = "x";
    EXPECT_EQ(CalculateWindingSheet(chosen, sep).windings[1].resistance, sheet.windings[1].resistance);
    chosen.S = "abc";
    chosen.b = "7";
    EXPECT_EQ(WithLamination(chosen, sep).b, "7");
    chosen.S = Regional("10.24", sep); // 32 mm exactly
    EXPECT_EQ(WithLamination(chosen, sep).b, Regional("3.2", sep));
}

// A stack far from the tongue's width is odd, never refused.
TEST(WindingSheet, AnOddStackGetsARemark)
{
    WindingSheetTexts texts = WindingSheetFromMains(MainsRequest(','), ',');
    texts.uzwojenia[1].current = "3";
    for (const auto &[b, odd] : {std::pair{"1,5", true}, {"1,6", false}, {"8", false}, {"8,1", true}}) {
        texts.b = b;
        const WindingSheet sheet = CalculateWindingSheet(texts, ',');
        EXPECT_EQ(SheetRemarks(sheet).find("pakiet nietypowy") != Text::npos, odd) << b;
        EXPECT_EQ(sheet.verdict, Verdict::Fits) << b;
    }
    texts.b = "1,5";
    EXPECT_EQ(SheetRemarks(CalculateWindingSheet(texts, ',')),
              "pakiet nietypowy: b = 1,50 cm przy a = 3,20 cm, zwykle od a/2 do 2,5·a");
}

// Each missing figure says why, where the user looks; the verdict speaks of red frames only when a field
// has one, and never on paper.
TEST(WindingSheetTexts, EveryMissingFigureSaysWhy)
{
    enum Where { Sheet, Secondary, VerdictLine };
    struct Case
    {
        const char *situation;
        std::function<WindingSheetTexts()> texts;
        Where where;
        const char *remark;
        bool framed;
    };
    const auto mains = [](std::function<void(WindingSheetTexts &)> change) {
        return [change] {
            WindingSheetTexts texts = WindingSheetFromMains(MainsRequest(','), ',');
            texts.uzwojenia[1].current = "3";
            change(texts);
            return texts;
        };
    };
    const Case cases[] = {
        {"two primaries", [] { return WindingSheetFromOutput(OutputRequest(','), ','); }, Sheet,
         "prąd pierwotnego, straty i napięcia pod obciążeniem liczy się dla jednego uzwojenia pierwotnego, "
         "a są 2",
         false},
        {"a secondary without a current", mains([](auto &t) {
             t.uzwojenia[0].diameter = "0,25";
             t.uzwojenia[1].current = "";
             t.uzwojenia[1].diameter = "1,4";
         }),
         Secondary, "bez prądu: nie ma prądu pierwotnego, strat ani napięcia pod obciążeniem", false},
        {"no mains voltage", mains([](auto &t) { t.U1 = ""; }), Sheet,
         "bez napięcia sieci U1 nie ma napięć uzwojeń wtórnych", false},
        {"a current beyond eight strands", mains([](auto &t) { t.uzwojenia[1].current = "60"; }), VerdictLine,
         "Brak oceny: uzwojenie „Wtórne”: Za duży prąd: przy 8 żyłach drutu 2,00 mm najwyżej 49,6 A", false},
        {"a and b that cannot be used", mains([](auto &t) {
             t.a = "abc";
             t.b = "−2";
         }),
         VerdictLine, "Brak oceny: popraw a, b", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.situation);
        const WindingSheetTexts texts = c.texts();
        const WindingSheet sheet = CalculateWindingSheet(texts, ',');
        const Text paper = VerdictText(texts, sheet, ',');
        const Text screen = VerdictText(texts, sheet, ',', VerdictPlace::Screen);
        switch (c.where) {
        case Sheet:
            EXPECT_NE(SheetRemarks(sheet).find(c.remark), Text::npos) << SheetRemarks(sheet);
            break;
        case Secondary:
            EXPECT_EQ(WindingRemarks(sheet, 1), c.remark);
            break;
        case VerdictLine:
            EXPECT_EQ(paper, c.remark);
            break;
        }
        EXPECT_EQ(screen.find("czerwonej ramce") != Text::npos, c.framed) << screen;
        EXPECT_EQ(paper.find("ramce"), Text::npos) << paper;
        EXPECT_NE(ClipboardText(texts, sheet, ',').find("\nOcena\t" + paper + "\n"), Text::npos);
        if (c.framed) {
            EXPECT_FALSE(sheet.fill) << "no fill while the core's fields cannot be used";
            EXPECT_FALSE(sheet.copperFill);
        }
    }
}

} // namespace
