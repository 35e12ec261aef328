#include "core/resistance.h"

#include "core/power_of_ten.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace core {
namespace {

constexpr char32_t Omega = U'\u03A9';
constexpr char32_t Unreadable = U'\uFFFD';

// The code point at text[i], i moved past it; Unreadable for bytes that are not UTF-8.
char32_t NextCodePoint(std::string_view text, std::size_t &i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned lead = byte(i);
    const std::size_t length = lead < 0x80u           ? 1
                               : (lead >> 5) == 0x6u  ? 2
                               : (lead >> 4) == 0xEu  ? 3
                               : (lead >> 3) == 0x1Eu ? 4
                                                      : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return Unreadable;
    }
    char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) {
            ++i;
            return Unreadable;
        }
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    i += length;
    return code;
}

bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0' || c == U'\u2009' ||
           c == U'\u202F';
}

// A character of the typed text as the reading sees it (lower case; every omega and the ohm sign as Ω),
// and as it was typed, for the message that names it.
struct TypedChar
{
    char32_t folded;
    std::string_view typed;
};

std::vector<TypedChar> Folded(std::string_view text)
{
    std::vector<TypedChar> chars;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        char32_t c = NextCodePoint(text, i);
        if (IsBlank(c))
            continue;
        if (c >= U'A' && c <= U'Z')
            c = c - U'A' + U'a';
        else if (c == U'\u03C9' || c == U'\u2126')
            c = Omega;
        else if (c == U'\u00D3')
            c = U'\u00F3';
        chars.push_back({c, c == Unreadable ? std::string_view() : text.substr(start, i - start)});
    }
    return chars;
}

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

bool IsLetter(char32_t c)
{
    return c == U'r' || c == U'k' || c == U'm' || c == U'g';
}

int ExponentOfLetter(char32_t letter)
{
    switch (letter) {
    case U'k':
        return 3;
    case U'm':
        return 6;
    case U'g':
        return 9;
    default:
        return 0;
    }
}

// The examples a message ends with, in the regional format.
Text Examples(char decimalSeparator)
{
    return Text("np. 4") + decimalSeparator + "7k, 4K7 albo 470 Ω.";
}

ResistanceReading Problem(Text message)
{
    return {std::nullopt, std::move(message)};
}

// Says what is wrong with the character at which the reading stopped.
Text WhatIsWrongWith(const TypedChar &c, bool afterSeparator, bool afterLetter, char decimalSeparator)
{
    const bool separatorLike = c.folded == U'.' || c.folded == U',';
    if (c.folded == U'-')
        return "Opór nie może być ujemny.";
    if (afterLetter && (IsDigit(c.folded) || separatorLike) && afterSeparator != separatorLike)
        return Text("Litera R, K, M albo G stoi w miejscu przecinka: wpisz 4k7 albo 4") + decimalSeparator +
               "7k.";
    if (afterLetter && IsLetter(c.folded))
        return "Wpisz tylko jedną literę: R, K, M albo G.";
    if (separatorLike && c.folded != static_cast<char32_t>(decimalSeparator) && c.folded != U'.')
        return "Separatorem dziesiętnym jest tu „.”.";
    if (separatorLike && afterSeparator)
        return "Wpisz tylko jeden separator dziesiętny.";
    if (c.typed.empty())
        return "Niedozwolony znak. Wpisz " + Examples(decimalSeparator);
    // A character that a resistance may hold, but not here ("470Ω5"), or one that it never holds ("1e3").
    const bool knownElsewhere =
        IsDigit(c.folded) || separatorLike || IsLetter(c.folded) ||
        std::u32string_view(U"\u03A9oh\u00F3w").find(c.folded) != std::u32string_view::npos;
    const Text quoted = "„" + Text(c.typed) + "”";
    return (knownElsewhere ? quoted + " nie pasuje w tym miejscu. Wpisz "
                           : "Niedozwolony znak " + quoted + ". Wpisz ") +
           Examples(decimalSeparator);
}

class Reader
{
public:
    Reader(std::vector<TypedChar> chars, char decimalSeparator)
        : chars_(std::move(chars)), separator_(decimalSeparator)
    {}

