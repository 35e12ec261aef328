// A GUI soak: a seeded random sequence of real events over every window of the program: clicks on every
// control, typed texts (Polish letters, blanks, huge numbers, commas), keys, scroll-bar thumb drags, drags
// over the reading lines, the entries of the windows' context menus (the winding sheet and the colour code
// from a value, with their fields, buttons and tables), windows closed by their close box and shown again,
// "Wyjście". After every action: no modal dialog but the sheet's question for a PDF's name and its question
// before it is filled anew (both turned down) and the question before a design's changes are lost (not
// saved), at most one window of each kind and it is the registry's
// loaded one, and the application ends exactly when its last window closes (then the soak starts the program
// again, until the actions are spent).
//
// SOAK_EVENTS (default 3000) is the number of user actions, each one or more input events; SOAK_SEED
// (default 1) chooses the sequence, which is the same on every run.
#include "app/tests/quiet_offscreen.h"
#include "app/window_kinds.h"
#include "ui/controls/scroll_bar.h"
#include "ui/shared/shared_actions.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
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

// The shown windows, in a fixed order (the application keeps its top-level widgets in a hash).
std::vector<Window *> OpenWindows()
{
    std::vector<Window *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(w); window && window->isVisible())
            windows.push_back(window);
    }
    std::sort(windows.begin(), windows.end(),
              [](const Window *a, const Window *b) { return a->kind() < b->kind(); });
    return windows;
}

// Types a text as key presses; letters beyond ASCII go in as the key events a Polish keyboard sends. Gives
// the number of input events sent.
int Type(QWidget &box, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(&box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
    return 2 * int(text.size());
}

class Soak
{
public:
    Soak(int actions, unsigned seed) : budget_(actions), random_(seed)
    {
        // One chain of steps, driven by one timer that the soak stops when a run of the program ends: a
        // step left pending from an earlier run must never act in the next one.
        stepper_.setSingleShot(true);
        QObject::connect(&stepper_, &QTimer::timeout, [this] { step(); });
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &stepper_,
                         [this] { lastWindowClosed_ = true; });
    }

    int actionsDone() const { return done_; }
    int runs() const { return runs_; }
    long long inputEvents() const { return inputEvents_; }
    // The actions taken in each window kind, as "kind n" items.
    QString actionsByKind() const
    {
        QStringList items;
        for (const auto &[kind, count] : actionsByKind_)
            items << QStringLiteral("%1 %2").arg(QString::fromStdString(kind)).arg(count);
        return items.join(QStringLiteral(", "));
    }
    const QString &failure() const { return failure_; }

    // One run of the program: start-up, then actions until the application ends. Gives false when the
    // soak is over.
    bool runProgram()
    {
        ++runs_;
        lastWindowClosed_ = false;
        windowsGoneFor_.invalidate();
        app::StartUp();
        if (OpenWindows().size() != 1 || !LoadedWindow("ostrel") || !LoadedWindow("ostrel")->isVisible())
            return fail("start-up did not show the main menu alone");
        stepper_.start(0);
        QCoreApplication::exec();
        stepper_.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!failure_.isEmpty())
            return false;
        if (!OpenWindows().empty())
            return fail("the application ended with windows open");
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<Window *>(w))
                return fail("a closed " + w->objectName() + " was not discarded");
        }
        if (!lastWindowClosed_)
            return fail("the application ended before its last window closed");
        for (const std::string &kind : RegisteredWindowKinds()) {
            if (LoadedWindow(kind))
                return fail(QString::fromStdString("the application ended with " + kind + " loaded"));
        }
        return done_ < budget_;
    }

