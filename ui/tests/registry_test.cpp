#include "probe_window.h"
#include "ui/controls/text_box.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window_registry.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace ui;

namespace {

// A second kind, to have another window in front.
const WindowDesign otherDesign{
    .name = "other",
    .caption = "Inne",
    .place = {0, 0, 1500, 1500},
    .controls = {textBox("Text1", {0, 0, 900, 300})},
};

void DiscardClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class RegistryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitialiseToolkit(*qApp);
        RegisterWindowKind("probe", [] { return new probe::ProbeWindow; });
        RegisterWindowKind("other", [] { return new Window(otherDesign); });
    }
    void cleanup()
    {
        for (const char *kind : {"probe", "other"})
            UnloadWindow(kind);
        DiscardClosedWindows();
        probe::ProbeWindow::loads = 0;
    }

    void showCreatesLoadsShowsAndFocuses()
    {
        Window *w = ShowWindow("probe");
        QVERIFY(w);
        QCOMPARE(LoadedWindow("probe"), w);
        QCOMPARE(probe::ProbeWindow::loads, 1);
        QCOMPARE(w->text("Text2"), "2"); // written by Load
        QVERIFY(w->isVisible());
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(w->geometry(), QRect(100, 100, 400, 300)); // the client area at the design place
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), &w->textBox("Text1"));
    }

    void tabOrderFollowsTheDesignAndSkipsHiddenAndDisabled()
    {
        Window *w = ShowWindow("probe");
        QVERIFY(QTest::qWaitForWindowActive(w));
        QStringList visited;
        for (int i = 0; i < 8; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, (QStringList{"Text1", "Command1", "DragA", "HScroll1", "Text4", "Swatch(1)",
                                       "Swatch(0)", "Text1"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Swatch(0)"));
    }

    void showingAnOpenWindowBringsItToTheFrontUnchanged()
    {
        Window *probe = ShowWindow("probe");
        probe->setText("Text1", "wpisane");
        Window *other = ShowWindow("other");
        QVERIFY(QTest::qWaitForWindowActive(other));
        QCOMPARE(ShowWindow("probe"), probe);
        QVERIFY(QTest::qWaitForWindowActive(probe));
        QCOMPARE(probe->text("Text1"), "wpisane");
        QCOMPARE(probe::ProbeWindow::loads, 1);
    }

    void closingDiscardsAndTheNextShowStartsFromTheDesign()
    {
        QPointer<Window> first = ShowWindow("probe");
        first->setText("Text1", "wpisane");
        first->scrollBar("HScroll1").setValue(20);
        QVERIFY(first->close()); // the close box
        QCOMPARE(LoadedWindow("probe"), nullptr);
        Window *second = ShowWindow("probe"); // before the closed one is deleted
        QVERIFY(second != first.data());
        DiscardClosedWindows();
        QVERIFY(first.isNull());
        QCOMPARE(second->text("Text1"), "pod");
        QCOMPARE(second->scrollBar("HScroll1").value(), 1);
        QCOMPARE(probe::ProbeWindow::loads, 2);

        UnloadWindow(*second);
        QCOMPARE(LoadedWindow("probe"), nullptr);
    }

    void unregisteredKindShowsNothing()
    {
        const auto before = QApplication::topLevelWidgets().size();
        QCOMPARE(ShowWindow("trafos"), nullptr);
        QCOMPARE(QApplication::topLevelWidgets().size(), before);
    }

    void centreWindowCentresOnTheAvailableArea()
    {
        Window *w = ShowWindow("other");
        CentreWindow(*w);
        const QRect area = w->screen()->availableGeometry();
        QCOMPARE(w->frameGeometry().center().x(), area.center().x());
        QCOMPARE(w->frameGeometry().center().y(), area.center().y());
    }

    // The application ends when its last window closes, and only then (run in the application's event loop,
    // where the rule applies).
    void applicationEndsWithItsLastWindow()
    {
        int lastClosed = 0;
        int lastClosedBeforeTheLast = -1;
        connect(qApp, &QGuiApplication::lastWindowClosed, this, [&] { ++lastClosed; });
        QTimer::singleShot(0, this, [&] {
            ShowWindow("probe");
            ShowWindow("other");
            UnloadWindow("probe");
            QTimer::singleShot(50, this, [&] {
                lastClosedBeforeTheLast = lastClosed;
                UnloadWindow("other");
            });
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
        watchdog.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(lastClosedBeforeTheLast, 0);
        QCOMPARE(lastClosed, 1);
    }
};

QTEST_MAIN(RegistryTest)
#include "registry_test.moc"
