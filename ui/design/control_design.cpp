#include "ui/design/control_design.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace ui {

ControlDesign line(std::string name, TwipLine ends)
{
    ControlDesign s(ControlKind::Line, std::move(name));
    s.ends = ends;
    s.place = {std::min(ends.x1, ends.x2), std::min(ends.y1, ends.y2), std::abs(ends.x2 - ends.x1),
               std::abs(ends.y2 - ends.y1)};
    return s;
}

std::string IndexedName(std::string_view arrayName, int index)
{
    return std::string(arrayName) + '(' + std::to_string(index) + ')';
}

std::optional<ArrayMember> ArrayMemberOf(std::string_view name)
{
    const auto open = name.find('(');
    if (open == std::string_view::npos || open == 0 || name.size() < open + 3 || name.back() != ')')
        return std::nullopt;
    const auto digits = name.substr(open + 1, name.size() - open - 2);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return ArrayMember{std::string(name.substr(0, open)), index};
}

} // namespace ui
