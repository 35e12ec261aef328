#include "core/mains_transformer.h"

#include "core/calc_value.h"
#include "core/guarded_statement.h"

namespace core {

Integer SecondaryTurns(const CalcValue &voltage, const CalcValue &turnsPerVolt, const CalcValue &percentage)
{
    const CalcValue a = voltage * turnsPerVolt;
    const CalcValue b = a * percentage;
    const CalcValue c = b / CalcValue(Integer{100});
    return RoundToInteger(a + c);
}

void CalculateMainsTransformer(MainsTransformerTexts &texts, char decimalSeparator)
{
    // The core and the power are read afresh wherever a statement uses them; U1 and U2 with ValueOfText.
    const auto theCore = [&] { return NumberFromText(texts.wynik, decimalSeparator); };
    const auto thePower = [&] { return NumberFromText(texts.VA, decimalSeparator); };
    const auto U1 = [&] { return ValueOfText(texts.Text1); };
    const auto U2 = [&] { return ValueOfText(texts.Text5); };
    const CalcValue hundred(Integer{100});
    const Double rectification = 1.41;

    CalcValue turnsPerVolt;
    CalcValue primaryPercentage;
    CalcValue secondaryPercentage;

    // 1. Note.
    Guarded([&] { texts.Text8 = FullInductionNote; });

    // 2. Turns per volt from the core table.
    for (const CoreTableRow &row : CoreTable)
        GuardedIf([&] { return theCore() == row.size; }, [&] { turnsPerVolt = CalcValue(row.turnsPerVolt); });

    // 3. Power from the core table.
    for (const CoreTableRow &row : CoreTable)
        GuardedIf([&] { return theCore() == row.size; },
                  [&] { texts.VA = TextOfDouble(row.voltAmperes, decimalSeparator); });

    // 4. Small-core raises.
    for (const SmallCoreRaise &raise : SmallCoreRaises)
        GuardedIf([&] { return theCore() < raise.below; },
                  [&] { turnsPerVolt = CalcValue(RoundToSingle(turnsPerVolt + CalcValue(raise.addition))); },
                  [&] { texts.Text8 = raise.note; });

    // 5. Percentages.
    Guarded([&] { primaryPercentage = CalcValue(Integer{5}); });
    Guarded([&] { secondaryPercentage = CalcValue(Integer{5}); });
    GuardedIf([&] { return thePower() >= 100; }, [&] { primaryPercentage = CalcValue(Integer{3}); });
    GuardedIf([&] { return thePower() >= 100; }, [&] { secondaryPercentage = CalcValue(Integer{3}); });

    // 6. Display.
    Guarded([&] { texts.Text3 = TextOfValue(primaryPercentage, decimalSeparator); });
    Guarded([&] { texts.Text6 = TextOfValue(secondaryPercentage, decimalSeparator); });
    Guarded([&] { texts.Text7 = TextOfValue(turnsPerVolt, decimalSeparator); });

    // 7. Cores below 4 cm²: the turns per volt and the percentages keep their values for steps 8 and 9.
    GuardedIf([&] { return theCore() < 4; }, [&] { texts.Text7 = "0"; }, [&] { texts.Text6 = "0"; },
              [&] { texts.Text8 = CoreTooSmallNote; }, [&] { texts.Text3 = "0"; });

    // 8. Primary turns: one statement, so that an overflow anywhere in it leaves Text4 as it was.
    Guarded([&] {
        const CalcValue a = CalcValue(U1()) * turnsPerVolt;
        const CalcValue b = a * primaryPercentage;
        const CalcValue c = b / hundred;
        texts.Text4 = TextOfInteger(RoundToInteger(a - c));
    });

    // 9. Secondary turns, likewise one statement.
    Guarded([&] {
        texts.Text2 = TextOfInteger(SecondaryTurns(CalcValue(U2()), turnsPerVolt, secondaryPercentage));
    });

    // 10. DC voltage after rectification.
    Guarded([&] { texts.dc = TextOfDouble(Multiply(U2(), rectification), decimalSeparator); });
}

} // namespace core
