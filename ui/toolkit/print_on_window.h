#pragma once

#include <QString>

#include <initializer_list>

namespace ui {

class TextBox;
class Window;

// One item to print: a text box prints its Text, an Empty value nothing.
class PrintItem
{
public:
    PrintItem() = default; // Empty
    PrintItem(const TextBox &box);
    PrintItem(QString text) : text_(std::move(text)) {}
    PrintItem(const char *utf8) : text_(QString::fromUtf8(utf8)) {}

    const QString &text() const { return text_; }

private:
    QString text_;
};

enum class LineEnd { Continue, End };

// Draws the items' texts at the window's print position, in the window's font and print colour, on its
// surface under the controls. Each item leaves the print position directly behind its text (no separator,
// no print zones), so items printed one after another read as one word; LineEnd::End then moves the
// position to the left edge of the next line. The print position of a new window is its top left corner.
void PrintOnWindow(Window &window, std::initializer_list<PrintItem> items, LineEnd end);

} // namespace ui
