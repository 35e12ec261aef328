#pragma once

// The four failures of a calculation. None has a message: a calculation handler never shows one.
// A failing operation throws CalcFailure; the guarded statement rule (guarded_statement.h) catches it
// and abandons the statement that used the operation.

namespace core {

enum class Failure {
    Conversion,      // NumberFromText / SingleFromText on a text that is not a number
    Overflow,        // outside the Integer, Single or Double range
    DivisionByZero,  // 0 ÷ 0 included
    InvalidArgument, // square root of a negative number
};

struct CalcFailure
{
    Failure kind;
};

[[noreturn]] inline void Fail(Failure kind)
{
    throw CalcFailure{kind};
}

} // namespace core
