#include "core/winding_sheet_openings.h"

#include <cmath>
#include <optional>

namespace core {
namespace {

// A figure of the defaults, to a thousandth of its unit: b = 13 ÷ 3.6 shows as 3,611.
Text Rounded(Double x, char decimalSeparator)
{
    return TextOfDouble(std::round(x * 1000) / 1000, decimalSeparator);
}

// x to the given number of significant digits.
Double Significant(Double x, int digits)
{
    const Double scale = std::pow(10.0, digits - 1 - std::floor(std::log10(std::fabs(x))));
    return std::round(x * scale) / scale;
}

// A calculator's text as the sheet's field: its number with the regional separator, or empty.
Text Field(const Text &text, char decimalSeparator)
{
    const auto value = ReadSheetNumber(text, decimalSeparator);
    return value ? TextOfDouble(*value, decimalSeparator) : Text();
}

void SetCore(WindingSheetTexts &sheet, const Text &crossSection, char decimalSeparator)
{
    const auto S = ReadSheetNumber(crossSection, decimalSeparator);
    if (!S || !(*S > 0) || !std::isfinite(std::sqrt(*S)))
        return;
    const Double a = std::round(std::sqrt(*S) * 10) / 10;
    if (!(a > 0))
        return;
    sheet.S = TextOfDouble(*S, decimalSeparator);
    sheet.a = Rounded(a, decimalSeparator);
    sheet.b = Rounded(*S / a, decimalSeparator);
    sheet.H = Rounded(1.5 * a, decimalSeparator);
    sheet.W = Rounded(0.5 * a, decimalSeparator);
}

} // namespace

WindingSheetTexts EmptyWindingSheet(char decimalSeparator)
{
    WindingSheetTexts sheet;
    sheet.scianka = TextOfDouble(1.0, decimalSeparator);
    sheet.izolacjaWarstw = TextOfDouble(0.05, decimalSeparator);
    sheet.izolacjaUzwojen = TextOfDouble(0.2, decimalSeparator);
    sheet.temperatura = "20";
    return sheet;
}

WindingSheetTexts WindingSheetFromMains(const MainsTransformerTexts &texts, char decimalSeparator)
{
    WindingSheetTexts sheet = EmptyWindingSheet(decimalSeparator);
    SetCore(sheet, texts.wynik, decimalSeparator);
    sheet.U1 = Field(texts.Text1, decimalSeparator);
    sheet.zwojowNaWolt = Field(texts.Text7, decimalSeparator);
    sheet.procentWtorne = Field(texts.Text6, decimalSeparator);

    WindingTexts primary{.name = "Pierwotne", .role = WindingRole::Primary};
    primary.turns = Field(texts.Text4, decimalSeparator);
    WindingTexts secondary{.name = "Wtórne", .role = WindingRole::Secondary};
    secondary.voltage = Field(texts.Text5, decimalSeparator);
    secondary.turns = Field(texts.Text2, decimalSeparator);
    const auto power = ReadSheetNumber(texts.VA, decimalSeparator);
    const auto voltage = ReadSheetNumber(texts.Text5, decimalSeparator);
    if (power && voltage && *power > 0 && *voltage > 0) {
        const Double current = Significant(*power / *voltage, 4); // 65 ÷ 6.3 shows as 10,32
        if (std::isfinite(current))
            secondary.current = TextOfDouble(current, decimalSeparator);
    }
    sheet.uzwojenia = {primary, secondary};
    return sheet;
}

WindingSheetTexts WindingSheetFromOutput(const OutputTransformerTexts &texts, char decimalSeparator)
{
    WindingSheetTexts sheet = EmptyWindingSheet(decimalSeparator);
    SetCore(sheet, texts.cm, decimalSeparator);
    const auto winding = [decimalSeparator](const char *name, WindingRole role, const Text &turns,
                                            const Text &diameter) {
        WindingTexts w{.name = name, .role = role};
        w.turns = Field(turns, decimalSeparator);
        w.diameter = Field(diameter, decimalSeparator);
        return w;
    };
    sheet.uzwojenia = {
        winding("Pierwotne 1/2", WindingRole::Primary, texts.Text2[0], texts.dnep[0]),
        winding("Wtórne", WindingRole::Secondary, texts.Text3, texts.dneW),
        winding("Pierwotne 2/2", WindingRole::Primary, texts.Text2[1], texts.dnep[1]),
    };
    return sheet;
}

} // namespace core
