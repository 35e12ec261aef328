#include "core/wire_choice.h"

#include "core/wire_table.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace core {
namespace {

struct DecimalRow
{
    Double diameter;
    Double current;
    Double pitch;
};

// The Singles of WireTable lie a hair above or below the decimals the table shows (0.015 is stored as
// 0.0149999996…); a current equal to the table's must find its row.
const std::array<DecimalRow, WireTable.size()> &DecimalRows()
{
    static const auto rows = [] {
        std::array<DecimalRow, WireTable.size()> decimal{};
        for (std::size_t i = 0; i < WireTable.size(); ++i) {
            const WireSize &row = WireTable[i];
            decimal[i] = {ValueOfText(TextOfSingle(row.diameter, '.')),
                          ValueOfText(TextOfSingle(row.current, '.')),
                          10.0 / std::sqrt(static_cast<Double>(row.turnsPerCm2))};
        }
        return decimal;
    }();
    return rows;
}

const DecimalRow &Row(int row)
{
    return DecimalRows()[static_cast<std::size_t>(row - 1)];
}

bool IsRow(int row)
{
    return row >= 1 && row <= static_cast<int>(WireTable.size());
}

// Whether a row in k strands carries the current, or else reaches the diameter.
bool Serves(const DecimalRow &row, int k, const WireNeed &need)
{
    if (need.current)
        return row.current >= *need.current / k;
    if (need.diameter)
        return row.diameter >= *need.diameter / std::sqrt(static_cast<Double>(k));
    return true;
}

} // namespace

Double WireDiameter(int row)
{
    return Row(row).diameter;
}

Double WireCurrent(int row)
{
    return Row(row).current;
}

Double WirePitch(int row)
{
    return Row(row).pitch;
}

std::optional<WireChoice> ChooseWire(const WireNeed &need)
{
    if (need.row != 0 && !IsRow(need.row))
        return std::nullopt;
    if (need.strands < 0 || need.strands > MaxStrands)
        return std::nullopt;
    if (need.row == 0 && !need.current && !need.diameter)
        return std::nullopt;
    const int fewest = need.strands != 0 ? need.strands : 1;
    const int most = need.strands != 0 ? need.strands : MaxStrands;
    for (int k = fewest; k <= most; ++k) {
        if (need.row != 0) {
            if (Serves(Row(need.row), k, need))
                return WireChoice{need.row, k};
            continue;
        }
        for (int row = 1; row <= static_cast<int>(WireTable.size()); ++row) {
            if (Serves(Row(row), k, need))
                return WireChoice{row, k};
        }
    }
    return std::nullopt;
}

} // namespace core
