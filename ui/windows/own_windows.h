#pragma once

#include <QKeyCombination>

#include <span>
#include <string_view>

class QWidget;

// The windows of our own (laid out by Qt, not designed in twips) as the menus of the other windows offer
// them: each one's entry and shortcut, and the kind of window that it opens. A new window of our own adds its
// row here, and every window that offers "the other windows of our own" offers it too.
namespace ui {

struct OwnWindowEntry
{
    std::string_view kind; // the window it opens, by its registry name
    const char *text;      // the entry in the context menu
    QKeyCombination shortcut;
};

std::span<const OwnWindowEntry> OwnWindowEntries();

// Adds an entry to the window's menu (with its shortcut, working from any control of the window) for every
// window of our own but the one named `self`; each entry brings its window to the front as it stands, or
// opens it as it starts.
void AddOwnWindowEntries(QWidget &window, std::string_view self = {});

} // namespace ui
