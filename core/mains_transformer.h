#pragma once

#include "core/calc_value.h"
#include "core/numeric_text.h"

#include <array>
#include <string_view>

// The mains transformer calculation behind "Oblicz " of the window trafos.
//
// From the core cross-section (wynik, cm²), the wanted secondary voltage (Text5) and the mains voltage
// (Text1) it finds the turns per volt and the power in the core table, raises the turns per volt for small
// cores, and writes the percentages, the primary and secondary turns, the DC voltage and the induction note.

namespace core {

// One text per box of trafos that the calculation reads or writes, named after the boxes.
struct MainsTransformerTexts
{
    Text wynik; // core cross-section, cm² (read)
    Text Text5; // wanted secondary AC voltage (read with ValueOfText)
    Text Text1; // mains voltage (read with ValueOfText)
    Text VA;    // power estimate, volt-amperes (written by the core table, then read)
    Text Text8; // induction note
    Text Text3; // percentage taken off the primary
    Text Text6; // percentage added to the secondary
    Text Text7; // turns per volt
    Text Text4; // primary turns
    Text Text2; // secondary turns
    Text dc;    // DC voltage after rectification

    friend bool operator==(const MainsTransformerTexts &, const MainsTransformerTexts &) = default;
};

// One whole core size with its turns per volt and its power.
struct CoreTableRow
{
    Integer size;        // cm²
    Single turnsPerVolt; // the Single nearest to the decimal
    Integer voltAmperes;
};

// The core table, walked in ascending order of size.
// clang-format off
inline constexpr std::array<CoreTableRow, 27> CoreTable{{
    // core cm², turns per volt, volt-amperes
    {4,  11.5f,  11},
    {5,  9.2f,   16},
    {6,  7.8f,   23},
    {7,  6.8f,   31},
    {8,  5.8f,   41},
    {9,  5.1f,   50},
    {10, 4.6f,   65},
    {11, 4.2f,   77},
    {12, 3.8f,   93},
    {13, 3.6f,  110},
    {14, 3.3f,  126},
    {15, 3.1f,  145},
    {16, 2.9f,  165},
    {17, 2.7f,  187},
    {18, 2.6f,  204},
    {19, 2.4f,  215},
    {20, 2.3f,  228},
    {21, 2.2f,  292},
    {22, 2.1f,  310},
    {23, 2.0f,  340},
    {24, 1.9f,  368},
    {25, 1.85f, 400},
    {26, 1.7f,  440},
    {27, 1.65f, 465},
    {28, 1.59f, 500},
    {29, 1.57f, 550},
    {30, 1.5f,  590},
}};
// clang-format on

// A small core gets more turns per volt, which lowers the induction.
struct SmallCoreRaise
{
    Integer below;         // applies to a core below this size
    Double addition;       // added to the turns per volt
    std::string_view note; // written to Text8
};

// The raise table, applied in this order; the raises add up.
inline constexpr std::array<SmallCoreRaise, 3> SmallCoreRaises{{
    {12, 0.4, "Dla tej mocy obniżono indukcję do 9000 Gausów"},
    {9, 1.4, " Dla tej mocy obniżono indukcję do 8000 Gausów"},
    {7, 1.8, " Dla tej mocy obniżono indukcję do 7000 Gausów"},
}};

inline constexpr std::string_view FullInductionNote = "Dla tej mocy indukcja wynosi 10000 Gausów";
inline constexpr std::string_view CoreTooSmallNote =
    " Obniżyłeś sobie poziom inteligencji - zajmij się czymś innym kolego!";

// The rule of step 9: the turns of a secondary for its voltage, a := voltage × turns per volt,
// c := a × percentage ÷ 100, turns := RoundToInteger(a + c), in this order and in CalcValue arithmetic. Fails
// as its operations do (Overflow beyond the Integer range). The winding sheet gives a secondary its turns
// from its voltage by the same rule.
Integer SecondaryTurns(const CalcValue &voltage, const CalcValue &turnsPerVolt, const CalcValue &percentage);

// Runs the ten steps of the calculation on the texts, each a guarded statement. Never fails as a whole;
// a step that cannot be carried out leaves its box with the text it came in with.
void CalculateMainsTransformer(MainsTransformerTexts &texts, char decimalSeparator);

} // namespace core
