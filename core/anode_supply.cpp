#include "core/anode_supply.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace core {
namespace {

// The silicon diode's law: nothing below its knee, then its forward resistance.
constexpr Double DiodeKneeVolts = 0.7;
constexpr Double DiodeOhms = 0.1;

// Across every rectifier a leak of 1 nS, so that the nodes of a bridge whose four diodes all block keep a
// defined voltage and Newton's method never meets a singular system. At 5000 V it passes 5 µA, far below
// any load a supply is built for.
constexpr Double LeakSiemens = 1e-9;

// A constant-current load draws its current from 0 V upwards, reaching it at 0.1 V: a step at 0 V would
// leave Newton's method hopping across it when the supply cannot hold the load, and the node then settles
// within 0.1 V of 0 V.
constexpr Double SinkKneeVolts = 0.1;

// A load of 0 Ω is a short; it is taken as 1 mΩ so that the system of equations stays regular.
constexpr Double ShortOhms = 1e-3;

// Steps per period. The rectifier conducts for a fifth to a tenth of a period in a capacitor-input
// supply; 1000 steps give its pulse 100 steps or more, which keeps the second-order integration within
// a fraction of the tolerances of a 1 µs reference. When the pulses come out shorter than MinPulseSteps
// (a large first capacitor fed from a stiff winding), the step is halved, down to MostStepsPerPeriod.
constexpr int StepsPerPeriod = 1000;
constexpr int MostStepsPerPeriod = 8000;
constexpr int MinPulseSteps = 40;
constexpr Double PulseShare = 0.25;

// The stopping rule.
constexpr Double MostSeconds = 60;
constexpr int SteadyPeriods = 3;
constexpr Double SteadyShare = 1e-4; // 0.01 % of the node's mean …
constexpr Double SteadyVolts = 1e-3; // … or 1 mV, whichever is larger

// Newton's method on the rectifiers and constant-current loads: done when every element's current, on
// its own law, differs from its linear model by less than this (absolute and share of the current). A
// step never takes more than MostNewtonSteps iterations (a piecewise-linear law may otherwise hop between
// two segments), so the work stays bounded.
constexpr Double NewtonAmps = 1e-9;
constexpr Double NewtonShare = 1e-7;
constexpr int MostNewtonSteps = 50;
// The guess is moved this share of the way beyond a kink, so that it lies on the far segment.
constexpr Double KinkOvershoot = 1e-9;

// The plot from switch-on keeps at most this many points per node (two a bucket: its lowest and highest).
constexpr std::size_t MostPlotPoints = 4000;

// The ranges the record must lie in: the same as the window's fields, so that the work stays bounded.
constexpr Double MostVolts = 5000;
constexpr Double LeastHertz = 10;
constexpr Double MostHertz = 1000;
constexpr Double MostOhms = 1e6;
constexpr Double MostHenries = 100;
constexpr Double LeastFarads = 0.01e-6;
constexpr Double MostFarads = 0.1;
constexpr Double MostLoadAmps = 1000;
constexpr Double MostValveVolts = 5000;
constexpr Double MostValveAmps = 100;

constexpr int MostUnknowns = 12; // bridge: 7 nodes, source and 4 series branches
constexpr int Ground = -1;

// The unknowns, indexed as the equations number them.
struct Vector
{
    Double v[MostUnknowns] = {};
    Double &operator[](int i) { return v[i]; }
    Double operator[](int i) const { return v[i]; }
};

struct Matrix
{
    int n = 0;
    Double a[MostUnknowns][MostUnknowns] = {};
    Vector b;

    void add(int row, int column, Double value)
    {
        if (row != Ground && column != Ground)
            a[row][column] += value;
    }
    void addRhs(int row, Double value)
    {
        if (row != Ground)
            b[row] += value;
    }

    // Gaussian elimination with partial pivoting; b becomes the solution. False when singular.
    bool solve()
    {
        for (int k = 0; k < n; ++k) {
            int pivot = k;
            for (int i = k + 1; i < n; ++i)
                if (std::fabs(a[i][k]) > std::fabs(a[pivot][k]))
                    pivot = i;
            if (!(std::fabs(a[pivot][k]) > 0))
                return false;
            if (pivot != k) {
                for (int j = 0; j < n; ++j)
                    std::swap(a[pivot][j], a[k][j]);
                std::swap(b[pivot], b[k]);
            }
            const Double inverse = 1 / a[k][k];
            for (int i = k + 1; i < n; ++i) {
                const Double factor = a[i][k] * inverse;
                if (factor == 0)
                    continue;
                for (int j = k + 1; j < n; ++j)
                    a[i][j] -= factor * a[k][j];
                b[i] -= factor * b[k];
            }
        }
        for (int k = n - 1; k >= 0; --k) {
            Double sum = b[k];
            for (int j = k + 1; j < n; ++j)
                sum -= a[k][j] * b[j];
            b[k] = sum / a[k][k];
        }
        return true;
    }
};

// A winding (or half of one): e(t) in series with Rs and Ls, its current i flowing out at plus and back in
// at minus.
struct SourceBranch
{
    int plus, minus, unknown;
    Double sign; // +1, or −1 for the second half of a centre tap
    Double ohms, henries;
};

// A resistor or a choke from one node to the next, its current flowing from `from` to `to`.
struct SeriesBranch
{
    int from, to, unknown;
    Double ohms, henries;
    Text name;
};

struct Capacitor
{
    int node;
    Double farads, esrOhms;
    Double volts = 0, previousVolts = 0; // the plates' voltage now and a step ago
};

struct Load
{
    int node;
    Double siemens = 0;
    Double amps = 0;
};

// A diode or an anode, conducting from anode to cathode.
struct RectifierElement
{
    int anode, cathode;
    Text name;
};

// Where on the way from v0 to v1 the voltage first crosses a kink, as a fraction of the way (1: none). A
// voltage on a kink belongs to the segment below it.
Double KinkFraction(Double v0, Double v1, Double kink)
{
    if ((v0 <= kink) == (v1 <= kink))
        return 1;
    return (kink - v0) / (v1 - v0);
}

// The rectifier's law and its slope at v (anode to cathode).
struct Law
{
    bool valve = false;
    Double perveance = 0; // K, A/V^1.5

