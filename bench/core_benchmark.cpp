#include "core/numeric_text.h"

#include <benchmark/benchmark.h>

static void BM_ValueOfText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ValueOfText("6.3"));
}
BENCHMARK(BM_ValueOfText);
