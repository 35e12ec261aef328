#pragma once

#include "core/numeric_text.h"
#include "core/wire_choice.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The winding sheet "Karta nawijania": from the turns of each winding to a winding that fits the core's
// window, with its wire, layers, copper, loss and voltage under load.
//
// The windings lie on a bobbin round the tongue of an EI core, in order from the tongue outwards. Each is
// wound in layers along the bobbin; its wire comes from WireTable, whose turns per cm² give the pitch of a
// turn. Copper is annealed copper, 1/58 Ω·mm²/m at 20 °C (IEC 60028), of 8.89 g/cm³; at the windings'
// temperature T its resistance is R₂₀·(1 + 0.00393·(T − 20)), the same standard's temperature coefficient.
// Lengths on the core are in cm as the user gives them, on the bobbin in mm. The core is the user's own
// dimensions, or a standard lamination of core/laminations.h, whose a, H and W then stand for the fields.

namespace core {

enum class WindingRole { Primary, Secondary };

// One winding as the user gives it: texts as typed, and the choices of the windings table.
struct WindingTexts
{
    Text name{};
    WindingRole role = WindingRole::Secondary;
    Text turns{};    // a fraction is rounded to the nearest whole turn
    Text voltage{};  // V: a secondary without turns takes them from its voltage
    Text current{};  // A
    Text diameter{}; // mm
    int wireRow = 0; // 1…59: the row of WireTable chosen by hand; 0: the sheet chooses
    int strands = 0; // 1…MaxStrands chosen by hand; 0: the sheet chooses

    friend bool operator==(const WindingTexts &, const WindingTexts &) = default;
};

// The sheet's fields, named after the window's fields, and its windings from the tongue outwards.
struct WindingSheetTexts
{
    Text S;               // the core's cross-section that the calculator asked for, cm²; may be empty
    Text a;               // tongue width, cm
    Text b;               // stack of laminations, cm
    Text H;               // window height along the tongue, cm
    Text W;               // window width, cm
    Text scianka;         // bobbin wall, mm
    Text izolacjaWarstw;  // insulation between layers, mm
    Text izolacjaUzwojen; // insulation between windings, mm
    Text U1;              // mains voltage, V
    Text zwojowNaWolt;    // turns per volt, for secondaries given by their voltage
    Text procentWtorne;   // percentage of turns added to such a secondary
    Text temperatura;     // the windings' working temperature, °C
    Text blachy;          // the lamination's catalogue name; empty for the user's own dimensions
    std::vector<WindingTexts> uzwojenia;

    friend bool operator==(const WindingSheetTexts &, const WindingSheetTexts &) = default;
};

// The sheet's fields, in the order of WindingSheetTexts.
enum class SheetField {
    S,
    a,
    b,
    H,
    W,
    scianka,
    izolacjaWarstw,
    izolacjaUzwojen,
    U1,
    zwojowNaWolt,
    procentWtorne,
    temperatura,
    blachy,
};
inline constexpr std::size_t SheetFieldCount = 13;

// A winding's fields that take typed numbers.
enum class WindingField { turns, voltage, current, diameter };
inline constexpr std::size_t WindingFieldCount = 4;

// Why a field cannot be used, in Polish; empty while it can.
template <std::size_t n> using Problems = std::array<Text, n>;

struct WindingFigures
{
    Problems<WindingFieldCount> problems;
    std::optional<long long> turns;      // whole turns wound
    Text turnsNote;                      // how the turns came about when they are not as typed
    std::optional<Double> current;       // A
    bool currentFromSecondaries = false; // a primary's current from the ampere-turns of the secondaries
    std::optional<WireChoice> wire;
    std::optional<long long> turnsPerLayer;
    std::optional<long long> layers;
    std::optional<Double> build;         // mm
    std::optional<Double> distance;      // mm from the tongue to the winding's first layer
    std::optional<Double> meanTurn;      // mm
    std::optional<Double> length;        // m, of each strand
    std::optional<Double> resistance;    // Ω
    std::optional<Double> mass;          // g of copper
    std::optional<Double> openVoltage;   // V without load
    std::optional<Double> loadedVoltage; // V under load
    std::optional<Double> drop;          // % of the loaded voltage
    Text note;                           // why a figure is missing: no wire, no current, no room
};

enum class Verdict {
    None,        // a figure it needs is missing, or a field cannot be used
    NoWindings,  // the table is empty
    Fits,        // the window is filled to 90 % or less
    FitsTightly, // filled above 90 %, with no room to spare
    TooDeep,     // the windings are deeper than the window: short by shortBy
    TooLong,     // a turn of winding tooLong does not fit along the bobbin
};

struct WindingSheet
{
    Problems<SheetFieldCount> problems;
    std::vector<WindingFigures> windings;
    // The core and the window in mm, where their fields read (or the lamination's), for the drawing.
    std::optional<Double> tongue, windowHeight, windowWidth, wall;
    std::optional<Double> breadth;     // B = 10·H − 2·t, along the bobbin
    std::optional<Double> depth;       // D = 10·W − t, the room across the window
    std::optional<Double> coreArea;    // a·b, cm²
    std::optional<Double> temperature; // °C, of the windings: 20 when the field is empty
    std::optional<Double> totalBuild;  // mm
    std::optional<Double> fill;        // % of D that the windings take
    std::optional<Double> copperFill;  // % of the window's area H·W that bare copper takes
    std::optional<Double> copperMass;  // g
    std::optional<Double> loss;        // W
    std::vector<Text> remarks;         // of the sheet as a whole: why a figure is missing, an odd stack
    Verdict verdict = Verdict::None;
    Double shortBy = 0;      // mm, when TooDeep
    std::size_t tooLong = 0; // the winding, when TooLong
};

// The sheet's figures from its texts, read with the regional separator ('.' accepted too). A field that is
// empty where it is needed, unreadable, zero or negative, or far outside reason gets its problem and leaves
// out the figures that depend on it; the rest is computed. While any field has a problem there is no
// verdict, and while one of the core's has, no fill either. Every figure given is finite and not negative.
WindingSheet CalculateWindingSheet(const WindingSheetTexts &texts, char decimalSeparator);

// The texts with the lamination named in `blachy` (nothing changes where it names none): its a, H and W in
// cm, and, when S reads, the stack b = S ÷ a rounded up to a whole mm.
WindingSheetTexts WithLamination(WindingSheetTexts texts, char decimalSeparator);

// A field's text as the sheet reads it: a number in the regional format, or with '.' as its separator.
// Nothing when it is neither (or lies beyond the Double range).
std::optional<Double> ReadSheetNumber(std::string_view text, char decimalSeparator);

} // namespace core
