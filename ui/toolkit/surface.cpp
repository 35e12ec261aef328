#include "ui/toolkit/surface.h"

#include "ui/toolkit/window.h"

namespace ui {

void PaintSurface(QPainter &painter, const std::vector<PrintedText> &printed, const QFont &printFont,
                  const QColor &printColour)
{
    if (printed.empty())
        return;
    painter.setFont(printFont);
    painter.setPen(printColour);
    const int ascent = painter.fontMetrics().ascent();
    for (const PrintedText &p : printed)
        painter.drawText(p.position + QPoint(0, ascent), p.text);
}

} // namespace ui
