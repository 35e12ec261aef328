#include "core/mains_transformer.h"
#include "core/numeric_text.h"
#include "core/output_transformer.h"

#include <benchmark/benchmark.h>

static void BM_ValueOfText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ValueOfText("6.3"));
}
BENCHMARK(BM_ValueOfText);

// The typical request: core 10, 6.3 V from 230 V.
static void BM_CalculateMainsTransformer(benchmark::State &state)
{
    const core::MainsTransformerTexts request{"10", "6.3", "230", "", "", "", "", "", "", "", ""};
    for (auto _ : state) {
        core::MainsTransformerTexts texts = request;
        core::CalculateMainsTransformer(texts, ',');
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_CalculateMainsTransformer);

// The worked example: 36 VA, 4000 ohm anode to anode, 40 Hz, 8 ohm loudspeaker, 13 cm² core.
static void BM_CalculateOutputTransformer(benchmark::State &state)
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
BENCHMARK(BM_CalculateOutputTransformer);
