#include "ui/design_font.h"

#include <cmath>

namespace ui {

QFont QFontOf(const FontSpec &spec)
{
    QFont font(QString::fromLatin1(SansFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

} // namespace ui
