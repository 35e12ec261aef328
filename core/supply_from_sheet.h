#pragma once

#include "core/anode_supply_texts.h"
#include "core/mains_transformer.h"
#include "core/winding_sheet.h"

#include <cstddef>
#include <optional>

// The anode supply of a winding of the winding sheet, as SupplyFromWinding starts it: the winding's open
// voltage and resistance, the primary's resistance referred to it, Rp' = R1·(Nk/N1)² (R1 and N1 of the
// sheet's first primary, Nk the winding's turns), and the winding's current as the load. A figure the sheet
// does not have leaves its field empty. Numbers have at least four significant digits.
namespace core {

AnodeSupplyTexts SupplyFromSheetWinding(const WindingSheetTexts &texts, const WindingSheet &sheet,
                                        std::size_t winding, char decimalSeparator);

// The secondary of the mains transformer calculator, as the winding sheet opened from it has it.
AnodeSupplyTexts SupplyFromMains(const MainsTransformerTexts &texts, char decimalSeparator);

// The first primary's resistance referred to the winding: R1·(Nk/N1)²; nothing when a figure is missing.
std::optional<Double> PrimaryReferredOhms(const WindingSheetTexts &texts, const WindingSheet &sheet,
                                          std::size_t winding);

} // namespace core