private:
    bool fail(const QString &why)
    {
        if (failure_.isEmpty())
            failure_ = QStringLiteral("run %1, action %2: %3").arg(runs_).arg(done_).arg(why);
        return false;
    }
    void failAndStop(const QString &why)
    {
        fail(why);
        QCoreApplication::exit(1);
    }

    void step()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // The questions a window asks: where the winding sheet's PDF (or a design) goes, whether a sheet
            // the user changed is to be filled anew from a calculator, and whether a design's changes are to
            // be saved as its window closes. The user thinks better of the first two and lets the changes go.
            auto *fileQuestion = qobject_cast<QFileDialog *>(modal);
            auto *refillQuestion = qobject_cast<QMessageBox *>(modal);
            if (refillQuestion &&
                refillQuestion->text() == QStringLiteral("Zastąpić bieżącą kartę danymi z kalkulatora?"))
                refillQuestion->button(QMessageBox::No)->click();
            else if (refillQuestion &&
                     refillQuestion->text().startsWith(QStringLiteral("Zapisać zmiany w projekcie")))
                refillQuestion->button(QMessageBox::Discard)->click();
            else if (fileQuestion)
                fileQuestion->reject();
            else
                return failAndStop("a modal dialog is open");
            ++inputEvents_;
            stepper_.start(0);
            return;
        }
        const auto windows = OpenWindows();
        if (windows.empty()) {
            // The last window has closed: the application's quit is posted and ends exec().
            if (!windowsGoneFor_.isValid())
                windowsGoneFor_.start();
            if (windowsGoneFor_.hasExpired(5000))
                return failAndStop("the last window closed but the application goes on");
            stepper_.start(5);
            return;
        }
        if (lastWindowClosed_)
            return failAndStop("a window is open after the last window closed");
        if (const QString broken = brokenWindowRule(windows); !broken.isEmpty())
            return failAndStop(broken);
        if (done_ >= budget_) {
            // Spent: close what is open, as the user would with the close boxes, one window a step; that ends
            // the application. The next step is due first: a window that asks whether to save its design
            // waits in its question, which the next step answers.
            stepper_.start(0);
            windows.front()->windowHandle()->close();
            ++inputEvents_;
            return;
        } else {
            Window &window = *windows[pick(windows.size())];
            ++actionsByKind_[window.kind()];
            ++done_;
            // The next step is due before this one acts: an action that asks a question (the PDF's name)
            // waits in the question's own event loop, where the next step answers it.
            stepper_.start(0);
            act(window);
        }
        stepper_.start(0);
    }

    // At most one shown window of each kind, each the registry's loaded one; every loaded window shown.
    static QString brokenWindowRule(const std::vector<Window *> &windows)
    {
        std::map<std::string, int> shown;
        for (Window *w : windows) {
            if (++shown[w->kind()] > 1)
                return QString::fromStdString("two windows of kind " + w->kind());
            if (LoadedWindow(w->kind()) != w)
                return QString::fromStdString("a shown " + w->kind() + " that is not the loaded one");
        }
        for (const std::string &kind : RegisteredWindowKinds()) {
            if (LoadedWindow(kind) && !shown.count(kind))
                return QString::fromStdString(kind + " is loaded but not shown");
        }
        return {};
    }

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // A point inside a widget; its corner when it has no size (a laid-out window may hold such widgets).
    QPoint pointIn(const QWidget &w)
    {
        return {between(0, std::max(0, w.width() - 1)), between(0, std::max(0, w.height() - 1))};
    }

    QString randomText()
    {
        static const std::array<QString, 17> pool = {
            "10",
            "6.3",
            "6,3",
            " 2 30 ",
            "zażółć gęślą jaźń",
            "ĄĘŁŃÓŚŹŻ",
            "",
            "   ",
            QString(400, '9'),
            "99999999999999999999",
            "1,7976931348623157E+308",
            "1e999",
            ",,,",
            "-0",
            "0",
            "-32769",
            "abc",
        };
        QString text = pool[pick(pool.size())];
        if (between(0, 3) == 0)
            text += QString::number(between(-99999, 99999));
        return text;
    }

    // What the user can reach: a designed window's controls; in a window laid out by Qt, every field,
    // button, table and scroll bar inside it, however deep its layout puts them.
    static std::vector<QWidget *> ReachableControls(Window &window)
    {
        const bool laidOut = window.design().controls.empty();
        const QList<QWidget *> inside = window.findChildren<QWidget *>();
        const std::vector<QWidget *> candidates =
            laidOut ? std::vector<QWidget *>(inside.begin(), inside.end()) : window.controls();
        std::vector<QWidget *> controls;
        for (QWidget *c : candidates) {
            const bool laidOutInput = qobject_cast<QLineEdit *>(c) || qobject_cast<QAbstractButton *>(c) ||
                                      qobject_cast<QAbstractItemView *>(c) || qobject_cast<QScrollBar *>(c);
            const bool reachable = !laidOut || laidOutInput;
            if (reachable && c->isVisible() && c->isEnabled())
                controls.push_back(c);
        }
        return controls;
    }

    void act(Window &window)
    {
        const std::vector<QWidget *> controls = ReachableControls(window);
        const int choice = between(0, 99);
        if (choice < 3 || controls.empty()) {
            window.windowHandle()->close(); // the close box
            inputEvents_ += 1;
            return;
        }
        if (const QList<QAction *> entries = window.actions(); choice < 6 && !entries.isEmpty()) {
            // An entry of the window's context menu (the winding sheet, the colour code from a value).
            entries[qsizetype(pick(std::size_t(entries.size())))]->trigger();
            inputEvents_ += 2;
            return;
        }
        QWidget &control = *controls[pick(controls.size())];
        auto *box = qobject_cast<QLineEdit *>(&control);
        auto *bar = qobject_cast<ScrollBar *>(&control);
        if (choice < 15 && box) {
            box->setFocus();
            inputEvents_ += Type(*box, randomText());
        } else if (choice < 30) {
            static const std::array<Qt::Key, 11> keys = {
                Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp,   Qt::Key_PageDown,
                Qt::Key_Home, Qt::Key_End,  Qt::Key_Tab,  Qt::Key_Space, Qt::Key_Backspace};
            QTest::keyClick(&control, keys[pick(keys.size())]);
            inputEvents_ += 2;
        } else if (choice < 40 && bar) {
            const QPoint thumb = bar->partRect(QStyle::SC_ScrollBarSlider).center();
            QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
            const int moves = between(1, 5);
            for (int move = 0; move < moves; ++move)
                QTest::mouseMove(bar, pointIn(*bar));
            QTest::mouseRelease(bar, Qt::LeftButton, {}, pointIn(*bar));
            inputEvents_ += 2 + moves;
        } else if (choice < 50 && box) {
            // Press on a box and move across the window: a box that drags itself reports to the boxes it
            // passes over; any other box selects text.
            QTest::mousePress(box, Qt::LeftButton, {}, pointIn(*box));
            const int moves = between(1, 6);
            for (int move = 0; move < moves; ++move) {
                QWidget &over = *controls[pick(controls.size())];
                QTest::mouseMove(&over, pointIn(over));
            }
            QTest::mouseRelease(box, Qt::LeftButton, {}, pointIn(*box));
            inputEvents_ += 2 + moves;
        } else {
            QTest::mouseClick(&control, Qt::LeftButton, {}, pointIn(control));
            inputEvents_ += 2;
        }
    }

    int budget_;
    std::mt19937 random_;
    QTimer stepper_;
    int done_ = 0;
    int runs_ = 0;
    long long inputEvents_ = 0;
    std::map<std::string, int> actionsByKind_;
    bool lastWindowClosed_ = false;
    QElapsedTimer windowsGoneFor_;
    QString failure_;
};

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QuietOffscreenRaise();
        InitialiseToolkit(*qApp);
        // No real calculator: a start that succeeds, and no message box.
        CalculatorLaunchSeam().start = [this](const QString &) { return ++calculatorsStarted_, true; };
        CalculatorLaunchSeam().showMessage = [](const QString &, const QString &) {};
    }

    void randomEventsKeepTheWindowRules()
    {
        const int actions = EnvironmentNumber("SOAK_EVENTS", 3000);
        const auto seed = static_cast<unsigned>(EnvironmentNumber("SOAK_SEED", 1));
        Soak soak(actions, seed);
        while (soak.runProgram()) {
        }
        QVERIFY2(soak.failure().isEmpty(), qPrintable(soak.failure()));
        QCOMPARE(soak.actionsDone(), actions);
        qInfo("seed %u: %d actions (%lld input events) in %d runs of the program, %d calculators started",
              seed, soak.actionsDone(), soak.inputEvents(), soak.runs(), calculatorsStarted_);
        qInfo("actions by window: %s", qPrintable(soak.actionsByKind()));
    }

private:
    int calculatorsStarted_ = 0;
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
