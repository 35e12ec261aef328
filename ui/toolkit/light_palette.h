#pragma once

#include <QPalette>

namespace ui {

// The one palette of the whole program, light whatever the desktop's theme: the designs chose their
// colours, and the system colours they name (window background, button face, window text, button text),
// against a light desktop. Every role of every colour group is given, so that nothing of a desktop
// theme shows through.
QPalette LightPalette();

} // namespace ui