    void at(Double v, Double &amps, Double &slope) const
    {
        if (valve) {
            if (v > 0) {
                const Double root = std::sqrt(v);
                amps = perveance * v * root + LeakSiemens * v;
                slope = 1.5 * perveance * root + LeakSiemens;
            } else {
                amps = LeakSiemens * v;
                slope = LeakSiemens;
            }
        } else if (v > DiodeKneeVolts) {
            amps = (v - DiodeKneeVolts) / DiodeOhms + LeakSiemens * v;
            slope = 1 / DiodeOhms + LeakSiemens;
        } else {
            amps = LeakSiemens * v;
            slope = LeakSiemens;
        }
    }

    Double kinkFraction(Double v0, Double v1) const
    {
        return KinkFraction(v0, v1, valve ? 0 : DiodeKneeVolts);
    }
};

Double SinkKinkFraction(Double v0, Double v1)
{
    return std::min(KinkFraction(v0, v1, 0), KinkFraction(v0, v1, SinkKneeVolts));
}

void SinkAt(const Load &load, Double v, Double &amps, Double &slope)
{
    if (v <= 0) {
        amps = 0;
        slope = 0;
    } else if (v < SinkKneeVolts) {
        slope = load.amps / SinkKneeVolts;
        amps = slope * v;
    } else {
        amps = load.amps;
        slope = 0;
    }
}

Double Squared(Double x)
{
    return x * x;
}

bool Within(Double x, Double least, Double most)
{
    return std::isfinite(x) && x >= least && x <= most;
}

// Why the record cannot be simulated, or nothing.
Text Refusal(const AnodeSupply &s)
{
    if (!Within(s.openVoltsRms, 1, MostVolts))
        return "Napięcie uzwojenia poza zakresem 1–5000 V";
    if (!Within(s.windingOhms, 0, MostOhms) || !Within(s.primaryReferredOhms, 0, MostOhms))
        return "Opór uzwojeń poza zakresem 0–1 MΩ";
    if (!Within(s.leakageHenries, 0, MostHenries))
        return "Indukcyjność rozproszenia poza zakresem 0–100 H";
    if (!Within(s.hertz, LeastHertz, MostHertz))
        return "Częstotliwość poza zakresem 10–1000 Hz";
    if (!Within(s.switchOnDegrees, 0, 360))
        return "Kąt włączenia poza zakresem 0–360°";
    if (s.rectifier.valve) {
        if (s.circuit == RectifierCircuit::Bridge)
            return "Prostownik lampowy tylko w układzie jednopołówkowym albo z odczepem";
        if (!Within(s.rectifier.data.dropVolts, 1e-3, MostValveVolts) ||
            !Within(s.rectifier.data.atCurrentAmps, 1e-6, MostValveAmps))
            return "Dane lampy prostowniczej poza zakresem";
    }
    if (s.sections.empty())
        return "Filtr nie ma żadnej sekcji";
    if (s.sections.size() > MaxFilterSections)
        return "Filtr ma więcej niż 4 sekcje";
    for (std::size_t i = 0; i < s.sections.size(); ++i) {
        const FilterSection &section = s.sections[i];
        const Text which = "Sekcja " + std::to_string(i + 1) + ": ";
        if (i == 0 && section.element == FilterElement::Resistor)
            return which + "pierwsza sekcja to kondensator albo dławik";
        if (i > 0 && section.element == FilterElement::Capacitor)
            return which + "dalsze sekcje to opornik albo dławik";
        if (!Within(section.seriesOhms, 0, MostOhms) || !Within(section.esrOhms, 0, MostOhms) ||
            (section.loadOhms && !Within(*section.loadOhms, 0, MostOhms)))
            return which + "opór poza zakresem 0–1 MΩ";
        if (!Within(section.henries, 0, MostHenries))
            return which + "indukcyjność poza zakresem 0–100 H";
        if (section.farads && !Within(*section.farads, LeastFarads, MostFarads))
            return which + "pojemność poza zakresem 0,01–100 000 µF";
        if (i == 0 && section.element == FilterElement::Capacitor && !section.farads)
            return which + "brak kondensatora";
        if (!Within(section.loadAmps, 0, MostLoadAmps))
            return which + "pobór prądu poza zakresem";
    }
    return {};
}

// The plot from switch-on: every node's lowest and highest value in each bucket of steps, the bucket
// doubling whenever the points would pass MostPlotPoints.
class ThinnedPlot
{
public:
    explicit ThinnedPlot(std::size_t nodes) : low_(nodes), high_(nodes), lowFirst_(nodes), plot_()
    {
        plot_.volts.resize(nodes);
    }

