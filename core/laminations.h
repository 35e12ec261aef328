#pragma once

#include "core/numeric_text.h"

#include <array>
#include <string_view>

// Standard EI laminations for the winding sheet: the tongue width a and the window's width W and height H,
// in mm, each size with the document its figures come from.
//
// Every size here belongs to the scrapless series, where the E and the I are punched from one strip
// without waste: the lamination is 3a wide, its outer legs and yokes are a/2, and its window is a/2 wide
// and 3a/2 high. A size that does not follow that geometry, or whose figures cannot be traced to a
// document, is not in the table.
namespace core {

struct Lamination
{
    std::string_view name; // as catalogues name it: "EI 48", the overall width in mm
    Double a;              // tongue width, mm
    Double W;              // window width, mm
    Double H;              // window height, mm
    std::string_view source;
};

inline constexpr std::string_view ScraplessSeries =
    "IEC 60740-1 (DIN EN 60740-1, dawniej DIN 41302), blachy EI szeregu bezodpadowego";

inline constexpr std::array<Lamination, 11> Laminations{{
    {"EI 30", 10, 5, 15, ScraplessSeries},
    {"EI 42", 14, 7, 21, ScraplessSeries},
    {"EI 48", 16, 8, 24, ScraplessSeries},
    {"EI 54", 18, 9, 27, ScraplessSeries},
    {"EI 60", 20, 10, 30, ScraplessSeries},
    {"EI 66", 22, 11, 33, ScraplessSeries},
    {"EI 78", 26, 13, 39, ScraplessSeries},
    {"EI 84", 28, 14, 42, ScraplessSeries},
    {"EI 96", 32, 16, 48, ScraplessSeries},
    {"EI 120", 40, 20, 60, ScraplessSeries},
    {"EI 150", 50, 25, 75, ScraplessSeries},
}};

// The lamination of that name (blanks around it aside), or nothing.
const Lamination *FindLamination(std::string_view name);

// What the sheet calls the user's own dimensions, where no lamination is chosen.
inline constexpr std::string_view OwnDimensions = "własne wymiary";

} // namespace core
