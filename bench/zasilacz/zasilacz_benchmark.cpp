// The anode supply simulated from switch-on to steady state, as the window runs it on every edit: worked
// example A (a centre tap and a valve into 32 µF, 100 Ω, 47 µF, steady after about 0,3 s); a choke input of
// 10 H into 1000 µF that rings for seconds; and a supply that never settles, which runs the whole 60 s the
// simulation is bounded by. Core only: build/bench/zasilacz_benchmark
#include "core/anode_supply.h"
#include "core/anode_supply_texts.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

core::AnodeSupply FromTexts(const core::AnodeSupplyTexts &texts)
{
    const core::ReadSupply read = core::ReadAnodeSupply(texts, ',');
    if (!read.supply)
        std::abort();
    return *read.supply;
}

void Run(benchmark::State &state, const core::AnodeSupply &supply)
{
    double simulated = 0;
    for (auto _ : state) {
        const core::AnodeSupplyFigures figures = core::SimulateAnodeSupply(supply);
        benchmark::DoNotOptimize(figures.nodes.data());
        simulated = figures.settlingSeconds;
    }
    state.counters["simulated_s"] = simulated;
}

void BM_ExampleAToSteadyState(benchmark::State &state)
{
    Run(state, FromTexts(core::ExampleSupply(',')));
}

// A bridge from 300 V through a 10 H choke of 100 Ω into 1000 µF with 200 kΩ: the slowest of such supplies
// to settle by the stopping rule.
void BM_TenHenriesIntoThousandMicrofarads(benchmark::State &state)
{
    core::AnodeSupplyTexts texts = core::SupplyFromWinding("300", "20", "10", "");
    texts.filtr[0] = {"dławik", "100", "10", "1000", "", "200000", ""};
    Run(state, FromTexts(texts));
}

// 0,1 F charged through 1 kΩ (100 s): never steady, so the whole 60 s are simulated.
void BM_NeverSteadyWholeMinute(benchmark::State &state)
{
    core::AnodeSupplyTexts texts = core::SupplyFromWinding("300", "20", "10", "");
    texts.filtr[0] = {"kondensator", "", "", "1", "", "", ""};
    texts.filtr.push_back({"opornik", "1000", "", "100000", "", "", ""});
    Run(state, FromTexts(texts));
}

} // namespace

BENCHMARK(BM_ExampleAToSteadyState)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TenHenriesIntoThousandMicrofarads)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_NeverSteadyWholeMinute)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
