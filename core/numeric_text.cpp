#include "core/numeric_text.h"

#include "core/calc_failure.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace core {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsValueBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// A decimal number in canonical form: '-'? digits '.'? digits ('e' '-'? digits)?, ready for from_chars.
// `magnitude` estimates the decimal exponent of the leading significant digit, saturated, so that a result
// out of range can be told apart as overflow (too large) or underflow (too small, read as 0).
struct CanonicalNumber {
    std::string text;
    long magnitude = 0;
    bool hasDigit = false;
};

Double ParseCanonical(const char *first, const char *last, long magnitude)
{
    Double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (magnitude > 0)
            Fail(Failure::Overflow);
        return (first != last && *first == '-') ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != last)
        Fail(Failure::Conversion); // cannot happen for a canonical number
    return value;
}

// Saturating accumulation of an exponent's digits.
constexpr long kExponentLimit = 1'000'000;

} // namespace

Double ValueOfText(std::string_view text)
{
    // Collect the number that the text begins with, leaving out blanks wherever they stand.
    std::string number;
    number.reserve(text.size() < 64 ? text.size() : 64);
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && IsValueBlank(text[i]))
            ++i;
    };

    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            number.push_back('-');
        ++i;
    }

    bool anyDigit = false;
    bool seenPoint = false;
    bool leadingZeros = true;
    long integerDigits = 0;   // significant digits before the point
    long zerosAfterPoint = 0; // zeros after the point before the first significant digit
    for (;; ++i) {
        skipBlanks();
        if (i >= text.size())
            break;
        const char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (c != '0')
                leadingZeros = false;
            if (!seenPoint && !leadingZeros)
                ++integerDigits;
            if (seenPoint && leadingZeros)
                ++zerosAfterPoint;
            number.push_back(c);
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            number.push_back('.');
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;

    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        const auto skip = [&] {
            while (j < text.size() && IsValueBlank(text[j]))
                ++j;
        };
        skip();
        bool negative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negative = text[j] == '-';
            ++j;
        }
        skip();
        if (j < text.size() && IsDigit(text[j])) {
            for (; j < text.size(); ++j) {
                if (IsValueBlank(text[j]))
                    continue;
                if (!IsDigit(text[j]))
                    break;
                exponent = std::min(kExponentLimit, exponent * 10 + (text[j] - '0'));
            }
            if (negative)
                exponent = -exponent;
            number.push_back('e');
            number += std::to_string(exponent);
        }
    }
    if (leadingZeros)
        return number.front() == '-' ? -0.0 : 0.0;
    const long magnitude = (integerDigits > 0 ? integerDigits : -zerosAfterPoint) + exponent;
    return ParseCanonical(number.data(), number.data() + number.size(), magnitude);
}

Double NumberFromText(std::string_view text, char decimalSeparator)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;

    std::array<char, 64> small{};
    std::string large;
    char *out = small.data();
    if (last - first + 1 > small.size()) {
        large.resize(last - first + 1);
        out = large.data();
    }
    char *const begin = out;

    std::size_t i = first;
    if (i < last && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            *out++ = '-';
        ++i;
    }
    bool anyDigit = false;
    bool seenSeparator = false;
    bool leadingZeros = true;
    long integerDigits = 0;
    long zerosAfterPoint = 0;
    for (; i < last; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (c != '0')
                leadingZeros = false;
            if (!seenSeparator && !leadingZeros)
                ++integerDigits;
            if (seenSeparator && leadingZeros)
                ++zerosAfterPoint;
            *out++ = c;
        } else if (c == decimalSeparator && !seenSeparator) {
            seenSeparator = true;
            *out++ = '.';
        } else {
            Fail(Failure::Conversion);
        }
    }
    if (!anyDigit)
        Fail(Failure::Conversion);
    if (leadingZeros)
        return *begin == '-' ? -0.0 : 0.0;
    return ParseCanonical(begin, out, integerDigits > 0 ? integerDigits : -zerosAfterPoint);
}

