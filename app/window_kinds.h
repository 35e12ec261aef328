#pragma once

namespace app {

// Makes every window kind of the program known to ShowWindow. Creates no window.
void RegisterWindowKinds();

// Start-up: registers the kinds and shows the main menu at its design place, and nothing else.
void StartUp();

} // namespace app
