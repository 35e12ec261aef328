#include "core/supply_from_sheet.h"

#include "core/winding_sheet_openings.h"

#include <cmath>

namespace core {
namespace {

Text FigureOrEmpty(const std::optional<Double> &x, char decimalSeparator)
{
    return x && std::isfinite(*x) ? SupplyFigureText(*x, decimalSeparator) : Text();
}

} // namespace

std::optional<Double> PrimaryReferredOhms(const WindingSheetTexts &texts, const WindingSheet &sheet,
                                          std::size_t winding)
{
    if (winding >= sheet.windings.size() || !sheet.windings[winding].turns)
        return std::nullopt;
    for (std::size_t p = 0; p < texts.uzwojenia.size() && p < sheet.windings.size(); ++p) {
        if (texts.uzwojenia[p].role != WindingRole::Primary)
            continue;
        const WindingFigures &primary = sheet.windings[p];
        if (!primary.resistance || !primary.turns || *primary.turns <= 0)
            return std::nullopt;
        const Double ratio =
            static_cast<Double>(*sheet.windings[winding].turns) / static_cast<Double>(*primary.turns);
        return *primary.resistance * ratio * ratio;
    }
    return std::nullopt;
}

AnodeSupplyTexts SupplyFromSheetWinding(const WindingSheetTexts &texts, const WindingSheet &sheet,
                                        std::size_t winding, char decimalSeparator)
{
    if (winding >= sheet.windings.size())
        return SupplyFromWinding({}, {}, {}, {});
    const WindingFigures &w = sheet.windings[winding];
    return SupplyFromWinding(FigureOrEmpty(w.openVoltage, decimalSeparator),
                             FigureOrEmpty(w.resistance, decimalSeparator),
                             FigureOrEmpty(PrimaryReferredOhms(texts, sheet, winding), decimalSeparator),
                             FigureOrEmpty(w.current, decimalSeparator));
}

AnodeSupplyTexts SupplyFromMains(const MainsTransformerTexts &texts, char decimalSeparator)
{
    const WindingSheetTexts sheetTexts = WindingSheetFromMains(texts, decimalSeparator);
    return SupplyFromSheetWinding(sheetTexts, CalculateWindingSheet(sheetTexts, decimalSeparator), 1,
                                  decimalSeparator);
}

} // namespace core
