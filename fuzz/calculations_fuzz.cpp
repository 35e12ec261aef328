// libFuzzer target for every calculation on records of arbitrary texts and scroll values. Checked:
// nothing escapes a calculation, and every written field is either unchanged, a copy the handler makes of
// another box, a fixed text of the calculation, or a display text that the display rules can produce; every
// figure of the winding sheet is finite and not negative, and its clipboard text has one line a winding.
#include "core/laminations.h"
#include "core/mains_transformer.h"
#include "core/nomogram.h"
#include "core/output_transformer.h"
#include "core/winding_sheet.h"
#include "core/winding_sheet_openings.h"
#include "core/winding_sheet_texts.h"
#include "core/wire_table.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace {

void Check(bool holds, const char *what, const std::string &text)
{
    if (!holds) {
        std::fprintf(stderr, "property violated: %s: '%s'\n", what, text.c_str());
        std::abort();
    }
}

bool IsDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

// A display text: '-'? integer digits without leading zeros (or a single 0), and a fraction without
// trailing zeros after the separator; or one digit, an optional fraction and an exponent E±dd.
bool IsDisplayText(const std::string &text, char separator)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::size_t integerStart = i;
    while (i < text.size() && IsDigitChar(text[i]))
        ++i;
    const std::size_t integerDigits = i - integerStart;
    if (integerDigits == 0 || (integerDigits > 1 && text[integerStart] == '0'))
        return false;
    if (i < text.size() && text[i] == separator) {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && IsDigitChar(text[i]))
            ++i;
        if (i == fractionStart || text[i - 1] == '0')
            return false;
    }
    if (i == text.size())
        return text != "-0";
    if (integerDigits != 1 || text[i] != 'E' || i + 3 > text.size() ||
        (text[i + 1] != '+' && text[i + 1] != '-'))
        return false;
    for (std::size_t k = i + 2; k < text.size(); ++k)
        if (!IsDigitChar(text[k]))
            return false;
    return text.size() - (i + 2) >= 2 && text[integerStart] != '0';
}

// Unchanged, empty where the calculation may empty it, one of the given texts, or a display text.
void CheckWritten(const std::string &before, const std::string &after, char separator,
                  std::initializer_list<std::string_view> alsoAllowed = {})
{
    if (after == before || IsDisplayText(after, separator))
        return;
    for (const auto allowed : alsoAllowed)
        if (after == allowed)
            return;
    Check(false, "a written field holds a display text", after);
}

void FuzzMains(FuzzedDataProvider &input, char separator)
{
    core::MainsTransformerTexts texts;
    for (auto *field : {&texts.wynik, &texts.Text5, &texts.Text1, &texts.VA, &texts.Text8, &texts.Text3,
                        &texts.Text6, &texts.Text7, &texts.Text4, &texts.Text2, &texts.dc})
        *field = input.ConsumeRandomLengthString(64);
    const auto before = texts;
    core::CalculateMainsTransformer(texts, separator);
    Check(texts.wynik == before.wynik && texts.Text5 == before.Text5 && texts.Text1 == before.Text1,
          "the inputs are never written", texts.wynik);
    CheckWritten(before.Text8, texts.Text8, separator,
                 {core::FullInductionNote, core::CoreTooSmallNote, core::SmallCoreRaises[0].note,
                  core::SmallCoreRaises[1].note, core::SmallCoreRaises[2].note});
    CheckWritten(before.Text7, texts.Text7, separator, {""});
    for (const auto &[was, is] : {std::pair{before.VA, texts.VA},
                                  {before.Text3, texts.Text3},
                                  {before.Text6, texts.Text6},
                                  {before.Text4, texts.Text4},
                                  {before.Text2, texts.Text2},
                                  {before.dc, texts.dc}})
        CheckWritten(was, is, separator);
}

void FuzzOutput(FuzzedDataProvider &input, char separator)
{
    core::OutputTransformerTexts texts;
    for (auto *field :
         {&texts.moc, &texts.ra, &texts.hertz, &texts.om, &texts.cm, &texts.Text1, &texts.Text2[0],
          &texts.Text2[1], &texts.Text3, &texts.Text4, &texts.dneW, &texts.dnep[0], &texts.dnep[1]})
        *field = input.ConsumeRandomLengthString(64);
    const auto before = texts;
    core::CalculateOutputTransformer(texts, separator);
    for (const auto &[was, is] : {std::pair{before.Text1, texts.Text1},
                                  {before.Text2[0], texts.Text2[0]},
                                  {before.Text3, texts.Text3},
                                  {before.Text4, texts.Text4},
                                  {before.dneW, texts.dneW},
                                  {before.dnep[0], texts.dnep[0]}})
        CheckWritten(was, is, separator);
    Check(texts.Text2[1] == texts.Text2[0], "Text2(1) copies Text2(0)", texts.Text2[1]);
    Check(texts.dnep[1] == texts.dnep[0], "dnep(1) copies dnep(0)", texts.dnep[1]);
}

