// Showing and unloading every window kind of the program, round after round: nothing of a discarded window
// stays behind (no widget, no loaded instance), and the resident size, once settled, stays flat.
//
// WINDOW_ROUNDS (default 1000) is the number of rounds; the size is taken after the first tenth of them
// and again at the end.
#include "app/tests/quiet_offscreen.h"
#include "app/window_kinds.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <unistd.h>

using namespace ui;

namespace {

// The resident size of this process, in bytes.
long long ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

double MiB(long long bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

// One round: every kind shown and painted, then unloaded and its instance deleted.
void ShowAndUnloadEveryKind()
{
    for (const std::string &kind : RegisteredWindowKinds()) {
        Window *window = ShowWindow(kind);
        QVERIFY(window);
        QCoreApplication::processEvents(); // lays out and paints it
        UnloadWindow(*window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!LoadedWindow(kind));
    }
}

int EnvironmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class WindowMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QuietOffscreenRaise();
        InitialiseToolkit(*qApp);
        // The rounds run outside the event loop; no window closing here is meant to end anything.
        qApp->setQuitOnLastWindowClosed(false);
        app::RegisterWindowKinds();
        QVERIFY(!RegisteredWindowKinds().empty());
    }

    void showingAndUnloadingEveryKindLeavesNothingBehind()
    {
        const int rounds = EnvironmentNumber("WINDOW_ROUNDS", 1000);
        QVERIFY(rounds >= 10);
        const int settleRounds = rounds / 10;

        ShowAndUnloadEveryKind();
        const auto widgetsBefore = QApplication::allWidgets().size();
        long long settled = 0;
        for (int round = 1; round <= rounds; ++round) {
            ShowAndUnloadEveryKind();
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
            if (round == settleRounds)
                settled = ResidentBytes();
        }
        const long long end = ResidentBytes();
        QVERIFY(settled > 0 && end > 0);
        qInfo("%d rounds over %d kinds: resident %.2f MiB after %d rounds, %.2f MiB at the end (%+.2f MiB)",
              rounds, int(RegisteredWindowKinds().size()), MiB(settled), settleRounds, MiB(end),
              MiB(end - settled));
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("Under AddressSanitizer the resident size holds its quarantine of freed memory");
#else
        QVERIFY2(end - settled <= 2LL * 1024 * 1024, "the resident size grew by more than 2 MiB");
#endif
    }
};

QTEST_MAIN(WindowMemoryTest)
#include "window_memory_test.moc"
