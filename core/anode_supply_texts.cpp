#include "core/anode_supply_texts.h"

#include "core/rectifier_valves.h"
#include "core/winding_sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace core {
namespace {

// What a field or cell may hold, in the unit it is typed in, and how the range is said.
struct Range
{
    Double least, most;
    const char *text;
    bool leastAllowed = true; // false: above `least`, not equal to it
};

constexpr Range VoltsRange{1, 5000, "1–5000 V"};
constexpr Range OhmsRange{0, 1e6, "0–1 MΩ"};
constexpr Range MilliHenriesRange{0, 100'000, "0–100 000 mH"};
constexpr Range HertzRange{10, 1000, "10–1000 Hz"};
constexpr Range DegreesRange{0, 360, "0–360°"};
constexpr Range DropRange{0, 1000, "0–1000 V", false};
constexpr Range AnodeMilliampsRange{0, 10'000, "0–10 000 mA", false};
constexpr Range HenriesRange{0, 100, "0–100 H"};
constexpr Range MicrofaradsRange{0.01, 100'000, "0,01–100 000 µF"};
constexpr Range MilliampsRange{0, 100'000, "0–100 000 mA"};

bool IsEmpty(const Text &text)
{
    return text.find_first_not_of(" \t") == Text::npos;
}

Text Trimmed(const Text &text)
{
    const auto first = text.find_first_not_of(" \t");
    return first == Text::npos ? Text() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One field or cell read: its value (nothing when empty), or the problem (empty when none).
struct Reading
{
    std::optional<Double> value;
    Text problem;
};

Reading Read(const Text &text, const Range &range, char decimalSeparator)
{
    if (IsEmpty(text))
        return {};
    const std::optional<Double> value = ReadSheetNumber(text, decimalSeparator);
    if (!value)
        return {std::nullopt, decimalSeparator == ','
                                  ? "To nie jest liczba (część ułamkową oddziela przecinek albo kropka)"
                                  : "To nie jest liczba (część ułamkową oddziela kropka)"};
    if (*value < 0 && range.least >= 0)
        return {std::nullopt, "Nie może być ujemne"};
    if (*value < range.least || *value > range.most || (!range.leastAllowed && *value == range.least))
        return {std::nullopt, Text("Poza zakresem ") + range.text};
    return {value, {}};
}

Reading ReadNeeded(const Text &text, const Range &range, char decimalSeparator)
{
    Reading reading = Read(text, range, decimalSeparator);
    if (!reading.value && reading.problem.empty())
        reading.problem = "Wpisz wartość";
    return reading;
}

// The filter's cells, by column.
enum Column { ElementColumn, OhmsColumn, HenriesColumn, FaradsColumn, EsrColumn, LoadColumn, DrawColumn };

class Reader
{
public:
    Reader(const AnodeSupplyTexts &texts, char decimalSeparator) : texts_(texts), separator_(decimalSeparator)
    {
        read_.cellProblems.resize(texts.filtr.size());
    }

    ReadSupply run()
    {
        AnodeSupply supply;
        supply.openVoltsRms = field(SupplyField::napiecie, texts_.napiecie, VoltsRange, true);
        supply.windingOhms = field(SupplyField::oporUzwojenia, texts_.oporUzwojenia, OhmsRange, true);
        supply.primaryReferredOhms = field(SupplyField::oporPierwotnego, texts_.oporPierwotnego, OhmsRange);
        supply.leakageHenries =
            field(SupplyField::rozproszenie, texts_.rozproszenie, MilliHenriesRange) / 1000;
        supply.hertz = field(SupplyField::czestotliwosc, texts_.czestotliwosc, HertzRange, true);
        supply.switchOnDegrees = field(SupplyField::kat, texts_.kat, DegreesRange, true);
        supply.circuit = texts_.uklad;
        readRectifier(supply);
        readFilter(supply);
        if (ok_ && read_.circuitProblem.empty())
            read_.supply = std::move(supply);
        return std::move(read_);
    }

private:
    Double field(SupplyField which, const Text &text, const Range &range, bool needed = false)
    {
        const Reading reading = needed ? ReadNeeded(text, range, separator_) : Read(text, range, separator_);
        read_.fieldProblems[static_cast<std::size_t>(which)] = reading.problem;
        ok_ = ok_ && reading.problem.empty();
        return reading.value.value_or(0);
    }

    void readRectifier(AnodeSupply &supply)
    {
        switch (texts_.prostownik) {
        case RectifierChoice::SiliconDiode:
            return;
        case RectifierChoice::OwnValve:
            supply.rectifier.valve = true;
            supply.rectifier.data.dropVolts = field(SupplyField::spadek, texts_.spadek, DropRange, true);
            supply.rectifier.data.atCurrentAmps =
                field(SupplyField::przyPradzie, texts_.przyPradzie, AnodeMilliampsRange, true) / 1000;
            break;
        case RectifierChoice::TableValve: {
            const auto valves = RectifierValves();
            if (texts_.valveRow < 0 || static_cast<std::size_t>(texts_.valveRow) >= valves.size()) {
                read_.circuitProblem = "Wybierz lampę prostowniczą";
                return;
            }
            const RectifierValve &valve = valves[static_cast<std::size_t>(texts_.valveRow)];
            supply.rectifier.valve = true;
            supply.rectifier.data = valve.data;
            if (valve.data.dropVolts <= 0 || valve.data.atCurrentAmps <= 0)
                read_.circuitProblem = "Dla lampy " + Text(valve.name) +
                                       " brak spadku napięcia z danych katalogowych: wybierz „własna lampa” "
                                       "i wpisz spadek";
            break;
        }
        }
        if (supply.circuit == RectifierCircuit::Bridge && read_.circuitProblem.empty())
            read_.circuitProblem = "Lampa prostownicza tylko w układzie jednopołówkowym albo z odczepem";
    }

    void readFilter(AnodeSupply &supply)
    {
        if (texts_.filtr.empty()) {
            read_.circuitProblem =
                read_.circuitProblem.empty() ? "Dodaj sekcję filtru" : read_.circuitProblem;
            return;
        }
        if (texts_.filtr.size() > MaxFilterSections && read_.circuitProblem.empty())
            read_.circuitProblem = "Filtr ma najwyżej 4 sekcje";
        for (std::size_t row = 0; row < texts_.filtr.size(); ++row)
            supply.sections.push_back(readSection(row));
    }

    Reading cell(std::size_t row, Column column, const Range &range, bool needed = false)
    {
        const Text &text = texts_.filtr[row][column];
        Reading reading = needed ? ReadNeeded(text, range, separator_) : Read(text, range, separator_);
        problem(row, column, reading.problem);
        return reading;
    }

    void problem(std::size_t row, Column column, const Text &text)
    {
        if (text.empty())
            return;
        read_.cellProblems[row][column] = text;
        ok_ = false;
    }

    FilterSection readSection(std::size_t row)
    {
        FilterSection section;
        const Text element = Trimmed(texts_.filtr[row][ElementColumn]);
        if (row == 0 && element == CapacitorElement)
            section.element = FilterElement::Capacitor;
        else if (element == ChokeElement)
            section.element = FilterElement::Choke;
        else if (row > 0 && element == ResistorElement)
            section.element = FilterElement::Resistor;
        else
            problem(row, ElementColumn,
                    row == 0 ? "Pierwsza sekcja: „kondensator” albo „dławik”"
                             : "Dalsze sekcje: „opornik” albo „dławik”");

        const Reading ohms = cell(row, OhmsColumn, OhmsRange);
        const Reading henries =
            cell(row, HenriesColumn, HenriesRange, section.element == FilterElement::Choke);
        const Reading farads =
            cell(row, FaradsColumn, MicrofaradsRange, section.element == FilterElement::Capacitor);
        const Reading esr = cell(row, EsrColumn, OhmsRange);
        const Reading load = cell(row, LoadColumn, OhmsRange);
        const Reading draw = cell(row, DrawColumn, MilliampsRange);
        if (section.element == FilterElement::Capacitor) {
            if (ohms.value)
                problem(row, OhmsColumn, "Kondensator na wejściu filtru nie ma opornika szeregowego");
            if (henries.value)
                problem(row, HenriesColumn, "Kondensator na wejściu filtru nie ma dławika");
        }
        if (section.element == FilterElement::Resistor && henries.value)
            problem(row, HenriesColumn, "Opornik nie ma indukcyjności");
        if (esr.value && !farads.value)
            problem(row, EsrColumn, "ESR bez kondensatora");

        section.seriesOhms = ohms.value.value_or(0);
        section.henries = henries.value.value_or(0);
        if (farads.value)
            section.farads = *farads.value * 1e-6;
        section.esrOhms = esr.value.value_or(0);
        section.loadOhms = load.value;
        section.loadAmps = draw.value.value_or(0) / 1000;
        return section;
    }

    const AnodeSupplyTexts &texts_;
    char separator_;
    ReadSupply read_;
    bool ok_ = true;
};

// The winding's current in A as the sheet holds it, in mA for the column "Pobór", with the separator it
// was written with; empty when it cannot be read.
Text MilliampsOf(const Text &amps)
{
    const char separator = amps.find(',') != Text::npos ? ',' : '.';
    const std::optional<Double> value = ReadSheetNumber(amps, separator);
    if (!value || *value < 0 || *value > MilliampsRange.most / 1000)
        return {};
    return TextOfDouble(*value * 1000, separator);
}

} // namespace

ReadSupply ReadAnodeSupply(const AnodeSupplyTexts &texts, char decimalSeparator)
{
    return Reader(texts, decimalSeparator).run();
}

AnodeSupplyTexts SupplyFromWinding(Text openVolts, Text windingOhms, Text primaryReferredOhms,
                                   Text currentAmps)
{
    AnodeSupplyTexts texts;
    texts.napiecie = std::move(openVolts);
    texts.oporUzwojenia = std::move(windingOhms);
    texts.oporPierwotnego = std::move(primaryReferredOhms);
    texts.rozproszenie = "0";
    texts.czestotliwosc = "50";
    texts.kat = "90";
    texts.uklad = RectifierCircuit::Bridge;
    texts.prostownik = RectifierChoice::SiliconDiode;
    texts.filtr.push_back({Text(CapacitorElement), "", "", "47", "", "", MilliampsOf(currentAmps)});
    return texts;
}

AnodeSupplyTexts ExampleSupply(char decimalSeparator)
{
    (void)decimalSeparator; // every figure of the example is whole
    AnodeSupplyTexts texts;
    texts.napiecie = "700";
    texts.oporUzwojenia = "60";
    texts.oporPierwotnego = "80";
    texts.rozproszenie = "0";
    texts.czestotliwosc = "50";
    texts.kat = "90";
    texts.uklad = RectifierCircuit::CentreTap;
    texts.prostownik = RectifierChoice::OwnValve;
    texts.spadek = "17";
    texts.przyPradzie = "250";
    texts.filtr.push_back({Text(CapacitorElement), "", "", "32", "", "", ""});
    texts.filtr.push_back({Text(ResistorElement), "100", "", "47", "", "", "150"});
    return texts;
}

Text SupplyFigureText(Double x, char decimalSeparator)
{
    if (!std::isfinite(x))
        return {};
    constexpr int SignificantDigits = 4;
    constexpr int MostDecimals = 12;
    int decimals = 0;
    if (x != 0)
        decimals = SignificantDigits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(x))));
    decimals = std::clamp(decimals, 0, MostDecimals);
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    Text text(buffer, end);
    if (text.find_first_not_of("-0.") == Text::npos)
        return "0"; // a figure that rounds to nothing, "-0" included
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

Text WarningText(const SupplyWarning &warning, char decimalSeparator)
{
    const auto figure = [decimalSeparator](Double x) { return SupplyFigureText(x, decimalSeparator); };
    switch (warning.kind) {
    case SupplyWarningKind::PeakCurrent:
        return "Prąd szczytowy anody " + figure(warning.value) + " A przekracza dopuszczalny " +
               figure(warning.limit) + " A";
    case SupplyWarningKind::SurgeCurrent:
        return "Prąd przy włączeniu " + figure(warning.value) + " A przekracza dopuszczalny prąd szczytowy " +
               "anody " + figure(warning.limit) + " A";
    case SupplyWarningKind::InputCapacitance:
        return "Pierwszy kondensator " + figure(warning.value * 1e6) +
               " µF przekracza dopuszczalną pojemność wejściową lampy " + figure(warning.limit * 1e6) + " µF";
    case SupplyWarningKind::PeakInverse:
        return "Napięcie wsteczne " + figure(warning.value) + " V przekracza dopuszczalne " +
               figure(warning.limit) + " V";
    case SupplyWarningKind::BelowCriticalChoke:
        return "Dławik wejściowy " + figure(warning.value) + " H poniżej indukcyjności krytycznej " +
               figure(warning.limit) + " H: napięcie rośnie ku wartości szczytowej";
    case SupplyWarningKind::NotSteady:
        return "Nie ustalił się w " + figure(warning.limit) + " s";
    }
    return {};
}

Text SupplyClipboardText(const AnodeSupplyFigures &figures, char decimalSeparator)
{
    if (!figures.computed)
        return figures.failure + '\n';
    Text text;
    const auto line = [&text](std::initializer_list<std::string_view> cells) {
        bool first = true;
        for (const std::string_view cell : cells) {
            if (!first)
                text += '\t';
            text += cell;
            first = false;
        }
        text += '\n';
    };
    const auto figure = [decimalSeparator](Double x) { return SupplyFigureText(x, decimalSeparator); };
    line({"Węzeł", "Napięcie stałe [V]", "Tętnienia p-p [V]"});
    for (std::size_t k = 0; k < figures.nodes.size(); ++k)
        line({std::to_string(k + 1), figure(figures.nodes[k].dcVolts), figure(figures.nodes[k].rippleVolts)});
    text += '\n';
    line({"Element", "Prąd szczytowy [A]", "Prąd skuteczny [A]", "Prąd przy włączeniu [A]",
          "Napięcie wsteczne [V]"});
    for (const RectifierFigures &r : figures.rectifiers)
        line(
            {r.name, figure(r.peakAmps), figure(r.rmsAmps), figure(r.surgeAmps), figure(r.peakReverseVolts)});
    text += '\n';
    line({"Prąd skuteczny uzwojenia [A]", figure(figures.windingRmsAmps)});
    line({"Moc pozorna [VA]", figure(figures.apparentPowerVA)});
    line({"Czas ustalania [s]", figure(figures.settlingSeconds)});
    return text;
}

} // namespace core
