#include "ui/shared_actions.h"

#include "ui/window_registry.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace ui {
namespace {

bool StartDetached(const QString &program)
{
#ifdef Q_OS_WIN
    const QString path = program;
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
    return {QStringLiteral("c:\\windows\\calc.exe")};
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
