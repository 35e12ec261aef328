// The anode supply's plot drawn again, as a move of the mouse draws it for its readout: worked example A in
// each view (every node from switch-on to steady state; the last two periods with the rectifier's current),
// at the size the window gives it. Run offscreen (the default here): build/bench/zasilacz_plot_benchmark
#include "core/anode_supply_texts.h"
#include "ui/shared/decimal_separator.h"
#include "ui/toolkit/toolkit.h"
#include "ui/windows/zasilacz_plot.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

core::AnodeSupplyFigures ExampleA()
{
    const char separator = ui::DecimalSeparator();
    const core::ReadSupply read = core::ReadAnodeSupply(core::ExampleSupply(separator), separator);
    return read.supply ? core::SimulateAnodeSupply(*read.supply) : core::AnodeSupplyFigures{};
}

void BM_PlotRepaint(benchmark::State &state)
{
    const core::AnodeSupplyFigures figures = ExampleA();
    if (!figures.computed) {
        state.SkipWithError("example A is not computed");
        return;
    }
    auto plot = std::make_unique<ui::SupplyPlot>();
    plot->resize(760, 420);
    plot->setWaveforms(figures.fromSwitchOn, figures.lastTwoPeriods);
    plot->setView(state.range(0) == 0 ? ui::PlotView::FromSwitchOn : ui::PlotView::LastTwoPeriods);
    plot->show();
    if (!QTest::qWaitForWindowExposed(plot.get()))
        state.SkipWithError("the plot is not shown");
    QApplication::processEvents();
    int x = 0;
    for (auto _ : state) {
        // The readout moves with the mouse, and the whole plot is drawn again at once.
        QTest::mouseMove(plot.get(), QPoint(200 + (x++ % 300), 200));
        plot->repaint();
    }
    state.SetLabel(state.range(0) == 0 ? "od włączenia" : "dwa ostatnie okresy");
    state.counters["points"] = static_cast<double>(state.range(0) == 0 ? figures.fromSwitchOn.times.size()
                                                                       : figures.lastTwoPeriods.times.size());
}
BENCHMARK(BM_PlotRepaint)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::InitialiseToolkit(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
