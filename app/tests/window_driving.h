#pragma once

#include "app/window_kinds.h"
#include "ui/controls/text_box.h"
#include "ui/shared/shared_actions.h"
#include "ui/toolkit/record_boxes.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"
#include "ui/windows/design_files.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <string>
#include <vector>

// Drives the program's windows as a user does: mouse clicks and keys on the controls found by their design
// names, and the texts of the boxes read back.
namespace driving {

// The user's decimal separator, as the windows read it when a calculation runs.
inline QChar Separator()
{
    return QLocale::system().decimalPoint().front();
}

// A text written with '.' as it shows in the user's format.
inline QString Regional(QString text)
{
    return text.replace(QLatin1Char('.'), Separator());
}

inline QWidget &Control(const ui::Window &window, const char *name)
{
    QWidget *control = window.findControl(name);
    if (!control)
        qFatal("no control %s in %s", name, window.kind().c_str());
    return *control;
}

inline QString Text(const ui::Window &window, const char *box)
{
    return window.textBox(box).text();
}

// The boxes of a record's table with these writers, in the table's order: ui::ReadOnly gives the inputs.
template <class Record>
std::vector<const char *> BoxesWrittenBy(const ui::BoxTable<Record> &boxes, ui::Writers writers)
{
    std::vector<const char *> names;
    for (const ui::BoxField<Record> &field : boxes) {
        if (field.writtenBy == writers)
            names.push_back(field.box);
    }
    return names;
}

// Whether every text box of the window holds the text that its design gives it; each box that does not is
// named in a warning.
inline bool ShowsTheDesignTexts(const ui::Window &window)
{
    bool shows = true;
    for (const ui::ControlDesign &row : window.design().controls) {
        if (row.kind == ui::ControlKind::TextBox && window.text(row.name) != row.text) {
            qWarning("%s holds \"%s\", designed \"%s\"", row.name.c_str(), window.text(row.name).c_str(),
                     row.text.c_str());
            shows = false;
        }
    }
    return shows;
}

inline void Click(const ui::Window &window, const char *control)
{
    QTest::mouseClick(&Control(window, control), Qt::LeftButton);
}

// Clicks into the box, deletes what it holds and types the text.
inline void TypeInto(const ui::Window &window, const char *box, const QString &text)
{
    ui::TextBox &target = window.textBox(box);
    QTest::mouseClick(&target, Qt::LeftButton);
    QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&target, Qt::Key_Backspace);
    QTest::keyClicks(&target, text);
}

// The names of the focus chain from the widget that has the focus, by pressing Tab `presses` times.
inline QStringList TabThrough(int presses)
{
    QStringList visited;
    for (int i = 0; i < presses; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    visited << QApplication::focusWidget()->objectName();
    return visited;
}

// Whether the window stands in the middle of the screen's available area. A window is centred when it is
// loaded, before it is shown and before its frame is known, so its frame may stand off by half its width.
inline bool IsCentred(const QWidget &window)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QPoint off = frame.center() - area.center();
    const int slackX = (frame.width() - window.width()) / 2 + 1;
    const int slackY = (frame.height() - window.height()) / 2 + 1;
    return std::abs(off.x()) <= slackX && std::abs(off.y()) <= slackY;
}

// The calculators that "Kalkulator" buttons started since CountCalculatorStarts, which starts none.
inline int calculatorStarts = 0;
inline void CountCalculatorStarts()
{
    ui::CalculatorLaunchSeam().start = [](const QString &) {
        ++calculatorStarts;
        return true;
    };
}

// Starts the program as a window test needs it: the toolkit, start-up with the main menu, calculators
// that are counted, not started, and a design's changes let go without a question when its window closes. False when a run in the Polish format does not read ',' as its separator,
// so that it would test the wrong format.
inline bool StartProgram()
{
    ui::InitialiseToolkit(*qApp);
    app::StartUp();
    CountCalculatorStarts();
    ui::DesignFiles().askToSave = [](QWidget *, const QString &) { return ui::SaveAnswer::Discard; };
    return !qEnvironmentVariable("LC_ALL").startsWith("pl_PL") || Separator() == QLatin1Char(',');
}

inline void DiscardClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace driving
