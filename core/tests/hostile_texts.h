#pragma once

#include "core/numeric_text.h"

#include <string>
#include <vector>

// Texts a user can type or paste into any box, chosen to break a reading or a step: nothing of these may
// crash, hang or throw out of a calculation.
inline std::vector<core::Text> HostileTexts()
{
    using namespace std::string_literals;
    return {
        "",
        "   ",
        " \t\n ",
        std::string(10'000, '9'),              // beyond the Double range
        "0," + std::string(10'000, '0') + "1", // far below the smallest Double
        "0." + std::string(10'000, '0') + "1",
        "1" + std::string(39, '0'), // beyond the Single range, within the Double range
        "-1" + std::string(39, '0'),
        "99999", // beyond the Integer range
        "-99999",
        "1e308",
        "1E+400",
        "-1e-400",
        "abc",
        "ZŁOTY",
        "\xff\xfe\x80\xc3", // not UTF-8
        "1\0"
        "2"s, // a NUL inside
        "0",  // 0 ÷ 0
        "-0",
        "-1", // square roots of negative numbers
        "-36",
        ",",
        ".",
        "-",
        "+-1",
        "1,2,3",
        "1.2.3",
        "1,5",
        "1.5",
        " 0,5 ",
        "NaN",
        "Infinity",
        "-inf",
        "&H7FFF",
        "1 000",
    };
}

// A hostile text short enough for a test message.
inline std::string Abbreviated(const core::Text &text)
{
    return text.size() <= 40 ? text : text.substr(0, 20) + "… (" + std::to_string(text.size()) + " bytes)";
}
