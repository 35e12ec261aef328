#include "core/wire_table.h"

#include "core/guarded_statement.h"

namespace core {

void WireSliderChange(WireTableTexts &texts, int vScroll1Value, char decimalSeparator)
{
    const auto carrierHolds = [&](Integer k) {
        return ValueOfText(TextOfInteger(k)) == NumberFromText(texts.Text1, decimalSeparator);
    };

    // 1. Position carrier.
    Guarded([&] { texts.Text1 = TextOfInteger(RoundToInteger(vScroll1Value)); });

    // 2. Current pass.
    Integer k = 0;
    for (const WireSize &row : WireTable) {
        ++k;
        GuardedIf([&] { return carrierHolds(k); },
                  [&] { texts.Text3 = TextOfSingle(row.current, decimalSeparator); });
    }

    // 3. Diameter and turns pass.
    k = 0;
    for (const WireSize &row : WireTable) {
        ++k;
        GuardedIf([&] { return carrierHolds(k); },
                  [&] { texts.Text2 = TextOfSingle(row.diameter, decimalSeparator); },
                  [&] { texts.Text4 = TextOfInteger(row.turnsPerCm2); });
    }
}

} // namespace core
