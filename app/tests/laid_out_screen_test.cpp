// The windows of our own on small screens: run on an offscreen screen of 1366×768 at 100 % and of
// 1920×1080 at 150 % (app/tests/CMakeLists.txt), each window lies whole on the screen's available area,
// title bar and frame included, its buttons in view; the winding sheet's results table has room for five
// windings.
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"
#include "window_driving.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QtTest>

using namespace driving;

class LaidOutScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(StartProgram());
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QVERIFY2(
            screen.width() <= 1366 && screen.height() <= 768,
            qPrintable(QStringLiteral("a small screen: %1×%2").arg(screen.width()).arg(screen.height())));
    }

    void windowsLieOnTheScreen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("karta") << QStringLiteral("karta");
        QTest::newRow("kolory") << QStringLiteral("kolory");
        QTest::newRow("zasilacz") << QStringLiteral("zasilacz");
    }
    void windowsLieOnTheScreen()
    {
        QFETCH(QString, kind);
        ui::Window *window = ui::ShowWindow(kind.toStdString());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect area = window->screen()->availableGeometry();
        QTRY_VERIFY2(area.contains(window->frameGeometry()),
                     qPrintable(QStringLiteral("frame %1,%2 %3×%4 in %5×%6")
                                    .arg(window->frameGeometry().x())
                                    .arg(window->frameGeometry().y())
                                    .arg(window->frameGeometry().width())
                                    .arg(window->frameGeometry().height())
                                    .arg(area.width())
                                    .arg(area.height())));
        QVERIFY(window->frameGeometry().height() > window->height() ||
                window->frameGeometry() == window->geometry());

        // The window's own buttons, outside any scroll area, show whole (but one the window hides on purpose,
        // as the supply hides "Do karty" unless a winding of the sheet opened it).
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->parentWidget() != window || button->isHidden())
                continue;
            QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
            QCOMPARE(button->visibleRegion().boundingRect(), button->rect());
        }

        if (kind == QStringLiteral("karta")) {
            auto &results = *window->findChild<QTableView *>(QStringLiteral("wyniki"));
            const int rows = results.verticalHeader()->defaultSectionSize();
            QVERIFY2(results.viewport()->height() >= 5 * rows,
                     qPrintable(QStringLiteral("%1 < 5 × %2").arg(results.viewport()->height()).arg(rows)));
            // The scroll area can bring the whole table into view.
            auto &scroll = *window->findChild<QScrollArea *>();
            QVERIFY(scroll.viewport()->height() >= results.height());
            scroll.ensureWidgetVisible(&results, 0, 0);
            QCOMPARE(results.visibleRegion().boundingRect(), results.rect());
        }
        ui::UnloadWindow(*window);
        DiscardClosedWindows();
    }
};

QTEST_MAIN(LaidOutScreenTest)
#include "laid_out_screen_test.moc"