Single SingleFromText(std::string_view text, char decimalSeparator)
{
    return RoundToSingle(NumberFromText(text, decimalSeparator));
}

namespace {

// Writes the digits of a value that to_chars gave in scientific form ("-d.ddde+XX") as a display text:
// fixed form when the decimal exponent lies in [-4, fixedLimit), exponent form otherwise.
Text DisplayText(const char *first, const char *last, int fixedLimit, char decimalSeparator)
{
    bool negative = false;
    if (*first == '-') {
        negative = true;
        ++first;
    }
    std::array<char, 24> digits{};
    std::size_t count = 0;
    const char *p = first;
    for (; p != last && *p != 'e'; ++p)
        if (IsDigit(*p))
            digits[count++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, exponent);
    while (count > 1 && digits[count - 1] == '0')
        --count;

    Text out;
    out.reserve(32);
    if (negative)
        out.push_back('-');
    if (exponent >= fixedLimit || exponent < -4) {
        out.push_back(digits[0]);
        if (count > 1) {
            out.push_back(decimalSeparator);
            out.append(digits.data() + 1, count - 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            out.push_back('0');
        out += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const auto integerCount = static_cast<std::size_t>(exponent) + 1;
        for (std::size_t k = 0; k < integerCount; ++k)
            out.push_back(k < count ? digits[k] : '0');
        if (count > integerCount) {
            out.push_back(decimalSeparator);
            out.append(digits.data() + integerCount, count - integerCount);
        }
    } else {
        out.push_back('0');
        out.push_back(decimalSeparator);
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits.data(), count);
    }
    return out;
}

} // namespace

Text TextOfDouble(Double x, char decimalSeparator)
{
    if (x == 0)
        return "0";
    if (!std::isfinite(x))
        Fail(Failure::Overflow); // no calculation produces one: every operation checks its range
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                      std::chars_format::scientific, 14);
    return DisplayText(buffer.data(), result.ptr, 15, decimalSeparator);
}

Text TextOfSingle(Single x, char decimalSeparator)
{
    if (x == 0)
        return "0";
    if (!std::isfinite(x))
        Fail(Failure::Overflow);
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                      std::chars_format::scientific, 6);
    return DisplayText(buffer.data(), result.ptr, 7, decimalSeparator);
}

Text TextOfSingle(Double x, char decimalSeparator)
{
    return TextOfSingle(RoundToSingle(x), decimalSeparator);
}

Text TextOfInteger(Integer n)
{
    return std::to_string(n);
}

Integer RoundToInteger(Double x)
{
    // Halves to even: nearbyint under the default rounding mode.
    if (!(x > -32768.5 - 1 && x < 32767.5 + 1))
        Fail(Failure::Overflow);
    const Double rounded = std::nearbyint(x);
    if (rounded < -32768 || rounded > 32767)
        Fail(Failure::Overflow);
    return static_cast<Integer>(rounded);
}

Single RoundToSingle(Double x)
{
    // Values from the largest Single plus half a unit of its last place on round to infinity.
    constexpr Double kLimit = 0x1.ffffffp127;
    if (!(std::fabs(x) < kLimit))
        Fail(Failure::Overflow);
    return static_cast<Single>(x);
}

Double SquareRoot(Double x)
{
    if (x < 0)
        Fail(Failure::InvalidArgument);
    return std::sqrt(x);
}

namespace {
Double InRange(Double r)
{
    if (!std::isfinite(r))
        Fail(Failure::Overflow);
    return r;
}
} // namespace

Double Add(Double a, Double b)
{
    return InRange(a + b);
}

Double Subtract(Double a, Double b)
{
    return InRange(a - b);
}

Double Multiply(Double a, Double b)
{
    return InRange(a * b);
}

Double Divide(Double a, Double b)
{
    if (b == 0)
        Fail(Failure::DivisionByZero);
    return InRange(a / b);
}

} // namespace core
