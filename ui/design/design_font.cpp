#include "ui/design/design_font.h"

#include <cmath>

namespace ui {

QStringList StandInFamilies()
{
#ifdef Q_OS_WIN
    // Under Wine: its Tahoma, or the Linux host's Liberation Sans, which Wine shows to Windows programs too.
    return {QStringLiteral("Tahoma"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
#else
    return {};
#endif
}

QStringList DesignFamilies()
{
    return QStringList{QString::fromLatin1(SansFamily)} + StandInFamilies();
}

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
