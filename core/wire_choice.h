#pragma once

#include "core/numeric_text.h"

#include <optional>

// The wire of a winding from WireTable: chosen by the current it carries, by the diameter it needs, or a row
// chosen by hand; wound with one strand or several side by side.
namespace core {

inline constexpr int MaxStrands = 8;

// What a winding asks of its wire.
struct WireNeed
{
    std::optional<Double> current{};  // A
    std::optional<Double> diameter{}; // mm
    int row = 0;                      // 1…59 chosen by hand; 0: chosen here
    int strands = 0;                  // 1…MaxStrands chosen by hand; 0: chosen here
};

struct WireChoice
{
    int row = 0;     // 1…59
    int strands = 0; // 1…MaxStrands

    friend bool operator==(const WireChoice &, const WireChoice &) = default;
};

// By current I: the fewest strands k, then the thinnest row whose current is at least I ÷ k. By diameter d:
// the fewest strands k, then the thinnest row whose diameter is at least d ÷ √k. With both, the current
// decides. Strands chosen by hand fix k; a row chosen by hand is kept, with the fewest strands that carry the
// current or reach the diameter (one when neither is given). The table's figures are compared as the decimals
// it shows. Nothing when no row in up to MaxStrands strands (or in the strands chosen) will do, or when
// neither a current, a diameter nor a row is given.
std::optional<WireChoice> ChooseWire(const WireNeed &need);

// A row's figures as the table shows them: diameter in mm, current in A, and the pitch of its turns,
// 10 ÷ √(turns per cm²) mm (the table's own packing).
Double WireDiameter(int row);
Double WireCurrent(int row);
Double WirePitch(int row);

} // namespace core
