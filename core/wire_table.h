#pragma once

#include "core/numeric_text.h"

#include <array>

// The table of enamelled winding wire (DNE) of the window suwak: one wire size per slider position.

namespace core {

struct WireSize
{
    Single diameter;     // mm
    Single current;      // A
    Integer turnsPerCm2; // turns per square centimetre of a tightly wound winding
};

// Rows 1 to 59, one per position of VScroll1, thinnest wire first.
// clang-format off
inline constexpr std::array<WireSize, 59> WireTable{{
    // {diameter mm, current A, turns per cm²}, // position
    {0.08f, 0.015f, 8100}, // 1
    {0.11f, 0.018f, 4900}, // 2
    {0.13f, 0.025f, 3650}, // 3
    {0.14f, 0.03f,  3200}, // 4
    {0.15f, 0.035f, 2900}, // 5
    {0.16f, 0.04f,  2600}, // 6
    {0.17f, 0.045f, 2350}, // 7
    {0.18f, 0.05f,  2100}, // 8
    {0.2f,  0.06f,  1700}, // 9
    {0.21f, 0.07f,  1500}, // 10
    {0.22f, 0.08f,  1420}, // 11
    {0.24f, 0.09f,  1230}, // 12
    {0.25f, 0.1f,   1130}, // 13
    {0.26f, 0.11f,  1070}, // 14
    {0.27f, 0.12f,   990}, // 15
    {0.28f, 0.13f,   940}, // 16
    {0.3f,  0.14f,   820}, // 17
    {0.31f, 0.15f,   760}, // 18
    {0.32f, 0.16f,   720}, // 19
    {0.33f, 0.17f,   680}, // 20
    {0.34f, 0.18f,   650}, // 21
    {0.35f, 0.19f,   600}, // 22
    {0.36f, 0.2f,    570}, // 23
    {0.4f,  0.25f,   470}, // 24
    {0.44f, 0.3f,    370}, // 25
    {0.47f, 0.35f,   340}, // 26
    {0.51f, 0.4f,    300}, // 27
    {0.52f, 0.42f,   290}, // 28
    {0.53f, 0.44f,   280}, // 29
    {0.54f, 0.46f,   270}, // 30
    {0.55f, 0.48f,   260}, // 31
    {0.57f, 0.5f,    240}, // 32
    {0.62f, 0.6f,    200}, // 33
    {0.67f, 0.7f,    175}, // 34
    {0.71f, 0.8f,    160}, // 35
    {0.76f, 0.9f,    140}, // 36
    {0.8f,  1.0f,    125}, // 37
    {0.83f, 1.1f,    119}, // 38
    {0.87f, 1.2f,    105}, // 39
    {0.9f,  1.3f,    100}, // 40
    {0.94f, 1.4f,     90}, // 41
    {0.97f, 1.5f,     82}, // 42
    {1.0f,  1.6f,     80}, // 43
    {1.06f, 1.7f,     79}, // 44
    {1.1f,  1.8f,     70}, // 45
    {1.12f, 1.9f,     67}, // 46
    {1.14f, 2.0f,     64}, // 47
    {1.15f, 2.1f,     61}, // 48
    {1.18f, 2.2f,     59}, // 49
    {1.21f, 2.3f,     57}, // 50
    {1.25f, 2.4f,     54}, // 51
    {1.3f,  2.5f,     50}, // 52
    {1.35f, 2.75f,    47}, // 53
    {1.4f,  3.0f,     44}, // 54
    {1.5f,  3.5f,     39}, // 55
    {1.6f,  4.0f,     32}, // 56
    {1.7f,  4.5f,     28}, // 57
    {1.8f,  5.0f,     25}, // 58
    {2.0f,  6.2f,     21}, // 59
}};
// clang-format on

// One text per box of suwak that the slider handler writes, named after the boxes. Text1 is the position
// carrier, hidden beneath Text3.
struct WireTableTexts
{
    Text Text1; // position carrier of VScroll1
    Text Text2; // diameter, mm
    Text Text3; // current, A
    Text Text4; // turns per cm²

    friend bool operator==(const WireTableTexts &, const WireTableTexts &) = default;
};

// Change of VScroll1: writes the position carrier, then the current pass and the diameter and turns pass.
void WireSliderChange(WireTableTexts &texts, int vScroll1Value, char decimalSeparator);

} // namespace core
