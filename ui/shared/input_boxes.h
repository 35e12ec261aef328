#pragma once

#include <initializer_list>
#include <string_view>

// The two ways the calculator windows empty their boxes.
namespace ui {

class Window;

// Each of the boxes empties itself when clicked, also by a click that only places the caret; moving into
// it with the keyboard leaves its text.
void EmptyOnClick(Window &window, std::initializer_list<std::string_view> boxes);

// "Czyść Dane": empties the boxes one after the other, in the order given.
void EmptyBoxes(Window &window, std::initializer_list<std::string_view> boxes);

} // namespace ui
