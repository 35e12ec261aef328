#pragma once

#include "core/numeric_text.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

// The anode supply: a transformer's winding, a rectifier and a filter of up to four sections, simulated from
// switch-on to steady state.
//
// Source: e(t) = √2·E·sin(2πf·t + φ), switched on at t = 0, in series with Rs and Ls. For the half-wave
// rectifier and the bridge E = U, Rs = Rw + Rp', with Ls; for the centre tap each half gives E = U/2 through
// Rs = Rw/2 + Rp'/4, with Ls/4, the two halves in antiphase.
// Silicon diode: i = (v − 0.7 V) ÷ 0.1 Ω above 0.7 V, else 0; the bridge always has two in the path.
// Valve anode: i = K·v^1.5 above 0 V (Child's law), else 0, with K = I0 ÷ V0^1.5 from the drop V0 at the
// current I0 per anode.
// Filter: section 1 is a capacitor C1 at node 1 (capacitor input), or a choke L1 with its resistance and
// then C1 at node 1 (choke input). Each further section is a resistor R, or a choke L with its resistance,
// then a capacitor C to ground at its node. Every capacitor may have an ESR; every node may carry a
// resistive load and a constant-current load, which draws its current only while its node is above 0 V.
// Initial state: capacitors empty, chokes without current; a choke's current cannot reverse through the
// rectifier.
// Steady state: whole periods are simulated; after each one every node's mean is compared with the
// previous period's, and the supply is steady when each changed by less than 0.01 % (or 1 mV, whichever is
// larger) for three periods in a row. The simulation gives up at 60 s of simulated time.
//
// Numerics: modified nodal analysis of the circuit's companion models (node voltages, and the currents of
// the winding and of every series resistor or choke as unknowns), integrated at a fixed step by backward
// differences of second order (BDF2; the first step of first order), which damp the chatter that the
// trapezoidal rule leaves when a rectifier cuts a choke's current. 1000 steps a period; the step is halved
// (to at most 8000 a period) while the charging pulses are shorter than 40 steps. Each step solves the
// rectifiers and constant-current loads by Newton's method, stepping over one kink of a piecewise-linear law
// at a time (Katzenelson), at most 50 iterations. A leak of 1 nS across every rectifier keeps an idle
// bridge's nodes defined; a constant-current load rises to its current over its node's first 0.1 V; a load of
// 0 Ω is taken as 1 mΩ. The surge is also sought at the instant of switch-on, where without leakage
// inductance the current jumps to its highest value. A node's ripple is taken with the last period's drift
// removed.

namespace core {

enum class RectifierCircuit { HalfWave, CentreTap, Bridge };

// A rectifier valve's datasheet figures per anode; a limit the datasheet does not give is left empty, and
// its warning with it.
struct ValveRectifier
{
    Double dropVolts = 0;                      // V0: the drop at atCurrentAmps; 0: not known
    Double atCurrentAmps = 0;                  // I0, per anode
    std::optional<Double> maxPeakAmps;         // per anode
    std::optional<Double> maxInputFarads;      // the first capacitor
    std::optional<Double> maxPeakInverseVolts; // per anode
    std::optional<Double> maxSurgeAmps;        // per anode, the transient at switch-on; else maxPeakAmps
};

// The rectifier: silicon diodes, or a valve (its table row or the user's own V0 and I0).
struct Rectifier
{
    bool valve = false;
    ValveRectifier data{}; // when valve
};

enum class FilterElement { Capacitor, Choke, Resistor };

// One section of the filter, from the rectifier outwards. Section 1 is Capacitor (C1 alone) or Choke;
// later sections are Resistor or Choke. Empty values mean none.
struct FilterSection
{
    FilterElement element = FilterElement::Capacitor;
    Double seriesOhms = 0;          // the resistor, or the choke's resistance
    Double henries = 0;             // the choke
    std::optional<Double> farads;   // the capacitor to ground at the section's node
    Double esrOhms = 0;             // the capacitor's series resistance
    std::optional<Double> loadOhms; // a resistive load at the node
    Double loadAmps = 0;            // a constant-current load at the node
};

inline constexpr std::size_t MaxFilterSections = 4;

struct AnodeSupply
{
    Double openVoltsRms = 0;        // U: the whole winding, end to end, without load
    Double windingOhms = 0;         // Rw: the whole winding
    Double primaryReferredOhms = 0; // Rp' = R1·(Nk/N1)²
    Double leakageHenries = 0;      // Ls, referred to the whole winding
    Double hertz = 50;
    Double switchOnDegrees = 90; // φ
    RectifierCircuit circuit = RectifierCircuit::Bridge;
    Rectifier rectifier{};
    std::vector<FilterSection> sections; // 1…MaxFilterSections
};

// One node's voltage over the last period.
struct NodeFigures
{
    Double dcVolts = 0;     // the mean
    Double rippleVolts = 0; // peak to peak
};

// One diode ("D1"…"D4") or anode ("A1", "A2").
struct RectifierFigures
{
    Text name;
    Double peakAmps = 0;  // over the last period
    Double surgeAmps = 0; // the highest from switch-on
    Double rmsAmps = 0;   // over the last period
    Double peakReverseVolts = 0;
};

// The power turned into heat in one resistance over the last period: the source ("źródło"), a choke ("L1"),
// a resistor ("R2"), a capacitor's ESR ("ESR1") or a load ("obciążenie 2").
struct ResistancePower
{
    Text name;
    Double watts = 0;
};

// Sampled voltages: times[i] in s, volts[node][i]; current[i] the rectifier's current into the filter (A),
// where it is recorded.
struct Waveform
{
    std::vector<float> times;
    std::vector<std::vector<float>> volts;
    std::vector<float> current;
};

enum class SupplyWarningKind {
    PeakCurrent,        // a peak current above the valve's maximum
    SurgeCurrent,       // the surge above the valve's maximum
    InputCapacitance,   // the first capacitor above the valve's maximum
    PeakInverse,        // a peak reverse voltage above the valve's maximum
    BelowCriticalChoke, // a choke input below R_load ÷ (6πf)
    NotSteady,          // not steady in 60 s
};

struct SupplyWarning
{
    SupplyWarningKind kind;
    Double value = 0; // the figure
    Double limit = 0; // the limit it passes
};

struct AnodeSupplyFigures
{
    bool computed = false; // false: see failure
    Text failure;          // in Polish, why it could not be computed
    bool steady = false;
    Double settlingSeconds = 0;
    std::vector<NodeFigures> nodes; // node 1 first
    std::vector<RectifierFigures> rectifiers;
    Double windingRmsAmps = 0;  // the whole winding; one half's for the centre tap
    Double apparentPowerVA = 0; // U · I_rms of the whole winding
    std::vector<ResistancePower> powers;
    std::vector<SupplyWarning> warnings;
    Waveform fromSwitchOn;   // every node from switch-on to the end, thinned to a few thousand points
    Waveform lastTwoPeriods; // every node and the rectifier current over the last two periods
};

// Simulates the supply from switch-on to steady state. cancel, when given, is read once a period: when it
// is set, the run stops and gives computed = false. Every figure given is finite; the work is bounded.
AnodeSupplyFigures SimulateAnodeSupply(const AnodeSupply &supply, const std::atomic<bool> *cancel = nullptr);

// The same at a fixed number of steps per period (100 to 1 000 000), never refined: the reference that the
// chosen step is checked against.
AnodeSupplyFigures SimulateAnodeSupplyAtStep(const AnodeSupply &supply, int stepsPerPeriod,
                                             const std::atomic<bool> *cancel = nullptr);

} // namespace core
