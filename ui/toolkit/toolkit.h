#pragma once

class QApplication;

namespace ui {

// Sets up the application for the windows: the same widget style and the same light palette on every
// desktop, whatever its theme; the stand-ins of the designs' font where it is missing; the toolkit's default
// font for everything the program shows besides its windows (message boxes); Qt's own texts in Polish; no
// pixmap cache, so that opening and closing windows leaves nothing behind; and what the windows say to
// assistive technology. The program and every test start with it.
void InitialiseToolkit(QApplication &application);

} // namespace ui
