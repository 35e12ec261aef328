#pragma once

#include "core/winding_sheet.h"

class QIODevice;

// The winding sheet on an A4 page (landscape), written with QPdfWriter from the core's texts of the sheet:
// the fields with the lamination and the temperature, the windings as given, the results table with its
// remarks, the summary, the sheet's remarks and the verdict, and the cross-section drawing.
namespace ui {

// Gives false when the page cannot be written to the device.
bool WriteSheetPdf(QIODevice &device, const core::WindingSheetTexts &texts, const core::WindingSheet &sheet,
                   char decimalSeparator);

} // namespace ui
