#pragma once

#include "core/anode_supply.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

// The anode supply as the window "Zasilacz anodowy" holds it: fields and filter cells as typed, read with the
// regional separator ('.' accepted too); and its figures as texts, as the window shows them and "Kopiuj" puts
// them on the clipboard.
namespace core {

// The rectifier chosen: silicon diodes, the user's own valve, or a row of RectifierValves() (valveRow).
enum class RectifierChoice { SiliconDiode, OwnValve, TableValve };

// One filter row's cells, in the order of FilterColumns.
inline constexpr std::array<std::string_view, 7> FilterColumns{
    "Element", "R [Ω]", "L [H]", "C [µF]", "ESR [Ω]", "Obciążenie [Ω]", "Pobór [mA]",
};
using FilterRowTexts = std::array<Text, FilterColumns.size()>;

// The element names of the column "Element": row 1 "kondensator" or "dławik", later rows "opornik" or
// "dławik".
inline constexpr std::string_view CapacitorElement = "kondensator";
inline constexpr std::string_view ChokeElement = "dławik";
inline constexpr std::string_view ResistorElement = "opornik";

struct AnodeSupplyTexts
{
    Text napiecie;        // U, V rms, the whole winding
    Text oporUzwojenia;   // Rw, Ω
    Text oporPierwotnego; // Rp', Ω
    Text rozproszenie;    // Ls, mH
    Text czestotliwosc;   // f, Hz
    Text kat;             // φ, °
    RectifierCircuit uklad = RectifierCircuit::Bridge;
    RectifierChoice prostownik = RectifierChoice::SiliconDiode;
    int valveRow = 0; // when TableValve: the row of RectifierValves()
    Text spadek;      // own valve: V0, V
    Text przyPradzie; // own valve: I0, mA per anode
    std::vector<FilterRowTexts> filtr;

    friend bool operator==(const AnodeSupplyTexts &, const AnodeSupplyTexts &) = default;
};

// The fields, in the order of AnodeSupplyTexts.
enum class SupplyField {
    napiecie,
    oporUzwojenia,
    oporPierwotnego,
    rozproszenie,
    czestotliwosc,
    kat,
    spadek,
    przyPradzie
};
inline constexpr std::size_t SupplyFieldCount = 8;

// The supply read from its texts, or why it cannot be: a Polish problem for each field and cell that cannot
// be used (empty where it can). supply is given only when there is no problem.
struct ReadSupply
{
    std::array<Text, SupplyFieldCount> fieldProblems;
    std::vector<FilterRowTexts> cellProblems; // one per filter row
    Text circuitProblem;                      // a valve with the bridge, a filter with no row, …
    std::optional<AnodeSupply> supply;
};
ReadSupply ReadAnodeSupply(const AnodeSupplyTexts &texts, char decimalSeparator);

// What a supply opened from a winding starts as: the winding's open voltage, resistance and the primary's
// resistance referred to it, a bridge of silicon diodes into 47 µF, loaded with the winding's current as a
// constant-current load.
AnodeSupplyTexts SupplyFromWinding(Text openVolts, Text windingOhms, Text primaryReferredOhms,
                                   Text currentAmps);

// The worked example that the main menu opens: a centre tap with the user's own valve of 17 V at 250 mA, U =
// 700 V, Rw = 60 Ω, Rp' = 80 Ω, C1 = 32 µF, then 100 Ω and 47 µF with 150 mA at node 2.
AnodeSupplyTexts ExampleSupply(char decimalSeparator);

// A warning in Polish, naming its figure and its limit.
Text WarningText(const SupplyWarning &warning, char decimalSeparator);

// x with at least four significant digits.
Text SupplyFigureText(Double x, char decimalSeparator);

// The figures as tab-separated lines: nodes, rectifiers, then the winding's RMS current, the apparent power
// and the time to steady state.
Text SupplyClipboardText(const AnodeSupplyFigures &figures, char decimalSeparator);

} // namespace core
