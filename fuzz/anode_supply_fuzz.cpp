// libFuzzer target for the anode supply: any texts in its fields and filter cells, any circuit and
// rectifier, read with either separator. Checked: reading never throws and gives a supply only without a
// problem; a supply read is simulated (at 10 Hz and 100 steps a period, so that even the whole 60 s stay
// short) and every figure, plotted point, warning and the clipboard text are made, every figure finite.
#include "core/anode_supply.h"
#include "core/anode_supply_texts.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "property violated: %s\n", what);
        std::abort();
    }
}

void CheckFinite(double x, const char *what)
{
    Check(std::isfinite(x), what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const char separator = in.ConsumeBool() ? ',' : '.';
    core::AnodeSupplyTexts texts;
    texts.uklad = static_cast<core::RectifierCircuit>(in.ConsumeIntegralInRange(0, 2));
    texts.prostownik = static_cast<core::RectifierChoice>(in.ConsumeIntegralInRange(0, 2));
    texts.valveRow = in.ConsumeIntegralInRange(-1, 9);
    const std::size_t rows = in.ConsumeIntegralInRange<std::size_t>(0, 5);
    for (core::Text *field :
         {&texts.napiecie, &texts.oporUzwojenia, &texts.oporPierwotnego, &texts.rozproszenie,
          &texts.czestotliwosc, &texts.kat, &texts.spadek, &texts.przyPradzie})
        *field = in.ConsumeRandomLengthString(12);
    for (std::size_t row = 0; row < rows; ++row) {
        core::FilterRowTexts cells;
        cells[0] =
            in.ConsumeBool()
                ? core::Text(in.ConsumeBool() ? core::ChokeElement
                                              : (row == 0 ? core::CapacitorElement : core::ResistorElement))
                : in.ConsumeRandomLengthString(12);
        for (std::size_t column = 1; column < cells.size(); ++column)
            cells[column] = in.ConsumeRandomLengthString(12);
        texts.filtr.push_back(cells);
    }

    const core::ReadSupply read = core::ReadAnodeSupply(texts, separator);
    bool problem = !read.circuitProblem.empty();
    for (const core::Text &p : read.fieldProblems)
        problem = problem || !p.empty();
    for (const core::FilterRowTexts &row : read.cellProblems)
        for (const core::Text &p : row)
            problem = problem || !p.empty();
    Check(read.supply.has_value() != problem, "a supply exactly when nothing is wrong");
    if (!read.supply)
        return 0;

    core::AnodeSupply supply = *read.supply;
    supply.hertz = 10;
    const core::AnodeSupplyFigures f = core::SimulateAnodeSupplyAtStep(supply, 100);
    Check(f.computed != !f.failure.empty(), "figures or a failure");
    CheckFinite(f.settlingSeconds, "settling time");
    CheckFinite(f.windingRmsAmps, "winding current");
    CheckFinite(f.apparentPowerVA, "apparent power");
    for (const core::NodeFigures &n : f.nodes) {
        CheckFinite(n.dcVolts, "node DC");
        CheckFinite(n.rippleVolts, "node ripple");
    }
    for (const core::RectifierFigures &r : f.rectifiers) {
        CheckFinite(r.peakAmps + r.surgeAmps + r.rmsAmps + r.peakReverseVolts, "rectifier figures");
        Check(r.peakAmps <= r.surgeAmps, "the surge is the highest current from switch-on");
    }
    for (const core::ResistancePower &p : f.powers)
        CheckFinite(p.watts, "power");
    for (const core::Waveform *w : {&f.fromSwitchOn, &f.lastTwoPeriods})
        for (const auto &volts : w->volts)
            for (const float v : volts)
                CheckFinite(v, "plotted voltage");
    for (const core::SupplyWarning &w : f.warnings)
        Check(!core::WarningText(w, separator).empty(), "a warning's text");
    Check(!core::SupplyClipboardText(f, separator).empty(), "clipboard text");
    return 0;
}
