#pragma once

class QApplication;

namespace ui {

// Sets up the application for the windows: the same widget style on every desktop, the toolkit's default
// font for everything the program shows besides its windows (message boxes), and no pixmap cache, so that
// opening and closing windows leaves nothing behind; and what the windows say to assistive technology.
void InitialiseToolkit(QApplication &application);

} // namespace ui