    void add(Double t, const std::vector<Double> &volts)
    {
        if (inBucket_ == 0)
            start_ = t;
        for (std::size_t k = 0; k < volts.size(); ++k) {
            const float v = static_cast<float>(volts[k]);
            if (inBucket_ == 0) {
                low_[k] = high_[k] = v;
                lowFirst_[k] = true;
            } else if (v < low_[k]) {
                low_[k] = v;
                lowFirst_[k] = false;
            } else if (v > high_[k]) {
                high_[k] = v;
                lowFirst_[k] = true;
            }
        }
        end_ = t;
        if (++inBucket_ == bucket_)
            close();
    }

    Waveform finish()
    {
        if (inBucket_ > 0)
            close();
        return std::move(plot_);
    }

private:
    void close()
    {
        plot_.times.push_back(static_cast<float>(start_));
        plot_.times.push_back(static_cast<float>(end_));
        for (std::size_t k = 0; k < low_.size(); ++k) {
            plot_.volts[k].push_back(lowFirst_[k] ? low_[k] : high_[k]);
            plot_.volts[k].push_back(lowFirst_[k] ? high_[k] : low_[k]);
        }
        inBucket_ = 0;
        if (plot_.times.size() >= MostPlotPoints)
            halve();
    }

    // Merges each two buckets into one: the first and last time, the lowest and highest value in the
    // order they came.
    void halve()
    {
        const std::size_t buckets = plot_.times.size() / 2;
        std::size_t out = 0;
        for (std::size_t i = 0; i + 1 < buckets; i += 2, ++out) {
            plot_.times[2 * out] = plot_.times[2 * i];
            plot_.times[2 * out + 1] = plot_.times[2 * i + 3];
            for (auto &v : plot_.volts) {
                const float a[4] = {v[2 * i], v[2 * i + 1], v[2 * i + 2], v[2 * i + 3]};
                const auto low = std::min_element(a, a + 4) - a;
                const auto high = std::max_element(a, a + 4) - a;
                v[2 * out] = low <= high ? a[low] : a[high];
                v[2 * out + 1] = low <= high ? a[high] : a[low];
            }
        }
        if (buckets % 2 == 1) { // an odd bucket left over: kept as it is
            plot_.times[2 * out] = plot_.times[2 * (buckets - 1)];
            plot_.times[2 * out + 1] = plot_.times[2 * (buckets - 1) + 1];
            for (auto &v : plot_.volts) {
                v[2 * out] = v[2 * (buckets - 1)];
                v[2 * out + 1] = v[2 * (buckets - 1) + 1];
            }
            ++out;
        }
        plot_.times.resize(2 * out);
        for (auto &v : plot_.volts)
            v.resize(2 * out);
        bucket_ *= 2;
    }

    std::vector<float> low_, high_;
    std::vector<bool> lowFirst_;
    Waveform plot_;
    std::size_t bucket_ = 1, inBucket_ = 0;
    Double start_ = 0, end_ = 0;
};

// What one period adds up to, for the figures and the stopping rule.
struct PeriodSums
{
    std::vector<Double> nodeSum, nodeLow, nodeHigh;
    std::vector<Double> rectifierPeak, rectifierSquares, rectifierReverse;
    std::vector<Double> sourceSquares;
    std::vector<Double> seriesSquares, esrSquares, loadWatts;
    Double chokeInputAmps = 0;                  // the first choke's current, summed
    std::vector<std::pair<int, Double>> pulses; // each conduction pulse that ended: its steps and peak

    void reset(std::size_t nodes, std::size_t rectifiers, std::size_t sources, std::size_t series,
               std::size_t capacitors)
    {
        nodeSum.assign(nodes, 0);
        nodeLow.assign(nodes, INFINITY);
        nodeHigh.assign(nodes, -INFINITY);
        rectifierPeak.assign(rectifiers, 0);
        rectifierSquares.assign(rectifiers, 0);
        rectifierReverse.assign(rectifiers, 0);
        sourceSquares.assign(sources, 0);
        seriesSquares.assign(series, 0);
        esrSquares.assign(capacitors, 0);
        loadWatts.assign(nodes, 0);
        chokeInputAmps = 0;
        pulses.clear();
    }
};

class Simulation
{
public:
    Simulation(const AnodeSupply &supply, int stepsPerPeriod, bool finerWhenNeeded,
               const std::atomic<bool> *cancel)
        : supply_(supply), cancel_(cancel), stepsPerPeriod_(stepsPerPeriod), allowFiner_(finerWhenNeeded)
    {}

