#include "core/anode_supply.h"

#include "core/anode_supply_texts.h"
#include "core/rectifier_valves.h"
#include "core/tests/hostile_texts.h"
#include "core/tests/regional_text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace core;

// The tolerances a figure keeps against a reference.
constexpr double DcShare = 0.005;
constexpr double RippleShare = 0.03;
constexpr double RippleVolts = 0.05;
constexpr double PeakShare = 0.05;
constexpr double RmsShare = 0.02;

void ExpectShare(double actual, double expected, double share, const char *what)
{
    EXPECT_NEAR(actual, expected, share * std::fabs(expected)) << what;
}

void ExpectRipple(double actual, double expected, const char *what)
{
    EXPECT_NEAR(actual, expected, std::max(RippleShare * expected, RippleVolts)) << what;
}

FilterSection Section(FilterElement element, double ohms, double henries, std::optional<double> farads,
                      std::optional<double> loadOhms = {}, double loadAmps = 0)
{
    FilterSection s;
    s.element = element;
    s.seriesOhms = ohms;
    s.henries = henries;
    s.farads = farads;
    s.loadOhms = loadOhms;
    s.loadAmps = loadAmps;
    return s;
}

AnodeSupply Supply(RectifierCircuit circuit, double volts, double windingOhms, double primaryOhms,
                   std::vector<FilterSection> sections)
{
    AnodeSupply s;
    s.circuit = circuit;
    s.openVoltsRms = volts;
    s.windingOhms = windingOhms;
    s.primaryReferredOhms = primaryOhms;
    s.sections = std::move(sections);
    return s;
}

// Worked example B as the window's fields hold it.
AnodeSupplyTexts ExampleB(char separator)
{
    AnodeSupplyTexts texts;
    texts.napiecie = "300";
    texts.oporUzwojenia = "20";
    texts.oporPierwotnego = "10";
    texts.rozproszenie = "0";
    texts.czestotliwosc = "50";
    texts.kat = "90";
    texts.uklad = RectifierCircuit::Bridge;
    texts.prostownik = RectifierChoice::SiliconDiode;
    texts.filtr.push_back({"kondensator", "", "", "47", "", "", ""});
    texts.filtr.push_back({"dławik", "80", Regional("5.0", separator), "100", "", "2500", ""});
    return texts;
}

AnodeSupply Read(const AnodeSupplyTexts &texts, char separator)
{
    const ReadSupply read = ReadAnodeSupply(texts, separator);
    EXPECT_TRUE(read.supply) << read.circuitProblem;
    return read.supply.value_or(AnodeSupply{});
}

class SupplyWorkedExamples : public testing::TestWithParam<char>
{
};

TEST_P(SupplyWorkedExamples, ExampleAFromItsFields)
{
    const AnodeSupplyFigures f = SimulateAnodeSupply(Read(ExampleSupply(GetParam()), GetParam()));
    ASSERT_TRUE(f.computed) << f.failure;
    EXPECT_TRUE(f.steady);
    ASSERT_EQ(f.nodes.size(), 2u);
    ExpectShare(f.nodes[0].dcVolts, 421.2, DcShare, "node 1 DC");
    ExpectRipple(f.nodes[0].rippleVolts, 26.44, "node 1 ripple");
    ExpectShare(f.nodes[1].dcVolts, 406.2, DcShare, "node 2 DC");
    ExpectRipple(f.nodes[1].rippleVolts, 7.32, "node 2 ripple");
    ASSERT_EQ(f.rectifiers.size(), 2u);
    for (const RectifierFigures &anode : f.rectifiers) {
        ExpectShare(anode.peakAmps, 0.684, PeakShare, "anode peak");
        ExpectShare(anode.rmsAmps, 0.2011, RmsShare, "anode RMS");
        ExpectShare(anode.peakReverseVolts, 925.7, DcShare, "peak reverse voltage");
    }
    EXPECT_EQ(f.rectifiers[0].name, "A1");
    EXPECT_EQ(f.rectifiers[1].name, "A2");
    // The anode that conducts first at 90° takes the surge.
    ExpectShare(f.rectifiers[0].surgeAmps, 6.82, PeakShare, "surge");
    ExpectShare(f.windingRmsAmps, 0.2011, RmsShare, "winding RMS");
    ExpectShare(f.apparentPowerVA, 140.8, RmsShare, "apparent power");
    EXPECT_NEAR(f.settlingSeconds, 0.3, 0.1);
    EXPECT_TRUE(f.warnings.empty());
}

