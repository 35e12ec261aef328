#include "ui/toolkit/toolkit.h"

#include "ui/design/design_font.h"
#include "ui/toolkit/accessibility.h"
#include "ui/toolkit/light_palette.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QTranslator>

namespace ui {
namespace {

// Qt's own texts (the boxes' context menu, the scroll bars' menu, standard buttons) in Polish, from Qt's
// translations folder; where the translation is not installed they stay English.
void LoadQtTexts(QApplication &application)
{
    const QString name = QStringLiteral("qtbase");
    if (application.findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *translator = new QTranslator(&application);
    translator->setObjectName(name);
    if (translator->load(QLocale(QLocale::Polish), name, QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void PrepareToolkit()
{
#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

void InitialiseToolkit(QApplication &application)
{
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QApplication::setPalette(LightPalette());
    QFont::insertSubstitutions(QString::fromLatin1(SansFamily), StandInFamilies());
    QApplication::setFont(QFontOf(DefaultFont));
    LoadQtTexts(application);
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
