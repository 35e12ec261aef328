#pragma once

#include "core/resistance.h"

#include <array>
#include <span>
#include <string_view>

// The preferred number series E6 to E192 of IEC 60063, the values that resistors are made in.
namespace core {

enum class ESeries { E6, E12, E24, E48, E96, E192 };

inline constexpr std::array<ESeries, 6> EverySeries{ESeries::E6,  ESeries::E12, ESeries::E24,
                                                    ESeries::E48, ESeries::E96, ESeries::E192};

// "E6" … "E192".
std::string_view SeriesName(ESeries series);

// The significant digits of the series' values: 2 for E6 to E24, 3 for E48 to E192.
int SeriesDigits(ESeries series);

// The values of one decade as the standard lists them, rising, in units of their last digit: 10 … 82 for
// E12 (1.0 … 8.2), 100 … 988 for E192 (1.00 … 9.88).
std::span<const int> SeriesValues(ESeries series);

// The value of a series nearest to a resistance greater than zero, and how far it lies from it.
struct SeriesNeighbour
{
    Resistance value;
    Double deviationPercent; // (value − typed) ÷ typed × 100; exactly 0 only where they are equal
};

// The nearest value among the series' values of the resistance's decade and both neighbouring decades:
// the smallest |v − x| ÷ x, judged on exact decimal values; a tie goes to the lower value.
SeriesNeighbour NearestInSeries(Resistance x, ESeries series);

// A deviation as the window shows it: signed, three significant digits but at most two decimals, the
// regional separator: "+1,06 %", "−19,0 %"; "0 %" where the value is the typed one.
Text DeviationText(Double percent, char decimalSeparator);

} // namespace core