void FuzzNomogram(FuzzedDataProvider &input, char separator)
{
    // Both scroll bars at position 1, then the typed boxes.
    core::NomogramTexts texts;
    core::NomogramAnodeChange(texts, 1, separator);
    core::NomogramLoadChange(texts, 1, separator);
    for (auto *field : {&texts.Text2, &texts.Text3, &texts.Text5, &texts.Text6, &texts.Text7, &texts.Text8,
                        &texts.Text9, &texts.Text10, &texts.Text11})
        if (input.ConsumeBool())
            *field = input.ConsumeRandomLengthString(32);
    for (int move = input.ConsumeIntegralInRange(1, 8); move > 0; --move) {
        const auto before = texts;
        const bool upper = input.ConsumeBool();
        const int value = upper ? input.ConsumeIntegralInRange(1, 35) : input.ConsumeIntegralInRange(1, 70);
        if (upper)
            core::NomogramLoadChange(texts, value, separator);
        else
            core::NomogramAnodeChange(texts, value, separator);
        Check((upper ? texts.Text1 : texts.Text4) == std::to_string(value),
              "the position carrier holds the value", upper ? texts.Text1 : texts.Text4);
        for (const auto &[was, is] : {std::pair{before.Text2, texts.Text2},
                                      {before.Text3, texts.Text3},
                                      {before.Text5, texts.Text5},
                                      {before.Text6, texts.Text6},
                                      {before.Text7, texts.Text7},
                                      {before.Text8, texts.Text8},
                                      {before.Text11, texts.Text11}})
            CheckWritten(was, is, separator);
        Check(texts.Text9 == (upper ? texts.Text2 : before.Text9), "Text9 copies Text2", texts.Text9);
        Check(texts.Text10 == (upper ? before.Text10 : texts.Text5), "Text10 copies Text5", texts.Text10);
    }
}

void FuzzWireTable(FuzzedDataProvider &input, char separator)
{
    core::WireTableTexts texts;
    texts.Text2 = input.ConsumeRandomLengthString(16);
    const int value = input.ConsumeIntegralInRange(1, 59);
    core::WireSliderChange(texts, value, separator);
    const auto &row = core::WireTable[static_cast<std::size_t>(value - 1)];
    Check(texts.Text1 == std::to_string(value), "the position carrier holds the value", texts.Text1);
    Check(texts.Text2 == core::TextOfSingle(row.diameter, separator), "the diameter of the row", texts.Text2);
    Check(texts.Text3 == core::TextOfSingle(row.current, separator), "the current of the row", texts.Text3);
    Check(texts.Text4 == core::TextOfInteger(row.turnsPerCm2), "the turns of the row", texts.Text4);
}

// A figure of the winding sheet: absent, or finite and not negative.
void CheckFigure(const std::optional<double> &figure, const char *what)
{
    Check(!figure || (std::isfinite(*figure) && *figure >= 0), what, figure ? std::to_string(*figure) : "");
}

void FuzzWindingSheet(FuzzedDataProvider &input, char separator)
{
    core::WindingSheetTexts texts;
    if (input.ConsumeBool()) {
        core::MainsTransformerTexts mains;
        for (auto *field : {&mains.wynik, &mains.Text5, &mains.Text1, &mains.VA, &mains.Text7, &mains.Text6,
                            &mains.Text4, &mains.Text2})
            *field = input.ConsumeRandomLengthString(24);
        texts = core::WindingSheetFromMains(mains, separator);
    }
    for (auto *field : {&texts.S, &texts.a, &texts.b, &texts.H, &texts.W, &texts.scianka,
                        &texts.izolacjaWarstw, &texts.izolacjaUzwojen, &texts.U1, &texts.zwojowNaWolt,
                        &texts.procentWtorne, &texts.temperatura, &texts.blachy})
        if (input.ConsumeBool())
            *field = input.ConsumeRandomLengthString(24);
    // A lamination of the catalogue, its dimensions written into the fields as the window writes them.
    if (input.ConsumeBool()) {
        texts.blachy =
            core::Laminations[input.ConsumeIntegralInRange<std::size_t>(0, core::Laminations.size() - 1)]
                .name;
        texts = core::WithLamination(texts, separator);
    }
    for (int n = input.ConsumeIntegralInRange(0, 8); n > 0; --n) {
        core::WindingTexts winding;
        winding.role = input.ConsumeBool() ? core::WindingRole::Primary : core::WindingRole::Secondary;
        for (auto *field :
             {&winding.name, &winding.turns, &winding.voltage, &winding.current, &winding.diameter})
            *field = input.ConsumeRandomLengthString(24);
        winding.wireRow = input.ConsumeIntegralInRange(-1, 60);
        winding.strands = input.ConsumeIntegralInRange(-1, 9);
        texts.uzwojenia.push_back(winding);
    }
    const core::WindingSheet sheet = core::CalculateWindingSheet(texts, separator);
    Check(sheet.windings.size() == texts.uzwojenia.size(), "one set of figures a winding", "");
    for (const core::WindingFigures &w : sheet.windings) {
        for (const auto *figure : {&w.current, &w.build, &w.distance, &w.meanTurn, &w.length, &w.resistance,
                                   &w.mass, &w.openVoltage, &w.loadedVoltage, &w.drop})
            CheckFigure(*figure, "a winding's figure");
        Check(!w.turns || *w.turns >= 1, "whole turns, at least one", "");
    }
    for (const auto *figure : {&sheet.breadth, &sheet.depth, &sheet.totalBuild, &sheet.fill,
                               &sheet.copperFill, &sheet.coreArea, &sheet.copperMass, &sheet.loss})
        CheckFigure(*figure, "a figure of the window");
    const std::string copied = core::ClipboardText(texts, sheet, separator);
    std::size_t lines = 0;
    for (const char c : copied)
        lines += c == '\n';
    // The header, a line a winding, the lamination and the temperature, the summary, the remarks, the
    // verdict.
    Check(lines == 1 + texts.uzwojenia.size() + 2 + core::SummaryNames.size() + 2, "one line a winding",
          copied);
    core::VerdictText(texts, sheet, separator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const char separator = input.ConsumeBool() ? ',' : '.';
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        FuzzMains(input, separator);
        break;
    case 1:
        FuzzOutput(input, separator);
        break;
    case 2:
        FuzzNomogram(input, separator);
        break;
    case 3:
        FuzzWireTable(input, separator);
        break;
    default:
        FuzzWindingSheet(input, separator);
        break;
    }
    return 0;
}