    AnodeSupplyFigures run();

private:
    void build();
    int addNode() { return nodes_++; }
    void setStep(int stepsPerPeriod);
    void switchOnSurge();
    int shortestPulse() const;
    bool step(Double t);
    void record(Double t);
    void finishPeriod();
    void figures(AnodeSupplyFigures &out) const;
    void warnings(AnodeSupplyFigures &out) const;
    Double ripple(std::size_t node) const;

    Double emf(Double t) const { return peak_ * std::sin(omega_ * t + phase_); }

    const AnodeSupply &supply_;
    const std::atomic<bool> *cancel_;
    int stepsPerPeriod_;
    bool allowFiner_;

    // The circuit.
    int nodes_ = 0;
    int unknowns_ = 0;
    int rectified_ = 0;            // the rectifier's output
    std::vector<int> filterNodes_; // node 1 …
    std::vector<SourceBranch> sources_;
    std::vector<SeriesBranch> series_;
    std::vector<Capacitor> capacitors_;
    std::vector<Load> loads_; // one per filter node
    std::vector<RectifierElement> rectifiers_;
    Law law_;
    Double peak_ = 0, omega_ = 0, phase_ = 0, period_ = 0;

    // The integration: x now and a step ago (the unknowns: node voltages, then branch currents); the
    // derivative is the backward difference of first order for the first step after switch-on or a change of
    // step, then of second order (BDF2).
    Double h_ = 0;
    int historySteps_ = 0;
    Vector x_{}, x1_{};
    std::vector<Double> rectifierAmps_, rectifierVolts_;
    std::vector<Double> capacitorAmps_;
    std::vector<int> pulseSteps_;
    std::vector<Double> pulsePeak_;

