#include "core/resistance.h"

#include "hostile_texts.h"
#include "regional_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using core::ReadResistance;
using core::Resistance;

namespace {

constexpr char Both = 0; // a case read alike under either regional separator

struct ReadCase
{
    std::string text;
    char separator; // Both, or the one separator the case is read with
    std::optional<Resistance> value;
    std::string problem; // a part of the message, where the text is refused
};

} // namespace

// Every way of writing a resistance that builders use, and the texts that are refused with what they are
// told.
TEST(ReadResistance, AcceptedAndRefusedTexts)
{
    const ReadCase cases[] = {
        // A number, then a multiplier and a unit, each optional.
        {"4700", Both, Resistance{47, 2}, ""},
        {"4,7k", ',', Resistance{47, 2}, ""},
        {"4.7k", Both, Resistance{47, 2}, ""},
        {"4.7 kΩ", Both, Resistance{47, 2}, ""},
        {"4.7 KΩ", Both, Resistance{47, 2}, ""}, // the ohm sign U+2126
        {"4.7 kω", Both, Resistance{47, 2}, ""}, // a small omega
        {"2,2 M", ',', Resistance{22, 5}, ""},
        {"470 om", Both, Resistance{47, 1}, ""},
        {"470 omów", Both, Resistance{47, 1}, ""},
        {"470 OMÓW", Both, Resistance{47, 1}, ""},
        {"470R", Both, Resistance{47, 1}, ""},
        {"4,7kR", ',', Resistance{47, 2}, ""},
        {",5", ',', Resistance{5, -1}, ""},
        {"4700,000", ',', Resistance{47, 2}, ""},
        {" 4 7 0 0 ", Both, Resistance{47, 2}, ""},       // blanks anywhere
        {"4\u00A07\u202Fk", Both, Resistance{47, 3}, ""}, // and the no-break ones
        {"1,23456789012345k", ',', Resistance{123456789012345, -11}, ""},
        // The letter code.
        {"4K7", Both, Resistance{47, 2}, ""},
        {"4k7", Both, Resistance{47, 2}, ""},
        {"R47", Both, Resistance{47, -2}, ""},
        {"0R47", Both, Resistance{47, -2}, ""},
        {"2M2", Both, Resistance{22, 5}, ""},
        {"1G", Both, Resistance{1, 9}, ""},
        {"4k7 Ω", Both, Resistance{47, 2}, ""},
        // The ends of the range, and the zero-ohm link.
        {"0.01", Both, Resistance{1, -2}, ""},
        {"R01", Both, Resistance{1, -2}, ""},
        {"999G", Both, Resistance{999, 9}, ""},
        {"999 000 000 000", Both, Resistance{999, 9}, ""},
        {"0", Both, Resistance{0, 0}, ""},
        {"0.00", Both, Resistance{0, 0}, ""},
        {"0R", Both, Resistance{0, 0}, ""},

        // Refused.
        {"", Both, std::nullopt, "Wpisz opór, np. 4"},
        {"  ", Both, std::nullopt, "Wpisz opór, np."},
        {"k", Both, std::nullopt, "Brak cyfr."},
        {"Ω", Both, std::nullopt, "Brak cyfr."},
        {".", Both, std::nullopt, "Brak cyfr."},
        {"-4k7", Both, std::nullopt, "Opór nie może być ujemny."},
        {"4,7", '.', std::nullopt, "Separatorem dziesiętnym jest tu „.”."},
        {"1.000,5", ',', std::nullopt, "Wpisz tylko jeden separator dziesiętny."},
        {"4,7k7", ',', std::nullopt, "Litera R, K, M albo G stoi w miejscu przecinka: wpisz 4k7 albo 4,7k."},
        {"4.7k7", '.', std::nullopt, "Litera R, K, M albo G stoi w miejscu przecinka: wpisz 4k7 albo 4.7k."},
        {"4k7.5", Both, std::nullopt, "w miejscu przecinka"},
        {"4k7k", Both, std::nullopt, "Wpisz tylko jedną literę: R, K, M albo G."},
        {"470RR", Both, std::nullopt, "Wpisz tylko jedną literę"},
        {"4k7R", Both, std::nullopt, "Wpisz tylko jedną literę"},
        {"1e3", Both, std::nullopt, "Niedozwolony znak „e”."},
        {"4,7 µΩ", ',', std::nullopt, "Niedozwolony znak „µ”. Wpisz np. 4,7k, 4K7 albo 470 Ω."},
        {"470Ω5", Both, std::nullopt, "„5” nie pasuje w tym miejscu."},
        {"470 omy", Both, std::nullopt, "Niedozwolony znak „y”."},
        {"\xff", Both, std::nullopt, "Niedozwolony znak. Wpisz"},
        {"0,001", ',', std::nullopt, "Za mała wartość: najmniej 0,01 Ω (0 to zworka)."},
        {"0.0099", '.', std::nullopt, "Za mała wartość: najmniej 0.01 Ω"},
        {"1000G", Both, std::nullopt, "Za duża wartość: najwięcej 999 GΩ."},
        {"999.1G", Both, std::nullopt, "Za duża wartość"},
        {"1" + std::string(400, '0'), Both, std::nullopt, "Za duża wartość"},
        {"0." + std::string(400, '0') + "1", Both, std::nullopt, "Za mała wartość"},
        {"1,234567890123456k", ',', std::nullopt, "Za dużo cyfr znaczących: najwyżej 15."},
    };
    for (const ReadCase &c : cases) {
        for (const char separator : {',', '.'}) {
            if (c.separator != Both && c.separator != separator)
                continue;
            SCOPED_TRACE(c.text + " with " + separator);
            const core::ResistanceReading reading = ReadResistance(c.text, separator);
            EXPECT_EQ(reading.value, c.value);
            if (c.value)
                EXPECT_EQ(reading.problem, "");
            else
                EXPECT_NE(reading.problem.find(c.problem), std::string::npos) << reading.problem;
        }
    }
}

