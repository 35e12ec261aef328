#pragma once

#include "core/numeric_text.h"

#include <array>

// The output transformer calculation behind "OBLICZ" of the window Form1: a push-pull pair of pentodes.
//
// From the planned power (moc), the anode-to-anode resistance (ra), the lowest frequency (hertz), the
// loudspeaker resistance (om) and the user's core (cm) it writes the recommended core, the turns of both
// primary halves and of the secondary, the turns ratio and the wire diameters.

namespace core {

// One text per box of Form1 that the calculation reads or writes, named after the boxes.
struct OutputTransformerTexts
{
    Text moc;                  // planned output power P, VA (read)
    Text ra;                   // anode-to-anode resistance Raa, ohm (read)
    Text hertz;                // lowest frequency f, Hz (read)
    Text om;                   // loudspeaker resistance Rl, ohm (read)
    Text cm;                   // cross-section S of the user's core, cm² (read)
    Text Text1;                // recommended core, cm²
    std::array<Text, 2> Text2; // turns of the upper and the lower primary half; Text2(0) is read back
    Text Text3;                // secondary turns
    Text Text4;                // turns ratio
    Text dneW;                 // secondary wire diameter, mm
    std::array<Text, 2> dnep;  // primary wire diameter, mm, for each half; dnep(0) is read back

    friend bool operator==(const OutputTransformerTexts &, const OutputTransformerTexts &) = default;
};

// Runs the thirteen steps of the calculation on the texts, each one guarded statement. Never fails as a
// whole; a step that cannot be carried out leaves its box with the text it came in with.
void CalculateOutputTransformer(OutputTransformerTexts &texts, char decimalSeparator);

} // namespace core