    // The record.
    PeriodSums sums_;
    std::vector<Double> surge_;
    std::vector<Double> previousMeans_;
    std::vector<Double> drift_; // each node's change of mean over the last period
    int quietPeriods_ = 0;
    std::vector<Double> ringTimes_;
    std::vector<std::vector<Double>> ringVolts_;
    std::vector<Double> ringAmps_;
    std::size_t ringNext_ = 0, ringFilled_ = 0;
    std::vector<Double> nodeVolts_;
};

void Simulation::build()
{
    const AnodeSupply &s = supply_;
    peak_ = std::numbers::sqrt2 * s.openVoltsRms;
    omega_ = 2 * std::numbers::pi * s.hertz;
    phase_ = s.switchOnDegrees * std::numbers::pi / 180;
    period_ = 1 / s.hertz;
    law_.valve = s.rectifier.valve;
    if (law_.valve)
        law_.perveance = s.rectifier.data.atCurrentAmps / std::pow(s.rectifier.data.dropVolts, 1.5);

    const Double wholeOhms = s.windingOhms + s.primaryReferredOhms;
    const Text anodeOrDiode = s.rectifier.valve ? "A" : "D";
    switch (s.circuit) {
    case RectifierCircuit::HalfWave: {
        const int w = addNode();
        rectified_ = addNode();
        sources_.push_back({w, Ground, 0, 1, wholeOhms, s.leakageHenries});
        rectifiers_.push_back({w, rectified_, anodeOrDiode + "1"});
        break;
    }
    case RectifierCircuit::CentreTap: {
        peak_ /= 2;
        const Double halfOhms = s.windingOhms / 2 + s.primaryReferredOhms / 4;
        const int w1 = addNode();
        const int w2 = addNode();
        rectified_ = addNode();
        sources_.push_back({w1, Ground, 0, 1, halfOhms, s.leakageHenries / 4});
        sources_.push_back({w2, Ground, 0, -1, halfOhms, s.leakageHenries / 4});
        rectifiers_.push_back({w1, rectified_, anodeOrDiode + "1"});
        rectifiers_.push_back({w2, rectified_, anodeOrDiode + "2"});
        break;
    }
    case RectifierCircuit::Bridge: {
        const int a = addNode();
        const int b = addNode();
        rectified_ = addNode();
        sources_.push_back({a, b, 0, 1, wholeOhms, s.leakageHenries});
        rectifiers_.push_back({a, rectified_, "D1"});
        rectifiers_.push_back({Ground, b, "D2"});
        rectifiers_.push_back({b, rectified_, "D3"});
        rectifiers_.push_back({Ground, a, "D4"});
        break;
    }
    }

    int previous = rectified_;
    for (std::size_t i = 0; i < s.sections.size(); ++i) {
        const FilterSection &section = s.sections[i];
        int node = previous;
        if (!(i == 0 && section.element == FilterElement::Capacitor)) {
            node = addNode();
            const Text name = (section.element == FilterElement::Choke ? "L" : "R") + std::to_string(i + 1);
            series_.push_back({previous, node, 0, section.seriesOhms,
                               section.element == FilterElement::Choke ? section.henries : 0, name});
        }
        filterNodes_.push_back(node);
        if (section.farads)
            capacitors_.push_back({node, *section.farads, section.esrOhms});
        Load load{node};
        if (section.loadOhms)
            load.siemens = 1 / std::max(*section.loadOhms, ShortOhms);
        load.amps = section.loadAmps;
        loads_.push_back(load);
        previous = node;
    }

    unknowns_ = nodes_;
    for (auto &source : sources_)
        source.unknown = unknowns_++;
    for (auto &branch : series_)
        branch.unknown = unknowns_++;

    rectifierAmps_.assign(rectifiers_.size(), 0);
    rectifierVolts_.assign(rectifiers_.size(), 0);
    capacitorAmps_.assign(capacitors_.size(), 0);
    pulseSteps_.assign(rectifiers_.size(), 0);
    pulsePeak_.assign(rectifiers_.size(), 0);
    surge_.assign(rectifiers_.size(), 0);
    nodeVolts_.assign(filterNodes_.size(), 0);
}

void Simulation::setStep(int stepsPerPeriod)
{
    stepsPerPeriod_ = stepsPerPeriod;
    h_ = period_ / stepsPerPeriod;
    historySteps_ = 0;
    const std::size_t ring = 2 * static_cast<std::size_t>(stepsPerPeriod);
    ringTimes_.assign(ring, 0);
    ringVolts_.assign(filterNodes_.size(), std::vector<Double>(ring, 0));
    ringAmps_.assign(ring, 0);
    ringNext_ = ringFilled_ = 0;
}

// The rectifiers' currents at the instant of switch-on: capacitors still empty and chokes without current,
// found as a step of backward differences so short that neither can change. Without a leakage inductance
// the current jumps to its highest value right there, before the first step of the integration.
void Simulation::switchOnSurge()
{
    const Double h = h_;
    h_ = period_ * 1e-9;
    if (step(0))
        for (std::size_t r = 0; r < rectifiers_.size(); ++r)
            surge_[r] = std::max(surge_[r], rectifierAmps_[r]);
    h_ = h;
    x_ = x1_ = Vector();
    historySteps_ = 0;
    for (Capacitor &cap : capacitors_)
        cap.volts = cap.previousVolts = 0;
}

// The steps of the shortest pulse that carries a fair share of the charge: one whose peak reaches a
// quarter of the period's highest (a brief trickle as a diode turns on or off does not count).
int Simulation::shortestPulse() const
{
    Double highest = 0;
    for (const auto &[steps, peak] : sums_.pulses)
        highest = std::max(highest, peak);
    int shortest = std::numeric_limits<int>::max();
    for (const auto &[steps, peak] : sums_.pulses)
        if (peak >= PulseShare * highest)
            shortest = std::min(shortest, steps);
    return shortest;
}

// One step to t: Newton's method on the rectifiers and constant-current loads, each iteration a linear
// system of the companion models.
bool Simulation::step(Double t)
{
    // Backward differences: x' ≈ (a0·x − history) ÷ h.
    const bool second = historySteps_ >= 1;
    const Double a0 = second ? 1.5 : 1;
    const auto history = [&](Double now, Double before) { return second ? 2 * now - 0.5 * before : now; };

    Matrix base;
    base.n = unknowns_;
    for (const SourceBranch &source : sources_) {
        // v(plus) − v(minus) = e − Rs·i − Ls·i'
        const int k = source.unknown;
        base.add(k, source.plus, 1);
        base.add(k, source.minus, -1);
        base.add(k, k, source.ohms + source.henries * a0 / h_);
        base.addRhs(k, source.sign * emf(t) + source.henries * history(x_[k], x1_[k]) / h_);
        base.add(source.plus, k, -1);
        base.add(source.minus, k, 1);
    }
    for (const SeriesBranch &branch : series_) {
        // v(from) − v(to) = R·i + L·i'
        const int k = branch.unknown;
        base.add(k, branch.from, 1);
        base.add(k, branch.to, -1);
        base.add(k, k, -(branch.ohms + branch.henries * a0 / h_));
        base.addRhs(k, -branch.henries * history(x_[k], x1_[k]) / h_);
        base.add(branch.from, k, 1);
        base.add(branch.to, k, -1);
    }
    std::array<Double, MaxFilterSections> capacitorG{}, capacitorI{};
    for (std::size_t c = 0; c < capacitors_.size(); ++c) {
        // i = C·(a0·vc − history) ÷ h, vc = v − ESR·i
        const Capacitor &cap = capacitors_[c];
        const Double g = a0 * cap.farads / h_;
        const Double j = cap.farads * history(cap.volts, cap.previousVolts) / h_;
        capacitorG[c] = g / (1 + g * cap.esrOhms);
        capacitorI[c] = j / (1 + g * cap.esrOhms);
        base.add(cap.node, cap.node, capacitorG[c]);
        base.addRhs(cap.node, capacitorI[c]);
    }
    for (const Load &load : loads_)
        base.add(load.node, load.node, load.siemens);

    // The first guess: the last two steps extrapolated.
    Vector guess = x_;
    if (historySteps_ >= 1)
        for (int k = 0; k < unknowns_; ++k)
            guess[k] = 2 * x_[k] - x1_[k];
    const auto volts = [&](const Vector &x, int node) { return node == Ground ? 0 : x[node]; };

    Vector solution;
    for (int iteration = 0;; ++iteration) {
        Matrix m = base;
        for (const RectifierElement &r : rectifiers_) {
            const Double v = volts(guess, r.anode) - volts(guess, r.cathode);
            Double amps = 0, slope = 0;
            law_.at(v, amps, slope);
            const Double offset = amps - slope * v;
            m.add(r.anode, r.anode, slope);
            m.add(r.anode, r.cathode, -slope);
            m.add(r.cathode, r.anode, -slope);
            m.add(r.cathode, r.cathode, slope);
            m.addRhs(r.anode, -offset);
            m.addRhs(r.cathode, offset);
        }
        for (const Load &load : loads_) {
            if (load.amps == 0)
                continue;
            const Double v = guess[load.node];
            Double amps = 0, slope = 0;
            SinkAt(load, v, amps, slope);
            m.add(load.node, load.node, slope);
            m.addRhs(load.node, -(amps - slope * v));
        }
        if (!m.solve())
            return false;
        solution = m.b;

        for (int k = 0; k < unknowns_; ++k)
            if (!std::isfinite(solution[k]))
                return false;

        // A law's kink between the guess and the solution: the guess moves just past the first one and
        // the laws are linearised there again (Katzenelson's method), so that piecewise-linear laws never
        // make the iteration hop to and fro between segments.
        Double fraction = 1;
        for (const RectifierElement &r : rectifiers_)
            fraction =
                std::min(fraction, law_.kinkFraction(volts(guess, r.anode) - volts(guess, r.cathode),
                                                     volts(solution, r.anode) - volts(solution, r.cathode)));
        for (const Load &load : loads_)
            if (load.amps > 0)
                fraction = std::min(fraction, SinkKinkFraction(guess[load.node], solution[load.node]));
        if (fraction < 1) {
            fraction = std::min(fraction + KinkOvershoot, Double(1));
            for (int k = 0; k < unknowns_; ++k)
                guess[k] += fraction * (solution[k] - guess[k]);
            if (iteration + 1 >= MostNewtonSteps)
                break;
            continue;
        }

        // How far each law is from its linear model at the solution: nothing for a piecewise-linear law
        // that stayed on its segment; the valve's curve converges quadratically.
        bool converged = true;
        if (law_.valve) {
            for (const RectifierElement &r : rectifiers_) {
                const Double v0 = volts(guess, r.anode) - volts(guess, r.cathode);
                const Double v = volts(solution, r.anode) - volts(solution, r.cathode);
                Double amps0 = 0, slope0 = 0, amps = 0, slope = 0;
                law_.at(v0, amps0, slope0);
                law_.at(v, amps, slope);
                const Double model = amps0 + slope0 * (v - v0);
                if (std::fabs(amps - model) > NewtonAmps + NewtonShare * std::fabs(amps))
                    converged = false;
            }
        }
        if (converged || iteration + 1 >= MostNewtonSteps)
            break;
        guess = solution;
    }

    x1_ = x_;
    x_ = solution;
    ++historySteps_;
    for (std::size_t c = 0; c < capacitors_.size(); ++c) {
        Capacitor &cap = capacitors_[c];
        const Double amps = capacitorG[c] * x_[cap.node] - capacitorI[c];
        capacitorAmps_[c] = amps;
        cap.previousVolts = cap.volts;
        cap.volts = x_[cap.node] - cap.esrOhms * amps;
    }
    for (std::size_t r = 0; r < rectifiers_.size(); ++r) {
        const Double v = volts(x_, rectifiers_[r].anode) - volts(x_, rectifiers_[r].cathode);
        Double amps = 0, slope = 0;
        law_.at(v, amps, slope);
        rectifierVolts_[r] = v;
        rectifierAmps_[r] = std::max(amps - LeakSiemens * v, Double(0));
    }
    return true;
}

void Simulation::record(Double t)
{
    PeriodSums &s = sums_;
    for (std::size_t k = 0; k < filterNodes_.size(); ++k) {
        const Double v = x_[filterNodes_[k]];
        nodeVolts_[k] = v;
        s.nodeSum[k] += v;
        s.nodeLow[k] = std::min(s.nodeLow[k], v);
        s.nodeHigh[k] = std::max(s.nodeHigh[k], v);
        const Load &load = loads_[k];
        Double sink = 0, slope = 0;
        if (load.amps > 0)
            SinkAt(load, v, sink, slope);
        s.loadWatts[k] += v * v * load.siemens + v * sink;
    }
    Double intoFilter = 0;
    for (std::size_t r = 0; r < rectifiers_.size(); ++r) {
        const Double amps = rectifierAmps_[r];
        s.rectifierPeak[r] = std::max(s.rectifierPeak[r], amps);
        s.rectifierSquares[r] += amps * amps;
        s.rectifierReverse[r] = std::max(s.rectifierReverse[r], -rectifierVolts_[r]);
        surge_[r] = std::max(surge_[r], amps);
        if (rectifiers_[r].cathode == rectified_)
            intoFilter += amps;
        // Conduction pulses: counted while the rectifier carries a current of note.
        if (amps > 1e-6) {
            ++pulseSteps_[r];
            pulsePeak_[r] = std::max(pulsePeak_[r], amps);
        } else if (pulseSteps_[r] > 0) {
            s.pulses.emplace_back(pulseSteps_[r], pulsePeak_[r]);
            pulseSteps_[r] = 0;
            pulsePeak_[r] = 0;
        }
    }
    for (std::size_t k = 0; k < sources_.size(); ++k)
        s.sourceSquares[k] += Squared(x_[sources_[k].unknown]);
    for (std::size_t k = 0; k < series_.size(); ++k)
        s.seriesSquares[k] += Squared(x_[series_[k].unknown]);
    for (std::size_t c = 0; c < capacitors_.size(); ++c)
        s.esrSquares[c] += Squared(capacitorAmps_[c]);
    if (supply_.sections.front().element == FilterElement::Choke)
        s.chokeInputAmps += x_[series_[0].unknown];

    ringTimes_[ringNext_] = t;
    for (std::size_t k = 0; k < filterNodes_.size(); ++k)
        ringVolts_[k][ringNext_] = nodeVolts_[k];
    ringAmps_[ringNext_] = intoFilter;
    ringNext_ = (ringNext_ + 1) % ringTimes_.size();
    ringFilled_ = std::min(ringFilled_ + 1, ringTimes_.size());
}

AnodeSupplyFigures Simulation::run()
{
    AnodeSupplyFigures out;
    build();
    setStep(stepsPerPeriod_);
    switchOnSurge();

    ThinnedPlot plot(filterNodes_.size());
    {
        std::vector<Double> start(filterNodes_.size(), 0);
        plot.add(0, start);
    }
    previousMeans_.assign(filterNodes_.size(), 0);
    drift_.assign(filterNodes_.size(), 0);
    bool havePrevious = false;
    Double t = 0;
    const long long mostPeriods = static_cast<long long>(std::ceil(MostSeconds / period_ - 1e-9));
    long long period = 0;
    bool steady = false;
    for (; period < mostPeriods; ++period) {
        if (cancel_ && cancel_->load(std::memory_order_relaxed)) {
            out.failure = "Obliczenie przerwane";
            return out;
        }
        sums_.reset(filterNodes_.size(), rectifiers_.size(), sources_.size(), series_.size(),
                    capacitors_.size());
        const Double periodStart = static_cast<Double>(period) * period_;
        for (int i = 1; i <= stepsPerPeriod_; ++i) {
            t = periodStart + i * h_;
            if (!step(t)) {
                out.failure = "Układ równań obwodu nie ma rozwiązania";
                return out;
            }
            record(t);
            plot.add(t, nodeVolts_);
        }
        // The stopping rule.
        const Double n = stepsPerPeriod_;
        bool quiet = havePrevious;
        for (std::size_t k = 0; k < filterNodes_.size(); ++k) {
            const Double mean = sums_.nodeSum[k] / n;
            if (std::fabs(mean - previousMeans_[k]) >= std::max(SteadyShare * std::fabs(mean), SteadyVolts))
                quiet = false;
            drift_[k] = havePrevious ? mean - previousMeans_[k] : 0;
            previousMeans_[k] = mean;
        }
        havePrevious = true;
        quietPeriods_ = quiet ? quietPeriods_ + 1 : 0;
        if (quietPeriods_ >= SteadyPeriods) {
            steady = true;
            ++period;
            break;
        }
        // Pulses too short for the step: a finer step from the next period on.
        if (shortestPulse() < MinPulseSteps && stepsPerPeriod_ < MostStepsPerPeriod && allowFiner_) {
            setStep(std::min(stepsPerPeriod_ * 2, MostStepsPerPeriod));
            quietPeriods_ = 0;
        }
    }

    out.computed = true;
    out.steady = steady;
    out.settlingSeconds = t;
    figures(out);
    warnings(out);
    out.fromSwitchOn = plot.finish();
    return out;
}

void Simulation::figures(AnodeSupplyFigures &out) const
{
    const PeriodSums &s = sums_;
    const Double n = stepsPerPeriod_;
    for (std::size_t k = 0; k < filterNodes_.size(); ++k)
        out.nodes.push_back({s.nodeSum[k] / n, ripple(k)});
    for (std::size_t r = 0; r < rectifiers_.size(); ++r)
        out.rectifiers.push_back({rectifiers_[r].name, s.rectifierPeak[r], surge_[r],
                                  std::sqrt(s.rectifierSquares[r] / n),
                                  std::max(s.rectifierReverse[r], 0.0)});
    Double windingRms = 0;
    Double sourceWatts = 0;
    for (std::size_t k = 0; k < sources_.size(); ++k) {
        windingRms = std::max(windingRms, std::sqrt(s.sourceSquares[k] / n));
        sourceWatts += sources_[k].ohms * s.sourceSquares[k] / n;
    }
    out.windingRmsAmps = windingRms;
    out.apparentPowerVA = supply_.openVoltsRms * windingRms;
    out.powers.push_back({"źródło", sourceWatts});
    for (std::size_t k = 0; k < series_.size(); ++k)
        out.powers.push_back({series_[k].name, series_[k].ohms * s.seriesSquares[k] / n});
    for (std::size_t c = 0; c < capacitors_.size(); ++c) {
        if (capacitors_[c].esrOhms <= 0)
            continue;
        const auto node = std::find(filterNodes_.begin(), filterNodes_.end(), capacitors_[c].node);
        out.powers.push_back({"ESR" + std::to_string(node - filterNodes_.begin() + 1),
                              capacitors_[c].esrOhms * s.esrSquares[c] / n});
    }
    for (std::size_t k = 0; k < filterNodes_.size(); ++k)
        if (loads_[k].siemens > 0 || loads_[k].amps > 0)
            out.powers.push_back({"obciążenie " + std::to_string(k + 1), s.loadWatts[k] / n});

    // The last two periods, oldest first.
    Waveform &last = out.lastTwoPeriods;
    const std::size_t size = ringTimes_.size();
    const std::size_t first = ringFilled_ < size ? 0 : ringNext_;
    last.volts.resize(filterNodes_.size());
    for (std::size_t i = 0; i < ringFilled_; ++i) {
        const std::size_t j = (first + i) % size;
        last.times.push_back(static_cast<float>(ringTimes_[j]));
        last.current.push_back(static_cast<float>(ringAmps_[j]));
        for (std::size_t k = 0; k < filterNodes_.size(); ++k)
            last.volts[k].push_back(static_cast<float>(ringVolts_[k][j]));
    }
}

// A node's ripple, peak to peak over the last period, with the period's drift taken out: a supply stopped
// by the rule may still creep by up to 0,01 % a period, which is not ripple.
Double Simulation::ripple(std::size_t node) const
{
    const std::size_t size = ringTimes_.size();
    const std::size_t steps = std::min(ringFilled_, static_cast<std::size_t>(stepsPerPeriod_));
    if (steps == 0)
        return 0;
    Double low = INFINITY, high = -INFINITY;
    for (std::size_t i = 0; i < steps; ++i) {
        // The i-th step of the last period, oldest first.
        const std::size_t j = (ringNext_ + size - steps + i) % size;
        const Double v =
            ringVolts_[node][j] - drift_[node] * static_cast<Double>(i + 1) / static_cast<Double>(steps);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    return high - low;
}

void Simulation::warnings(AnodeSupplyFigures &out) const
{
    const AnodeSupply &s = supply_;
    if (s.rectifier.valve) {
        const ValveRectifier &valve = s.rectifier.data;
        Double peak = 0, surge = 0, reverse = 0;
        for (const RectifierFigures &r : out.rectifiers) {
            peak = std::max(peak, r.peakAmps);
            surge = std::max(surge, r.surgeAmps);
            reverse = std::max(reverse, r.peakReverseVolts);
        }
        if (valve.maxPeakAmps && peak > *valve.maxPeakAmps)
            out.warnings.push_back({SupplyWarningKind::PeakCurrent, peak, *valve.maxPeakAmps});
        const std::optional<Double> surgeLimit = valve.maxSurgeAmps ? valve.maxSurgeAmps : valve.maxPeakAmps;
        if (surgeLimit && surge > *surgeLimit)
            out.warnings.push_back({SupplyWarningKind::SurgeCurrent, surge, *surgeLimit});
        const FilterSection &first = s.sections.front();
        if (valve.maxInputFarads && first.element == FilterElement::Capacitor && first.farads &&
            *first.farads > *valve.maxInputFarads)
            out.warnings.push_back(
                {SupplyWarningKind::InputCapacitance, *first.farads, *valve.maxInputFarads});
        if (valve.maxPeakInverseVolts && reverse > *valve.maxPeakInverseVolts)
            out.warnings.push_back({SupplyWarningKind::PeakInverse, reverse, *valve.maxPeakInverseVolts});
    }
    // A choke input carries its current without a break only above the critical inductance R ÷ (6πf), R
    // being the load it feeds (node 1's voltage over the choke's current).
    const FilterSection &first = s.sections.front();
    if (first.element == FilterElement::Choke) {
        const Double amps = sums_.chokeInputAmps / stepsPerPeriod_;
        const Double volts = out.nodes.front().dcVolts;
        if (amps > 1e-6 && volts > 0) {
            const Double critical = volts / amps / (6 * std::numbers::pi * s.hertz);
            if (first.henries < critical)
                out.warnings.push_back({SupplyWarningKind::BelowCriticalChoke, first.henries, critical});
        }
    }
    if (!out.steady)
        out.warnings.push_back({SupplyWarningKind::NotSteady, out.settlingSeconds, MostSeconds});
}

} // namespace

AnodeSupplyFigures SimulateAnodeSupply(const AnodeSupply &supply, const std::atomic<bool> *cancel)
{
    AnodeSupplyFigures refused;
    refused.failure = Refusal(supply);
    if (!refused.failure.empty())
        return refused;
    return Simulation(supply, StepsPerPeriod, true, cancel).run();
}

AnodeSupplyFigures SimulateAnodeSupplyAtStep(const AnodeSupply &supply, int stepsPerPeriod,
                                             const std::atomic<bool> *cancel)
{
    AnodeSupplyFigures refused;
    refused.failure = Refusal(supply);
    if (!refused.failure.empty())
        return refused;
    return Simulation(supply, std::clamp(stepsPerPeriod, 100, 1'000'000), false, cancel).run();
}

} // namespace core