TEST_P(SupplyWorkedExamples, ExampleBFromItsFields)
{
    const AnodeSupplyFigures f = SimulateAnodeSupply(Read(ExampleB(GetParam()), GetParam()));
    ASSERT_TRUE(f.computed) << f.failure;
    ASSERT_EQ(f.nodes.size(), 2u);
    ExpectShare(f.nodes[0].dcVolts, 391.8, DcShare, "node 1 DC");
    ExpectRipple(f.nodes[0].rippleVolts, 25.03, "node 1 ripple");
    ExpectShare(f.nodes[1].dcVolts, 379.7, DcShare, "node 2 DC");
    ExpectRipple(f.nodes[1].rippleVolts, 0.10, "node 2 ripple");
    ExpectShare(f.nodes[1].dcVolts / 2500, 0.152, DcShare, "choke current");
    ASSERT_EQ(f.rectifiers.size(), 4u);
    double surge = 0;
    for (const RectifierFigures &diode : f.rectifiers) {
        ExpectShare(diode.peakAmps, 0.954, PeakShare, "diode peak");
        ExpectShare(diode.rmsAmps, 0.2403, RmsShare, "diode RMS");
        ExpectShare(diode.peakReverseVolts, 404.9, DcShare, "peak reverse voltage");
        surge = std::max(surge, diode.surgeAmps);
    }
    ExpectShare(surge, 14.0, PeakShare, "surge");
    ExpectShare(f.windingRmsAmps, 0.3399, RmsShare, "winding RMS");
    ExpectShare(f.apparentPowerVA, 102.0, RmsShare, "apparent power");
}

INSTANTIATE_TEST_SUITE_P(Separators, SupplyWorkedExamples, testing::Values(',', '.'));

// Every figure against the same circuit integrated at 1 µs, never refined.
void ExpectNearReference(const AnodeSupply &supply)
{
    const AnodeSupplyFigures f = SimulateAnodeSupply(supply);
    const int microsecondSteps = static_cast<int>(std::lround(1e6 / supply.hertz));
    const AnodeSupplyFigures ref = SimulateAnodeSupplyAtStep(supply, microsecondSteps);
    ASSERT_TRUE(f.computed && ref.computed);
    ASSERT_EQ(f.nodes.size(), ref.nodes.size());
    for (std::size_t k = 0; k < f.nodes.size(); ++k) {
        ExpectShare(f.nodes[k].dcVolts, ref.nodes[k].dcVolts, DcShare, "DC");
        ExpectRipple(f.nodes[k].rippleVolts, ref.nodes[k].rippleVolts, "ripple");
    }
    for (std::size_t r = 0; r < f.rectifiers.size(); ++r) {
        ExpectShare(f.rectifiers[r].peakAmps, ref.rectifiers[r].peakAmps, PeakShare, "peak");
        ExpectShare(f.rectifiers[r].surgeAmps, ref.rectifiers[r].surgeAmps, PeakShare, "surge");
        ExpectShare(f.rectifiers[r].rmsAmps, ref.rectifiers[r].rmsAmps, RmsShare, "RMS");
        ExpectShare(f.rectifiers[r].peakReverseVolts, ref.rectifiers[r].peakReverseVolts, DcShare, "reverse");
    }
    ExpectShare(f.windingRmsAmps, ref.windingRmsAmps, RmsShare, "winding RMS");
    for (std::size_t p = 0; p < f.powers.size(); ++p)
        ExpectShare(f.powers[p].watts, ref.powers[p].watts, 2 * RmsShare, f.powers[p].name.c_str());
}

TEST(AnodeSupplyReference, LeakageInductanceAndEsrHalfWave)
{
    AnodeSupply s = Supply(RectifierCircuit::HalfWave, 250, 15, 10,
                           {Section(FilterElement::Capacitor, 0, 0, 100e-6, {}, 0)});
    s.sections[0].esrOhms = 2;
    s.sections.push_back(Section(FilterElement::Resistor, 470, 0, 47e-6, 5000));
    s.leakageHenries = 0.2;
    s.hertz = 60;
    s.switchOnDegrees = 30;
    ExpectNearReference(s);
}

TEST(AnodeSupplyReference, ChokeInputValveCentreTap)
{
    AnodeSupply s = Supply(RectifierCircuit::CentreTap, 800, 90, 60,
                           {Section(FilterElement::Choke, 120, 8, 50e-6, {}, 0.12)});
    s.rectifier.valve = true;
    s.rectifier.data = {20, 0.15, {}, {}, {}, {}};
    ExpectNearReference(s);
}

