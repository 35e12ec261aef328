#include "core/colour_code.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace core {
namespace {

// The tolerances of IEC 60062 by their colour, from the widest.
struct ToleranceBand
{
    BandColour colour;
    std::string_view percent; // with '.' for the decimal separator
};
constexpr std::array<ToleranceBand, 9> ToleranceBands{{
    {BandColour::NoColour, "20"},
    {BandColour::Silver, "10"},
    {BandColour::Gold, "5"},
    {BandColour::Red, "2"},
    {BandColour::Brown, "1"},
    {BandColour::Green, "0.5"},
    {BandColour::Blue, "0.25"},
    {BandColour::Violet, "0.1"},
    {BandColour::Grey, "0.05"},
}};

// What each count offers. Precision resistors carry five bands, so the five-band choice starts at 5 % and
// has no "no band".
constexpr std::array<BandColour, 5> FourBandTolerances{
    BandColour::NoColour, BandColour::Silver, BandColour::Gold, BandColour::Red, BandColour::Brown,
};
constexpr std::array<BandColour, 7> FiveBandTolerances{
    BandColour::Gold, BandColour::Red,    BandColour::Brown, BandColour::Green,
    BandColour::Blue, BandColour::Violet, BandColour::Grey,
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

std::span<const BandColour> ToleranceColours(BandCount count)
{
    if (count == BandCount::Four)
        return FourBandTolerances;
    return FiveBandTolerances;
}

BandColour DefaultTolerance(BandCount count)
{
    return count == BandCount::Four ? BandColour::Gold : BandColour::Brown;
}

Text ToleranceLabel(BandColour tolerance, char decimalSeparator)
{
    const auto band = std::ranges::find(ToleranceBands, tolerance, &ToleranceBand::colour);
    if (band == ToleranceBands.end())
        return {};
    Text text = "±";
    for (char c : band->percent)
        text += c == '.' ? decimalSeparator : c;
    return text + " %";
}

Text ToleranceChoiceLabel(BandColour tolerance, char decimalSeparator)
{
    const Text label = ToleranceLabel(tolerance, decimalSeparator);
    return tolerance == BandColour::NoColour ? label + " (bez paska)" : label;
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
    if (std::ranges::find(ToleranceColours(count), tolerance) == ToleranceColours(count).end())
        tolerance = DefaultTolerance(count);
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
