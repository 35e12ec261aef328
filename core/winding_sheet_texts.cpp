#include "core/winding_sheet_texts.h"

#include "core/wire_choice.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace core {
namespace {

constexpr int MostDecimals = 12;

// Decimals of the figures in each column (at least; three significant digits in any case).
constexpr int CurrentDecimals = 1;
constexpr int DiameterDecimals = 2;
constexpr int BuildDecimals = 2;
constexpr int MeanTurnDecimals = 2;
constexpr int PlainDecimals = 1; // length, resistance, mass, voltages, percentages
constexpr int LossDecimals = 2;

Text Whole(long long n)
{
    return std::to_string(n);
}

template <class Number, class Show> Text Optional(const std::optional<Number> &value, Show show)
{
    return value ? show(*value) : Text();
}

// Tabs and line ends of a typed name would break the lines of the clipboard text.
Text OneCell(Text text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

} // namespace

Text TextOfFigure(Double x, int minDecimals, char decimalSeparator)
{
    if (!std::isfinite(x))
        return {};
    int decimals = minDecimals;
    if (x != 0)
        decimals = std::max(decimals, 2 - static_cast<int>(std::floor(std::log10(std::fabs(x)))));
    decimals = std::clamp(decimals, 0, MostDecimals);
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    Text text(buffer, end);
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

Text WindingName(const WindingSheetTexts &texts, std::size_t winding)
{
    const Text &name = texts.uzwojenia[winding].name;
    if (name.find_first_not_of(" \t") == Text::npos)
        return "Uzwojenie " + std::to_string(winding + 1);
    return OneCell(name);
}

WindingRow WindingRowTexts(const WindingSheetTexts &texts, const WindingSheet &sheet, std::size_t winding,
                           char decimalSeparator)
{
    const WindingFigures &w = sheet.windings[winding];
    const auto figure = [decimalSeparator](int decimals) {
        return [decimals, decimalSeparator](Double x) { return TextOfFigure(x, decimals, decimalSeparator); };
    };
    const auto whole = [](long long n) { return Whole(n); };
    return {
        WindingName(texts, winding),
        Optional(w.turns, whole),
        Optional(w.current, figure(CurrentDecimals)),
        w.wire ? TextOfFigure(WireDiameter(w.wire->row), DiameterDecimals, decimalSeparator) : Text(),
        w.wire ? Whole(w.wire->strands) : Text(),
        Optional(w.turnsPerLayer, whole),
        Optional(w.layers, whole),
        Optional(w.build, figure(BuildDecimals)),
        Optional(w.meanTurn,
                 [&](Double mm) { return TextOfFigure(mm / 10, MeanTurnDecimals, decimalSeparator); }),
        Optional(w.length, figure(PlainDecimals)),
        Optional(w.resistance, figure(PlainDecimals)),
        Optional(w.mass, figure(PlainDecimals)),
        Optional(w.openVoltage, figure(PlainDecimals)),
        Optional(w.loadedVoltage, figure(PlainDecimals)),
        Optional(w.drop, figure(PlainDecimals)),
    };
}

Text WindingRemarks(const WindingSheet &sheet, std::size_t winding)
{
    const WindingFigures &w = sheet.windings[winding];
    Text remarks;
    const auto add = [&remarks](const Text &remark) {
        if (remark.empty())
            return;
        if (!remarks.empty())
            remarks += "; ";
        remarks += remark;
    };
    add(w.turnsNote.empty() ? Text() : "zwoje " + w.turnsNote);
    add(w.currentFromSecondaries ? "prąd z przepływu uzwojeń wtórnych" : Text());
    add(w.note);
    return remarks;
}

SummaryValues SummaryTexts(const WindingSheet &sheet, char decimalSeparator)
{
    const auto figure = [decimalSeparator](int decimals) {
        return [decimals, decimalSeparator](Double x) { return TextOfFigure(x, decimals, decimalSeparator); };
    };
    return {
        Optional(sheet.totalBuild, figure(BuildDecimals)), Optional(sheet.depth, figure(BuildDecimals)),
        Optional(sheet.fill, figure(PlainDecimals)),       Optional(sheet.copperMass, figure(PlainDecimals)),
        Optional(sheet.loss, figure(LossDecimals)),
    };
}

Text VerdictText(const WindingSheetTexts &texts, const WindingSheet &sheet, char decimalSeparator)
{
    switch (sheet.verdict) {
    case Verdict::None:
        return {};
    case Verdict::NoWindings:
        return "Dodaj uzwojenie";
    case Verdict::Fits:
        return "Mieści się w oknie; zostaje " +
               TextOfFigure(*sheet.depth - *sheet.totalBuild, BuildDecimals, decimalSeparator) + " mm";
    case Verdict::FitsTightly:
        return "Mieści się, ale bez zapasu: okno wypełnione w " +
               TextOfFigure(*sheet.fill, PlainDecimals, decimalSeparator) + " %";
    case Verdict::TooDeep:
        return "Nie mieści się w oknie: brakuje " +
               TextOfFigure(sheet.shortBy, BuildDecimals, decimalSeparator) + " mm";
    case Verdict::TooLong:
        return "Uzwojenie „" + WindingName(texts, sheet.tooLong) + "” nie mieści się wzdłuż karkasu";
    }
    return {};
}

Text ClipboardText(const WindingSheetTexts &texts, const WindingSheet &sheet, char decimalSeparator)
{
    Text text;
    const auto line = [&text](const auto &cells) {
        bool first = true;
        for (const auto &cell : cells) {
            if (!first)
                text += '\t';
            text += cell;
            first = false;
        }
        text += '\n';
    };
    line(WindingColumns);
    for (std::size_t i = 0; i < sheet.windings.size(); ++i)
        line(WindingRowTexts(texts, sheet, i, decimalSeparator));
    const SummaryValues values = SummaryTexts(sheet, decimalSeparator);
    for (std::size_t i = 0; i < SummaryNames.size(); ++i)
        line(std::array<std::string_view, 2>{SummaryNames[i], values[i]});
    return text;
}

} // namespace core
