#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QWidget;

// Entries that a designed window offers beyond its design: each one stands in the window's context menu (a
// right click anywhere in the window but in a text box, which keeps its own edit menu) with its shortcut
// beside it, and the shortcut works whichever control of the window has the focus. The design itself, its
// controls and their handlers, is untouched.
namespace ui {

// The entries of the new windows, as every window that offers them names them.
inline constexpr char windingSheetEntry[] = "Karta nawijania…";
inline constexpr QKeyCombination windingSheetShortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_N;
inline constexpr char colourCodeEntry[] = "Kod barwny z wartości…";
inline constexpr QKeyCombination colourCodeShortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_B;
// Not Ctrl+Shift+Z, which text boxes keep for Redo.
inline constexpr char supplyEntry[] = "Zasilacz anodowy…";
inline constexpr QKeyCombination supplyShortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_P;

// Adds an entry at the end of the window's menu; gives the action (owned by the window).
QAction *AddMenuEntry(QWidget &window, const QString &text, const QKeySequence &shortcut,
                      std::function<void()> action);

} // namespace ui
