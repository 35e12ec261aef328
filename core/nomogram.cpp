#include "core/nomogram.h"

#include "core/guarded_statement.h"

namespace core {
namespace {

// A row value as the boxes show it: its plain digits.
Text RowText(Integer value, char decimalSeparator)
{
    return TextOfDouble(ValueOfText(TextOfInteger(value)), decimalSeparator);
}

} // namespace

void NomogramLoadChange(NomogramTexts &texts, int hScroll1Value, char decimalSeparator)
{
    const auto number = [&](const Text &text) { return NumberFromText(text, decimalSeparator); };
    const auto display = [&](Double x) { return TextOfDouble(x, decimalSeparator); };
    const Double magnetised = 1.5;

    // 1. Position carrier.
    Guarded([&] { texts.Text1 = TextOfInteger(RoundToInteger(hScroll1Value)); });

    // 2. The row whose position the carrier holds.
    Integer k = 0;
    for (const NomogramRow &row : NomogramLoadTable) {
        ++k;
        GuardedIf([&] { return number(texts.Text1) == k; },
                  [&] { texts.Text2 = RowText(row.resistance, decimalSeparator); },
                  [&] { texts.Text3 = RowText(row.turns, decimalSeparator); });
    }

    // 3. to 5. The magnetised turns through their display text, the resistance, the turns ratio.
    Guarded([&] { texts.Text8 = display(ValueOfText(display(Multiply(number(texts.Text3), magnetised)))); });
    Guarded([&] { texts.Text9 = texts.Text2; });
    Guarded([&] {
        texts.Text7 = TextOfSingle(Divide(number(texts.Text6), number(texts.Text3)), decimalSeparator);
    });
}

void NomogramAnodeChange(NomogramTexts &texts, int hScroll2Value, char decimalSeparator)
{
    const auto number = [&](const Text &text) { return NumberFromText(text, decimalSeparator); };
    const auto display = [&](Double x) { return TextOfDouble(x, decimalSeparator); };
    const Double magnetised = 1.5;

    // 1. Position carrier.
    Guarded([&] { texts.Text4 = TextOfInteger(RoundToInteger(hScroll2Value)); });

    // 2. The row whose position the carrier holds; positions 36 to 70 have none.
    Integer k = 0;
    for (const NomogramRow &row : NomogramAnodeTable) {
        ++k;
        GuardedIf([&] { return number(texts.Text4) == k; },
                  [&] { texts.Text5 = RowText(row.resistance, decimalSeparator); },
                  [&] { texts.Text6 = RowText(row.turns, decimalSeparator); });
    }

    // 3. to 5. The turns ratio, the resistance, the magnetised turns through their display text.
    Guarded([&] {
        texts.Text7 = TextOfSingle(Divide(number(texts.Text6), number(texts.Text3)), decimalSeparator);
    });
    Guarded([&] { texts.Text10 = texts.Text5; });
    Guarded([&] { texts.Text11 = display(ValueOfText(display(Multiply(number(texts.Text6), magnetised)))); });
}

} // namespace core
