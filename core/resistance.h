#pragma once

#include "core/numeric_text.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

// A resistance as builders write it: read from a text, kept as an exact decimal, and written back in the
// letter code of IEC 60062 and with its unit.
namespace core {

// A resistance in ohms, exactly: significand × 10^exponent, the significand without trailing zeros. The
// zero-ohm link is {0, 0}.
struct Resistance
{
    std::int64_t significand = 0;
    int exponent = 0;

    friend constexpr bool operator==(const Resistance &, const Resistance &) = default;
};

// The values a text is read as: from 0.01 Ω to 999 GΩ, with at most 15 significant digits (the digits
// the program shows of any number); 0 is the zero-ohm link.
inline constexpr Resistance SmallestResistance{1, -2};
inline constexpr Resistance LargestResistance{999, 9};
inline constexpr int MostResistanceDigits = 15;

// What reading a typed resistance gave: the value, or a message in Polish saying what is wrong (also when
// nothing is typed yet).
struct ResistanceReading
{
    std::optional<Resistance> value;
    Text problem;
};

// Reads a resistance, case-insensitive but for "m", blanks ignored wherever they stand:
// - a number with the regional decimal separator or '.', then nothing, a multiplier k, M or G, and
//   optionally the unit, Ω, "om", "omów", "ohm" or R: "4700", "4,7k", "4.7 kΩ", "2,2 M", "470 om",
//   "470 Ohm", "470R"; a small "m" right before the unit is milli ("10 mΩ", "10 m om", "10 mohm" are
//   0.01 Ω), a capital M always mega ("10 MΩ");
// - the letter code, in which R, K, M or G stands for the decimal point: "4K7", "R47", "0R47", "2M2", "1G",
//   "4m7" (4.7 MΩ), optionally followed by the unit.
ResistanceReading ReadResistance(std::string_view text, char decimalSeparator);

// The number of digits of the significand (1 for the zero-ohm link).
int SignificantDigits(Resistance r);
// The power of ten of the leading digit: 2 for 470 Ω, -1 for 0.47 Ω.
int DecadeOf(Resistance r);
// A resistance written with its trailing zeros moved into the exponent.
Resistance Normalised(Resistance r);
// Compares two resistances by value.
std::strong_ordering Compare(Resistance a, Resistance b);
// Rounded to the given number of significant digits, halves upwards: 4.75 to two digits is 4.8.
Resistance RoundedTo(Resistance r, int digits);
// The nearest Double.
Double ToDouble(Resistance r);

// The letter code of IEC 60062: the letter R, K, M or G for the decimal point of the value in ohms,
// kilohms, megohms or gigohms, and a 0 after the letter of a single digit: "4K7", "R47", "470R", "1K0",
// "2M2"; "0R" for the zero-ohm link.
Text LetterCode(Resistance r);

// The value with its unit, Ω, kΩ, MΩ or GΩ, and the regional separator: "4,7 kΩ", "0,47 Ω", "0 Ω". At
// least `digits` significant digits are written, with trailing zeros if need be ("4,70 kΩ" for three).
Text WithUnit(Resistance r, char decimalSeparator, int digits = 1);

} // namespace core
