#include "core/resistor_code.h"

#include "regional_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

using core::BandColour;
using core::ResistorCodeInput;
using core::ResistorCodeOf;

namespace {

class ResistorCode : public ::testing::TestWithParam<char>
{
protected:
    char separator() const { return GetParam(); }
    core::Text regional(const char *text) const { return Regional(text, separator()); }
    // A result that may be a sentence: its full stop stays a full stop.
    core::Text words(std::string_view text) const
    {
        const bool sentence = text.ends_with('.');
        return Regional(sentence ? text.substr(0, text.size() - 1) : text, separator()) +
               (sentence ? "." : "");
    }
};

INSTANTIATE_TEST_SUITE_P(Separators, ResistorCode, ::testing::Values(',', '.'),
                         [](const auto &info) { return info.param == ',' ? "comma" : "point"; });

struct Example
{
    const char *typed; // with '.' for the regional separator
    const char *letterCode;
    const char *withUnit;
    std::array<const char *, 6> series; // E6 … E192
    const char *fourBands;
    const char *fourRounding;
    const char *fiveBands;
    const char *fiveRounding;
};

} // namespace

// The worked examples, each typed as a user types it, with the tolerances the window starts with: 5 % (gold)
// on four bands, 1 % (brown) on five.
TEST_P(ResistorCode, WorkedExamples)
{
    const Example examples[] = {
        {"4k7",
         "4K7",
         "4.7 kΩ",
         {"4.7 kΩ (0 %)", "4.7 kΩ (0 %)", "4.7 kΩ (0 %)", "4.64 kΩ (−1.28 %)", "4.75 kΩ (+1.06 %)",
          "4.70 kΩ (0 %)"},
         "żółty, fioletowy, czerwony, złoty (±5 %)",
         "",
         "żółty, fioletowy, czarny, brązowy, brązowy (±1 %)",
         ""},
        {"0R47",
         "R47",
         "0.47 Ω",
         {"0.47 Ω (0 %)", "0.47 Ω (0 %)", "0.47 Ω (0 %)", "0.464 Ω (−1.28 %)", "0.475 Ω (+1.06 %)",
          "0.470 Ω (0 %)"},
         "żółty, fioletowy, srebrny, złoty (±5 %)",
         "",
         "Wartość poniżej zakresu kodu barwnego: pięcioma paskami da się zapisać najmniej 1 Ω.",
         ""},
        {"9.9",
         "9R9",
         "9.9 Ω",
         {"10 Ω (+1.01 %)", "10 Ω (+1.01 %)", "10 Ω (+1.01 %)", "10.0 Ω (+1.01 %)", "10.0 Ω (+1.01 %)",
          "9.88 Ω (−0.20 %)"},
         "biały, biały, złoty, złoty (±5 %)",
         "",
         "biały, biały, czarny, srebrny, brązowy (±1 %)",
         ""},
        {"12345",
         "12K345",
         "12.345 kΩ",
         {"10 kΩ (−19.0 %)", "12 kΩ (−2.79 %)", "12 kΩ (−2.79 %)", "12.1 kΩ (−1.98 %)", "12.4 kΩ (+0.45 %)",
          "12.3 kΩ (−0.36 %)"},
         "brązowy, czerwony, pomarańczowy, złoty (±5 %)",
         "zaokrąglono do 12 kΩ",
         "brązowy, czerwony, pomarańczowy, czerwony, brązowy (±1 %)",
         "zaokrąglono do 12.3 kΩ"},
        {"3.3",
         "3R3",
         "3.3 Ω",
         {"3.3 Ω (0 %)", "3.3 Ω (0 %)", "3.3 Ω (0 %)", "3.32 Ω (+0.61 %)", "3.32 Ω (+0.61 %)",
          "3.28 Ω (−0.61 %)"},
         "pomarańczowy, pomarańczowy, złoty, złoty (±5 %)",
         "",
         "pomarańczowy, pomarańczowy, czarny, srebrny, brązowy (±1 %)",
         ""},
    };
    for (const Example &example : examples) {
        SCOPED_TRACE(example.typed);
        const auto result = ResistorCodeOf({regional(example.typed)}, separator());
        EXPECT_EQ(result.problem, "");
        EXPECT_EQ(result.letterCode, example.letterCode);
        EXPECT_EQ(result.withUnit, regional(example.withUnit));
        for (std::size_t i = 0; i < example.series.size(); ++i)
            EXPECT_EQ(result.series[i], regional(example.series[i]))
                << core::SeriesName(core::EverySeries[i]);
        EXPECT_EQ(result.fourBands.words, words(example.fourBands));
        EXPECT_EQ(result.fourBands.rounding, regional(example.fourRounding));
        EXPECT_EQ(result.fiveBands.words, words(example.fiveBands));
        EXPECT_EQ(result.fiveBands.rounding, regional(example.fiveRounding));
        EXPECT_EQ(result.fiveBands.bands.empty(), example.typed == std::string("0R47"));
    }
}

