#pragma once

#include "core/calc_failure.h"

#include <utility>

// The guarded statement rule, the one mechanism under which every calculation handler runs.
//
// A handler is a fixed sequence of statements. Each statement is a callable:
//   Guarded([&] { texts.Text4 = TextOfInteger(RoundToInteger(a - c)); });
// A statement whose evaluation fails is abandoned at the point of failure: since the assignment happens
// only after the right-hand side has been evaluated, its target keeps its value. Nothing is reported and
// the next statement runs.
//
// A conditional statement has a Then part and never an Else part:
//   GuardedIf([&] { return core() == row.size; },
//             [&] { turnsPerVolt = CalcValue(row.turnsPerVolt); });
// When evaluating the condition fails, the Then part runs as if the condition had held. Each statement of
// the Then part is itself guarded, so a failure inside it resumes with the next statement of the Then part.

namespace core {

template <class Statement> void Guarded(Statement &&statement)
{
    try {
        std::forward<Statement>(statement)();
    } catch (const CalcFailure &) {
        // Abandoned: the target keeps its value.
    }
}

template <class Condition, class... ThenStatements>
void GuardedIf(Condition &&condition, ThenStatements &&...thenPart)
{
    bool holds = true;
    try {
        holds = std::forward<Condition>(condition)();
    } catch (const CalcFailure &) {
        holds = true; // an unevaluable condition falls into its Then part
    }
    if (holds)
        (Guarded(std::forward<ThenStatements>(thenPart)), ...);
}

} // namespace core
