#include "core/winding_sheet.h"

#include "core/calc_failure.h"
#include "core/calc_value.h"
#include "core/laminations.h"
#include "core/mains_transformer.h"
#include "core/winding_sheet_texts.h"
#include "core/wire_table.h"

#include <cmath>
#include <numbers>

namespace core {
namespace {

constexpr Double CopperConductivity = 58;     // S·m/mm², annealed copper at 20 °C (IEC 60028)
constexpr Double CopperCoefficient = 0.00393; // 1/K, annealed copper's resistance about 20 °C (IEC 60028)
constexpr Double ReferenceTemperature = 20;   // °C, of the conductivity and of an empty temperature field
constexpr Double CopperDensity = 8.89;        // g/cm³
constexpr Double ThinnestStack = 0.5;         // × a: a stack outside these is odd, though it may be wound
constexpr Double ThickestStack = 2.5;
constexpr Double TightFill = 90;  // % of the window above which nothing is left to spare
constexpr Double MostCore = 1000; // cm², a × b

// What a field may hold: at most `most` (said as `mostText`), above zero or, where zero means something,
// at least zero.
struct Range
{
    Double most;
    const char *mostText;
    bool zeroAllowed = false;
};

constexpr Range CoreRange{100, "100 cm"};
constexpr Range AreaRange{MostCore, "1000 cm²"};
constexpr Range TemperatureRange{200, "200 °C", true};
constexpr Range BobbinRange{10, "10 mm"};
constexpr Range VoltageRange{100000, "100 000 V"};
constexpr Range TurnsPerVoltRange{1000, "1000 zwojów na wolt"};
constexpr Range PercentageRange{100, "100 %", true};
constexpr Range TurnsRange{100000, "100 000 zwojów"};
constexpr Range CurrentRange{1000, "1000 A"};
constexpr Range DiameterRange{10, "10 mm"};

// A field read: its number, or the reason there is none (empty with no reason: the field was left empty).
struct Reading
{
    std::optional<Double> value;
    Text problem;
};

bool IsEmpty(const Text &text)
{
    return text.find_first_not_of(" \t") == Text::npos;
}

Text Trimmed(const Text &text)
{
    const auto first = text.find_first_not_of(" \t");
    return first == Text::npos ? Text() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

Double SheetNumber(std::string_view text, char decimalSeparator)
{
    try {
        return NumberFromText(text, decimalSeparator);
    } catch (const CalcFailure &failure) {
        if (failure.kind != Failure::Conversion || decimalSeparator == '.')
            throw;
        return NumberFromText(text, '.');
    }
}

Reading Read(const Text &text, const Range &range, char decimalSeparator)
{
    if (IsEmpty(text))
        return {};
    Double value = 0;
    try {
        value = SheetNumber(text, decimalSeparator);
    } catch (const CalcFailure &failure) {
        if (failure.kind == Failure::Overflow)
            return {std::nullopt, Text("Poza rozsądnym zakresem: najwyżej ") + range.mostText};
        return {std::nullopt, decimalSeparator == ','
                                  ? "To nie jest liczba (część ułamkową oddziela przecinek albo kropka)"
                                  : "To nie jest liczba (część ułamkową oddziela kropka)"};
    }
    if (range.zeroAllowed ? value < 0 : value <= 0)
        return {std::nullopt, range.zeroAllowed ? "Nie może być ujemne" : "Musi być większe od zera"};
    if (value > range.most)
        return {std::nullopt, Text("Poza rozsądnym zakresem: najwyżej ") + range.mostText};
    return {value, {}};
}

// A field that the sheet cannot do without: left empty, it is a problem too.
Reading ReadNeeded(const Text &text, const Range &range, char decimalSeparator)
{
    Reading reading = Read(text, range, decimalSeparator);
    if (!reading.value && reading.problem.empty())
        reading.problem = "Wpisz wartość";
    return reading;
}

// The steps of one calculation, over the texts and the sheet they fill.
class Calculation
{
public:
    Calculation(const WindingSheetTexts &texts, char decimalSeparator)
        : texts_(texts), separator_(decimalSeparator)
    {
        sheet_.windings.resize(texts.uzwojenia.size());
        diameters_.resize(texts.uzwojenia.size());
    }

    WindingSheet run()
    {
        readCoreAndBobbin();
        readMains();
        readTemperature();
        for (std::size_t i = 0; i < windings(); ++i) {
            readWinding(i);
            findTurns(i);
        }
        findPrimaryCurrent();
        for (std::size_t i = 0; i < windings(); ++i) {
            chooseWire(i);
            layWinding(i);
        }
        placeWindings();
        for (std::size_t i = 0; i < windings(); ++i)
            measureCopper(i);
        sumWindow();
        sumCopperFill();
        loadSecondaries();
        sumCopper();
        remarkOnWhatIsMissing();
        withholdVerdictWhileAFieldIsBad();
        return std::move(sheet_);
    }

private:
    std::size_t windings() const { return texts_.uzwojenia.size(); }
    const WindingTexts &input(std::size_t i) const { return texts_.uzwojenia[i]; }
    WindingFigures &figures(std::size_t i) { return sheet_.windings[i]; }
    Text &problem(SheetField field) { return sheet_.problems[static_cast<std::size_t>(field)]; }
    Text &problem(std::size_t i, WindingField field)
    {
        return figures(i).problems[static_cast<std::size_t>(field)];
    }

    std::optional<Double> field(SheetField which, const Text &text, const Range &range, bool needed)
    {
        const Reading reading = needed ? ReadNeeded(text, range, separator_) : Read(text, range, separator_);
        problem(which) = reading.problem;
        return reading.value;
    }

    std::optional<Double> field(std::size_t i, WindingField which, const Text &text, const Range &range)
    {
        const Reading reading = Read(text, range, separator_);
        problem(i, which) = reading.problem;
        return reading.value;
    }

    // The lamination's a, H and W, or the fields'.
    void readCoreAndBobbin()
    {
        field(SheetField::S, texts_.S, AreaRange, false);
        b_ = field(SheetField::b, texts_.b, CoreRange, true);
        if (IsEmpty(texts_.blachy)) {
            a_ = field(SheetField::a, texts_.a, CoreRange, true);
            H_ = field(SheetField::H, texts_.H, CoreRange, true);
            W_ = field(SheetField::W, texts_.W, CoreRange, true);
        } else if (const Lamination *lamination = FindLamination(texts_.blachy)) {
            a_ = lamination->a / 10;
            H_ = lamination->H / 10;
            W_ = lamination->W / 10;
        } else {
            problem(SheetField::blachy) = "Nie ma takich blach w katalogu: wybierz z listy";
        }
        wall_ = field(SheetField::scianka, texts_.scianka, BobbinRange, true);
        betweenLayers_ = field(SheetField::izolacjaWarstw, texts_.izolacjaWarstw, BobbinRange, true);
        betweenWindings_ = field(SheetField::izolacjaUzwojen, texts_.izolacjaUzwojen, BobbinRange, true);

        if (a_ && b_ && *a_ * *b_ > MostCore) {
            problem(SheetField::a) = problem(SheetField::b) = "Rdzeń a × b ponad 1000 cm²";
            a_.reset();
            b_.reset();
        }
        if (H_ && wall_ && 10 * *H_ - 2 * *wall_ <= 0) {
            problem(SheetField::scianka) = "Ścianki karkasu nie zostawiają miejsca na wysokości okna";
            wall_.reset();
        }
        if (W_ && wall_ && 10 * *W_ - *wall_ <= 0) {
            problem(SheetField::scianka) = "Ścianka karkasu nie zostawia miejsca na szerokości okna";
            wall_.reset();
        }

        const auto mm = [](const std::optional<Double> &cm) {
            return cm ? std::optional<Double>(10 * *cm) : std::nullopt;
        };
        sheet_.tongue = mm(a_);
        sheet_.windowHeight = mm(H_);
        sheet_.windowWidth = mm(W_);
        sheet_.wall = wall_;
        if (H_ && wall_)
            sheet_.breadth = 10 * *H_ - 2 * *wall_;
        if (W_ && wall_)
            sheet_.depth = 10 * *W_ - *wall_;
        if (a_ && b_) {
            sheet_.coreArea = *a_ * *b_;
            if (*b_ < ThinnestStack * *a_ || *b_ > ThickestStack * *a_)
                sheet_.remarks.push_back("pakiet nietypowy: b = " + TextOfFigure(*b_, 1, separator_) +
                                         " cm przy a = " + TextOfFigure(*a_, 1, separator_) +
                                         " cm, zwykle od a/2 do 2" + Text(1, separator_) + "5·a");
        }
    }

    // The windings' working temperature; empty: 20 °C.
    void readTemperature()
    {
        if (IsEmpty(texts_.temperatura)) {
            sheet_.temperature = ReferenceTemperature;
            return;
        }
        sheet_.temperature = field(SheetField::temperatura, texts_.temperatura, TemperatureRange, false);
    }

    void readMains()
    {
        U1_ = field(SheetField::U1, texts_.U1, VoltageRange, false);
        turnsPerVolt_ = field(SheetField::zwojowNaWolt, texts_.zwojowNaWolt, TurnsPerVoltRange, false);
        percentage_ = field(SheetField::procentWtorne, texts_.procentWtorne, PercentageRange, false);
    }

    void readWinding(std::size_t i)
    {
        figures(i).current = field(i, WindingField::current, input(i).current, CurrentRange);
        diameters_[i] = field(i, WindingField::diameter, input(i).diameter, DiameterRange);
    }

    // Typed turns, rounded to whole ones; or, for a secondary without them, the turns of its voltage by the
    // mains calculator's own rule, with the sheet's turns per volt and percentage.
    void findTurns(std::size_t i)
    {
        const WindingTexts &in = input(i);
        WindingFigures &out = figures(i);
        const auto voltage = field(i, WindingField::voltage, in.voltage, VoltageRange);

        if (!IsEmpty(in.turns)) {
            const auto typed = field(i, WindingField::turns, in.turns, TurnsRange);
            if (!typed)
                return;
            const auto whole = std::llround(*typed);
            if (whole < 1) {
                problem(i, WindingField::turns) = "Co najmniej jeden zwój";
                return;
            }
            out.turns = whole;
            if (static_cast<Double>(whole) != *typed)
                out.turnsNote = "zaokrąglone z " + Trimmed(in.turns);
            return;
        }
        if (in.role == WindingRole::Primary) {
            problem(i, WindingField::turns) = "Wpisz liczbę zwojów";
            return;
        }
        if (!voltage) {
            if (problem(i, WindingField::voltage).empty())
                problem(i, WindingField::turns) = "Wpisz zwoje albo napięcie";
            return;
        }
        if (!turnsPerVolt_ || !percentage_) {
            if (!turnsPerVolt_ && problem(SheetField::zwojowNaWolt).empty())
                problem(SheetField::zwojowNaWolt) = "Wpisz: uzwojenie podane napięciem bierze z niego zwoje";
            if (!percentage_ && problem(SheetField::procentWtorne).empty())
                problem(SheetField::procentWtorne) = "Wpisz: uzwojenie podane napięciem bierze z niego zwoje";
            return;
        }
        try {
            const Integer turns = SecondaryTurns(
                CalcValue(*voltage), CalcValue(RoundToSingle(*turnsPerVolt_)), CalcValue(*percentage_));
            if (turns < 1) {
                problem(i, WindingField::voltage) = "Za niskie: nie daje ani jednego zwoju";
                return;
            }
            out.turns = turns;
            out.turnsNote = "z napięcia " + Trimmed(in.voltage) + " V";
        } catch (const CalcFailure &) {
            problem(i, WindingField::voltage) = "Za wysokie: ponad 32 767 zwojów";
        }
    }

    // The one primary without a current of its own carries the ampere-turns of the secondaries, when each of
    // them has its turns and its current (the magnetising current left out).
    void findPrimaryCurrent()
    {
        std::optional<std::size_t> primary;
        for (std::size_t i = 0; i < windings(); ++i) {
            if (input(i).role != WindingRole::Primary)
                continue;
            if (primary)
                return;
            primary = i;
        }
        if (!primary || figures(*primary).current || !IsEmpty(input(*primary).current) ||
            !figures(*primary).turns)
            return;
        Double ampereTurns = 0;
        bool anySecondary = false;
        for (std::size_t i = 0; i < windings(); ++i) {
            if (i == *primary)
                continue;
            if (!figures(i).turns || !figures(i).current)
                return;
            ampereTurns += static_cast<Double>(*figures(i).turns) * *figures(i).current;
            anySecondary = true;
        }
        if (!anySecondary)
            return;
        figures(*primary).current = ampereTurns / static_cast<Double>(*figures(*primary).turns);
        figures(*primary).currentFromSecondaries = true;
    }

    void chooseWire(std::size_t i)
    {
        const WindingTexts &in = input(i);
        WindingFigures &out = figures(i);
        const WireNeed need{out.current, diameters_[i], in.wireRow, in.strands};
        if (!problem(i, WindingField::current).empty() || !problem(i, WindingField::diameter).empty())
            return;
        if (need.row < 0 || need.row > static_cast<int>(WireTable.size())) {
            out.note = "Nie ma takiego drutu w tabeli";
            return;
        }
        if (need.strands < 0 || need.strands > MaxStrands) {
            out.note = "Żył może być od 1 do " + std::to_string(MaxStrands);
            return;
        }
        if (!need.current && !need.diameter && need.row == 0) {
            problem(i, WindingField::current) = "Wpisz prąd albo średnicę drutu, albo wybierz drut";
            return;
        }
        out.wire = ChooseWire(need);
        if (!out.wire)
            out.note = NoWireNote(need);
    }

    // Why no wire will do.
    Text NoWireNote(const WireNeed &need) const
    {
        const int strands = need.strands != 0 ? need.strands : MaxStrands;
        const int row = need.row != 0 ? need.row : static_cast<int>(WireTable.size());
        const Text wire = "drutu " + TextOfFigure(WireDiameter(row), 2, separator_) + " mm";
        const Text inStrands = strands == 1 ? "przy 1 żyle " : "przy " + std::to_string(strands) + " żyłach ";
        if (need.current)
            return "Za duży prąd: " + inStrands + wire + " najwyżej " +
                   TextOfFigure(strands * WireCurrent(row), 1, separator_) + " A";
        return "Za gruby drut: " + inStrands + wire + " najwyżej " +
               TextOfFigure(WireDiameter(row) * std::sqrt(static_cast<Double>(strands)), 2, separator_) +
               " mm";
    }

    // Turns a layer n = ⌊B ÷ (k·p)⌋, layers L = ⌈N ÷ n⌉, build h = L·p + (L − 1)·(insulation between layers).
    void layWinding(std::size_t i)
    {
        WindingFigures &out = figures(i);
        if (!out.wire || !sheet_.breadth)
            return;
        const Double pitch = WirePitch(out.wire->row);
        const auto perLayer =
            static_cast<long long>(std::floor(*sheet_.breadth / (out.wire->strands * pitch) + 1e-9));
        if (perLayer < 1) {
            out.note = "Nie mieści się wzdłuż karkasu: ani jeden zwój w warstwie";
            if (sheet_.verdict != Verdict::TooLong) {
                sheet_.verdict = Verdict::TooLong;
                sheet_.tooLong = i;
            }
            return;
        }
        out.turnsPerLayer = perLayer;
        if (!out.turns || !betweenLayers_)
            return;
        const long long layers = (*out.turns + perLayer - 1) / perLayer;
        out.layers = layers;
        out.build = static_cast<Double>(layers) * pitch + static_cast<Double>(layers - 1) * *betweenLayers_;
    }

    // r₁ = t; rᵢ₊₁ = rᵢ + hᵢ + (insulation between windings).
    void placeWindings()
    {
        if (!wall_ || !betweenWindings_)
            return;
        Double distance = *wall_;
        for (std::size_t i = 0; i < windings(); ++i) {
            figures(i).distance = distance;
            if (!figures(i).build)
                return;
            distance += *figures(i).build + *betweenWindings_;
        }
    }

    // Mean turn 20·(a + b) + 2π·(r + h ÷ 2) mm, a rounded rectangle round the tongue; length N·MLT of each
    // strand; resistance of k strands in parallel; copper mass.
    void measureCopper(std::size_t i)
    {
        WindingFigures &out = figures(i);
        if (!a_ || !b_ || !out.distance || !out.build)
            return;
        out.meanTurn = 20 * (*a_ + *b_) + 2 * std::numbers::pi * (*out.distance + *out.build / 2);
        if (!out.turns || !out.wire)
            return;
        out.length = static_cast<Double>(*out.turns) * *out.meanTurn / 1000;
        const Double d = WireDiameter(out.wire->row);
        const Double copper = out.wire->strands * std::numbers::pi * d * d / 4; // mm²
        out.mass = CopperDensity * *out.length * copper;
        if (sheet_.temperature)
            out.resistance = *out.length / (CopperConductivity * copper) *
                             (1 + CopperCoefficient * (*sheet_.temperature - ReferenceTemperature));
    }

    void sumWindow()
    {
        if (windings() == 0) {
            sheet_.verdict = Verdict::NoWindings;
            return;
        }
        if (sheet_.verdict == Verdict::TooLong || !betweenWindings_)
            return;
        Double total = static_cast<Double>(windings() - 1) * *betweenWindings_;
        for (std::size_t i = 0; i < windings(); ++i) {
            if (!figures(i).build)
                return;
            total += *figures(i).build;
        }
        sheet_.totalBuild = total;
        if (!sheet_.depth)
            return;
        sheet_.fill = total / *sheet_.depth * 100;
        if (total > *sheet_.depth) {
            sheet_.verdict = Verdict::TooDeep;
            sheet_.shortBy = total - *sheet_.depth;
        } else {
            sheet_.verdict = *sheet_.fill > TightFill ? Verdict::FitsTightly : Verdict::Fits;
        }
    }

    // Bare copper Σ N·k·π·d²/4 over the window's area 10·H × 10·W, in mm².
    void sumCopperFill()
    {
        if (windings() == 0 || !H_ || !W_)
            return;
        Double copper = 0;
        for (std::size_t i = 0; i < windings(); ++i) {
            const WindingFigures &w = figures(i);
            if (!w.turns || !w.wire)
                return;
            const Double d = WireDiameter(w.wire->row);
            copper += static_cast<Double>(*w.turns) * w.wire->strands * std::numbers::pi * d * d / 4;
        }
        sheet_.copperFill = copper / (100 * *H_ * *W_) * 100;
    }

    // What keeps the primary's current, the loss and the loaded voltages away, where no field says it.
    void remarkOnWhatIsMissing()
    {
        std::size_t primaries = 0;
        bool secondaries = false;
        for (std::size_t i = 0; i < windings(); ++i) {
            if (input(i).role == WindingRole::Primary) {
                ++primaries;
                continue;
            }
            secondaries = true;
            WindingFigures &w = figures(i);
            if (!w.current && IsEmpty(input(i).current) && w.note.empty() &&
                problem(i, WindingField::current).empty())
                w.note = "bez prądu: nie ma prądu pierwotnego, strat ani napięcia pod obciążeniem";
        }
        if (primaries > 1)
            sheet_.remarks.push_back("prąd pierwotnego, straty i napięcia pod obciążeniem liczy się dla "
                                     "jednego uzwojenia pierwotnego, a są " +
                                     std::to_string(primaries));
        if (secondaries && IsEmpty(texts_.U1))
            sheet_.remarks.push_back("bez napięcia sieci U1 nie ma napięć uzwojeń wtórnych");
    }

    // A verdict beside a field that cannot be used would judge something else than the user meant; the
    // fills too while the core's or the bobbin's dimensions are not what the user meant.
    void withholdVerdictWhileAFieldIsBad()
    {
        bool bad = false;
        for (const Text &p : sheet_.problems)
            bad = bad || !p.empty();
        for (const WindingFigures &w : sheet_.windings)
            for (const Text &p : w.problems)
                bad = bad || !p.empty();
        if (bad && sheet_.verdict != Verdict::NoWindings)
            sheet_.verdict = Verdict::None;
        for (const SheetField core : {SheetField::S, SheetField::a, SheetField::b, SheetField::H,
                                      SheetField::W, SheetField::scianka, SheetField::blachy}) {
            if (!problem(core).empty()) {
                sheet_.fill.reset();
                sheet_.copperFill.reset();
            }
        }
    }

    // With the mains voltage, one primary and every winding's current and resistance: for each secondary
    // U₀ = U1·Nₖ ÷ N₁ and U = (U1 − I₁·R₁)·Nₖ ÷ N₁ − Iₖ·Rₖ, and the drop (U₀ − U) ÷ U.
    void loadSecondaries()
    {
        if (!U1_)
            return;
        std::optional<std::size_t> primary;
        for (std::size_t i = 0; i < windings(); ++i) {
            const WindingFigures &w = figures(i);
            if (!w.turns || !w.current || !w.resistance)
                return;
            if (input(i).role == WindingRole::Primary) {
                if (primary)
                    return;
                primary = i;
            }
        }
        if (!primary)
            return;
        const WindingFigures &p = figures(*primary);
        const Double N1 = static_cast<Double>(*p.turns);
        const Double primaryVoltage = *U1_ - *p.current * *p.resistance;
        for (std::size_t i = 0; i < windings(); ++i) {
            if (i == *primary)
                continue;
            WindingFigures &s = figures(i);
            const Double ratio = static_cast<Double>(*s.turns) / N1;
            s.openVoltage = *U1_ * ratio;
            const Double loaded = primaryVoltage * ratio - *s.current * *s.resistance;
            if (loaded <= 0) {
                s.note = "Pod tym prądem napięcie spada do zera";
                continue;
            }
            s.loadedVoltage = loaded;
            s.drop = (*s.openVoltage - loaded) / loaded * 100;
        }
    }

    void sumCopper()
    {
        if (windings() == 0)
            return;
        Double mass = 0;
        Double loss = 0;
        bool lossKnown = true;
        bool massKnown = true;
        for (const WindingFigures &w : sheet_.windings) {
            if (w.mass)
                mass += *w.mass;
            else
                massKnown = false;
            if (w.current && w.resistance)
                loss += *w.current * *w.current * *w.resistance;
            else
                lossKnown = false;
        }
        if (massKnown)
            sheet_.copperMass = mass;
        if (lossKnown)
            sheet_.loss = loss;
    }

    const WindingSheetTexts &texts_;
    const char separator_;
    WindingSheet sheet_;
    std::optional<Double> a_, b_, H_, W_, wall_, betweenLayers_, betweenWindings_;
    std::optional<Double> U1_, turnsPerVolt_, percentage_;
    std::vector<std::optional<Double>> diameters_;
};

} // namespace

std::optional<Double> ReadSheetNumber(std::string_view text, char decimalSeparator)
{
    try {
        return SheetNumber(text, decimalSeparator);
    } catch (const CalcFailure &) {
        return std::nullopt;
    }
}

WindingSheet CalculateWindingSheet(const WindingSheetTexts &texts, char decimalSeparator)
{
    return Calculation(texts, decimalSeparator).run();
}

WindingSheetTexts WithLamination(WindingSheetTexts texts, char decimalSeparator)
{
    const Lamination *lamination = FindLamination(texts.blachy);
    if (!lamination)
        return texts;
    const auto cm = [decimalSeparator](Double mm) { return TextOfDouble(mm / 10, decimalSeparator); };
    texts.a = cm(lamination->a);
    texts.H = cm(lamination->H);
    texts.W = cm(lamination->W);
    const Reading S = Read(texts.S, AreaRange, decimalSeparator);
    if (S.value) {
        // b = S ÷ a in mm, up to a whole mm; a hair over a whole mm from rounding is not one more.
        const Double stack = std::ceil(*S.value * 100 / lamination->a - 1e-9);
        texts.b = cm(std::max<Double>(stack, 1));
    }
    return texts;
}

} // namespace core
