#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

// The powers of ten an int64 holds, 10^0 to 10^18.
inline constexpr std::array<std::int64_t, 19> PowersOfTen = [] {
    std::array<std::int64_t, 19> powers{};
    std::int64_t p = 1;
    for (auto &power : powers) {
        power = p;
        p = p <= INT64_MAX / 10 ? p * 10 : p;
    }
    return powers;
}();

// 10^n for 0 ≤ n ≤ 18; any other n throws std::out_of_range.
constexpr std::int64_t PowerOfTen(int n)
{
    return PowersOfTen.at(static_cast<std::size_t>(n));
}

} // namespace core
