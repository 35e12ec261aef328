// A GUI soak: a seeded random sequence of real events over every window of the program: clicks on every
// control, typed texts (Polish letters, blanks, huge numbers, commas), keys, scroll-bar thumb drags, drags
// over the reading lines, windows closed and shown again, "Wyjście". After every event: no modal dialog,
// at most one window of each kind, and the application ends exactly when its last window closes (then the
// soak starts the program again, until the events are spent).
//
// SOAK_EVENTS (default 3000) and SOAK_SEED (default 1) choose the length and the sequence.
#include "app/window_kinds.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/text_box.h"
#include "ui/shared_actions.h"
#include "ui/toolkit.h"
#include "ui/window.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QThread>
#include <QWindow>

#include <array>
#include <map>
#include <random>
#include <vector>

using namespace ui;

namespace {

int EnvironmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

std::vector<Window *> OpenWindows()
{
    std::vector<Window *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(w); window && window->isVisible())
            windows.push_back(window);
    return windows;
}

class Soak
{
public:
    Soak(int events, unsigned seed) : budget_(events), random_(seed) {}

    int eventsDone() const { return done_; }
    int sessions() const { return sessions_; }
    QString failure() const { return failure_; }

    // One run of the program: start-up, then events until the application ends or the events are spent.
    // Gives false when the soak is over.
    bool runSession()
    {
        ++sessions_;
        lastClosedSignals_ = 0;
        quitEvents_ = 0;
        static bool connected = false;
        if (!connected) {
            connected = true;
            QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [this] { ++lastClosedSignals_; qInfo() << "lastWindowClosed at level" << QThread::currentThread()->loopLevel() << "event" << done_; });
            struct QuitSpy : QObject {
                int *count;
                explicit QuitSpy(int *c) : count(c) {}
                bool eventFilter(QObject *o, QEvent *e) override { if (o == qApp && e->type() == QEvent::Quit) { ++*count; qInfo() << "quit delivered at loop level" << QThread::currentThread()->loopLevel(); } return false; }
            };
            qApp->installEventFilter(new QuitSpy(&quitEvents_));
        }
        app::StartUp();
        QTimer::singleShot(0, qApp, [this] { step(); });
        const int rc = QCoreApplication::exec();
        qInfo() << "exec returned" << rc << "at event" << done_;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!failure_.isEmpty())
            return false;
        if (!OpenWindows().empty())
            return fail("the application ended with windows open");
        return done_ < budget_;
    }

