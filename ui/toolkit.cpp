#include "ui/toolkit.h"

#include "ui/accessibility.h"
#include "ui/design_font.h"

#include <QApplication>
#include <QPixmapCache>
#include <QStyleFactory>

namespace ui {

void InitialiseToolkit(QApplication &application)
{
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QApplication::setFont(QFontOf(DefaultFont));
    // The style keeps the bevels it draws in the application's pixmap cache, named after the palette of
    // each widget, and every window opened brings new palettes and so new names; the cache keeps the name
    // of every picture it ever held, even after dropping the picture. With the cache on, each window shown
    // would leave some 2 KB behind for good (and fill the cache's 10 MiB on the way); drawn afresh, a
    // bevel costs microseconds.
    QPixmapCache::setCacheLimit(0);
    application.setQuitOnLastWindowClosed(true);
    InstallAccessibleInterfaces();
}

} // namespace ui
