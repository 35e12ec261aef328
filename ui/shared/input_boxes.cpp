#include "ui/shared/input_boxes.h"

#include "ui/toolkit/window.h"

#include <string>

namespace ui {

void EmptyOnClick(Window &window, std::initializer_list<std::string_view> boxes)
{
    for (std::string_view box : boxes)
        window.onClick(box, [&window, name = std::string(box)] { window.setText(name, {}); });
}

void EmptyBoxes(Window &window, std::initializer_list<std::string_view> boxes)
{
    for (std::string_view box : boxes)
        window.setText(box, {});
}

} // namespace ui
