// Conversions of the numeric text rules against the standard library doing the nearest equivalent work,
// and the two calculations on their worked examples. Run: build/bench/core_benchmark
#include "core/mains_transformer.h"
#include "core/numeric_text.h"
#include "core/output_transformer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// Texts as the boxes hold them.
constexpr std::array<std::string_view, 6> kDotTexts = {
    "6.3", "230", "0.015", "1385.28", "22.3606797749979", "-0.237395316221371"};
constexpr std::array<std::string_view, 6> kCommaTexts = {
    "6,3", "230", "0,015", "1385,28", "22,3606797749979", "-0,237395316221371"};
constexpr std::array<double, 6> kValues = {8.883,   1092.5, 0.0149999996647239, 22.360679774997898,
                                           1.0 / 3, 12000};

void BM_ValueOfText(benchmark::State &state)
{
    for (auto _ : state)
        for (const auto text : kDotTexts)
            benchmark::DoNotOptimize(core::ValueOfText(text));
}

void BM_NumberFromText(benchmark::State &state)
{
    for (auto _ : state)
        for (const auto text : kCommaTexts)
            benchmark::DoNotOptimize(core::NumberFromText(text, ','));
}

void BM_StdFromChars(benchmark::State &state)
{
    for (auto _ : state)
        for (const auto text : kDotTexts) {
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
}

void BM_TextOfDouble(benchmark::State &state)
{
    for (auto _ : state)
        for (const double value : kValues)
            benchmark::DoNotOptimize(core::TextOfDouble(value, ','));
}

void BM_StdToCharsDouble(benchmark::State &state)
{
    for (auto _ : state)
        for (const double value : kValues) {
            std::array<char, 32> buffer{};
            auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                        std::chars_format::general, 15);
            benchmark::DoNotOptimize(result.ptr);
            benchmark::DoNotOptimize(buffer);
        }
}

void BM_TextOfSingle(benchmark::State &state)
{
    for (auto _ : state)
        for (const double value : kValues)
            benchmark::DoNotOptimize(core::TextOfSingle(static_cast<float>(value), ','));
}

void BM_StdToCharsSingle(benchmark::State &state)
{
    for (auto _ : state)
        for (const double value : kValues) {
            std::array<char, 32> buffer{};
            auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                        static_cast<float>(value), std::chars_format::general, 7);
            benchmark::DoNotOptimize(result.ptr);
            benchmark::DoNotOptimize(buffer);
        }
}

} // namespace

BENCHMARK(BM_ValueOfText);
BENCHMARK(BM_NumberFromText);
BENCHMARK(BM_StdFromChars);
BENCHMARK(BM_TextOfDouble);
BENCHMARK(BM_StdToCharsDouble);
BENCHMARK(BM_TextOfSingle);
BENCHMARK(BM_StdToCharsSingle);
namespace {
void BM_NumberFromTextDot(benchmark::State &state)
{
    for (auto _ : state)
        for (const auto text : kDotTexts)
            benchmark::DoNotOptimize(core::NumberFromText(text, '.'));
}
} // namespace
BENCHMARK(BM_NumberFromTextDot);

namespace {
// The typical request: core 10, 6.3 V from 230 V.
void BM_CalculateMainsTransformer(benchmark::State &state)
{
    const core::MainsTransformerTexts request{"10", "6.3", "230", "", "", "", "", "", "", "", ""};
    for (auto _ : state) {
        core::MainsTransformerTexts texts = request;
        core::CalculateMainsTransformer(texts, ',');
        benchmark::DoNotOptimize(texts);
    }
}
} // namespace
BENCHMARK(BM_CalculateMainsTransformer);

namespace {
// The worked example: 36 VA, 4000 ohm anode to anode, 40 Hz, 8 ohm loudspeaker, 13 cm² core.
void BM_CalculateOutputTransformer(benchmark::State &state)
{
    core::OutputTransformerTexts request;
    request.moc = "36";
    request.ra = "4000";
    request.hertz = "40";
    request.om = "8";
    request.cm = "13";
    for (auto _ : state) {
        core::OutputTransformerTexts texts = request;
        core::CalculateOutputTransformer(texts, ',');
        benchmark::DoNotOptimize(texts);
    }
}
} // namespace
BENCHMARK(BM_CalculateOutputTransformer);
