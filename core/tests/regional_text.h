#pragma once

#include "core/numeric_text.h"

#include <string_view>

// Test cases are written with '.' as decimal separator; Regional turns such a text into the display text
// or the typed text of the given regional separator. A ',' already in the text stays (a comma typed into a
// box read with ValueOfText, for example).
inline core::Text Regional(std::string_view text, char decimalSeparator)
{
    core::Text out(text);
    for (char &c : out)
        if (c == '.')
            c = decimalSeparator;
    return out;
}
