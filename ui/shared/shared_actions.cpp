#include "ui/shared/shared_actions.h"

#include "ui/toolkit/window_registry.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace ui {
namespace {

#ifdef Q_OS_WIN
// A folder that Windows names (the Windows folder, C:\Windows as a rule, or the system folder,
// C:\Windows\System32), as Windows spells it, so that the paths tried are spelled one way.
QString WindowsNamedFolder(UINT (*folderOf)(LPWSTR, UINT), const wchar_t *usual)
{
    wchar_t folder[MAX_PATH];
    const UINT length = folderOf(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return QString::fromWCharArray(usual);
    return QString::fromWCharArray(folder, static_cast<qsizetype>(length));
}
#endif

bool StartDetached(const QString &program)
{
#ifdef Q_OS_WIN
    const QString path = program;
    if (!QFileInfo(path).isFile())
        return false;
#else
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
#endif
    return QProcess::startDetached(path, {});
}

void ShowWarning(const QString &title, const QString &text)
{
    QMessageBox::warning(QApplication::activeWindow(), title, text);
}

} // namespace

QStringList CalculatorPrograms()
{
#ifdef Q_OS_WIN
    // Very old Windows kept the calculator in the Windows folder itself; current Windows in the system
    // folder.
    return {WindowsNamedFolder(GetWindowsDirectoryW, L"C:\\Windows") + QStringLiteral("\\calc.exe"),
            WindowsNamedFolder(GetSystemDirectoryW, L"C:\\Windows\\System32") + QStringLiteral("\\calc.exe")};
#else
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("mate-calc"),
            QStringLiteral("galculator"),       QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
#endif
}

QString CalculatorFailureMessage(const QStringList &tried)
{
    return QStringLiteral("Nie udało się uruchomić kalkulatora.\nPróbowano: %1.")
        .arg(tried.join(QStringLiteral(", ")));
}

CalculatorSeam &CalculatorLaunchSeam()
{
    static CalculatorSeam seam{StartDetached, ShowWarning};
    return seam;
}

void LaunchCalculator()
{
    const CalculatorSeam &seam = CalculatorLaunchSeam();
    const QStringList programs = CalculatorPrograms();
    for (const QString &program : programs) {
        if (seam.start(program))
            return;
    }
    seam.showMessage(QStringLiteral("Kalkulator"), CalculatorFailureMessage(programs));
}

void ShowWireTable()
{
    ShowWindow("suwak");
}

} // namespace ui