// A small "m" before the unit is milli, a capital M mega; the unit's spellings read alike. A current-sense
// value read as mega would be 10^9 times too large.
TEST(ReadResistance, MilliMegaAndTheUnitsSpellings)
{
    const ReadCase cases[] = {
        {"10 mΩ", Both, Resistance{1, -2}, ""},
        {"10mΩ", Both, Resistance{1, -2}, ""},
        {"10 mω", Both, Resistance{1, -2}, ""},
        {"10 m om", Both, Resistance{1, -2}, ""},
        {"10 mohm", Both, Resistance{1, -2}, ""},
        {"10 mOhm", Both, Resistance{1, -2}, ""},
        {"25 momów", Both, Resistance{25, -3}, ""},
        {"47 mR", Both, Resistance{47, -3}, ""},
        {"12,5 mΩ", ',', Resistance{125, -4}, ""},
        {"999999 mΩ", Both, Resistance{999999, -3}, ""},
        // below what is read: the same message as any value too small
        {"5 mΩ", Both, std::nullopt, "Za mała wartość: najmniej 0.01 Ω"},
        {"4.7 mΩ", '.', std::nullopt, "Za mała wartość"},
        // a capital M is mega, with a unit or without
        {"10 MΩ", Both, Resistance{1, 7}, ""},
        {"10 MOhm", Both, Resistance{1, 7}, ""},
        {"10 M om", Both, Resistance{1, 7}, ""},
        {"47 MR", Both, Resistance{47, 6}, ""},
        {"10m", Both, Resistance{1, 7}, ""}, // no unit after it: the multiplier as always
        // the letter code keeps its letter
        {"4M7", Both, Resistance{47, 5}, ""},
        {"4m7", Both, Resistance{47, 5}, ""},
        {"4m7 Ω", Both, Resistance{47, 5}, ""},
        {"R47", Both, Resistance{47, -2}, ""},
        // the spellings of the unit
        {"470 ohm", Both, Resistance{47, 1}, ""},
        {"470 Ohm", Both, Resistance{47, 1}, ""},
        {"470 OHM", Both, Resistance{47, 1}, ""},
        {"4,7 kOhm", ',', Resistance{47, 2}, ""},
        {"4k7 ohm", Both, Resistance{47, 2}, ""},
        {"470 omów", Both, Resistance{47, 1}, ""},
        {"470 ohms", Both, std::nullopt, "Niedozwolony znak „s”"},
        {"470 oh", Both, std::nullopt, "„o” nie pasuje w tym miejscu"},
        {"10 mm", Both, std::nullopt, "Wpisz tylko jedną literę"},
    };
    for (const ReadCase &c : cases) {
        for (const char separator : {',', '.'}) {
            if (c.separator != Both && c.separator != separator)
                continue;
            SCOPED_TRACE(c.text + " with " + separator);
            const core::ResistanceReading reading = ReadResistance(c.text, separator);
            EXPECT_EQ(reading.value, c.value);
            if (!c.value) {
                EXPECT_NE(reading.problem.find(Regional(c.problem, separator)), std::string::npos)
                    << reading.problem;
            }
        }
    }
}

