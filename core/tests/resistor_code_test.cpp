#include "core/resistor_code.h"

#include "regional_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using core::BandColour;
using core::ResistorCodeInput;
using core::ResistorCodeOf;

namespace {

class ResistorCode : public ::testing::TestWithParam<char>
{
protected:
    char separator() const { return GetParam(); }
    core::Text regional(const char *text) const { return Regional(text, separator()); }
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

// The worked examples, each typed as a user types it, with the default tolerance 5 % (gold).
TEST_P(ResistorCode, WorkedExamples)
{
    const Example examples[] = {
        {"4k7",
         "4K7",
         "4.7 kΩ",
         {"4.7 kΩ (0 %)", "4.7 kΩ (0 %)", "4.7 kΩ (0 %)", "4.64 kΩ (−1.28 %)", "4.75 kΩ (+1.06 %)",
          "4.70 kΩ (0 %)"},
         "żółty, fioletowy, czerwony, złoty",
         "",
         "żółty, fioletowy, czarny, brązowy, złoty",
         ""},
        {"0R47",
         "R47",
         "0.47 Ω",
         {"0.47 Ω (0 %)", "0.47 Ω (0 %)", "0.47 Ω (0 %)", "0.464 Ω (−1.28 %)", "0.475 Ω (+1.06 %)",
          "0.470 Ω (0 %)"},
         "żółty, fioletowy, srebrny, złoty",
         "",
         "Nie da się zapisać pięcioma paskami: najmniej 1 Ω.",
         ""},
        {"9.9",
         "9R9",
         "9.9 Ω",
         {"10 Ω (+1.01 %)", "10 Ω (+1.01 %)", "10 Ω (+1.01 %)", "10.0 Ω (+1.01 %)", "10.0 Ω (+1.01 %)",
          "9.88 Ω (−0.20 %)"},
         "biały, biały, złoty, złoty",
         "",
         "biały, biały, czarny, srebrny, złoty",
         ""},
        {"12345",
         "12K345",
         "12.345 kΩ",
         {"10 kΩ (−19.0 %)", "12 kΩ (−2.79 %)", "12 kΩ (−2.79 %)", "12.1 kΩ (−1.98 %)", "12.4 kΩ (+0.45 %)",
          "12.3 kΩ (−0.36 %)"},
         "brązowy, czerwony, pomarańczowy, złoty",
         "zaokrąglono do 12 kΩ",
         "brązowy, czerwony, pomarańczowy, czerwony, złoty",
         "zaokrąglono do 12.3 kΩ"},
        {"3.3",
         "3R3",
         "3.3 Ω",
         {"3.3 Ω (0 %)", "3.3 Ω (0 %)", "3.3 Ω (0 %)", "3.32 Ω (+0.61 %)", "3.32 Ω (+0.61 %)",
          "3.28 Ω (−0.61 %)"},
         "pomarańczowy, pomarańczowy, złoty, złoty",
         "",
         "pomarańczowy, pomarańczowy, czarny, srebrny, złoty",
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
        EXPECT_EQ(result.fourBands.words, example.fourBands);
        EXPECT_EQ(result.fourBands.rounding, regional(example.fourRounding));
        EXPECT_EQ(result.fiveBands.words, example.fiveBands);
        EXPECT_EQ(result.fiveBands.rounding, regional(example.fiveRounding));
        EXPECT_EQ(result.fiveBands.bands.empty(), example.typed == std::string("0R47"));
    }
}

TEST_P(ResistorCode, ZeroOhmLinkAndTheWidestTolerance)
{
    const auto link = ResistorCodeOf({"0", BandColour::Red}, separator());
    EXPECT_EQ(link.letterCode, "0R");
    EXPECT_EQ(link.withUnit, "0 Ω");
    for (const core::Text &series : link.series)
        EXPECT_EQ(series, "—");
    EXPECT_EQ(link.fourBands.bands, std::vector<BandColour>{BandColour::Black});
    EXPECT_EQ(link.fourBands.words, "czarny (zworka)");
    EXPECT_EQ(link.fiveBands.words, "czarny (zworka)");

    const auto wide = ResistorCodeOf({"4k7", BandColour::NoColour}, separator());
    EXPECT_EQ(wide.fourBands.words, "żółty, fioletowy, czerwony (bez paska tolerancji)");
    EXPECT_EQ(wide.fiveBands.bands.size(), 4u);
}

TEST_P(ResistorCode, AWrongValueGivesItsMessageAndNothingElse)
{
    const ResistorCodeInput input{"4k7k"};
    const auto result = ResistorCodeOf(input, separator());
    EXPECT_EQ(result.problem, "Wpisz tylko jedną literę: R, K, M albo G.");
    EXPECT_EQ(result.letterCode, "");
    EXPECT_EQ(result.series[0], "");
    EXPECT_TRUE(result.fourBands.bands.empty() && result.fourBands.words.empty());
    EXPECT_EQ(core::ResultsAsText(input, result, separator()), "");
}

TEST_P(ResistorCode, ResultsAsLinesOfText)
{
    const ResistorCodeInput input{"12345", BandColour::Brown};
    EXPECT_EQ(
        core::ResultsAsText(input, ResistorCodeOf(input, separator()), separator()),
        regional(
            "Opór: 12.345 kΩ (12K345), tolerancja ±1 %\n"
            "E6: 10 kΩ (−19.0 %)\n"
            "E12: 12 kΩ (−2.79 %)\n"
            "E24: 12 kΩ (−2.79 %)\n"
            "E48: 12.1 kΩ (−1.98 %)\n"
            "E96: 12.4 kΩ (+0.45 %)\n"
            "E192: 12.3 kΩ (−0.36 %)\n"
            "Cztery paski: brązowy, czerwony, pomarańczowy, brązowy (zaokrąglono do 12 kΩ)\n"
            "Pięć pasków: brązowy, czerwony, pomarańczowy, czerwony, brązowy (zaokrąglono do 12.3 kΩ)\n"));
}
