#include "core/e_series.h"

#include "core/power_of_ten.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace core {
namespace {

// IEC 60063, one decade of each series. They are the standard's values, not 10^(i/n) rounded: that gives
// 2.6, 2.9, 3.2, 3.5, 3.8, 4.2, 4.6 and 8.3 in place of 2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7 and 8.2 of E6 to
// E24, and 9.19 in place of 9.20 of E192.
// clang-format off
constexpr std::array<int, 6> E6Values{
    10, 15, 22, 33, 47, 68,
};
constexpr std::array<int, 12> E12Values{
    10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82,
};
constexpr std::array<int, 24> E24Values{
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43,
    47, 51, 56, 62, 68, 75, 82, 91,
};
constexpr std::array<int, 48> E48Values{
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953,
};
constexpr std::array<int, 96> E96Values{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};
constexpr std::array<int, 192> E192Values{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120,
    121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145,
    147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213,
    215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379,
    383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459,
    464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};
// clang-format on

} // namespace

std::string_view SeriesName(ESeries series)
{
    switch (series) {
    case ESeries::E6:
        return "E6";
    case ESeries::E12:
        return "E12";
    case ESeries::E24:
        return "E24";
    case ESeries::E48:
        return "E48";
    case ESeries::E96:
        return "E96";
    case ESeries::E192:
        return "E192";
    }
    return {};
}

int SeriesDigits(ESeries series)
{
    return series <= ESeries::E24 ? 2 : 3;
}

std::span<const int> SeriesValues(ESeries series)
{
    switch (series) {
    case ESeries::E6:
        return E6Values;
    case ESeries::E12:
        return E12Values;
    case ESeries::E24:
        return E24Values;
    case ESeries::E48:
        return E48Values;
    case ESeries::E96:
        return E96Values;
    case ESeries::E192:
        return E192Values;
    }
    return {};
}

SeriesNeighbour NearestInSeries(Resistance x, ESeries series)
{
    // Every candidate and the typed value as integers in one unit: the last digit of the lower decade's
    // values, or the typed value's last digit where that is finer. All stay below 10^17.
    const int digits = SeriesDigits(series);
    const int decade = DecadeOf(x);
    const int unit = std::min(x.exponent, decade - digits);
    const std::int64_t typed = x.significand * PowerOfTen(x.exponent - unit);

    std::optional<Resistance> nearest;
    std::int64_t nearestDistance = 0;
    std::int64_t nearestValue = 0;
    for (int d = decade - 1; d <= decade + 1; ++d) {
        const int lastDigit = d - digits + 1;
        for (const int value : SeriesValues(series)) {
            const std::int64_t candidate = value * PowerOfTen(lastDigit - unit);
            const std::int64_t distance = std::abs(candidate - typed);
            if (!nearest || distance < nearestDistance) { // rising: a tie keeps the lower value
                nearest = Normalised({value, lastDigit});
                nearestDistance = distance;
                nearestValue = candidate;
            }
        }
    }
    return {*nearest, static_cast<Double>(nearestValue - typed) / static_cast<Double>(typed) * 100};
}

Text DeviationText(Double percent, char decimalSeparator)
{
    if (percent == 0)
        return "0 %";
    const Double size = std::fabs(percent);
    char buffer[32];
    char *end = buffer;
    // Two decimals below 10, one below 100, none above, judged on the rounded figure.
    for (int decimals = 2; decimals >= 0; --decimals) {
        end = std::to_chars(buffer, buffer + sizeof buffer, size, std::chars_format::fixed, decimals).ptr;
        Double rounded = 0;
        std::from_chars(buffer, end, rounded);
        if (rounded < std::pow(10.0, 3 - decimals))
            break;
    }
    Text text = percent < 0 ? "−" : "+";
    for (const char *p = buffer; p != end; ++p)
        text += *p == '.' ? decimalSeparator : *p;
    return text + " %";
}

} // namespace core
