#include "core/calc_failure.h"
#include "core/calc_value.h"
#include "core/numeric_text.h"

#include <gtest/gtest.h>

using namespace core;

TEST(Smoke, Examples)
{
    EXPECT_EQ(ValueOfText("6.3"), 6.3);
    EXPECT_EQ(ValueOfText("6,3"), 6);
    EXPECT_EQ(ValueOfText("-1.5x"), -1.5);
    EXPECT_EQ(ValueOfText(".5"), 0.5);
    EXPECT_EQ(ValueOfText("5.e3"), 5000);
    EXPECT_EQ(ValueOfText("-.5"), -0.5);
    EXPECT_EQ(ValueOfText("2 30"), 230);
    EXPECT_EQ(NumberFromText(" 0,5 ", ','), 0.5);
    EXPECT_EQ(NumberFromText("5,", ','), 5);
    EXPECT_EQ(TextOfDouble(6.3 * 1.41, ','), "8,883");
    EXPECT_EQ(TextOfDouble(0.1 + 0.2, ','), "0,3");
    EXPECT_EQ(TextOfDouble(1000.0 / 45, ','), "22,2222222222222");
    EXPECT_EQ(TextOfSingle(1000.0 / 45, ','), "22,22222");
    EXPECT_EQ(TextOfSingle(0.015f, ','), "0,015");
    EXPECT_EQ(TextOfDouble(double(0.015f), ','), "0,0149999996647239");
    EXPECT_EQ(TextOfDouble(double(1.09f), ','), "1,0900000333786");
    EXPECT_EQ(TextOfDouble(48, ','), "48");
    EXPECT_EQ(TextOfDouble(1e15, ','), "1E+15");
    EXPECT_EQ(TextOfDouble(0.000015, ','), "1,5E-05");
    EXPECT_EQ(TextOfDouble(123456789012345, ','), "123456789012345");
    EXPECT_EQ(TextOfDouble(-0.0001, '.'), "-0.0001");
    EXPECT_EQ(RoundToInteger(2.5), 2);
    EXPECT_EQ(RoundToInteger(-2.5), -2);
    EXPECT_EQ(RoundToInteger(3.5), 4);
    EXPECT_THROW(RoundToInteger(32767.5), CalcFailure);
    EXPECT_EQ(RoundToInteger(-32768.5), -32768);
    EXPECT_THROW(NumberFromText("6.3", ','), CalcFailure);
    EXPECT_EQ(ValueOfText(TextOfDouble(45 * 1.5, ',')), 67);
    EXPECT_EQ((CalcValue() + CalcValue(0.4)).number(), 0.4);
    EXPECT_DOUBLE_EQ(ValueOfText(std::string(300, '9')), 1e300);
}
