#pragma once

// What assistive technology (a screen reader, through the platform's accessibility bus) finds in the
// windows, where Qt's own interfaces do not say it:
// - a window is a frame, and its lines and shapes, which only decorate, are left out of its children;
// - a picture box with a Click is a button with a Press action; one without is a picture;
// - a locked text box offers no way of writing its text.
namespace ui {

// Adds the program's accessible interfaces to Qt's; once, before the first window is shown.
void InstallAccessibleInterfaces();

} // namespace ui
