#pragma once

#include "core/anode_supply.h"

#include <span>
#include <string_view>

// Common rectifier valves, each figure from its datasheet (the source beside each row of the table).
namespace core {

struct RectifierValve
{
    std::string_view name; // "5U4GB", "5AR4/GZ34", …
    ValveRectifier data;
    std::string_view source; // the datasheet the figures come from
};

std::span<const RectifierValve> RectifierValves();

} // namespace core