// The limits every supply of its kind approaches.
TEST(AnodeSupplyLimits, FullWaveRippleOfALargeCapacitorIsCurrentOverTwiceFC)
{
    for (const double farads : {6800e-6, 10'000e-6}) {
        const double amps = 0.1;
        const AnodeSupplyFigures f =
            SimulateAnodeSupply(Supply(RectifierCircuit::Bridge, 300, 10, 5,
                                       {Section(FilterElement::Capacitor, 0, 0, farads, {}, amps)}));
        // The capacitor discharges for a half period less the short charging pulse.
        ExpectShare(f.nodes[0].rippleVolts, amps / (2 * 50 * farads), 0.08, "ripple");
    }
}

TEST(AnodeSupplyLimits, BridgeWithoutLoadReachesThePeakLessTwoDiodes)
{
    for (const double volts : {30.0, 300.0, 1000.0}) {
        const AnodeSupplyFigures f = SimulateAnodeSupply(Supply(
            RectifierCircuit::Bridge, volts, 20, 10, {Section(FilterElement::Capacitor, 0, 0, 100e-6)}));
        // Each period tops the capacitor up by less than the last: the stopping rule leaves it a few of its
        // 0,01 % steps short.
        ExpectShare(f.nodes[0].dcVolts, std::numbers::sqrt2 * volts - 1.4, 0.001, "DC");
    }
}

TEST(AnodeSupplyLimits, ChokeInputAboveCriticalGivesNineTenthsOfTheHalfLessTheDrops)
{
    struct Case
    {
        RectifierCircuit circuit;
        double henries, amps;
    };
    for (const Case c :
         {Case{RectifierCircuit::CentreTap, 10, 0.15}, Case{RectifierCircuit::Bridge, 20, 0.1}}) {
        const double volts = 700, windingOhms = 60, primaryOhms = 80, chokeOhms = 100;
        const AnodeSupplyFigures f = SimulateAnodeSupply(
            Supply(c.circuit, volts, windingOhms, primaryOhms,
                   {Section(FilterElement::Choke, chokeOhms, c.henries, 47e-6, {}, c.amps)}));
        const bool tap = c.circuit == RectifierCircuit::CentreTap;
        const double half = tap ? volts / 2 : volts;
        const double source = tap ? windingOhms / 2 + primaryOhms / 4 : windingOhms + primaryOhms;
        const double diodes = tap ? 0.7 : 1.4;
        ExpectShare(f.nodes[0].dcVolts, 0.9 * half - c.amps * (source + chokeOhms) - diodes, 0.015, "DC");
        EXPECT_TRUE(f.warnings.empty());
    }
}

TEST(AnodeSupplyLimits, ChokeBelowCriticalIsWarnedOf)
{
    const AnodeSupplyFigures f = SimulateAnodeSupply(Supply(
        RectifierCircuit::CentreTap, 700, 60, 80, {Section(FilterElement::Choke, 100, 1, 47e-6, {}, 0.15)}));
    ASSERT_EQ(f.warnings.size(), 1u);
    EXPECT_EQ(f.warnings[0].kind, SupplyWarningKind::BelowCriticalChoke);
    EXPECT_EQ(f.warnings[0].value, 1);
    // R_load ÷ (6πf) with the load the choke feeds.
    EXPECT_NEAR(f.warnings[0].limit, f.nodes[0].dcVolts / 0.15 / (6 * std::numbers::pi * 50), 0.01);
}

TEST(AnodeSupplyLimits, MoreCapacitanceNeverMoreRipple)
{
    for (const RectifierCircuit circuit : {RectifierCircuit::HalfWave, RectifierCircuit::Bridge}) {
        double previous = INFINITY;
        for (const double microfarads : {1.0, 4.7, 10.0, 47.0, 220.0, 1000.0, 10000.0}) {
            const AnodeSupplyFigures f = SimulateAnodeSupply(Supply(
                circuit, 250, 30, 20, {Section(FilterElement::Capacitor, 0, 0, microfarads * 1e-6, 3000)}));
            EXPECT_LE(f.nodes[0].rippleVolts, previous) << microfarads << " µF";
            previous = f.nodes[0].rippleVolts;
        }
    }
}

// The figures that the window plots.
TEST(AnodeSupplyWaveforms, ThinnedFromSwitchOnAndWholeOverTheLastTwoPeriods)
{
    const AnodeSupplyFigures f = SimulateAnodeSupply(Read(ExampleSupply(','), ','));
    ASSERT_EQ(f.fromSwitchOn.volts.size(), 2u);
    EXPECT_LE(f.fromSwitchOn.times.size(), 4000u);
    EXPECT_GT(f.fromSwitchOn.times.size(), 1000u);
    EXPECT_EQ(f.fromSwitchOn.times.front(), 0);
    EXPECT_NEAR(f.fromSwitchOn.times.back(), f.settlingSeconds, 1e-4);
    EXPECT_TRUE(std::is_sorted(f.fromSwitchOn.times.begin(), f.fromSwitchOn.times.end()));
    // The envelope keeps the highest voltage reached.
    const auto &node1 = f.fromSwitchOn.volts[0];
    EXPECT_GT(*std::max_element(node1.begin(), node1.end()),
              f.nodes[0].dcVolts + f.nodes[0].rippleVolts / 2 - 1);

    const Waveform &last = f.lastTwoPeriods;
    ASSERT_EQ(last.volts.size(), 2u);
    ASSERT_EQ(last.current.size(), last.times.size());
    EXPECT_NEAR(last.times.back() - last.times.front(), 2 * 0.02, 1e-4);
    const float high = *std::max_element(last.volts[0].begin(), last.volts[0].end());
    const float low = *std::min_element(last.volts[0].begin(), last.volts[0].end());
    EXPECT_NEAR(high - low, f.nodes[0].rippleVolts, 0.05);
    EXPECT_NEAR(*std::max_element(last.current.begin(), last.current.end()), f.rectifiers[0].peakAmps, 1e-3);
}

TEST(AnodeSupplyPowers, EveryResistanceHasItsPowerAndTheyAddUpToTheLoadsDraw)
{
    const AnodeSupplyFigures f = SimulateAnodeSupply(Read(ExampleB('.'), '.'));
    std::vector<std::string> names;
    for (const ResistancePower &p : f.powers)
        names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"źródło", "L2", "obciążenie 2"}));
    // The load's power is V²/R of its node, the choke's I²R of the load current.
    const double volts = f.nodes[1].dcVolts;
    ExpectShare(f.powers[2].watts, volts * volts / 2500, 0.001, "load");
    ExpectShare(f.powers[1].watts, std::pow(volts / 2500, 2) * 80, 0.01, "choke");
    // The source's resistance carries the winding's RMS current.
    ExpectShare(f.powers[0].watts, std::pow(f.windingRmsAmps, 2) * 30, 0.001, "source");
}

