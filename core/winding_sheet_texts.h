#pragma once

#include "core/winding_sheet.h"

#include <array>
#include <cstddef>
#include <string_view>

// The winding sheet's figures as texts: as the window shows them, as "Kopiuj" puts them on the clipboard and
// as the PDF prints them. Numbers have the regional separator and at least three significant digits.
namespace core {

// x with at least three significant digits and at least minDecimals decimals (trailing zeros kept, so that a
// column reads evenly): 0,0907, 2,73, 154,4 with one decimal at least; 6,00 and 16,73 with two.
Text TextOfFigure(Double x, int minDecimals, char decimalSeparator);

// The windings table's columns, as "Kopiuj" names them in its header line.
inline constexpr std::array<std::string_view, 15> WindingColumns{
    "Uzwojenie",
    "Zwoje",
    "Prąd [A]",
    "Drut [mm]",
    "Żyły",
    "Zwojów w warstwie",
    "Warstwy",
    "Grubość [mm]",
    "Średni zwój [cm]",
    "Długość [m]",
    "Opór [Ω]",
    "Masa [g]",
    "Napięcie bez obciążenia [V]",
    "Napięcie pod obciążeniem [V]",
    "Spadek [%]",
};
using WindingRow = std::array<Text, WindingColumns.size()>;

// The lines under the table, by name; a value is empty where it does not exist.
inline constexpr std::array<std::string_view, 5> SummaryNames{
    "Grubość uzwojeń [mm]", "Miejsce w oknie [mm]", "Wypełnienie okna [%]",
    "Masa miedzi [g]",      "Straty w miedzi [W]",
};
using SummaryValues = std::array<Text, SummaryNames.size()>;

// The winding's name, or "Uzwojenie n" (n from 1) for one left unnamed.
Text WindingName(const WindingSheetTexts &texts, std::size_t winding);

// One winding's figures in the columns of WindingColumns; empty cells where a figure does not exist.
WindingRow WindingRowTexts(const WindingSheetTexts &texts, const WindingSheet &sheet, std::size_t winding,
                           char decimalSeparator);

// What the sheet says beside a winding's figures: how its turns or current came about, why a figure is
// missing.
Text WindingRemarks(const WindingSheet &sheet, std::size_t winding);

SummaryValues SummaryTexts(const WindingSheet &sheet, char decimalSeparator);

// The verdict in Polish: fits; fits with no room to spare; does not fit, short by x mm; a winding does not
// fit along the bobbin. Empty while a figure it needs is missing.
Text VerdictText(const WindingSheetTexts &texts, const WindingSheet &sheet, char decimalSeparator);

// The sheet as tab-separated lines, to paste into a spreadsheet: the header of WindingColumns, one line a
// winding, then one line of name and value for each of SummaryNames.
Text ClipboardText(const WindingSheetTexts &texts, const WindingSheet &sheet, char decimalSeparator);

} // namespace core