    ResistanceReading read()
    {
        if (chars_.empty())
            return Problem("Wpisz opór, " + Examples(separator_));
        std::string digits = readDigits();
        std::size_t fractionDigits = 0;
        bool separator = false;
        if (at(U'.') || at(static_cast<char32_t>(separator_))) {
            separator = true;
            ++pos_;
            const std::string fraction = readDigits();
            digits += fraction;
            fractionDigits = fraction.size();
        }
        char32_t letter = 0;
        bool milli = false;
        if (pos_ < chars_.size() && IsLetter(chars_[pos_].folded)) {
            // A small "m" right before the unit is milli ("10 mΩ"); anywhere else, and a capital M always,
            // it is mega.
            milli = chars_[pos_].typed == "m" && atUnit(pos_ + 1);
            letter = chars_[pos_++].folded;
            if (!separator && !milli) {
                const std::string tail = readDigits();
                digits += tail;
                fractionDigits = tail.size();
            }
        }
        const bool tail = letter != 0 && fractionDigits > 0 && !separator;
        if (!readUnitWord() && letter != U'r' && !tail)
            readWord(U"r");
        if (pos_ < chars_.size())
            return Problem(WhatIsWrongWith(chars_[pos_], separator, letter != 0, separator_));
        if (digits.empty())
            return Problem("Brak cyfr. Wpisz " + Examples(separator_));
        return valueOf(digits, static_cast<long long>(milli ? -3 : ExponentOfLetter(letter)) -
                                   static_cast<long long>(fractionDigits));
    }

private:
    bool at(char32_t c) const { return pos_ < chars_.size() && chars_[pos_].folded == c; }

    std::string readDigits()
    {
        std::string digits;
        for (; pos_ < chars_.size() && IsDigit(chars_[pos_].folded); ++pos_)
            digits += static_cast<char>(chars_[pos_].folded);
        return digits;
    }

    // Whether the text goes on with the word from `at`.
    bool hasWordAt(std::size_t at, std::u32string_view word) const
    {
        if (chars_.size() - at < word.size())
            return false;
        for (std::size_t k = 0; k < word.size(); ++k)
            if (chars_[at + k].folded != word[k])
                return false;
        return true;
    }

    // Reads the word if the text goes on with it.
    bool readWord(std::u32string_view word)
    {
        if (!hasWordAt(pos_, word))
            return false;
        pos_ += word.size();
        return true;
    }

    // The unit's words, the longer before the shorter that begins it.
    static constexpr std::array<std::u32string_view, 4> UnitWords{U"\u03A9", U"om\u00F3w", U"ohm", U"om"};

    // Whether a unit begins at `at`: a unit word, or R where the text ends with it ("10mR").
    bool atUnit(std::size_t at) const
    {
        return std::ranges::any_of(UnitWords,
                                   [&](std::u32string_view word) { return hasWordAt(at, word); }) ||
               (at + 1 == chars_.size() && chars_[at].folded == U'r');
    }

    bool readUnitWord()
    {
        return std::ranges::any_of(UnitWords, [&](std::u32string_view word) { return readWord(word); });
    }

    // The digits read and the power of ten of the last one.
    ResistanceReading valueOf(std::string digits, long long exponent) const
    {
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
        if (digits.empty())
            return {Resistance{}, {}};
        const std::size_t last = digits.find_last_not_of('0');
        exponent += static_cast<long long>(digits.size() - 1 - last);
        digits.resize(last + 1);
        const long long decade = static_cast<long long>(digits.size()) - 1 + exponent;
        if (decade > DecadeOf(LargestResistance))
            return Problem(TooLarge());
        if (decade < DecadeOf(SmallestResistance))
            return Problem(TooSmall());
        if (digits.size() > static_cast<std::size_t>(MostResistanceDigits))
            return Problem("Za dużo cyfr znaczących: najwyżej 15.");
        Resistance r{0, static_cast<int>(exponent)};
        std::from_chars(digits.data(), digits.data() + digits.size(), r.significand);
        if (Compare(r, LargestResistance) > 0)
            return Problem(TooLarge());
        return {r, {}};
    }

