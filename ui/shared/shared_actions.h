#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The actions behind the buttons that several windows share.
namespace ui {

// Starts one more system calculator, detached, without waiting for it and without a shell. On Linux the
// first of CalculatorPrograms() found in PATH is started (the next one is tried when a start fails); on
// Windows calc.exe of the Windows folder (c:\windows) where it is, else calc.exe in the system folder. When
// none starts, a message box says so in Polish and names what was tried; the program goes on.
void LaunchCalculator();

// The programs LaunchCalculator tries, in order.
QStringList CalculatorPrograms();

// The Polish message when no calculator could be started.
QString CalculatorFailureMessage(const QStringList &tried);

// Where LaunchCalculator starts its program and shows its message. The defaults start the program found in
// PATH (QProcess::startDetached) and show a warning box; tests replace the message to read it.
struct CalculatorSeam
{
    std::function<bool(const QString &program)> start;
    std::function<void(const QString &title, const QString &text)> showMessage;
};
CalculatorSeam &CalculatorLaunchSeam();

// The wire-table action: shows the winding wire table window "suwak".
void ShowWireTable();

} // namespace ui
