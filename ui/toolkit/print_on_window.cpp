#include "ui/toolkit/print_on_window.h"

#include "ui/controls/text_box.h"
#include "ui/toolkit/window.h"

namespace ui {

PrintItem::PrintItem(const TextBox &box) : text_(box.text()) {}

void PrintOnWindow(Window &window, std::initializer_list<PrintItem> items, LineEnd end)
{
    for (const PrintItem &item : items)
        window.printText(item.text(), false);
    if (end == LineEnd::End)
        window.printText(QString(), true);
}

} // namespace ui
