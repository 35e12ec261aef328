#include "ui/design_font.h"

#include <QStringList>

#include <cmath>

namespace ui {

QFont QFontOf(const DesignFont &design)
{
#ifdef Q_OS_WIN
    static const bool substituted = [] {
        QFont::insertSubstitutions(QString::fromLatin1(SansFamily),
                                   QStringList{QStringLiteral("Tahoma"), QStringLiteral("MS Sans Serif")});
        return true;
    }();
    Q_UNUSED(substituted);
#endif
    QFont font(QString::fromLatin1(SansFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

} // namespace ui