TEST(AnodeSupplyValves, TableLimitsGiveTheirWarnings)
{
    const auto valves = RectifierValves();
    const auto u4 =
        std::find_if(valves.begin(), valves.end(), [](const auto &v) { return v.name == "5U4GB"; });
    ASSERT_NE(u4, valves.end());
    AnodeSupply s = Supply(RectifierCircuit::CentreTap, 1300, 10, 10,
                           {Section(FilterElement::Capacitor, 0, 0, 220e-6, {}, 0.3)});
    s.rectifier = {true, u4->data};
    const AnodeSupplyFigures f = SimulateAnodeSupply(s);
    std::vector<SupplyWarningKind> kinds;
    for (const SupplyWarning &w : f.warnings)
        kinds.push_back(w.kind);
    ASSERT_EQ(kinds, (std::vector<SupplyWarningKind>{
                         SupplyWarningKind::PeakCurrent, SupplyWarningKind::SurgeCurrent,
                         SupplyWarningKind::InputCapacitance, SupplyWarningKind::PeakInverse}));
    EXPECT_EQ(f.warnings[0].limit, 1.0); // the steady peak per anode
    EXPECT_EQ(f.warnings[1].limit, 4.6); // the transient at switch-on
    EXPECT_EQ(WarningText(f.warnings[2], ','),
              "Pierwszy kondensator 220,0 µF przekracza dopuszczalną pojemność wejściową lampy 40,00 µF");
    EXPECT_EQ(WarningText(f.warnings[3], ','), "Napięcie wsteczne " +
                                                   SupplyFigureText(f.warnings[3].value, ',') +
                                                   " V przekracza dopuszczalne 1550 V");

    // Without the data sheet's limits, nothing is warned of.
    s.rectifier.data = {u4->data.dropVolts, u4->data.atCurrentAmps, {}, {}, {}, {}};
    EXPECT_TRUE(SimulateAnodeSupply(s).warnings.empty());
}

TEST(AnodeSupplyValves, EveryRowNamesItsSourceAndItsFiguresAreSane)
{
    for (const RectifierValve &v : RectifierValves()) {
        EXPECT_FALSE(v.source.empty()) << v.name;
        EXPECT_GE(v.data.dropVolts, 0) << v.name;
        if (v.data.dropVolts > 0) {
            EXPECT_GT(v.data.atCurrentAmps, 0) << v.name;
            EXPECT_GT(v.data.maxPeakAmps.value_or(1), v.data.atCurrentAmps) << v.name;
        }
    }
}

// Cancellation, read once a period.
TEST(AnodeSupplyCancel, ASetTokenStopsTheRun)
{
    std::atomic<bool> cancel{true};
    const AnodeSupplyFigures f = SimulateAnodeSupply(Read(ExampleSupply(','), ','), &cancel);
    EXPECT_FALSE(f.computed);
    EXPECT_FALSE(f.failure.empty());
}

