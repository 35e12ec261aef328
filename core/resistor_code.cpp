#include "core/resistor_code.h"

#include <cstddef>

namespace core {
namespace {

Text ColourWords(const std::vector<BandColour> &bands)
{
    Text words;
    for (BandColour band : bands)
        words.append(words.empty() ? "" : ", ").append(ColourBandTable::PolishName(band));
    return words;
}

std::string_view CountWords(BandCount count)
{
    return count == BandCount::Four ? "czterema paskami" : "pięcioma paskami";
}

BandCodeResult BandCodeOf(Resistance r, BandCount count, BandColour tolerance, char decimalSeparator)
{
    const ColourCodeReading reading = ColourCodeOf(r, count, tolerance);
    if (!reading.code) {
        const bool tooSmall = reading.beyond == BeyondCode::TooSmall;
        const Resistance bound = tooSmall ? SmallestCarried(count) : LargestCarried(count);
        return {{},
                (tooSmall ? "Wartość poniżej zakresu kodu barwnego: "
                          : "Wartość powyżej zakresu kodu barwnego: ") +
                    Text(CountWords(count)) +
                    (tooSmall ? " da się zapisać najmniej " : " da się zapisać najwięcej ") +
                    WithUnit(bound, decimalSeparator) + ".",
                {}};
    }
    const ColourCode &code = *reading.code;
    BandCodeResult result{code.bands, ColourWords(code.bands), {}};
    // The tolerance that the bands carry, which is the one chosen where the count offers it.
    const BandColour carriedTolerance =
        code.bands.size() == static_cast<std::size_t>(count) ? code.bands.back() : BandColour::NoColour;
    if (r.significand == 0)
        result.words += " (zworka)";
    else if (carriedTolerance == BandColour::NoColour)
        result.words += " (" + ToleranceLabel(carriedTolerance, decimalSeparator) + ", bez paska tolerancji)";
    else
        result.words += " (" + ToleranceLabel(carriedTolerance, decimalSeparator) + ")";
    if (code.carried != r)
        result.rounding = "zaokrąglono do " + WithUnit(code.carried, decimalSeparator);
    return result;
}

Text SeriesText(Resistance r, ESeries series, char decimalSeparator)
{
    if (r.significand == 0)
        return "—";
    const SeriesNeighbour nearest = NearestInSeries(r, series);
    return WithUnit(nearest.value, decimalSeparator, SeriesDigits(series)) + " (" +
           DeviationText(nearest.deviationPercent, decimalSeparator) + ")";
}

Text CodeLine(std::string_view title, const BandCodeResult &code)
{
    Text line = Text(title) + ": " + code.words;
    if (!code.rounding.empty())
        line += "; " + code.rounding;
    return line;
}

} // namespace

ResistorCodeResult ResistorCodeOf(const ResistorCodeInput &input, char decimalSeparator)
{
    const ResistanceReading reading = ReadResistance(input.value, decimalSeparator);
    ResistorCodeResult result;
    if (!reading.value) {
        result.problem = reading.problem;
        return result;
    }
    const Resistance r = *reading.value;
    result.letterCode = LetterCode(r);
    result.withUnit = WithUnit(r, decimalSeparator);
    for (std::size_t i = 0; i < EverySeries.size(); ++i)
        result.series[i] = SeriesText(r, EverySeries[i], decimalSeparator);
    result.fourBands = BandCodeOf(r, BandCount::Four, input.fourBandTolerance, decimalSeparator);
    result.fiveBands = BandCodeOf(r, BandCount::Five, input.fiveBandTolerance, decimalSeparator);
    return result;
}

Text ResultsAsText(const ResistorCodeResult &result)
{
    if (!result.problem.empty())
        return {};
    Text text = "Opór: " + result.withUnit + " (" + result.letterCode + ")\n";
    for (std::size_t i = 0; i < EverySeries.size(); ++i)
        text += Text(SeriesName(EverySeries[i])) + ": " + result.series[i] + "\n";
    text += CodeLine("Cztery paski", result.fourBands) + "\n";
    text += CodeLine("Pięć pasków", result.fiveBands) + "\n";
    return text;
}

} // namespace core
