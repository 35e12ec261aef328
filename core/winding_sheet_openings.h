#pragma once

#include "core/mains_transformer.h"
#include "core/output_transformer.h"
#include "core/winding_sheet.h"

// The texts a winding sheet opens with: empty, or filled from a calculator's texts as they stand.
//
// A calculator's text that does not read as a number (with the regional separator, or '.') leaves its field
// empty; one that does is written back with the regional separator. The core's cross-section S is kept in
// its field and gives the defaults of the core and its window: a = √S to 0.1 cm, b = S ÷ a, H = 1.5·a and
// W = 0.5·a (EI laminations cut without waste), the user's own dimensions until a lamination is chosen.
namespace core {

// The bobbin's defaults, the windings at 20 °C, and nothing else: wall 1 mm, 0.05 mm between layers,
// 0.2 mm between windings.
WindingSheetTexts EmptyWindingSheet(char decimalSeparator);

// From the mains transformer calculator: its mains voltage, core, turns per volt and secondary percentage;
// the primary with its turns; one secondary with its voltage and turns, and as its current the power estimate
// ÷ its voltage (the whole power the core gives, on this one winding).
WindingSheetTexts WindingSheetFromMains(const MainsTransformerTexts &texts, char decimalSeparator);

// From the output transformer calculator: the user's core; "Pierwotne 1/2", "Wtórne" and "Pierwotne 2/2" with
// their turns and wire diameters; no currents.
WindingSheetTexts WindingSheetFromOutput(const OutputTransformerTexts &texts, char decimalSeparator);

} // namespace core
