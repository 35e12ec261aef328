#pragma once

#include <cstdint>

// A 24-bit colour as the window designs write it: 0x00BBGGRR, blue in the high byte.
namespace core {

struct Colour
{
    std::uint32_t bgr = 0;

    constexpr int red() const { return static_cast<int>(bgr & 0xFFu); }
    constexpr int green() const { return static_cast<int>((bgr >> 8) & 0xFFu); }
    constexpr int blue() const { return static_cast<int>((bgr >> 16) & 0xFFu); }

    friend constexpr bool operator==(Colour, Colour) = default;
};

// The standard 16-colour palette.
constexpr Colour PaletteColour(int n)
{
    constexpr std::uint32_t palette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    return Colour{palette[static_cast<unsigned>(n) & 15u]};
}

} // namespace core