TEST(AnodeSupplyCancel, ALongRunStopsWhenTheTokenIsSetFromAnotherThread)
{
    // 0,1 F charged through 1 kΩ: 100 s, longer than the 60 s that bound the run.
    const AnodeSupply slow = Supply(
        RectifierCircuit::Bridge, 300, 20, 10,
        {Section(FilterElement::Capacitor, 0, 0, 1e-6), Section(FilterElement::Resistor, 1000, 0, 0.1)});
    std::atomic<bool> cancel{false};
    AnodeSupplyFigures f;
    std::thread run([&] { f = SimulateAnodeSupply(slow, &cancel); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    cancel = true;
    run.join();
    EXPECT_FALSE(f.computed);
}

// What the simulation refuses, and why.
TEST(AnodeSupplyRefusals, ARecordOutsideItsRangesSaysWhy)
{
    const auto base = [] {
        return Supply(RectifierCircuit::Bridge, 300, 20, 10,
                      {Section(FilterElement::Capacitor, 0, 0, 47e-6)});
    };
    std::vector<AnodeSupply> bad(12, base());
    bad[0].openVoltsRms = NAN;
    bad[1].openVoltsRms = 0;
    bad[2].hertz = 1e9;
    bad[3].windingOhms = -1;
    bad[4].leakageHenries = INFINITY;
    bad[5].switchOnDegrees = 720;
    bad[6].sections.clear();
    bad[7].sections.assign(5, bad[7].sections[0]);
    bad[8].sections[0].element = FilterElement::Resistor;
    bad[9].sections[0].farads = 0;
    bad[10].rectifier = {true, {17, 0.25, {}, {}, {}, {}}}; // a valve in a bridge
    bad[11].sections.push_back(Section(FilterElement::Capacitor, 0, 0, 1e-6));
    for (std::size_t i = 0; i < bad.size(); ++i) {
        const AnodeSupplyFigures f = SimulateAnodeSupply(bad[i]);
        EXPECT_FALSE(f.computed) << i;
        EXPECT_FALSE(f.failure.empty()) << i;
    }
}

// Every figure of any supply within the ranges is finite; a load the supply cannot hold pulls its node to
// about 0 V.
void ExpectFinite(const AnodeSupplyFigures &f, const std::string &what)
{
    ASSERT_TRUE(f.computed) << what << ": " << f.failure;
    const auto finite = [&](double x) { EXPECT_TRUE(std::isfinite(x)) << what; };
    finite(f.settlingSeconds);
    finite(f.windingRmsAmps);
    finite(f.apparentPowerVA);
    for (const NodeFigures &n : f.nodes) {
        finite(n.dcVolts);
        finite(n.rippleVolts);
    }
    for (const RectifierFigures &r : f.rectifiers) {
        finite(r.peakAmps);
        finite(r.surgeAmps);
        finite(r.rmsAmps);
        finite(r.peakReverseVolts);
    }
    for (const ResistancePower &p : f.powers)
        finite(p.watts);
    for (const Waveform *w : {&f.fromSwitchOn, &f.lastTwoPeriods})
        for (const auto &volts : w->volts)
            for (const float v : volts)
                ASSERT_TRUE(std::isfinite(v)) << what;
}

TEST(AnodeSupplyHostile, ExtremesStayFiniteAndAbsurdLoadsHoldTheNodeNearZero)
{
    using E = FilterElement;
    using C = RectifierCircuit;
    struct Case
    {
        const char *what;
        AnodeSupply supply;
        double mostNode1Volts; // the node a load pulls down, or INFINITY
    };
    std::vector<Case> cases{
        {"short load", Supply(C::Bridge, 300, 20, 10, {Section(E::Capacitor, 0, 0, 47e-6, 0.0)}), 0.1},
        {"100 A sink", Supply(C::CentreTap, 700, 60, 80, {Section(E::Capacitor, 0, 0, 47e-6, {}, 100)}), 1},
        {"sink behind a choke", Supply(C::HalfWave, 300, 0, 0, {Section(E::Choke, 0, 100, 0.1, {}, 1000)}),
         1},
        {"stiff winding, largest C", Supply(C::Bridge, 5000, 0, 0, {Section(E::Capacitor, 0, 0, 0.1, 1e6)}),
         INFINITY},
        {"smallest C, no load", Supply(C::HalfWave, 1, 0, 0, {Section(E::Capacitor, 0, 0, 0.01e-9 * 1e3)}),
         INFINITY},
        {"four sections, links and shorts",
         Supply(C::Bridge, 5000, 1e6, 1e6,
                {Section(E::Capacitor, 0, 0, 100e-6), Section(E::Resistor, 0, 0, {}),
                 Section(E::Choke, 0, 0, 0.1, 1e6), Section(E::Resistor, 1e6, 0, 0.01e-6, 0.0, 1000)}),
         INFINITY},
    };
    AnodeSupply leaky = Supply(C::Bridge, 300, 20, 10, {Section(E::Capacitor, 0, 0, 47e-6, 4000)});
    leaky.leakageHenries = 100;
    leaky.hertz = 10;
    leaky.switchOnDegrees = 0;
    cases.push_back({"100 H leakage at 10 Hz", leaky, INFINITY});
    leaky.leakageHenries = 0.05;
    leaky.hertz = 1000;
    leaky.switchOnDegrees = 360;
    cases.push_back({"leakage at 1000 Hz", leaky, INFINITY});
    AnodeSupply valve = Supply(C::CentreTap, 5000, 0, 0, {Section(E::Capacitor, 0, 0, 0.1, 1.0)});
    valve.rectifier = {true, {1000, 0.001, {}, {}, {}, {}}};
    cases.push_back({"weak valve into 1 Ω", valve, 1});
    for (const Case &c : cases) {
        const AnodeSupplyFigures f = SimulateAnodeSupply(c.supply);
        ExpectFinite(f, c.what);
        if (std::isfinite(c.mostNode1Volts) && !f.nodes.empty()) {
            EXPECT_LT(std::fabs(f.nodes.back().dcVolts), c.mostNode1Volts) << c.what;
        }
    }
}

TEST(AnodeSupplyHostile, NotSteadyIn60SecondsSaysSo)
{
    const AnodeSupplyFigures f = SimulateAnodeSupply(Supply(
        RectifierCircuit::Bridge, 300, 20, 10,
        {Section(FilterElement::Capacitor, 0, 0, 1e-6), Section(FilterElement::Resistor, 1000, 0, 0.1)}));
    ExpectFinite(f, "0,1 F through 1 kΩ");
    EXPECT_FALSE(f.steady);
    EXPECT_NEAR(f.settlingSeconds, 60, 1e-6);
    ASSERT_FALSE(f.warnings.empty());
    EXPECT_EQ(f.warnings.back().kind, SupplyWarningKind::NotSteady);
    EXPECT_EQ(WarningText(f.warnings.back(), ','), "Nie ustalił się w 60,00 s");
}

// Reading the fields.
TEST(AnodeSupplyTexts, BothSeparatorsAreReadWhereTheRegionalOneIsAComma)
{
    AnodeSupplyTexts texts = ExampleB(',');
    texts.filtr[1][2] = "5,0";
    const AnodeSupply comma = Read(texts, ',');
    texts.filtr[1][2] = "5.0";
    const AnodeSupply dot = Read(texts, ',');
    EXPECT_EQ(comma.sections[1].henries, 5);
    EXPECT_EQ(dot.sections[1].henries, 5);
    texts.filtr[1][2] = "5,0";
    EXPECT_FALSE(ReadAnodeSupply(texts, '.').supply);

    // Units as typed: Ls in mH, C in µF, the draw and I0 in mA.
    texts = ExampleSupply(',');
    texts.rozproszenie = "12,5";
    const AnodeSupply a = Read(texts, ',');
    EXPECT_DOUBLE_EQ(a.leakageHenries, 0.0125);
    EXPECT_DOUBLE_EQ(a.sections[0].farads.value(), 32e-6);
    EXPECT_DOUBLE_EQ(a.sections[1].loadAmps, 0.15);
    EXPECT_DOUBLE_EQ(a.rectifier.data.atCurrentAmps, 0.25);
    EXPECT_FALSE(a.sections[1].loadOhms);
}

TEST(AnodeSupplyTexts, EachBadFieldOrCellHasItsPolishProblem)
{
    struct Case
    {
        const char *what;
        void (*change)(AnodeSupplyTexts &);
        int field; // SupplyField, or −1
        int row, column;
        bool circuit;
    };
    const auto field = [](SupplyField f) { return static_cast<int>(f); };
    const std::vector<Case> cases{
        {"U 0", [](AnodeSupplyTexts &t) { t.napiecie = "0"; }, field(SupplyField::napiecie), -1, 0, false},
        {"U 6000", [](AnodeSupplyTexts &t) { t.napiecie = "6000"; }, field(SupplyField::napiecie), -1, 0,
         false},
        {"U empty", [](AnodeSupplyTexts &t) { t.napiecie = " "; }, field(SupplyField::napiecie), -1, 0,
         false},
        {"Rw text", [](AnodeSupplyTexts &t) { t.oporUzwojenia = "sześćdziesiąt"; },
         field(SupplyField::oporUzwojenia), -1, 0, false},
        {"Rp' negative", [](AnodeSupplyTexts &t) { t.oporPierwotnego = "-1"; },
         field(SupplyField::oporPierwotnego), -1, 0, false},
        {"Ls 101 H", [](AnodeSupplyTexts &t) { t.rozproszenie = "101000"; }, field(SupplyField::rozproszenie),
         -1, 0, false},
        {"f 9", [](AnodeSupplyTexts &t) { t.czestotliwosc = "9"; }, field(SupplyField::czestotliwosc), -1, 0,
         false},
        {"angle 361", [](AnodeSupplyTexts &t) { t.kat = "361"; }, field(SupplyField::kat), -1, 0, false},
        {"V0 0", [](AnodeSupplyTexts &t) { t.spadek = "0"; }, field(SupplyField::spadek), -1, 0, false},
        {"I0 empty", [](AnodeSupplyTexts &t) { t.przyPradzie = ""; }, field(SupplyField::przyPradzie), -1, 0,
         false},
        {"C1 empty", [](AnodeSupplyTexts &t) { t.filtr[0][3] = ""; }, -1, 0, 3, false},
        {"C 0", [](AnodeSupplyTexts &t) { t.filtr[1][3] = "0"; }, -1, 1, 3, false},
        {"C 100 001 µF", [](AnodeSupplyTexts &t) { t.filtr[1][3] = "100001"; }, -1, 1, 3, false},
        {"R 2 MΩ", [](AnodeSupplyTexts &t) { t.filtr[1][1] = "2000000"; }, -1, 1, 1, false},
        {"first row a resistor", [](AnodeSupplyTexts &t) { t.filtr[0][0] = "opornik"; }, -1, 0, 0, false},
        {"later row a capacitor", [](AnodeSupplyTexts &t) { t.filtr[1][0] = "kondensator"; }, -1, 1, 0,
         false},
        {"choke without L", [](AnodeSupplyTexts &t) { t.filtr[1][0] = "dławik"; }, -1, 1, 2, false},
        {"resistor with L", [](AnodeSupplyTexts &t) { t.filtr[1][2] = "1"; }, -1, 1, 2, false},
        {"input capacitor with R", [](AnodeSupplyTexts &t) { t.filtr[0][1] = "10"; }, -1, 0, 1, false},
        {"ESR without C", [](AnodeSupplyTexts &t) { t.filtr[1][3] = "", t.filtr[1][4] = "1"; }, -1, 1, 4,
         false},
        {"draw negative", [](AnodeSupplyTexts &t) { t.filtr[1][6] = "-5"; }, -1, 1, 6, false},
        {"valve in a bridge", [](AnodeSupplyTexts &t) { t.uklad = RectifierCircuit::Bridge; }, -1, -1, 0,
         true},
        {"no sections", [](AnodeSupplyTexts &t) { t.filtr.clear(); }, -1, -1, 0, true},
        {"five sections", [](AnodeSupplyTexts &t) { t.filtr.resize(5, t.filtr[1]); }, -1, -1, 0, true},
        {"no valve row",
         [](AnodeSupplyTexts &t) { t.prostownik = RectifierChoice::TableValve, t.valveRow = 99; }, -1, -1, 0,
         true},
    };
    for (const Case &c : cases) {
        AnodeSupplyTexts texts = ExampleSupply(',');
        c.change(texts);
        const ReadSupply read = ReadAnodeSupply(texts, ',');
        EXPECT_FALSE(read.supply) << c.what;
        if (c.field >= 0) {
            EXPECT_FALSE(read.fieldProblems[static_cast<std::size_t>(c.field)].empty()) << c.what;
        }
        if (c.row >= 0) {
            EXPECT_FALSE(
                read.cellProblems[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)]
                    .empty())
                << c.what;
        }
        EXPECT_EQ(!read.circuitProblem.empty(), c.circuit) << c.what;
    }

    AnodeSupplyTexts texts = ExampleSupply(',');
    texts.napiecie = "7OO";
    EXPECT_EQ(ReadAnodeSupply(texts, ',').fieldProblems[0],
              "To nie jest liczba (część ułamkową oddziela przecinek albo kropka)");
    texts.napiecie = "5001";
    EXPECT_EQ(ReadAnodeSupply(texts, ',').fieldProblems[0], "Poza zakresem 1–5000 V");
}

TEST(AnodeSupplyTexts, ATableValveWithoutItsDropPointsToTheOwnValve)
{
    const auto valves = RectifierValves();
    AnodeSupplyTexts texts = ExampleSupply(',');
    texts.prostownik = RectifierChoice::TableValve;
    for (std::size_t row = 0; row < valves.size(); ++row) {
        texts.valveRow = static_cast<int>(row);
        const ReadSupply read = ReadAnodeSupply(texts, ',');
        EXPECT_EQ(read.supply.has_value(), valves[row].data.dropVolts > 0) << valves[row].name;
        if (!read.supply) {
            EXPECT_NE(read.circuitProblem.find("własna lampa"), std::string::npos);
        }
    }
}

TEST(AnodeSupplyTexts, HostileTextsInAnyFieldOrCellGiveAProblemOrASupply)
{
    for (const Text &hostile : HostileTexts()) {
        for (int which = 0; which < 8 + 7; ++which) {
            AnodeSupplyTexts texts = ExampleSupply(',');
            Text *target[] = {&texts.napiecie,     &texts.oporUzwojenia, &texts.oporPierwotnego,
                              &texts.rozproszenie, &texts.czestotliwosc, &texts.kat,
                              &texts.spadek,       &texts.przyPradzie};
            if (which < 8)
                *target[which] = hostile;
            else
                texts.filtr[1][static_cast<std::size_t>(which - 8)] = hostile;
            const ReadSupply read = ReadAnodeSupply(texts, ',');
            bool problem = !read.circuitProblem.empty();
            for (const Text &p : read.fieldProblems)
                problem = problem || !p.empty();
            for (const FilterRowTexts &row : read.cellProblems)
                for (const Text &p : row)
                    problem = problem || !p.empty();
            EXPECT_EQ(read.supply.has_value(), !problem) << which;
        }
    }
}

TEST(AnodeSupplyTexts, SupplyFromAWindingStartsAsABridgeInto47MicrofaradsDrawingItsCurrent)
{
    const AnodeSupplyTexts texts = SupplyFromWinding("250", "12,5", "7,3", "0,15");
    EXPECT_EQ(texts.napiecie, "250");
    EXPECT_EQ(texts.oporUzwojenia, "12,5");
    EXPECT_EQ(texts.oporPierwotnego, "7,3");
    EXPECT_EQ(texts.uklad, RectifierCircuit::Bridge);
    EXPECT_EQ(texts.prostownik, RectifierChoice::SiliconDiode);
    ASSERT_EQ(texts.filtr.size(), 1u);
    EXPECT_EQ(texts.filtr[0], (FilterRowTexts{"kondensator", "", "", "47", "", "", "150"}));
    EXPECT_EQ(SupplyFromWinding("250", "1", "1", "0.0755").filtr[0][6], "75.5");
    EXPECT_EQ(SupplyFromWinding("250", "1", "1", "").filtr[0][6], "");
    const AnodeSupply supply = Read(texts, ',');
    EXPECT_DOUBLE_EQ(supply.sections[0].loadAmps, 0.15);
}

TEST(AnodeSupplyTexts, FiguresKeepFourSignificantDigits)
{
    struct Case
    {
        double x;
        const char *text;
    };
    for (const Case c :
         {Case{421.2152, "421.2"}, Case{0.20111, "0.2011"}, Case{6.8188, "6.819"}, Case{7050.4, "7050"},
          Case{123456, "123456"}, Case{0, "0"}, Case{-0.00001, "-0.00001000"}, Case{1e-20, "0"}})
        EXPECT_EQ(SupplyFigureText(c.x, ','), Regional(c.text, ',')) << c.x;
    EXPECT_EQ(SupplyFigureText(NAN, ','), "");
}

TEST(AnodeSupplyTexts, ClipboardTextOfExampleA)
{
    const AnodeSupplyFigures f = SimulateAnodeSupply(Read(ExampleSupply(','), ','));
    const Text text = SupplyClipboardText(f, ',');
    const auto figure = [](double x) { return SupplyFigureText(x, ','); };
    const Text expected =
        "Węzeł\tNapięcie stałe [V]\tTętnienia p-p [V]\n"
        "1\t" +
        figure(f.nodes[0].dcVolts) + "\t" + figure(f.nodes[0].rippleVolts) +
        "\n"
        "2\t" +
        figure(f.nodes[1].dcVolts) + "\t" + figure(f.nodes[1].rippleVolts) +
        "\n"
        "\n"
        "Element\tPrąd szczytowy [A]\tPrąd skuteczny [A]\tPrąd przy włączeniu [A]\tNapięcie wsteczne [V]\n"
        "A1\t" +
        figure(f.rectifiers[0].peakAmps) + "\t" + figure(f.rectifiers[0].rmsAmps) + "\t" +
        figure(f.rectifiers[0].surgeAmps) + "\t" + figure(f.rectifiers[0].peakReverseVolts) +
        "\n"
        "A2\t" +
        figure(f.rectifiers[1].peakAmps) + "\t" + figure(f.rectifiers[1].rmsAmps) + "\t" +
        figure(f.rectifiers[1].surgeAmps) + "\t" + figure(f.rectifiers[1].peakReverseVolts) +
        "\n"
        "\n"
        "Prąd skuteczny uzwojenia [A]\t" +
        figure(f.windingRmsAmps) +
        "\n"
        "Moc pozorna [VA]\t" +
        figure(f.apparentPowerVA) +
        "\n"
        "Czas ustalania [s]\t" +
        figure(f.settlingSeconds) + "\n";
    EXPECT_EQ(text, expected);
    EXPECT_NE(text.find("\t421,2\t"), std::string::npos);

    AnodeSupplyFigures failed;
    failed.failure = "Obliczenie przerwane";
    EXPECT_EQ(SupplyClipboardText(failed, ','), "Obliczenie przerwane\n");
}

TEST(AnodeSupplyTexts, RectifierNamesFollowTheCircuit)
{
    struct Case
    {
        RectifierCircuit circuit;
        bool valve;
        std::vector<std::string> names;
    };
    for (const Case &c : {Case{RectifierCircuit::HalfWave, false, {"D1"}},
                          Case{RectifierCircuit::CentreTap, false, {"D1", "D2"}},
                          Case{RectifierCircuit::Bridge, false, {"D1", "D2", "D3", "D4"}},
                          Case{RectifierCircuit::HalfWave, true, {"A1"}},
                          Case{RectifierCircuit::CentreTap, true, {"A1", "A2"}}}) {
        AnodeSupply s =
            Supply(c.circuit, 300, 10, 10, {Section(FilterElement::Capacitor, 0, 0, 47e-6, 5000)});
        if (c.valve)
            s.rectifier = {true, {17, 0.25, {}, {}, {}, {}}};
        std::vector<std::string> names;
        for (const RectifierFigures &r : SimulateAnodeSupply(s).rectifiers)
            names.push_back(r.name);
        EXPECT_EQ(names, c.names);
    }
}

} // namespace
