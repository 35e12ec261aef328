#include "app/window_kinds.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>

namespace {

const QString coloursOption = QStringLiteral("--colours");

// Debian's qt6ct with its dark colour scheme.
const char darkThemeSettings[] = "[Appearance]\n"
                                 "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                                 "custom_palette=true\n";

// The colour of the most pixels in an area of a picture.
QColor DominantColour(const QImage &picture, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return most == counts.cend() ? QColor() : QColor::fromRgb(most.key());
}

// Prints the window colour that the desktop's theme gives, then shows every window as it opens and prints,
// for the window surface and each visible control, its dominant and its centre colour, and "end":
//   theme #efefef
//   trafos wynik #ffffc0 #ffffc0
//   ...
//   end
int PrintColours(QApplication &application)
{
    QTextStream out(stdout);
    out << "theme " << QApplication::palette().color(QPalette::Window).name() << '\n';
    ui::InitialiseToolkit(application);
    app::RegisterWindowKinds();
    for (const std::string &kind : ui::RegisteredWindowKinds()) {
        ui::Window *window = ui::ShowWindow(kind);
        if (!window || !QTest::qWaitForWindowExposed(window))
            return 1;
        QApplication::processEvents();
        const QImage shot = window->grab().toImage();
        const qreal scale = shot.devicePixelRatio();
        auto print = [&](const QString &name, const QRect &place) {
            const QRect area = QRectF(QPointF(place.topLeft()) * scale, QSizeF(place.size()) * scale)
                                   .toAlignedRect()
                                   .intersected(shot.rect());
            if (area.isEmpty())
                return;
            out << kind.c_str() << ' ' << name << ' ' << DominantColour(shot, area).name() << ' '
                << shot.pixelColor(area.center()).name() << '\n';
        };
        print(QStringLiteral("(surface)"), window->rect());
        for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control->isVisible())
                print(control->objectName(), control->geometry());
        ui::UnloadWindow(*window);
        QApplication::processEvents();
    }
    out << "end\n";
    return 0;
}

} // namespace

// A dark desktop theme does not change the windows: every window, grabbed on an X display by a program
// under no desktop theme and by one under Debian's qt6ct with its dark colour scheme "darker", shows the
// same colours in each control (its dominant and its centre pixel). The test runs itself with --colours
// once for each theme.
class DesktopThemeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir settings;

    // What a run with --colours prints, in the environment given, when it gets to the end (its exit status
    // may tell of leaks that a sanitizer found in the platform's libraries).
    static QStringList ColoursUnder(const QProcessEnvironment &environment)
    {
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(), {coloursOption});
        if (!run.waitForFinished(120'000))
            return {};
        QStringList lines =
            QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (lines.isEmpty() || lines.takeLast() != QLatin1String("end"))
            return {};
        return lines;
    }

    // An environment with its own settings folder, with or without a desktop theme.
    QProcessEnvironment environment(const QString &theme) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
        if (!theme.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), theme);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           settings.filePath(theme.isEmpty() ? "none" : theme));
        return environment;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(settings.isValid());
        QVERIFY(QDir(settings.path()).mkpath(QStringLiteral("none")));
        QVERIFY(QDir(settings.path()).mkpath(QStringLiteral("qt6ct/qt6ct")));
        QFile file(settings.filePath(QStringLiteral("qt6ct/qt6ct/qt6ct.conf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(darkThemeSettings);
    }

    void windowsKeepTheirColoursUnderADarkTheme()
    {
        const QStringList plain = ColoursUnder(environment({}));
        const QStringList dark = ColoursUnder(environment(QStringLiteral("qt6ct")));
        QVERIFY2(plain.size() > 100, "the run without a theme printed no colours");
        QVERIFY2(!dark.isEmpty(), "the run under qt6ct printed no colours");
        // The dark scheme reached the program.
        const QColor themeWindow(dark.first().section(QLatin1Char(' '), 1));
        QVERIFY2(themeWindow.lightness() < 80, qPrintable(dark.first()));

        QCOMPARE(dark.size(), plain.size());
        QStringList changed;
        for (qsizetype i = 1; i < plain.size(); ++i)
            if (dark[i] != plain[i])
                changed << plain[i] + QStringLiteral(" -> ") + dark[i].section(QLatin1Char(' '), 2);
        QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 of %2 controls change colour:\n")
                                                   .arg(changed.size())
                                                   .arg(plain.size() - 1) +
                                               changed.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (QCoreApplication::arguments().contains(coloursOption))
        return PrintColours(application);
    DesktopThemeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_theme_test.moc"
