#include "core/calc_failure.h"
#include "core/calc_value.h"
#include "core/guarded_statement.h"
#include "core/numeric_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace core;

namespace {

// What an operation gave: its value, or the failure it raised.
template <class F> auto Outcome(F &&f) -> std::optional<decltype(f())>
{
    try {
        return f();
    } catch (const CalcFailure &) {
        return std::nullopt;
    }
}

template <class F> std::optional<Failure> FailureOf(F &&f)
{
    try {
        f();
    } catch (const CalcFailure &failure) {
        return failure.kind;
    }
    return std::nullopt;
}

struct ReadCase
{
    std::string text;
    std::optional<Double> value; // nullopt: the reading fails
};

} // namespace

TEST(ValueOfText, ReadsTheNumberTheTextBeginsWith)
{
    const std::vector<ReadCase> cases = {
        {"6.3", 6.3},
        {"6,3", 6},
        {"", 0},
        {"abc", 0},
        {"-1.5x", -1.5},
        {".5", 0.5},
        {"2 30", 230},
        {" \t\n- 4 2 . 5 ", -42.5},
        {"+7", 7},
        {"1.2.3", 1.2},
        {"5.", 5},
        {".", 0},
        {"-", 0},
        {"1e3", 1000},
        {"1,5E-05", 1},
        {"1.5E-05", 1.5e-5},
        {"2E", 2},
        {"2Ex", 2},
        {"inf", 0},
        {"nan", 0},
        {"0x1A", 0},
        {"1e-400", 0},
        {"0.000", 0},
        {std::string(300, '9'), 1e300},
        {"1" + std::string(400, '0'), std::nullopt},
        {"1e999", std::nullopt},
        {"0." + std::string(10000, '0') + "1", 0},
        {"\xff\xfe"
         "12",
         0},
        {"12\xc3\x28", 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("text: " + c.text.substr(0, 40));
        const auto got = Outcome([&] { return ValueOfText(c.text); });
        ASSERT_EQ(got.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_DOUBLE_EQ(*got, *c.value);
        }
    }
    EXPECT_EQ(FailureOf([] { ValueOfText(std::string(400, '9')); }), Failure::Overflow);
}

TEST(NumberFromText, ReadsTheWholeTextInTheRegionalFormat)
{
    struct Case
    {
        std::string text;
        char separator;
        std::optional<Double> value;
    };
    const std::vector<Case> cases = {
        {"230", ',', 230},
        {" 0,5 ", ',', 0.5},
        {"0,5", '.', std::nullopt},
        {"0.5", '.', 0.5},
        {"6.3", ',', std::nullopt},
        {"12a", ',', std::nullopt},
        {"", ',', std::nullopt},
        {"   ", ',', std::nullopt},
        {",", ',', std::nullopt},
        {"-", ',', std::nullopt},
        {"+,5", ',', 0.5},
        {"-5,", ',', -5},
        {"1,2,3", ',', std::nullopt},
        {"1 000", ',', std::nullopt},
        {"- 5", ',', std::nullopt},
        {"1E5", '.', std::nullopt},
        {"\xff", ',', std::nullopt},
        {"0,0149999996647239", ',', 0.0149999996647239},
        {std::string(300, '9'), ',', 1e300},
        {std::string(400, '9'), ',', std::nullopt},
        {"0," + std::string(10000, '0') + "1", ',', 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("text: '" + c.text.substr(0, 40) + "' separator " + c.separator);
        const auto got = Outcome([&] { return NumberFromText(c.text, c.separator); });
        ASSERT_EQ(got.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_DOUBLE_EQ(*got, *c.value);
        }
    }
    EXPECT_EQ(FailureOf([] { NumberFromText("abc", ','); }), Failure::Conversion);
    EXPECT_EQ(FailureOf([] { NumberFromText(std::string(400, '9'), ','); }), Failure::Overflow);
}

TEST(SingleFromText, RoundsToTheNearestSingle)
{
    EXPECT_EQ(SingleFromText("1,09", ','), 1.09f);
    EXPECT_EQ(SingleFromText("4000", ','), 4000.0f);
    EXPECT_EQ(FailureOf([] { SingleFromText("1" + std::string(39, '0'), ','); }), Failure::Overflow);
    EXPECT_EQ(FailureOf([] { SingleFromText("x", ','); }), Failure::Conversion);
}

TEST(DisplayTexts, RoundTheExactBinaryValue)
{
    struct Case
    {
        std::string got;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {TextOfDouble(6.3 * 1.41, ','), "8,883"},
        {TextOfDouble(ValueOfText("6,3") * 1.41, ','), "8,46"},
        {TextOfDouble(0.1 + 0.2, ','), "0,3"},
        {TextOfDouble(1000.0 / 45, ','), "22,2222222222222"},
        {TextOfDouble(1000.0 / 45, '.'), "22.2222222222222"},
        {TextOfSingle(1000.0 / 45, ','), "22,22222"},
        {TextOfSingle(0.015f, ','), "0,015"},
        {TextOfSingle(0.015f, '.'), "0.015"},
        {TextOfDouble(static_cast<Double>(0.015f), ','), "0,0149999996647239"},
        {TextOfDouble(static_cast<Double>(1.09f), ','), "1,0900000333786"},
        {TextOfDouble(48, ','), "48"},
        {TextOfDouble(0, ','), "0"},
        {TextOfDouble(-0.0, ','), "0"},
        {TextOfDouble(-2.5, ','), "-2,5"},
        {TextOfDouble(12000, ','), "12000"},
        {TextOfDouble(999999999999999.4, ','), "999999999999999"},
        {TextOfDouble(999999999999999.9, ','), "1E+15"},
        {TextOfDouble(1e15, ','), "1E+15"},
        {TextOfDouble(1.5e300, ','), "1,5E+300"},
        {TextOfDouble(0.0001, ','), "0,0001"},
        {TextOfDouble(0.000015, ','), "1,5E-05"},
        {TextOfDouble(-0.000015, '.'), "-1.5E-05"},
        {TextOfDouble(DBL_MAX, '.'), "1.79769313486232E+308"},
        {TextOfDouble(5e-324, '.'), "4.94065645841247E-324"},
        {TextOfSingle(1234567.0f, ','), "1234567"},
        {TextOfSingle(12345678.0f, ','), "1,234568E+07"},
        {TextOfSingle(5.0f, ','), "5"},
        {TextOfInteger(-5), "-5"},
        {TextOfInteger(-32768), "-32768"},
        {TextOfInteger(32767), "32767"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.expected);
    EXPECT_EQ(FailureOf([] { TextOfSingle(1e39, ','); }), Failure::Overflow);
}

TEST(DisplayTexts, PassageThroughADisplayTextDependsOnTheSeparator)
{
    EXPECT_EQ(ValueOfText(TextOfDouble(45 * 1.5, ',')), 67);
    EXPECT_EQ(ValueOfText(TextOfDouble(45 * 1.5, '.')), 67.5);
    EXPECT_EQ(ValueOfText(TextOfDouble(2.664 * 40 * 13, ',')), 1385);
    EXPECT_EQ(ValueOfText(TextOfDouble(1e20, '.')), 1e20);
}

TEST(Rounding, IntegerHalvesGoToEvenAndTheRangeIsChecked)
{
    struct Case
    {
        Double x;
        std::optional<Integer> n;
    };
    const std::vector<Case> cases = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {0.49999999999999994, 0},
        {1092.5, 1092},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768.5, -32768},
        {-32768.6, std::nullopt},
        {1e300, std::nullopt},
        {-1e300, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Outcome([&] { return RoundToInteger(c.x); }), c.n);
    }
    EXPECT_EQ(FailureOf([] { RoundToInteger(32767.5); }), Failure::Overflow);
    EXPECT_EQ(FailureOf([] { RoundToInteger(std::nan("")); }), Failure::Overflow);
}

TEST(Rounding, SinglesAreNearestWithTiesToEvenAndTheRangeIsChecked)
{
    EXPECT_EQ(RoundToSingle(1.09), 1.09f);
    EXPECT_EQ(RoundToSingle(static_cast<Double>(FLT_MAX)), FLT_MAX);
    EXPECT_EQ(RoundToSingle(0x1.fffffefffffffp127), FLT_MAX);
    EXPECT_EQ(FailureOf([] { RoundToSingle(0x1.ffffffp127); }), Failure::Overflow);
    EXPECT_EQ(FailureOf([] { RoundToSingle(-1e39); }), Failure::Overflow);
    EXPECT_EQ(RoundToSingle(CalcValue()), 0.0f);
}

TEST(Arithmetic, FailuresOfDoubles)
{
    EXPECT_EQ(FailureOf([] { SquareRoot(-1); }), Failure::InvalidArgument);
    EXPECT_EQ(FailureOf([] { Divide(1, 0); }), Failure::DivisionByZero);
    EXPECT_EQ(FailureOf([] { Divide(0, 0); }), Failure::DivisionByZero);
    EXPECT_EQ(FailureOf([] { Multiply(1e308, 10); }), Failure::Overflow);
    EXPECT_EQ(FailureOf([] { Add(DBL_MAX, DBL_MAX); }), Failure::Overflow);
    EXPECT_EQ(FailureOf([] { Divide(1e308, 1e-308); }), Failure::Overflow);
    EXPECT_EQ(SquareRoot(-0.0), 0);
}

TEST(CalcValues, MixedArithmeticFollowsTheOperandKinds)
{
    using Kind = CalcValue::Kind;
    const CalcValue empty;
    const CalcValue sum = empty + CalcValue(0.4);
    EXPECT_EQ(sum.kind(), Kind::Double);
    EXPECT_EQ(sum.number(), 0.4);

    const CalcValue product = CalcValue(3.0) * empty;
    EXPECT_EQ(product.kind(), Kind::Double);
    EXPECT_EQ(product.number(), 0);

    // A Single takes part with its exact stored value.
    const CalcValue widened = CalcValue(2.0) * CalcValue(1.09f);
    EXPECT_EQ(widened.number(), 2 * 1.09000003337860107421875);

    const CalcValue half = CalcValue(1.5f) / CalcValue(Integer{2});
    EXPECT_EQ(half.kind(), Kind::Single);
    EXPECT_EQ(half.number(), 0.75);

    EXPECT_EQ((CalcValue(Integer{7}) / CalcValue(Integer{2})).number(), 3.5);
    EXPECT_EQ(FailureOf([] { CalcValue(Integer{32767}) + CalcValue(Integer{1}); }), Failure::Overflow);
    EXPECT_EQ(FailureOf([] { CalcValue(1.0) / CalcValue(); }), Failure::DivisionByZero);
    EXPECT_EQ(FailureOf([] { CalcValue(Text("1")) + CalcValue(1.0); }), Failure::Conversion);
}

TEST(CalcValues, DisplayByKind)
{
    EXPECT_EQ(TextOfValue(CalcValue(), ','), "");
    EXPECT_EQ(TextOfValue(CalcValue(Integer{5}), ','), "5");
    EXPECT_EQ(TextOfValue(CalcValue(5.1f), ','), "5,1");
    EXPECT_EQ(TextOfValue(CalcValue(static_cast<Double>(5.1f)), ','), "5,09999990463257");
    EXPECT_EQ(TextOfValue(CalcValue(Text(" tekst ")), ','), " tekst ");
    EXPECT_EQ(RoundToInteger(CalcValue()), 0);
    EXPECT_EQ(RoundToInteger(CalcValue(2.5)), 2);
}

TEST(GuardedStatements, AFailedStatementKeepsItsTargetAndTheNextRuns)
{
    std::string target = "old";
    std::vector<int> ran;
    Guarded([&] { target = TextOfInteger(RoundToInteger(1e9)); });
    Guarded([&] { ran.push_back(2); });
    EXPECT_EQ(target, "old");
    EXPECT_EQ(ran, std::vector<int>{2});
}

TEST(GuardedStatements, AnUnevaluableConditionRunsItsThenPart)
{
    std::vector<std::string> trace;
    GuardedIf([] { return NumberFromText("", ',') == 1; }, [&] { trace.push_back("then 1"); },
              [&] { trace.push_back(TextOfInteger(RoundToInteger(1e9))); },
              [&] { trace.push_back("then 3"); });
    GuardedIf([] { return false; }, [&] { trace.push_back("never"); });
    GuardedIf([] { return true; }, [&] { trace.push_back("held"); });
    EXPECT_EQ(trace, (std::vector<std::string>{"then 1", "then 3", "held"}));
}

TEST(GuardedStatements, AChainOfUnreadableTestsLeavesTheLastRow)
{
    int picked = 0;
    for (int k = 1; k <= 5; ++k)
        GuardedIf([&] { return NumberFromText("x", ',') == k; }, [&] { picked = k; });
    EXPECT_EQ(picked, 5);
}

TEST(NumberFromText, AgreesWithTheCorrectlyRoundedReadingOfEveryLength)
{
    // Short numbers are read by an exact division, long ones by from_chars: both must round alike.
    std::mt19937 random(20261216);
    for (int n = 0; n < 20000; ++n) {
        const auto length = 1 + random() % 24;
        std::string digits;
        for (std::size_t k = 0; k < length; ++k)
            digits.push_back(static_cast<char>('0' + random() % 10));
        const auto point = random() % (length + 1);
        std::string withDot = digits;
        std::string withComma = digits;
        withDot.insert(point, 1, '.');
        withComma.insert(point, 1, ',');
        double expected = 0;
        std::from_chars(withDot.data(), withDot.data() + withDot.size(), expected);
        ASSERT_EQ(NumberFromText(withComma, ','), expected) << withComma;
        ASSERT_EQ(NumberFromText(withDot, '.'), expected) << withDot;
        ASSERT_EQ(ValueOfText(withDot), expected) << withDot;
    }
}
