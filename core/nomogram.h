#pragma once

#include "core/numeric_text.h"

#include <array>

// The transformer nomogram: two scroll bars step through a table of load resistances and a table of anode
// resistances, each with its turns. The yellow boxes show the transformer without DC magnetisation, the pink
// boxes the one with it (one and a half times the turns).

namespace core {

// A resistance in ohms with its number of turns.
struct NomogramRow
{
    Integer resistance;
    Integer turns;
};

// Rows 1 to 35 of HScroll1: the load resistance R (to Text2) and its turns (to Text3).
// clang-format off
inline constexpr std::array<NomogramRow, 35> NomogramLoadTable{{
    // {R in ohms, turns}, // position
    {1,     32}, // 1
    {2,     45}, // 2
    {3,     54}, // 3
    {4,     63}, // 4
    {5,     70}, // 5
    {6,     77}, // 6
    {7,     83}, // 7
    {8,     90}, // 8
    {9,     95}, // 9
    {10,   100}, // 10
    {11,   104}, // 11
    {12,   108}, // 12
    {13,   112}, // 13
    {14,   118}, // 14
    {15,   122}, // 15
    {16,   126}, // 16
    {17,   130}, // 17
    {18,   132}, // 18
    {19,   136}, // 19
    {20,   140}, // 20
    {22,   146}, // 21
    {24,   154}, // 22
    {26,   160}, // 23
    {28,   166}, // 24
    {30,   173}, // 25
    {32,   178}, // 26
    {34,   182}, // 27
    {36,   188}, // 28
    {38,   194}, // 29
    {40,   198}, // 30
    {42,   202}, // 31
    {44,   210}, // 32
    {46,   215}, // 33
    {48,   219}, // 34
    {50,   223}, // 35
}};
// clang-format on

// Rows 1 to 35 of HScroll2: the anode resistance Ra or Raa (to Text5) and its turns (to Text6). The scroll
// bar runs to 70; positions 36 to 70 have no row.
// clang-format off
inline constexpr std::array<NomogramRow, 35> NomogramAnodeTable{{
    // {Ra in ohms, turns}, // position
    {1000,   1000}, // 1
    {1200,   1080}, // 2
    {1400,   1180}, // 3
    {1600,   1260}, // 4
    {1800,   1350}, // 5
    {2000,   1420}, // 6
    {2200,   1480}, // 7
    {2400,   1560}, // 8
    {2600,   1620}, // 9
    {2800,   1680}, // 10
    {3000,   1740}, // 11
    {3200,   1790}, // 12
    {3400,   1840}, // 13
    {3600,   1900}, // 14
    {3800,   1950}, // 15
    {4000,   2000}, // 16
    {4200,   2050}, // 17
    {4400,   2100}, // 18
    {4600,   2150}, // 19
    {4800,   2200}, // 20
    {5000,   2250}, // 21
    {5500,   2300}, // 22
    {6000,   2450}, // 23
    {6500,   2550}, // 24
    {7000,   2650}, // 25
    {7500,   2750}, // 26
    {8000,   2850}, // 27
    {8500,   2930}, // 28
    {9000,   3000}, // 29
    {9500,   3050}, // 30
    {10000,  3100}, // 31
    {10500,  3200}, // 32
    {11000,  3300}, // 33
    {11500,  3400}, // 34
    {12000,  3500}, // 35
}};
// clang-format on

// One text per box of Nomogram that the handlers read or write, named after the boxes. Text1 and Text4 are
// the hidden position carriers of HScroll1 and HScroll2.
struct NomogramTexts
{
    Text Text1;  // position carrier of HScroll1
    Text Text2;  // load resistance R
    Text Text3;  // turns of the load side
    Text Text4;  // position carrier of HScroll2
    Text Text5;  // anode resistance Ra or Raa
    Text Text6;  // turns of the anode side
    Text Text7;  // turns ratio
    Text Text8;  // turns of the load side, with DC magnetisation
    Text Text9;  // load resistance, with DC magnetisation
    Text Text10; // anode resistance, with DC magnetisation
    Text Text11; // turns of the anode side, with DC magnetisation

    friend bool operator==(const NomogramTexts &, const NomogramTexts &) = default;
};

// Change of HScroll1: writes the position carrier, looks up the load row and writes Text8, Text9 and Text7.
void NomogramLoadChange(NomogramTexts &texts, int hScroll1Value, char decimalSeparator);

// Change of HScroll2: writes the position carrier, looks up the anode row and writes Text7, Text10 and
// Text11.
void NomogramAnodeChange(NomogramTexts &texts, int hScroll2Value, char decimalSeparator);

} // namespace core