private:
    bool fail(const QString &why)
    {
        if (failure_.isEmpty())
            failure_ = QStringLiteral("event %1 (seed sequence): %2").arg(done_).arg(why);
        return false;
    }

    void step()
    {
        const auto windows = OpenWindows();
        if (QApplication::activeModalWidget())
            fail("a modal dialog is open");
        if (windows.empty()) {
            // The application ends through a posted quit: give it a few turns of the event loop.
            if (++turnsWithoutWindows_ > 20) {
                for (QWidget *w : QApplication::topLevelWidgets())
                    qInfo() << "top-level" << w << w->isVisible() << w->isWindow() << w->testAttribute(Qt::WA_QuitOnClose);
                for (QWindow *w : QGuiApplication::topLevelWindows())
                    qInfo() << "window" << w << w->isVisible() << w->type() << w->transientParent();
                qInfo() << "quit events" << quitEvents_ << "lastWindowClosed" << lastClosedSignals_ << "in_exec loop level" << QThread::currentThread()->loopLevel();
                qInfo() << "session" << sessions_ << "last action" << lastAction_;
                fail("the last window closed but the application goes on");
            }
            else
                QTimer::singleShot(5, qApp, [this] { step(); });
            if (failure_.isEmpty())
                return;
        }
        turnsWithoutWindows_ = 0;
        std::map<QString, int> kinds;
        for (Window *w : windows)
            if (++kinds[w->objectName()] > 1)
                fail("two windows of kind " + w->objectName());
        if (!failure_.isEmpty() || done_ >= budget_) {
            // Spent: close what is open, which ends the application.
            for (Window *w : windows)
                w->close();
            if (!failure_.isEmpty() || windows.empty())
                QCoreApplication::exit(0);
            return;
        }
        act(*windows[pick(windows.size())]);
        ++done_;
        QTimer::singleShot(0, qApp, [this] { step(); });
    }

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    QPoint pointIn(const QWidget &w) { return {between(0, w.width() - 1), between(0, w.height() - 1)}; }

    QString randomText()
    {
        static const std::array<QString, 14> pool = {
            "10",
            "6.3",
            "6,3",
            " 2 30 ",
            "zażółć gęślą jaźń",
            "ĄĘŁŃÓŚŹŻ",
            "",
            "   ",
            QString(400, '9'),
            "1e999",
            ",,,",
            "-0",
            "0",
            "abc",
        };
        QString text = pool[pick(pool.size())];
        if (between(0, 3) == 0)
            text += QString::number(between(-99999, 99999));
        return text;
    }

    void act(Window &window)
    {
        std::vector<QWidget *> controls;
        for (QWidget *c : window.controls())
            if (c->isVisible() && c->isEnabled())
                controls.push_back(c);
        const int choice = between(0, 99);
        if (choice < 3 || controls.empty()) {
            window.close();
            return;
        }
        QWidget &control = *controls[pick(controls.size())];
        lastAction_ = window.objectName() + "/" + control.objectName() + " " + QString::number(choice);
        auto *box = qobject_cast<TextBox *>(&control);
        auto *bar = qobject_cast<ScrollBar *>(&control);
        if (choice < 15 && box) {
            box->setFocus();
            QTest::keyClicks(box, randomText());
        } else if (choice < 30) {
            static const std::array<Qt::Key, 11> keys = {
                Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp,   Qt::Key_PageDown,
                Qt::Key_Home, Qt::Key_End,  Qt::Key_Tab,  Qt::Key_Space, Qt::Key_Backspace};
            QTest::keyClick(&control, keys[pick(keys.size())]);
        } else if (choice < 40 && bar) {
            const QPoint thumb = bar->partRect(QStyle::SC_ScrollBarSlider).center();
            QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
            for (int moves = between(1, 5); moves > 0; --moves)
                QTest::mouseMove(bar, pointIn(*bar));
            QTest::mouseRelease(bar, Qt::LeftButton, {}, pointIn(*bar));
        } else if (choice < 50 && box) {
            // Press on a box and move across the window: an automatic drag where the box drags itself.
            QTest::mousePress(box, Qt::LeftButton, {}, pointIn(*box));
            for (int moves = between(1, 6); moves > 0; --moves) {
                QWidget &over = *controls[pick(controls.size())];
                QTest::mouseMove(&over, pointIn(over));
            }
            QTest::mouseRelease(box, Qt::LeftButton, {}, pointIn(*box));
        } else {
            QTest::mouseClick(&control, Qt::LeftButton, {}, pointIn(control));
        }
    }

    int budget_;
    std::mt19937 random_;
    int done_ = 0;
    int sessions_ = 0;
    int turnsWithoutWindows_ = 0;
    QString lastAction_;
    int lastClosedSignals_ = 0;
    int quitEvents_ = 0;
    QString failure_;
};

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitialiseToolkit(*qApp);
        // No real calculator: a start that succeeds, and no message box.
        CalculatorLaunchSeam().start = [this](const QString &) { return ++calculatorsStarted_, true; };
        CalculatorLaunchSeam().showMessage = [](const QString &, const QString &) {};
    }

    void randomEventsKeepTheWindowRules()
    {
        const int events = EnvironmentNumber("SOAK_EVENTS", 3000);
        const auto seed = static_cast<unsigned>(EnvironmentNumber("SOAK_SEED", 1));
        Soak soak(events, seed);
        while (soak.runSession()) {
        }
        QVERIFY2(soak.failure().isEmpty(), qPrintable(soak.failure()));
        QCOMPARE(soak.eventsDone(), events);
        qInfo("%d events in %d runs of the program, %d calculators started", soak.eventsDone(),
              soak.sessions(), calculatorsStarted_);
    }

private:
    int calculatorsStarted_ = 0;
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
