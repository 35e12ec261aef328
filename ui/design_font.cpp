#include "ui/design_font.h"

#include <cmath>

namespace ui {

QFont QFontOf(const DesignFont &design)
{
    QFont font(QString::fromLatin1(SansFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

} // namespace ui
