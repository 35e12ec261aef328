#include "ui/toolkit/laid_out_window.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

// A faulty design, and a handler bound to a control that the design does not have, end the program with a
// message that names the window and the control, never a window that silently lacks a control. The test
// runs itself once for each fault, with --fault and the fault's name, and reads the run's error output.
namespace {

using namespace ui;

const QString faultOption = QStringLiteral("--fault");

// A sound window of a box, its label and a scroll bar; each fault changes one thing of it.
// clang-format off
const WindowDesign sound{
    .name = "faulty",
    .place = {1500, 1500, 4500, 1500},
    .controls = {
        label("Label1", "Napis", {120, 120, 1500, 255}).labelFor("Text1"),
        textBox("Text1", {120, 480, 1500, 375}),
        hScrollBar("HScroll1", {1800, 480, 1500, 255}, 1, 10),
    },
    .tabOrder = {"Text1", "HScroll1"},
    .focus = "Text1",
};
// clang-format on

// Opens the window of a design as the registry does: built, focused, shown.
void Open(const WindowDesign &design)
{
    Window window(design);
    window.focusOnOpen();
    window.show();
}

// Runs a handler binding on the sound window.
void Bind(const std::function<void(Window &)> &binding)
{
    Window window(sound);
    binding(window);
}

// A window laid out by Qt with two fields of one name.
class TwoFieldsOfOneName : public LaidOutWindow
{
public:
    TwoFieldsOfOneName() : LaidOutWindow(laidOut)
    {
        auto *layout = new QVBoxLayout;
        for (int i = 0; i < 2; ++i) {
            auto *field = new QLineEdit(this);
            field->setObjectName(QStringLiteral("wartosc"));
            layout->addWidget(field);
        }
        setContents(layout);
    }

private:
    static inline const WindowDesign laidOut{.name = "ulozone", .place = {1500, 1500, 0, 0}};
};

WindowDesign With(const std::function<void(WindowDesign &)> &change)
{
    WindowDesign design = sound;
    change(design);
    return design;
}

struct Fault
{
    const char *name;
    const char *message; // what the run writes before it stops
    std::function<void()> commit;
};

// clang-format off
const Fault faults[] = {
    {"two controls of one name", "Window faulty has two controls named Text1",
     [] { Open(With([](WindowDesign &d) { d.controls.push_back(textBox("Text1", {1800, 900, 900, 375})); })); }},
    {"a tab order of a missing control", "Window faulty has no control Text2",
     [] { Open(With([](WindowDesign &d) { d.tabOrder.push_back("Text2"); })); }},
    {"a focus on a missing control", "Window faulty has no control Text2",
     [] { Open(With([](WindowDesign &d) { d.focus = "Text2"; })); }},
    {"a label of a missing box", "Window faulty has no control Text2",
     [] { Open(With([](WindowDesign &d) { d.controls.front().labelledBox = "Text2"; })); }},
    {"a box that labels another", "Control Text1 of window faulty is not a label",
     [] { Open(With([](WindowDesign &d) { d.controls[1].labelledBox = "HScroll1"; })); }},
    {"a handler of a missing control", "Window faulty has no control Command1",
     [] { Bind([](Window &w) { w.onClick("Command1", [] {}); }); }},
    {"a handler of the wrong kind", "Control Text1 of window faulty is not a scroll bar",
     [] { Bind([](Window &w) { w.onChange("Text1", [] {}); }); }},
    {"a click on a control without one", "Control HScroll1 of window faulty has no Click",
     [] { Bind([](Window &w) { w.onClick("HScroll1", [] {}); }); }},
    {"a handler of a missing array", "Window faulty has no control array Option",
     [] { Bind([](Window &w) { w.onArrayClick("Option", [](int) {}); }); }},
    {"two laid-out controls of one name", "Window ulozone has two controls named wartosc",
     [] { TwoFieldsOfOneName(); }},
};
// clang-format on

} // namespace

class DesignFaultsTest : public QObject
{
    Q_OBJECT

    struct Run
    {
        bool stopped;  // crashed or ended with a failure status
        QString error; // its error output
    };

    static Run RunWith(const QString &fault)
    {
        QProcess run;
        run.start(QCoreApplication::applicationFilePath(), {faultOption, fault});
        if (!run.waitForFinished(30'000))
            return {false, QStringLiteral("the run did not end")};
        const bool stopped = run.exitStatus() == QProcess::CrashExit || run.exitCode() != 0;
        return {stopped, QString::fromUtf8(run.readAllStandardError())};
    }

private slots:
    // The sound window opens and the run ends well: what stops a faulty one is its fault.
    void soundWindowOpens()
    {
        const Run run = RunWith(QStringLiteral("none"));
        QVERIFY2(!run.stopped, qPrintable(run.error));
    }

    void faultStopsTheProgramWithItsMessage_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        for (const Fault &fault : faults)
            QTest::newRow(fault.name) << QString::fromUtf8(fault.name) << QString::fromUtf8(fault.message);
    }
    void faultStopsTheProgramWithItsMessage()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        const Run run = RunWith(fault);
        QVERIFY2(run.stopped, "the run went on");
        QVERIFY2(run.error.contains(message), qPrintable(run.error));
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype at = arguments.indexOf(faultOption); at >= 0 && at + 1 < arguments.size()) {
        InitialiseToolkit(application);
        if (arguments[at + 1] == QLatin1String("none"))
            Open(sound);
        for (const Fault &fault : faults) {
            if (arguments[at + 1] == QString::fromUtf8(fault.name))
                fault.commit();
        }
        return 0;
    }
    DesignFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "design_faults_test.moc"
