#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The window kinds of the program and their loaded instances: each kind exists at most once, and every
// window is modeless.
namespace ui {

class Window;

using WindowFactory = std::function<Window *()>;

// Makes a kind known by its design name. The factory only builds the window from its design; ShowWindow
// runs its Load.
void RegisterWindowKind(std::string kind, WindowFactory factory);
// The kinds made known so far, in the order of registration.
std::vector<std::string> RegisteredWindowKinds();
// Creates a window of a registered kind without loading or showing it (for checks over every design).
Window *CreateWindow(std::string_view kind);

// Unless loaded, creates the window from its design values and runs its Load; then shows it modeless,
// brings it to the front and activates it. A window that is open keeps its contents. A kind that is not
// registered shows nothing and gives nullptr.
Window *ShowWindow(std::string_view kind);
// The loaded window of a kind, or nullptr.
Window *LoadedWindow(std::string_view kind);
// Discards the window, as its close box does; the next ShowWindow starts from its design values.
void UnloadWindow(Window &window);
void UnloadWindow(std::string_view kind);

// Centres the window, its frame included, on the available area of its screen. A window that is not shown
// yet is centred again when it is first shown, once the window manager has given it its frame.
void CentreWindow(Window &window);

} // namespace ui
