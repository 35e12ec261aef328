// The anode supply's plot drawn again, for worked example A at the size the window gives it: as a move of the
// mouse draws it for its readout, in each view (every node from switch-on to steady state; the last two
// periods with the rectifier's current), and whole, as new figures or a change of view draw it. Run offscreen
// (the default here): build/bench/zasilacz_plot_benchmark
#include "core/anode_supply_texts.h"
#include "ui/shared/decimal_separator.h"
#include "ui/toolkit/toolkit.h"
#include "ui/windows/zasilacz_plot.h"

#include <QApplication>
#include <QMouseEvent>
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

// The plot of example A shown at the size the window gives it.
std::unique_ptr<ui::SupplyPlot> ShownPlot(benchmark::State &state, const core::AnodeSupplyFigures &figures)
{
    auto plot = std::make_unique<ui::SupplyPlot>();
    plot->resize(760, 420);
    plot->setWaveforms(figures.fromSwitchOn, figures.lastTwoPeriods);
    plot->show();
    if (!QTest::qWaitForWindowExposed(plot.get()))
        state.SkipWithError("the plot is not shown");
    QApplication::processEvents();
    return plot;
}

// The readout following the mouse: each move draws the plot again with the readout at the new time.
void BM_PlotReadoutMove(benchmark::State &state)
{
    const core::AnodeSupplyFigures figures = ExampleA();
    if (!figures.computed)
        return state.SkipWithError("example A is not computed");
    const auto plot = ShownPlot(state, figures);
    plot->setView(state.range(0) == 0 ? ui::PlotView::FromSwitchOn : ui::PlotView::LastTwoPeriods);
    plot->repaint();
    int x = 0;
    for (auto _ : state) {
        const QPointF at(200 + (x++ % 300), 200);
        QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(plot.get(), &move);
        plot->repaint();
    }
    state.SetLabel(state.range(0) == 0 ? "od włączenia" : "dwa ostatnie okresy");
}
BENCHMARK(BM_PlotReadoutMove)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The plot drawn whole, as when new figures come or the view changes: the views in turn.
void BM_PlotDrawnAnew(benchmark::State &state)
{
    const core::AnodeSupplyFigures figures = ExampleA();
    if (!figures.computed)
        return state.SkipWithError("example A is not computed");
    const auto plot = ShownPlot(state, figures);
    int n = 0;
    for (auto _ : state) {
        plot->setView(n++ % 2 ? ui::PlotView::FromSwitchOn : ui::PlotView::LastTwoPeriods);
        plot->repaint();
    }
}
BENCHMARK(BM_PlotDrawnAnew)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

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
