#include "core/numeric_text.h"

#include "core/calc_failure.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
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

// Saturating accumulation of an exponent's digits.
constexpr long kExponentLimit = 1'000'000;

// The decimal exponent of the leading significant digit of a canonical number
// ('-'? digits '.'? digits ('e' '-'? digits)?), saturated; only asked for when from_chars reports a value out
// of range, to tell overflow (too large) from underflow (too small, which reads as 0).
long Magnitude(const char *first, const char *last)
{
    long integerDigits = 0;
    long zerosAfterPoint = 0;
    bool leadingZeros = true;
    bool seenPoint = false;
    const char *p = first;
    for (; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            seenPoint = true;
        } else if (IsDigit(*p)) {
            leadingZeros = leadingZeros && *p == '0';
            if (!seenPoint && !leadingZeros)
                ++integerDigits;
            if (seenPoint && leadingZeros)
                ++zerosAfterPoint;
        }
    }
    long exponent = 0;
    if (p != last) {
        ++p;
        const bool negative = p != last && *p == '-';
        if (p != last && (*p == '-' || *p == '+'))
            ++p;
        for (; p != last && IsDigit(*p); ++p)
            exponent = std::min(kExponentLimit, exponent * 10 + (*p - '0'));
        if (negative)
            exponent = -exponent;
    }
    return (integerDigits > 0 ? integerDigits : -zerosAfterPoint) + exponent;
}

// Reads a canonical number with from_chars; out of range is Overflow when too large, 0 when too small.
Double ParseCanonical(const char *first, const char *last)
{
    Double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (Magnitude(first, last) > 0)
            Fail(Failure::Overflow);
        return (first != last && *first == '-') ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != last)
        Fail(Failure::Conversion); // cannot happen for a canonical number
    return value;
}

// Slow path of ValueOfText: collects the number leaving out blanks wherever they stand.
Double ValueOfTextWithBlanks(std::string_view text)
{
    std::string buffer(text.size() + 24, '\0');
    char *const begin = buffer.data();
    char *out = begin;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && IsValueBlank(text[i]))
            ++i;
    };

    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            *out++ = '-';
        ++i;
    }
    bool anyDigit = false;
    bool seenPoint = false;
    for (;; ++i) {
        skipBlanks();
        if (i >= text.size())
            break;
        const char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            *out++ = c;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            *out++ = '.';
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;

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
            long exponent = 0;
            for (; j < text.size(); ++j) {
                if (IsValueBlank(text[j]))
                    continue;
                if (!IsDigit(text[j]))
                    break;
                exponent = std::min(kExponentLimit, exponent * 10 + (text[j] - '0'));
            }
            const auto digits = std::to_string(negative ? -exponent : exponent);
            *out++ = 'e';
            out = std::copy(digits.begin(), digits.end(), out);
        }
    }
    return ParseCanonical(begin, out);
}

// Reads digits with at most one '.', and nothing else, as a Double. from_chars does the checking.
Double ReadPlainNumber(const char *begin, const char *end)
{
    if (begin == end || !(IsDigit(*begin) || *begin == '.')) // no "inf", "nan" or second sign
        Fail(Failure::Conversion);
    Double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range))
        Fail(Failure::Conversion);
    if (error == std::errc::result_out_of_range)
        return ParseCanonical(begin, end);
    return value;
}

// Digits with at most one separator and at most 15 digits in all, read exactly: the digits form an integer
// below 2^53 and the power of ten is exact, so one division gives the correctly rounded value. Longer
// numbers give nullopt and are left to from_chars; anything but digits and one separator fails.
std::optional<Double> ReadShortNumber(const char *begin, const char *end, char decimalSeparator)
{
    static constexpr Double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t digits = 0;
    int count = 0;
    int fractionCount = 0;
    bool seenSeparator = false;
    for (const char *p = begin; p != end; ++p) {
        const char c = *p;
        if (IsDigit(c)) {
            if (count == 15)
                return std::nullopt;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            fractionCount += seenSeparator ? 1 : 0;
        } else if (c == decimalSeparator && !seenSeparator) {
            seenSeparator = true;
        } else {
            Fail(Failure::Conversion);
        }
    }
    if (count == 0)
        Fail(Failure::Conversion);
    return static_cast<Double>(digits) / kPowersOfTen[fractionCount];
}

// from_chars knows only '.': a number written with another separator is read from a copy in which the
// separator became '.', while a '.' of the text becomes a character that from_chars stops at.
Double ReadWithSeparator(const char *begin, const char *end, char decimalSeparator)
{
    const auto length = static_cast<std::size_t>(end - begin);
    char small[64];
    std::string large;
    char *copy = small;
    if (length > sizeof small) {
        large.resize(length);
        copy = large.data();
    }
    for (std::size_t i = 0; i < length; ++i) {
        const char c = begin[i];
        copy[i] = c == decimalSeparator ? '.' : c == '.' ? ',' : c;
    }
    return ReadPlainNumber(copy, copy + length);
}

} // namespace

Double ValueOfText(std::string_view text)
{
    // Fast path: a number written without blanks inside it is read by from_chars where it stands.
    std::size_t i = 0;
    while (i < text.size() && IsValueBlank(text[i]))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i < text.size() && (IsDigit(text[i]) || text[i] == '.')) {
        Double value = 0;
        const char *const last = text.data() + text.size();
        const auto [end, error] = std::from_chars(text.data() + i, last, value, std::chars_format::general);
        const bool mayContinue = end != last && (IsValueBlank(*end) || *end == 'E' || *end == 'e');
        if (error == std::errc() && !mayContinue)
            return negative ? -value : value;
    }
    return ValueOfTextWithBlanks(text);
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

    std::size_t i = first;
    const bool negative = i < last && text[i] == '-';
    if (i < last && (text[i] == '+' || text[i] == '-'))
        ++i;
    const char *const begin = text.data() + i;
    const char *const end = text.data() + last;
    Double value = 0;
    if (const auto shortNumber = ReadShortNumber(begin, end, decimalSeparator))
        value = *shortNumber;
    else if (decimalSeparator == '.')
        value = ReadPlainNumber(begin, end);
    else
        value = ReadWithSeparator(begin, end, decimalSeparator);
    return negative ? -value : value;
}

Single SingleFromText(std::string_view text, char decimalSeparator)
{
    return RoundToSingle(NumberFromText(text, decimalSeparator));
}

namespace {

// to_chars in general format with the given precision writes exactly the display form: rounded from the
// exact binary value, fixed notation for decimal exponents from -4 up to below the precision and exponent
// notation otherwise, no trailing zeros. What is left is the separator and an upper-case 'E'.
template <class Number> Text DisplayText(Number x, int precision, char decimalSeparator)
{
    if (x == 0)
        return "0"; // also for -0
    if (!std::isfinite(x))
        Fail(Failure::Overflow); // no calculation produces one: every operation checks its range
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, precision);
    for (char *p = buffer; p != result.ptr; ++p) {
        if (*p == '.')
            *p = decimalSeparator;
        else if (*p == 'e')
            *p = 'E';
    }
    return Text(buffer, result.ptr);
}

} // namespace

Text TextOfDouble(Double x, char decimalSeparator)
{
    return DisplayText(x, 15, decimalSeparator);
}

Text TextOfSingle(Single x, char decimalSeparator)
{
    return DisplayText(x, 7, decimalSeparator);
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
