#pragma once

#include "core/colour_code.h"
#include "core/e_series.h"

#include <array>
#include <vector>

// What the colour-code window computes from what the user gives it: the typed resistance written back,
// the nearest value of each series and the codes of four and five bands.
namespace core {

struct ResistorCodeInput
{
    Text value;                                                       // the resistance as typed
    BandColour fourBandTolerance = DefaultTolerance(BandCount::Four); // one of ToleranceColours(Four)
    BandColour fiveBandTolerance = DefaultTolerance(BandCount::Five); // one of ToleranceColours(Five)
};

// One code as the window shows it.
struct BandCodeResult
{
    std::vector<BandColour> bands; // empty where the code cannot carry the value
    Text words;                    // the colours in Polish and the tolerance, or why the code cannot carry
                                   // the value
    Text rounding;                 // "zaokrąglono do 4,7 kΩ" where the bands carry a rounded value
};

struct ResistorCodeResult
{
    Text problem;                                  // what is wrong with the typed value; then nothing else
    Text letterCode;                               // "4K7"
    Text withUnit;                                 // "4,7 kΩ"
    std::array<Text, EverySeries.size()> series{}; // "4,64 kΩ (−1,28 %)", E6 to E192
    BandCodeResult fourBands;
    BandCodeResult fiveBands;
};

ResistorCodeResult ResistorCodeOf(const ResistorCodeInput &input, char decimalSeparator);

// The results as lines of text, for the clipboard; empty where the typed value is wrong.
Text ResultsAsText(const ResistorCodeResult &result);

} // namespace core