TEST(ReadResistance, HostileTextsAreReadOrRefusedWithAMessage)
{
    for (const core::Text &text : HostileTexts()) {
        for (const char separator : {',', '.'}) {
            const core::ResistanceReading reading = ReadResistance(text, separator);
            EXPECT_NE(reading.value.has_value(), !reading.problem.empty()) << text;
        }
    }
}

// Each value written back in the letter code and with its unit, and read again as the same value.
TEST(Resistance, WrittenBackAndReadAgain)
{
    struct Row
    {
        Resistance value;
        const char *letterCode;
        const char *withUnit;
        const char *withThreeDigits;
    };
    const Row rows[] = {
        {{47, 2}, "4K7", "4.7 kΩ", "4.70 kΩ"},
        {{47, -2}, "R47", "0.47 Ω", "0.470 Ω"},
        {{47, 1}, "470R", "470 Ω", "470 Ω"},
        {{1, 3}, "1K0", "1 kΩ", "1.00 kΩ"},
        {{1, 1}, "10R", "10 Ω", "10.0 Ω"},
        {{1, 0}, "1R0", "1 Ω", "1.00 Ω"},
        {{22, 5}, "2M2", "2.2 MΩ", "2.20 MΩ"},
        {{1, 9}, "1G0", "1 GΩ", "1.00 GΩ"},
        {{999, 9}, "999G", "999 GΩ", "999 GΩ"},
        {{1, -2}, "R01", "0.01 Ω", "0.0100 Ω"},
        {{12345, 0}, "12K345", "12.345 kΩ", "12.345 kΩ"},
        {{123456789012345, -11}, "1K23456789012345", "1.23456789012345 kΩ", "1.23456789012345 kΩ"},
        {{0, 0}, "0R", "0 Ω", "0 Ω"},
    };
    for (const Row &row : rows) {
        for (const char separator : {',', '.'}) {
            SCOPED_TRACE(row.letterCode);
            EXPECT_EQ(core::LetterCode(row.value), row.letterCode);
            EXPECT_EQ(core::WithUnit(row.value, separator), Regional(row.withUnit, separator));
            EXPECT_EQ(core::WithUnit(row.value, separator, 3), Regional(row.withThreeDigits, separator));
            EXPECT_EQ(ReadResistance(core::LetterCode(row.value), separator).value, row.value);
            EXPECT_EQ(ReadResistance(core::WithUnit(row.value, separator), separator).value, row.value);
        }
    }
}

TEST(Resistance, RoundedToSignificantDigitsHalvesUpwards)
{
    struct Row
    {
        Resistance value;
        int digits;
        Resistance rounded;
    };
    const Row rows[] = {
        {{475, -2}, 2, {48, -1}},  // 4.75: the half goes up
        {{4749, -3}, 2, {47, -1}}, // 4.749
        {{12345, 0}, 2, {12, 3}},  {{12345, 0}, 3, {123, 2}},
        {{995, 0}, 2, {1, 3}}, // 995 becomes 1000, one digit
        {{47, 2}, 3, {47, 2}}, // nothing to round
    };
    for (const Row &row : rows)
        EXPECT_EQ(core::RoundedTo(row.value, row.digits), row.rounded) << row.value.significand;
}
