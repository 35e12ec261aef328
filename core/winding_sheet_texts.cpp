#include "core/winding_sheet_texts.h"

#include "core/laminations.h"
#include "core/wire_choice.h"
#include "core/wire_table.h"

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

Text LaminationText(const WindingSheetTexts &texts)
{
    if (const Lamination *lamination = FindLamination(texts.blachy))
        return Text(lamination->name);
    return texts.blachy.find_first_not_of(" \t") == Text::npos ? Text(OwnDimensions) : OneCell(texts.blachy);
}

std::array<Text, SheetFieldCount> SheetFieldTexts(const WindingSheetTexts &texts, const WindingSheet &sheet,
                                                  char decimalSeparator)
{
    std::array<Text, SheetFieldCount> fields;
    for (std::size_t i = 0; i < SheetFieldCount; ++i)
        fields[i] = OneCell(texts.*SheetFieldNames[i].text);
    fields[static_cast<std::size_t>(SheetField::blachy)] = LaminationText(texts);
    if (sheet.temperature)
        fields[static_cast<std::size_t>(SheetField::temperatura)] =
            TextOfDouble(*sheet.temperature, decimalSeparator);
    return fields;
}

WindingInputRow WindingInputTexts(const WindingSheetTexts &texts, std::size_t winding, char decimalSeparator)
{
    const WindingTexts &w = texts.uzwojenia[winding];
    const Text automatic = "automatycznie";
    const bool tableRow = w.wireRow >= 1 && w.wireRow <= static_cast<int>(WireTable.size());
    return {
        WindingName(texts, winding),
        w.role == WindingRole::Primary ? "pierwotne" : "wtórne",
        OneCell(w.turns),
        OneCell(w.voltage),
        OneCell(w.current),
        OneCell(w.diameter),
        tableRow ? TextOfFigure(WireDiameter(w.wireRow), DiameterDecimals, decimalSeparator) : automatic,
        w.strands > 0 ? Whole(w.strands) : automatic,
    };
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
        Optional(sheet.fill, figure(PlainDecimals)),       Optional(sheet.copperFill, figure(PlainDecimals)),
        Optional(sheet.coreArea, figure(BuildDecimals)),   Optional(sheet.copperMass, figure(PlainDecimals)),
        Optional(sheet.loss, figure(LossDecimals)),
    };
}

Text SheetRemarks(const WindingSheet &sheet)
{
    Text remarks;
    for (const Text &remark : sheet.remarks)
        remarks += (remarks.empty() ? "" : "; ") + remark;
    return remarks;
}

namespace {

// The fields to mend, by their short names, a winding's as "„Wtórne”: prąd".
std::vector<Text> FieldsToMend(const WindingSheetTexts &texts, const WindingSheet &sheet)
{
    constexpr std::array<const char *, WindingFieldCount> windingFields{"zwoje", "napięcie", "prąd",
                                                                        "średnica"};
    std::vector<Text> fields;
    for (std::size_t i = 0; i < SheetFieldCount; ++i)
        if (!sheet.problems[i].empty())
            fields.emplace_back(SheetFieldNames[i].shortName);
    for (std::size_t w = 0; w < sheet.windings.size() && w < texts.uzwojenia.size(); ++w)
        for (std::size_t f = 0; f < WindingFieldCount; ++f)
            if (!sheet.windings[w].problems[f].empty())
                fields.push_back("„" + WindingName(texts, w) + "”: " + windingFields[f]);
    return fields;
}

// Why there is no verdict: the fields to mend, or the first winding that cannot be laid and why.
Text NoVerdictText(const WindingSheetTexts &texts, const WindingSheet &sheet, VerdictPlace place)
{
    const std::vector<Text> fields = FieldsToMend(texts, sheet);
    if (!fields.empty()) {
        Text text = "Brak oceny: popraw ";
        for (std::size_t i = 0; i < fields.size(); ++i)
            text += (i == 0 ? "" : ", ") + fields[i];
        if (place == VerdictPlace::Screen)
            text += " (pola w czerwonej ramce; podpowiedź mówi dlaczego)";
        return text;
    }
    for (std::size_t w = 0; w < sheet.windings.size() && w < texts.uzwojenia.size(); ++w) {
        const WindingFigures &figures = sheet.windings[w];
        if (!figures.build && !figures.note.empty())
            return "Brak oceny: uzwojenie „" + WindingName(texts, w) + "”: " + figures.note;
    }
    return "Brak oceny: brak wymiarów, z których liczy się okno";
}

} // namespace

Text VerdictText(const WindingSheetTexts &texts, const WindingSheet &sheet, char decimalSeparator,
                 VerdictPlace place)
{
    switch (sheet.verdict) {
    case Verdict::None:
        return NoVerdictText(texts, sheet, place);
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
    const auto pair = [&line](std::string_view name, const Text &value) {
        line(std::array<std::string_view, 2>{name, value});
    };
    std::vector<std::string_view> header(WindingColumns.begin(), WindingColumns.end());
    header.push_back(RemarksColumn);
    line(header);
    for (std::size_t i = 0; i < sheet.windings.size(); ++i) {
        std::vector<Text> row;
        for (Text &cell : WindingRowTexts(texts, sheet, i, decimalSeparator))
            row.push_back(std::move(cell));
        row.push_back(OneCell(WindingRemarks(sheet, i)));
        line(row);
    }
    const auto fields = SheetFieldTexts(texts, sheet, decimalSeparator);
    for (const SheetField field : {SheetField::blachy, SheetField::temperatura})
        pair(NameOf(field).label, fields[static_cast<std::size_t>(field)]);
    const SummaryValues values = SummaryTexts(sheet, decimalSeparator);
    for (std::size_t i = 0; i < SummaryNames.size(); ++i)
        pair(SummaryNames[i], values[i]);
    pair(RemarksColumn, OneCell(SheetRemarks(sheet)));
    pair("Ocena", OneCell(VerdictText(texts, sheet, decimalSeparator)));
    return text;
}

} // namespace core
