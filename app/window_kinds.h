#pragma once

#include <QString>

namespace app {

// Makes every window kind of the program known to ShowWindow. Creates no window.
void RegisterWindowKinds();

// Start-up: registers the kinds and shows the main menu at its design place, and nothing else; with a design
// file (from the command line), opens it too once the event loop runs.
void StartUp(const QString &designFile = {});

} // namespace app
