#include "app/main_menu.h"
#include "app/window_kinds.h"
#include "ui/toolkit/automatic_drag.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window_registry.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>

using namespace ui;

namespace {

struct ToolButton
{
    const char *button;
    const char *kind;
};
constexpr ToolButton toolButtons[] = {
    {"Command1", "trafos"},    {"Command11", "Form1"},    {"Command2", "Nomogram"},
    {"Command16", "oporniki"}, {"Command17", "Opornik2"},
};

// Stands in for a tool window that is not built yet: one box to type into.
const WindowDesign &StandInDesign(const char *kind)
{
    static std::map<std::string, WindowDesign> designs;
    auto [it, added] = designs.try_emplace(kind);
    if (added) {
        it->second = WindowDesign{
            .name = kind,
            .caption = "Okno",
            .place = {3000, 3000, 3000, 1500},
            .controls = {textBox("Text1", {120, 120, 1500, 375})},
        };
    }
    return it->second;
}

bool IsRegistered(const char *kind)
{
    const auto kinds = RegisteredWindowKinds();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

QStringList VisibleWindows()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            names << w->objectName();
    }
    names.sort();
    return names;
}

void DiscardClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the application's event loop while the steps run; gives what exec returned, 2 when it did not end.
int RunEventLoop(std::function<void()> steps)
{
    QTimer::singleShot(0, qApp, std::move(steps));
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    watchdog.start(10000);
    return QCoreApplication::exec();
}

} // namespace

class MainMenuTest : public QObject
{
    Q_OBJECT

    Window *menu() const { return LoadedWindow("ostrel"); }

private slots:
    void initTestCase()
    {
        InitialiseToolkit(*qApp);
        app::StartUp();
    }
    void cleanup()
    {
        for (const auto &tool : toolButtons)
            UnloadWindow(tool.kind);
        DiscardClosedWindows();
        ShowWindow("ostrel");
    }

    void startUpShowsTheMainMenuAlone()
    {
        QVERIFY(menu());
        QCOMPARE(VisibleWindows(), QStringList{"ostrel"});
        QCOMPARE(menu()->windowTitle(), QStringLiteral("Transformatory"));
        QCOMPARE(menu()->geometry(), QRect(108, 185, 281, 250));
        QCOMPARE(menu()->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(!menu()->windowIcon().isNull());
        QVERIFY(QTest::qWaitForWindowActive(menu()));
        QCOMPARE(QApplication::focusWidget(), &menu()->button("Command1"));
    }

    void buttonsAsDesigned_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Command1") << "Obliczanie Transformatora Sieciowego" << QRect(16, 16, 249, 25);
        QTest::newRow("Command11") << "Obliczanie Transformatora Wyjściowego" << QRect(16, 48, 249, 25);
        QTest::newRow("Command2") << "Transformatory Magnesowane " << QRect(16, 80, 249, 25);
        QTest::newRow("Command16") << "Kod Kolorowy 4 Paskowy Oporników" << QRect(16, 112, 249, 25);
        QTest::newRow("Command17") << "Kod Kolorowy 5 Paskowy Oporników" << QRect(16, 144, 249, 25);
        QTest::newRow("Command6") << "Kalkulator" << QRect(164, 184, 101, 25);
        QTest::newRow("Command13") << "Wyjście" << QRect(164, 212, 101, 25);
    }
    void buttonsAsDesigned()
    {
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        const CommandButton &button = menu()->button(QTest::currentDataTag());
        QCOMPARE(button.objectName(), QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(button.text(), caption);
        QCOMPARE(button.geometry(), place);
        const QFontInfo font(button.font());
        QVERIFY2(DesignFamilies().contains(font.family()), qPrintable(font.family()));
        QCOMPARE(font.pixelSize(), 11);
        QVERIFY(font.bold());
    }

    void tabOrderAsDesigned()
    {
        QVERIFY(QTest::qWaitForWindowActive(menu()));
        menu()->button("Command1").setFocus();
        QStringList visited;
        for (int i = 0; i < 8; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, (QStringList{"Command1", "Command11", "Command13", "Command16", "Command17",
                                       "Command6", "Command2", "Command1"}));
    }

    void toolButtonsShowTheirWindowsOnce()
    {
        for (const auto &tool : toolButtons) {
            if (!IsRegistered(tool.kind))
                RegisterWindowKind(tool.kind, [kind = tool.kind] { return new Window(StandInDesign(kind)); });
        }
        for (const auto &tool : toolButtons) {
            QTest::mouseClick(&menu()->button(tool.button), Qt::LeftButton);
            Window *shown = LoadedWindow(tool.kind);
            QVERIFY2(shown && shown->isVisible(), tool.kind);
            QVERIFY(QTest::qWaitForWindowActive(shown));
        }
        // Pressed again while open: the same window comes to the front with what the user typed.
        Window *trafos = LoadedWindow("trafos");
        QLineEdit *box = trafos->findChildren<QLineEdit *>().front();
        const QString typed = box->text() + "10";
        box->setText(typed);
        QVERIFY(QTest::qWaitForWindowActive(LoadedWindow("Opornik2")));
        QTest::mouseClick(&menu()->button("Command1"), Qt::LeftButton);
        QCOMPARE(LoadedWindow("trafos"), trafos);
        QVERIFY(QTest::qWaitForWindowActive(trafos));
        QCOMPARE(box->text(), typed);
        QCOMPARE(VisibleWindows().count("trafos"), 1);
    }

    // A drag whose release never comes keeps to its own box: a click on the main menu still opens its tool.
    void aDragWithoutItsReleaseLeavesTheOtherWindowsAlone()
    {
        Window *reader = ShowWindow("oporniki");
        QVERIFY(QTest::qWaitForWindowExposed(reader));
        QTest::mousePress(&reader->textBox("Text1"), Qt::LeftButton);
        QVERIFY(reader->drag().isActive());
        QTest::mouseClick(&menu()->button("Command1"), Qt::LeftButton);
        QVERIFY(LoadedWindow("trafos"));
        QVERIFY(LoadedWindow("trafos")->isVisible());
    }

    // Pressing "Wyjście" while a tool window is open closes the menu alone; the application ends when the
    // tool window is closed as well.
    void exitClosesTheMenuAloneAndTheLastWindowEndsTheApplication()
    {
        QStringList openAfterExit;
        const int result = RunEventLoop([&] {
            ShowWindow("trafos");
            QTest::mouseClick(&menu()->button("Command13"), Qt::LeftButton);
            QTimer::singleShot(50, qApp, [&] {
                openAfterExit = VisibleWindows();
                UnloadWindow("trafos");
            });
        });
        QCOMPARE(openAfterExit, QStringList{"trafos"});
        QCOMPARE(result, 0);
    }

    void exitWithNoOtherWindowEndsTheApplication()
    {
        const int result =
            RunEventLoop([&] { QTest::mouseClick(&menu()->button("Command13"), Qt::LeftButton); });
        QCOMPARE(result, 0);
        QCOMPARE(LoadedWindow("ostrel"), nullptr);
    }
};

QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
