#include "ui/design/design_font.h"

#include <cmath>

namespace ui {

namespace {

#ifdef Q_OS_WIN
// Under Wine: its Tahoma, or the Linux host's Liberation Sans, which Wine shows to Windows programs too.
const QStringList StandIns{QStringLiteral("Tahoma"), QStringLiteral("Arial"),
                           QStringLiteral("Liberation Sans")};
#else
const QStringList StandIns;
#endif

} // namespace

QStringList DesignFamilies()
{
    return QStringList{QString::fromLatin1(SansFamily)} + StandIns;
}

QFont QFontOf(const DesignFont &design)
{
    static const bool substituted = [] {
        QFont::insertSubstitutions(QString::fromLatin1(SansFamily), StandIns);
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(QString::fromLatin1(SansFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

} // namespace ui
