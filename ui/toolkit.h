#pragma once

class QApplication;

namespace ui {

// Sets up the application for the windows: the same widget style on every desktop, and the toolkit's
// default font for everything the program shows besides its windows (message boxes).
void InitialiseToolkit(QApplication &application);

} // namespace ui
