#pragma once

#include "core/numeric_text.h"

#include <variant>

// CalcValue: a calculation variable or an intermediate result of mixed arithmetic. It holds one of
// Empty, Integer, Single, Double or Text and remembers which. A calculation variable starts Empty.

namespace core {

class CalcValue
{
public:
    enum class Kind { Empty, Integer, Single, Double, Text };

    CalcValue() = default;
    explicit CalcValue(Integer v) : value_(v) {}
    explicit CalcValue(Single v) : value_(v) {}
    explicit CalcValue(Double v) : value_(v) {}
    explicit CalcValue(Text v) : value_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }

    // The value as a Double, exactly (a Single with its stored value); Empty is 0.
    // A Text has no numeric value: Conversion.
    Double number() const;
    // The text of a Text value; any other kind gives the empty text.
    const Text &text() const;

    friend bool operator==(const CalcValue &, const CalcValue &) = default;

private:
    std::variant<std::monostate, Integer, Single, Double, Text> value_;
};

// Mixed arithmetic. Empty takes part as the Integer 0. With a Double operand the result is a Double; a
// Single takes part with its exact stored value. Integer with Integer gives an Integer for + − × (Overflow
// outside the Integer range) and a Double for ÷; Single with Single or Integer gives a Single (Overflow
// outside the Single range). Arithmetic on a Text fails (Conversion). Division by zero and results
// outside the Double range fail as for Doubles.
CalcValue operator+(const CalcValue &a, const CalcValue &b);
CalcValue operator-(const CalcValue &a, const CalcValue &b);
CalcValue operator*(const CalcValue &a, const CalcValue &b);
CalcValue operator/(const CalcValue &a, const CalcValue &b);

// The nearest integer to the value, halves to even; Empty gives 0; outside the Integer range: Overflow.
Integer RoundToInteger(const CalcValue &v);
// The nearest Single to the value, ties to even; Empty gives 0; outside the Single range: Overflow.
Single RoundToSingle(const CalcValue &v);
// Empty gives ""; Integer, Single and Double their display texts; a Text gives itself.
Text TextOfValue(const CalcValue &v, char decimalSeparator);

// Square root of the value as a Double (Empty is 0); negative: InvalidArgument.
Double SquareRoot(const CalcValue &v);

} // namespace core