TEST_P(ResistorCode, ZeroOhmLinkAndTheWidestTolerance)
{
    const auto link = ResistorCodeOf({"0", BandColour::Red, BandColour::Blue}, separator());
    EXPECT_EQ(link.letterCode, "0R");
    EXPECT_EQ(link.withUnit, "0 Ω");
    for (const core::Text &series : link.series)
        EXPECT_EQ(series, "—");
    EXPECT_EQ(link.fourBands.bands, std::vector<BandColour>{BandColour::Black});
    EXPECT_EQ(link.fourBands.words, "czarny (zworka)");
    EXPECT_EQ(link.fiveBands.words, "czarny (zworka)");

    const auto wide = ResistorCodeOf({"4k7", BandColour::NoColour}, separator());
    EXPECT_EQ(wide.fourBands.words, "żółty, fioletowy, czerwony (±20 %, bez paska tolerancji)");
    EXPECT_EQ(wide.fiveBands.words, "żółty, fioletowy, czarny, brązowy, brązowy (±1 %)");
}

// Each code with its own tolerance; below and above what the codes carry, the code says so.
TEST_P(ResistorCode, EachCodeWithItsTolerance)
{
    struct Case
    {
        ResistorCodeInput input; // with '.' for the regional separator
        const char *fourBands;
        const char *fiveBands;
    };
    const Case cases[] = {
        {{"4k7", BandColour::Silver, BandColour::Grey},
         "żółty, fioletowy, czerwony, srebrny (±10 %)",
         "żółty, fioletowy, czarny, brązowy, szary (±0.05 %)"},
        {{"4k7", BandColour::Brown, BandColour::Blue},
         "żółty, fioletowy, czerwony, brązowy (±1 %)",
         "żółty, fioletowy, czarny, brązowy, niebieski (±0.25 %)"},
        {{"10 mΩ"},
         "Wartość poniżej zakresu kodu barwnego: czterema paskami da się zapisać najmniej 0.1 Ω.",
         "Wartość poniżej zakresu kodu barwnego: pięcioma paskami da się zapisać najmniej 1 Ω."},
        {{"0.47"},
         "żółty, fioletowy, srebrny, złoty (±5 %)",
         "Wartość poniżej zakresu kodu barwnego: pięcioma paskami da się zapisać najmniej 1 Ω."},
        {{"999G"},
         "Wartość powyżej zakresu kodu barwnego: czterema paskami da się zapisać najwięcej 99 GΩ.",
         "biały, biały, biały, biały, brązowy (±1 %)"},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.input.value);
        c.input.value = regional(c.input.value.c_str());
        const auto result = ResistorCodeOf(c.input, separator());
        EXPECT_EQ(result.problem, "");
        EXPECT_EQ(result.fourBands.words, words(c.fourBands));
        EXPECT_EQ(result.fiveBands.words, words(c.fiveBands));
    }
}

TEST_P(ResistorCode, AWrongValueGivesItsMessageAndNothingElse)
{
    const ResistorCodeInput input{"4k7k"};
    const auto result = ResistorCodeOf(input, separator());
    EXPECT_EQ(result.problem, "Wpisz tylko jedną literę: R, K, M albo G.");
    EXPECT_EQ(result.letterCode, "");
    EXPECT_EQ(result.series[0], "");
    EXPECT_TRUE(result.fourBands.bands.empty() && result.fourBands.words.empty());
    EXPECT_EQ(core::ResultsAsText(result), "");
}

TEST_P(ResistorCode, ResultsAsLinesOfText)
{
    const ResistorCodeInput input{"12345", BandColour::Brown, BandColour::Violet};
    EXPECT_EQ(
        core::ResultsAsText(ResistorCodeOf(input, separator())),
        regional("Opór: 12.345 kΩ (12K345)\n"
                 "E6: 10 kΩ (−19.0 %)\n"
                 "E12: 12 kΩ (−2.79 %)\n"
                 "E24: 12 kΩ (−2.79 %)\n"
                 "E48: 12.1 kΩ (−1.98 %)\n"
                 "E96: 12.4 kΩ (+0.45 %)\n"
                 "E192: 12.3 kΩ (−0.36 %)\n"
                 "Cztery paski: brązowy, czerwony, pomarańczowy, brązowy (±1 %); zaokrąglono do 12 kΩ\n"
                 "Pięć pasków: brązowy, czerwony, pomarańczowy, czerwony, fioletowy (±0.1 %); zaokrąglono "
                 "do 12.3 kΩ\n"));
}
