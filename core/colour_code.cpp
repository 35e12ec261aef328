#include "core/colour_code.h"

#include <array>
#include <string>

namespace core {
namespace {

constexpr std::array<BandColour, 8> Tolerances{
    BandColour::NoColour, BandColour::Silver, BandColour::Gold, BandColour::Red,
    BandColour::Brown,    BandColour::Green,  BandColour::Blue, BandColour::Violet,
};

// The multiplier bands of IEC 60062 by their power of ten.
struct MultiplierBand
{
    int exponent;
    BandColour colour;
};
// clang-format off
constexpr std::array<MultiplierBand, 12> Multipliers{{
    {-2, BandColour::Silver}, {-1, BandColour::Gold},
    {0, BandColour::Black},   {1, BandColour::Brown}, {2, BandColour::Red},    {3, BandColour::Orange},
    {4, BandColour::Yellow},  {5, BandColour::Green}, {6, BandColour::Blue},   {7, BandColour::Violet},
    {8, BandColour::Grey},    {9, BandColour::White},
}};
// clang-format on

int DigitBands(BandCount count)
{
    return static_cast<int>(count) - 2;
}

// The digit colours are the first ten colours of the vocabulary, black for 0 to white for 9.
BandColour DigitColour(char digit)
{
    return static_cast<BandColour>(digit - '0');
}

} // namespace

std::span<const BandColour> ToleranceColours()
{
    return Tolerances;
}

Text ToleranceLabel(BandColour tolerance, char decimalSeparator)
{
    Text text = "±";
    for (char c : ColourBandTable::ToleranceText(tolerance).value_or("")) {
        if (c == '%')
            text += ' ';
        text += c == '.' ? decimalSeparator : c;
    }
    return text;
}

Resistance SmallestCarried(BandCount count)
{
    return {1, Multipliers.front().exponent + DigitBands(count) - 1};
}

Resistance LargestCarried(BandCount count)
{
    const int digits = DigitBands(count);
    return {digits == 2 ? 99 : 999, Multipliers.back().exponent};
}

ColourCodeReading ColourCodeOf(Resistance r, BandCount count, BandColour tolerance)
{
    if (r.significand == 0)
        return {ColourCode{{BandColour::Black}, r}, std::nullopt};
    const int digits = DigitBands(count);
    const Resistance carried = RoundedTo(r, digits);
    // The digits padded with zeros to the digit bands, and the power of ten that follows them.
    std::string padded = std::to_string(carried.significand);
    const int multiplier = carried.exponent - (digits - static_cast<int>(padded.size()));
    padded.resize(static_cast<std::size_t>(digits), '0');
    if (multiplier < Multipliers.front().exponent)
        return {std::nullopt, BeyondCode::TooSmall};
    if (multiplier > Multipliers.back().exponent)
        return {std::nullopt, BeyondCode::TooLarge};

    ColourCode code{{}, carried};
    for (char digit : padded)
        code.bands.push_back(DigitColour(digit));
    code.bands.push_back(
        Multipliers.at(static_cast<std::size_t>(multiplier - Multipliers.front().exponent)).colour);
    if (tolerance != BandColour::NoColour)
        code.bands.push_back(tolerance);
    return {code, std::nullopt};
}

} // namespace core
