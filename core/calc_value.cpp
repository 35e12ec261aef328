#include "core/calc_value.h"

#include "core/calc_failure.h"

#include <cmath>

namespace core {

Double CalcValue::number() const
{
    switch (kind()) {
    case Kind::Empty:
        return 0;
    case Kind::Integer:
        return std::get<Integer>(value_);
    case Kind::Single:
        return std::get<Single>(value_);
    case Kind::Double:
        return std::get<Double>(value_);
    case Kind::Text:
        break;
    }
    Fail(Failure::Conversion);
}

const Text &CalcValue::text() const
{
    static const Text empty;
    const Text *t = std::get_if<Text>(&value_);
    return t ? *t : empty;
}

namespace {

enum class Operation { Add, Subtract, Multiply, Divide };

Double Apply(Operation op, Double a, Double b)
{
    switch (op) {
    case Operation::Add:
        return Add(a, b);
    case Operation::Subtract:
        return Subtract(a, b);
    case Operation::Multiply:
        return Multiply(a, b);
    case Operation::Divide:
        return Divide(a, b);
    }
    return 0;
}

// The kind of an operand as it takes part: Empty counts as the Integer 0.
CalcValue::Kind OperandKind(const CalcValue &v)
{
    return v.isEmpty() ? CalcValue::Kind::Integer : v.kind();
}

CalcValue Combine(Operation op, const CalcValue &a, const CalcValue &b)
{
    using Kind = CalcValue::Kind;
    const Kind ka = OperandKind(a);
    const Kind kb = OperandKind(b);
    if (ka == Kind::Text || kb == Kind::Text)
        Fail(Failure::Conversion);
    // Computed in Double from the exact operand values; the result kind decides the rounding.
    const Double r = Apply(op, a.number(), b.number());
    if (ka == Kind::Double || kb == Kind::Double)
        return CalcValue(r);
    if (ka == Kind::Single || kb == Kind::Single)
        return CalcValue(RoundToSingle(r));
    if (op == Operation::Divide)
        return CalcValue(r);
    if (r < -32768 || r > 32767)
        Fail(Failure::Overflow);
    return CalcValue(static_cast<Integer>(r));
}

} // namespace

CalcValue operator+(const CalcValue &a, const CalcValue &b)
{
    return Combine(Operation::Add, a, b);
}

CalcValue operator-(const CalcValue &a, const CalcValue &b)
{
    return Combine(Operation::Subtract, a, b);
}

CalcValue operator*(const CalcValue &a, const CalcValue &b)
{
    return Combine(Operation::Multiply, a, b);
}

CalcValue operator/(const CalcValue &a, const CalcValue &b)
{
    return Combine(Operation::Divide, a, b);
}

Integer RoundToInteger(const CalcValue &v)
{
    return RoundToInteger(v.number());
}

Single RoundToSingle(const CalcValue &v)
{
    return RoundToSingle(v.number());
}

Text TextOfValue(const CalcValue &v, char decimalSeparator)
{
    switch (v.kind()) {
    case CalcValue::Kind::Empty:
        return {};
    case CalcValue::Kind::Integer:
        return TextOfInteger(static_cast<Integer>(v.number()));
    case CalcValue::Kind::Single:
        return TextOfSingle(static_cast<Single>(v.number()), decimalSeparator);
    case CalcValue::Kind::Double:
        return TextOfDouble(v.number(), decimalSeparator);
    case CalcValue::Kind::Text:
        return v.text();
    }
    return {};
}

Double SquareRoot(const CalcValue &v)
{
    return SquareRoot(v.number());
}

} // namespace core
