#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numeric text rules: how a box's text becomes a number and a number becomes a display text.
//
// Every operation is a pure function of its arguments. The regional decimal separator (',' in the Polish
// format the program is made for, '.' elsewhere) is always an argument; nothing here reads a locale.
// A failing operation throws CalcFailure (calc_failure.h); handlers run under the guarded statement rule.

namespace core {

using Integer = std::int16_t; // −32 768 … 32 767
using Single = float;         // IEEE 754 binary32
using Double = double;        // IEEE 754 binary64
using Text = std::string;     // UTF-8

// Reads the number that the text begins with. Blanks, tabs and line feeds are ignored wherever they stand;
// an optional sign, digits with at most one '.', and an optional exponent (E or e, optional sign, digits)
// are read; reading stops at the first character that cannot continue the number, ',' included. No digit
// read gives 0. Fails (Overflow) only when the number read lies outside the Double range.
Double ValueOfText(std::string_view text);

// Reads the whole text as a number in the regional format: leading and trailing blanks, an optional sign,
// digits with at most one regional separator and at least one digit. Anything else fails (Conversion);
// a value outside the Double range fails (Overflow).
Double NumberFromText(std::string_view text, char decimalSeparator);

// NumberFromText, then rounded to the nearest Single (ties to even); outside the Single range: Overflow.
Single SingleFromText(std::string_view text, char decimalSeparator);

// Display texts: rounded to 15 (Double) or 7 (Single) significant digits from the exact binary value;
// '-' for negatives, no blanks, no grouping, no trailing zeros, the separator only before a non-zero
// fraction, "0" for zero. Values of 1E+15 (Single: 1E+07) or more, or below 1E-04 in magnitude, are written
// in exponent form: "1E+15", "1,5E-05", "1,234568E+07".
Text TextOfDouble(Double x, char decimalSeparator);
Text TextOfSingle(Single x, char decimalSeparator);
// A Double is first rounded to the nearest Single; outside the Single range: Overflow.
Text TextOfSingle(Double x, char decimalSeparator);
Text TextOfInteger(Integer n);

// The nearest integer, halves to the even neighbour; outside −32 768 … 32 767: Overflow.
Integer RoundToInteger(Double x);

// The nearest Single, ties to even; outside the Single range: Overflow.
Single RoundToSingle(Double x);

// Square root; a negative argument fails (InvalidArgument).
Double SquareRoot(Double x);

// Arithmetic on Doubles: division by zero (0 ÷ 0 included) and results outside the Double range fail.
Double Add(Double a, Double b);
Double Subtract(Double a, Double b);
Double Multiply(Double a, Double b);
Double Divide(Double a, Double b);

} // namespace core
