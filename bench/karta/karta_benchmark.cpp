// The winding sheet after one edit: a sheet of eight windings whose tongue width is typed anew (every
// winding's mean turn, length, resistance, mass and voltage change), computed again and drawn again as Qt
// draws it, the parts that changed: the field, the results table, the summary, the verdict and the
// cross-section. Run offscreen (the default here): build/bench/karta_benchmark
#include "core/mains_transformer.h"
#include "core/winding_sheet_openings.h"
#include "ui/shared/decimal_separator.h"
#include "ui/toolkit/toolkit.h"
#include "ui/windows/karta.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Eight windings of a mains transformer on core 30: the primary and the high-tension winding from the
// calculator, then heaters, bias and auxiliary windings, each with its turns and current.
core::WindingSheetTexts EightWindings(char separator)
{
    core::MainsTransformerTexts calculator;
    calculator.wynik = "30";
    calculator.Text5 = "250";
    calculator.Text1 = "230";
    core::CalculateMainsTransformer(calculator, separator);
    core::WindingSheetTexts texts = core::WindingSheetFromMains(calculator, separator);
    texts.uzwojenia[1].current = "0.2";
    int n = 0;
    for (const char *name :
         {"Żarzenie 1", "Żarzenie 2", "Żarzenie 3", "Polaryzacja", "Ekran", "Pomocnicze"}) {
        core::WindingTexts winding;
        winding.name = name;
        winding.turns = std::to_string(10 + 7 * n);
        winding.current = n % 2 ? "0.3" : "1.5";
        texts.uzwojenia.push_back(winding);
        ++n;
    }
    return texts;
}

void BM_KartaEditOfEightWindings(benchmark::State &state)
{
    const auto window = std::make_unique<ui::Karta>();
    window->fill(EightWindings(ui::DecimalSeparator()));
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        state.SkipWithError("the window is not shown");
    QApplication::processEvents();
    auto *tongue = window->findChild<QLineEdit *>(QStringLiteral("a"));
    const QString widths[] = {QStringLiteral("5.6"), QStringLiteral("5.5")};
    int edit = 0;
    for (auto _ : state) {
        tongue->setText(widths[edit++ % 2]); // the sheet computed again
        QApplication::processEvents();       // and what changed drawn again
    }
    if (window->sheet().windings.size() != 8 || !window->sheet().copperMass)
        state.SkipWithError("the sheet lacks its figures");
}
BENCHMARK(BM_KartaEditOfEightWindings)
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