    Text TooLarge() const
    {
        return "Za duża wartość: najwięcej " + WithUnit(LargestResistance, separator_) + ".";
    }
    Text TooSmall() const
    {
        return "Za mała wartość: najmniej " + WithUnit(SmallestResistance, separator_) + " (0 to zworka).";
    }

    std::vector<TypedChar> chars_;
    char separator_;
    std::size_t pos_ = 0;
};

int DigitCount(std::int64_t n)
{
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

// The digits of the value in units of 10^shift, split at the decimal point: 4700 in kilohms is "4" and "7".
struct SplitDigits
{
    std::string whole;
    std::string fraction;
};

SplitDigits Split(Resistance r, int shift, int digits)
{
    std::string all = std::to_string(r.significand);
    int exponent = r.exponent;
    while (static_cast<int>(all.size()) < digits) {
        all += '0';
        --exponent;
    }
    const int wholeDigits = static_cast<int>(all.size()) + exponent - shift;
    if (wholeDigits <= 0)
        return {"", std::string(static_cast<std::size_t>(-wholeDigits), '0') + all};
    if (wholeDigits >= static_cast<int>(all.size()))
        return {all + std::string(static_cast<std::size_t>(wholeDigits) - all.size(), '0'), ""};
    const auto at = static_cast<std::size_t>(wholeDigits);
    return {all.substr(0, at), all.substr(at)};
}

// The power of ten of the unit a value is written in: ohms, kilohms, megohms or gigohms.
int UnitShift(Resistance r)
{
    const int decade = DecadeOf(r);
    return decade >= 9 ? 9 : decade >= 6 ? 6 : decade >= 3 ? 3 : 0;
}

} // namespace

ResistanceReading ReadResistance(std::string_view text, char decimalSeparator)
{
    return Reader(Folded(text), decimalSeparator).read();
}

int SignificantDigits(Resistance r)
{
    return DigitCount(r.significand);
}

int DecadeOf(Resistance r)
{
    return SignificantDigits(r) - 1 + r.exponent;
}

Resistance Normalised(Resistance r)
{
    if (r.significand == 0)
        return {};
    while (r.significand % 10 == 0) {
        r.significand /= 10;
        ++r.exponent;
    }
    return r;
}

std::strong_ordering Compare(Resistance a, Resistance b)
{
    if (a.significand == 0 || b.significand == 0)
        return a.significand <=> b.significand;
    if (const auto decades = DecadeOf(a) <=> DecadeOf(b); decades != 0)
        return decades;
    // The same decade: the significands padded to the same number of digits.
    constexpr int width = 18;
    return a.significand * PowerOfTen(width - SignificantDigits(a)) <=>
           b.significand * PowerOfTen(width - SignificantDigits(b));
}

Resistance RoundedTo(Resistance r, int digits)
{
    const int dropped = SignificantDigits(r) - digits;
    if (dropped <= 0)
        return r;
    const std::int64_t unit = PowerOfTen(dropped);
    std::int64_t kept = r.significand / unit;
    if (2 * (r.significand % unit) >= unit)
        ++kept;
    return Normalised({kept, r.exponent + dropped});
}

Double ToDouble(Resistance r)
{
    const std::string text = std::to_string(r.significand) + 'e' + std::to_string(r.exponent);
    Double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Text LetterCode(Resistance r)
{
    if (r.significand == 0)
        return "0R";
    static constexpr std::array<char, 4> Letters{'R', 'K', 'M', 'G'};
    const int shift = UnitShift(r);
    SplitDigits split = Split(r, shift, 1);
    if (split.fraction.empty() && split.whole.size() == 1)
        split.fraction = "0";
    return split.whole + Letters.at(static_cast<std::size_t>(shift / 3)) + split.fraction;
}

Text WithUnit(Resistance r, char decimalSeparator, int digits)
{
    if (r.significand == 0)
        return "0 Ω";
    static constexpr std::array<std::string_view, 4> Units{" Ω", " kΩ", " MΩ", " GΩ"};
    const int shift = UnitShift(r);
    const SplitDigits split = Split(r, shift, digits);
    Text text = split.whole.empty() ? "0" : split.whole;
    if (!split.fraction.empty())
        text += decimalSeparator + split.fraction;
    return text.append(Units.at(static_cast<std::size_t>(shift / 3)));
}

} // namespace core
