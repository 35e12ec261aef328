#pragma once

#include "core/winding_sheet.h"

#include <array>
#include <cstddef>
#include <string_view>

// The winding sheet's figures as texts: as the window shows them, as "Kopiuj" puts them on the clipboard and
// as the PDF prints them. Numbers have the regional separator and at least three significant digits.
namespace core {

// A field of the sheet: its object name in the window (and in a design file), its label, where the window,
// the PDF and "Kopiuj" show it, and its short name, as the verdict names a field to mend.
struct SheetFieldName
{
    std::string_view name;
    std::string_view label;
    std::string_view shortName;
    Text WindingSheetTexts::*text;
};

// In the order of SheetField.
inline constexpr std::array<SheetFieldName, SheetFieldCount> SheetFieldNames{{
    {"S", "Przekrój rdzenia S [cm²]", "S", &WindingSheetTexts::S},
    {"a", "Szerokość kolumny a [cm]", "a", &WindingSheetTexts::a},
    {"b", "Grubość pakietu b [cm]", "b", &WindingSheetTexts::b},
    {"H", "Wysokość okna H [cm]", "H", &WindingSheetTexts::H},
    {"W", "Szerokość okna W [cm]", "W", &WindingSheetTexts::W},
    {"scianka", "Ścianka karkasu [mm]", "ścianka karkasu", &WindingSheetTexts::scianka},
    {"izolacjaWarstw", "Izolacja między warstwami [mm]", "izolacja między warstwami",
     &WindingSheetTexts::izolacjaWarstw},
    {"izolacjaUzwojen", "Izolacja między uzwojeniami [mm]", "izolacja między uzwojeniami",
     &WindingSheetTexts::izolacjaUzwojen},
    {"U1", "Napięcie sieci U1 [V]", "U1", &WindingSheetTexts::U1},
    {"zwojowNaWolt", "Zwojów na wolt", "zwojów na wolt", &WindingSheetTexts::zwojowNaWolt},
    {"procentWtorne", "Dodano zwojów na wtórnym [%]", "dodane zwoje wtórnych",
     &WindingSheetTexts::procentWtorne},
    {"temperatura", "Temperatura uzwojeń [°C]", "temperatura", &WindingSheetTexts::temperatura},
    {"blachy", "Blachy", "blachy", &WindingSheetTexts::blachy},
}};

inline const SheetFieldName &NameOf(SheetField field)
{
    return SheetFieldNames[static_cast<std::size_t>(field)];
}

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

// The column of the remarks beside a winding's figures.
inline constexpr std::string_view RemarksColumn = "Uwagi";

// The windings as the user gives them, as the PDF prints them.
inline constexpr std::array<std::string_view, 8> WindingInputColumns{
    "Nazwa", "Rodzaj", "Zwoje", "Napięcie [V]", "Prąd [A]", "Średnica [mm]", "Drut [mm]", "Żyły",
};
using WindingInputRow = std::array<Text, WindingInputColumns.size()>;

// The lines under the table, by name; a value is empty where it does not exist.
inline constexpr std::array<std::string_view, 7> SummaryNames{
    "Grubość uzwojeń [mm]",       "Miejsce w oknie [mm]",
    "Zajęta głębokość okna [%]",  "Współczynnik wypełnienia miedzią [%]",
    "Przekrój rdzenia a·b [cm²]", "Masa miedzi [g]",
    "Straty w miedzi [W]",
};
using SummaryValues = std::array<Text, SummaryNames.size()>;

// The winding's name, or "Uzwojenie n" (n from 1) for one left unnamed.
Text WindingName(const WindingSheetTexts &texts, std::size_t winding);

// The lamination's name, or "własne wymiary".
Text LaminationText(const WindingSheetTexts &texts);

// The fields as the PDF prints them, in the order of SheetField: as typed, but the lamination by its name
// and the temperature that the figures are computed at.
std::array<Text, SheetFieldCount> SheetFieldTexts(const WindingSheetTexts &texts, const WindingSheet &sheet,
                                                  char decimalSeparator);

// One winding as given, in the columns of WindingInputColumns ("automatycznie" where the sheet chooses).
WindingInputRow WindingInputTexts(const WindingSheetTexts &texts, std::size_t winding, char decimalSeparator);

// One winding's figures in the columns of WindingColumns; empty cells where a figure does not exist.
WindingRow WindingRowTexts(const WindingSheetTexts &texts, const WindingSheet &sheet, std::size_t winding,
                           char decimalSeparator);

// What the sheet says beside a winding's figures: how its turns or current came about, why a figure is
// missing.
Text WindingRemarks(const WindingSheet &sheet, std::size_t winding);

SummaryValues SummaryTexts(const WindingSheet &sheet, char decimalSeparator);

// The remarks of the sheet as a whole, in one line.
Text SheetRemarks(const WindingSheet &sheet);

// Where the verdict is read: on the screen it may point to the red frames of the fields to mend, which
// mean nothing on paper or in a spreadsheet.
enum class VerdictPlace { Screen, Paper };

// The verdict in Polish: fits; fits with no room to spare; does not fit, short by x mm; a winding does not
// fit along the bobbin. Without one, why: the fields to mend, or what keeps a winding from being laid.
Text VerdictText(const WindingSheetTexts &texts, const WindingSheet &sheet, char decimalSeparator,
                 VerdictPlace place = VerdictPlace::Paper);

// The sheet as tab-separated lines, to paste into a spreadsheet: the header of WindingColumns and
// "Uwagi", one line a winding with its remarks, the lamination and the temperature, one line of name and
// value for each of SummaryNames, the sheet's remarks, and last the verdict ("Ocena").
Text ClipboardText(const WindingSheetTexts &texts, const WindingSheet &sheet, char decimalSeparator);

} // namespace core
