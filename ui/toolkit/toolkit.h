#pragma once

class QApplication;

namespace ui {

// Before the application is made. On Windows the glyphs are drawn by FreeType, as in the offscreen windows
// that the tests check, not by the system's font engine, which draws some narrow letters of a stand-in font
// without ink (the "!" of Tahoma at 11 pixels under Wine). A platform chosen with QT_QPA_PLATFORM stays as
// chosen.
void PrepareToolkit();

// Sets up the application for the windows: the same widget style and the same light palette on every
// desktop, whatever its theme; the stand-ins of the designs' font where it is missing; the toolkit's default
// font for everything the program shows besides its windows (message boxes); Qt's own texts in Polish; no
// pixmap cache, so that opening and closing windows leaves nothing behind; and what the windows say to
// assistive technology. The program and every test start with it.
void InitialiseToolkit(QApplication &application);

} // namespace ui
