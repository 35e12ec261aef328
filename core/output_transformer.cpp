#include "core/output_transformer.h"

#include "core/calc_value.h"
#include "core/guarded_statement.h"

namespace core {

void CalculateOutputTransformer(OutputTransformerTexts &texts, char decimalSeparator)
{
    const auto number = [&](const Text &text) { return NumberFromText(text, decimalSeparator); };
    const auto display = [&](Double x) { return TextOfDouble(x, decimalSeparator); };

    const Integer coreFactor = 18;
    const Integer turnsScale = 10000;
    const Double turnsDivisor = 2.664;
    const Double loadFactor = 1.12;
    const Integer halves = 2;
    const Single k = 1.09f; // the wire factor, 1.09000003337860107421875 in every product

    CalcValue U;  // √(P · Raa), the signal voltage across the whole primary
    CalcValue Q;  // P ÷ (1.12 · Rl), the square of the secondary current
    CalcValue I;  // √Q, the secondary current
    CalcValue d;  // √I, the secondary wire diameter
    CalcValue Ia; // √(P ÷ Raa), the anode current

    // 1. Signal voltage.
    Guarded([&] { U = CalcValue(SquareRoot(Multiply(ValueOfText(texts.moc), ValueOfText(texts.ra)))); });

    // 2. Recommended core.
    Guarded([&] {
        texts.Text1 = TextOfInteger(
            RoundToInteger(Multiply(coreFactor, SquareRoot(Divide(number(texts.moc), number(texts.hertz))))));
    });

    // 3. Turns of the upper primary half, through the display texts of U × 10000 and of 2.664 × f × S.
    Guarded([&] {
        const Double A = ValueOfText(TextOfValue(U * CalcValue(turnsScale), decimalSeparator));
        const Double B =
            ValueOfText(display(Multiply(Multiply(turnsDivisor, number(texts.hertz)), number(texts.cm))));
        texts.Text2[0] = TextOfInteger(RoundToInteger(Divide(Divide(A, B), halves)));
    });

    // 4. The lower primary half as the upper one.
    Guarded([&] { texts.Text2[1] = texts.Text2[0]; });

    // 5. Secondary turns, through the display texts of 1.12 · Rl and of the product.
    Guarded([&] {
        const Double C = ValueOfText(display(Multiply(number(texts.om), loadFactor)));
        texts.Text3 = display(ValueOfText(display(Multiply(
            Multiply(ValueOfText(texts.Text2[0]), SquareRoot(Divide(C, ValueOfText(texts.ra)))), halves))));
    });

    // 6. Turns ratio.
    Guarded([&] { texts.Text4 = display(SquareRoot(Divide(ValueOfText(texts.ra), number(texts.om)))); });

    // 7. to 10. Secondary current and its wire: each root is taken of the value before it rounded to a
    // Single.
    Guarded([&] {
        Q = CalcValue(
            Divide(ValueOfText(texts.moc), ValueOfText(display(Multiply(number(texts.om), loadFactor)))));
    });
    Guarded([&] { I = CalcValue(SquareRoot(RoundToSingle(Q))); });
    Guarded([&] { d = CalcValue(SquareRoot(RoundToSingle(I))); });
    Guarded([&] { texts.dneW = TextOfSingle(RoundToSingle(d), decimalSeparator); });

    // 11. to 13. Anode current and the wire of both primary halves.
    Guarded([&] {
        Ia =
            CalcValue(SquareRoot(Divide(ValueOfText(texts.moc), SingleFromText(texts.ra, decimalSeparator))));
    });
    Guarded([&] {
        texts.dnep[0] = display(Multiply(SquareRoot(CalcValue(RoundToSingle(Ia)) / CalcValue(halves)), k));
    });
    Guarded([&] { texts.dnep[1] = texts.dnep[0]; });
}

} // namespace core
