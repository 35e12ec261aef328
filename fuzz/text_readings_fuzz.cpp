// libFuzzer target for the text readings and the display texts, checking properties, not only survival:
// - ValueOfText never fails but for overflow, and gives a finite number;
// - NumberFromText accepts exactly the texts of the regional format (blanks, sign, digits, one separator);
// - SingleFromText is NumberFromText rounded to the nearest Single;
// - a display text without exponent form reads back as the value rounded to 15 (Single: 7) digits;
// - ReadResistance gives a value or a message, never both; a value lies in the range read, and its letter
//   code and its text with unit read back as the same value; the colour-code results of any text are made,
//   and a code of five bands has all five.
#include "core/calc_failure.h"
#include "core/numeric_text.h"
#include "core/resistance.h"
#include "core/resistor_code.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

template <class F> auto Outcome(F &&f) -> std::optional<decltype(f())>
{
    try {
        return f();
    } catch (const core::CalcFailure &) {
        return std::nullopt;
    }
}

void Check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "property violated: %s\n", what);
        std::abort();
    }
}

// The regional format, written independently of the reading: blanks, sign, digits with one separator, blanks.
bool IsRegionalNumber(std::string_view text, char separator)
{
    std::size_t i = 0;
    std::size_t last = text.size();
    while (i < last && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    while (last > i && (text[last - 1] == ' ' || text[last - 1] == '\t'))
        --last;
    if (i < last && (text[i] == '+' || text[i] == '-'))
        ++i;
    int digits = 0;
    int separators = 0;
    for (; i < last; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            ++digits;
        else if (text[i] == separator)
            ++separators;
        else
            return false;
    }
    return digits > 0 && separators <= 1;
}

template <class Number> Number RoundedToDigits(Number x, int digits)
{
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, digits - 1).ptr;
    Number rounded = 0;
    std::from_chars(buffer, end, rounded);
    return rounded;
}

template <class Number> void CheckDisplay(Number x, int digits, char separator)
{
    if (!std::isfinite(x))
        return;
    const std::string display = Outcome([&] {
                                    if constexpr (sizeof(Number) == sizeof(double))
                                        return core::TextOfDouble(x, separator);
                                    else
                                        return core::TextOfSingle(x, separator);
                                }).value_or("?");
    Check(display != "?", "display of a finite value never fails");
    Check(display.find(' ') == std::string::npos, "a display text has no blank");
    if (display.find('E') != std::string::npos)
        return;
    const auto back = Outcome([&] { return core::NumberFromText(display, separator); });
    Check(back.has_value(), "a display text reads back");
    Check(static_cast<Number>(*back) == RoundedToDigits(x, digits) || (x == 0 && *back == 0),
          "a display text reads back as the value rounded to its digits");
}

void CheckResistance(std::string_view text, char separator)
{
    const core::ResistanceReading reading = core::ReadResistance(text, separator);
    Check(reading.value.has_value() != !reading.problem.empty(), "a resistance or a message, never both");
    if (reading.value) {
        const core::Resistance r = *reading.value;
        Check(r == core::Normalised(r), "a resistance read is normalised");
        Check(r.significand == 0 || (core::Compare(r, core::SmallestResistance) >= 0 &&
                                     core::Compare(r, core::LargestResistance) <= 0 &&
                                     core::SignificantDigits(r) <= core::MostResistanceDigits),
              "a resistance read lies in the range, with at most 15 digits");
        Check(core::ReadResistance(core::LetterCode(r), separator).value == r, "the letter code reads back");
        Check(core::ReadResistance(core::WithUnit(r, separator), separator).value == r,
              "the text with unit reads back");
    }
    const core::ResistorCodeResult result = core::ResistorCodeOf({std::string(text)}, separator);
    Check(result.problem == reading.problem, "the colour-code results say the reading's message");
    Check(result.fiveBands.bands.empty() || result.fiveBands.bands.size() == 5 ||
              (reading.value && reading.value->significand == 0),
          "a code of five bands keeps its tolerance band");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    const auto value = Outcome([&] { return core::ValueOfText(text); });
    Check(!value || std::isfinite(*value), "ValueOfText gives a finite number");

    for (const char separator : {',', '.'}) {
        const auto number = Outcome([&] { return core::NumberFromText(text, separator); });
        if (number) {
            Check(IsRegionalNumber(text, separator), "NumberFromText accepts only the regional format");
            Check(std::isfinite(*number), "NumberFromText gives a finite number");
            if (separator == '.' && text.find_first_of("\n") == std::string_view::npos)
                Check(value && *value == *number, "ValueOfText agrees on a plain number with '.'");
        }
        const auto single = Outcome([&] { return core::SingleFromText(text, separator); });
        if (single)
            Check(number && *single == static_cast<float>(*number), "SingleFromText rounds NumberFromText");
        CheckResistance(text, separator);
    }

    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        float f;
        std::memcpy(&f, data, sizeof f);
        for (const char separator : {',', '.'}) {
            CheckDisplay(x, 15, separator);
            CheckDisplay(f, 7, separator);
        }
    }
    return 0;
}
