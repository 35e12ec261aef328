#include "app/window_kinds.h"
#include "ui/shared/shared_actions.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace ui;

namespace {

int LinesIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count('\n'));
}

QString WindowsFolderCalculator()
{
    return CalculatorPrograms().value(0);
}

QString SystemFolderCalculator()
{
    return CalculatorPrograms().value(1);
}

} // namespace

// "Kalkulator" of the main menu on Windows: the calculator of the Windows folder where it is, else the one of
// the system folder, one process per press; a Polish message when neither starts. The stand-in calculator
// is put in the Windows folder, which a test may write only where that folder is its own (under Wine).
class CalculatorWindowsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir directory;
    QStringList messages;

private slots:
    void initTestCase()
    {
        InitialiseToolkit(*qApp);
        app::StartUp();
        QVERIFY(directory.isValid());
        CalculatorLaunchSeam().showMessage = [this](const QString &title, const QString &text) {
            messages << title << text;
        };
    }
    void init() { messages.clear(); }

    void triesTheWindowsFolderThenTheSystemFolder()
    {
        QCOMPARE(CalculatorPrograms().size(), 2);
        QCOMPARE(WindowsFolderCalculator().toLower(), QStringLiteral("c:\\windows\\calc.exe"));
        QCOMPARE(SystemFolderCalculator().toLower(), QStringLiteral("c:\\windows\\system32\\calc.exe"));
        // spelled one way: the system folder lies in the Windows folder, letter for letter
        QVERIFY(SystemFolderCalculator().startsWith(WindowsFolderCalculator().chopped(8))); // less "calc.exe"
        QVERIFY(QDir(QFileInfo(SystemFolderCalculator()).path()).exists());
    }

    void eachPressStartsOneMoreCalculator()
    {
        if (QFile::exists(WindowsFolderCalculator()))
            QSKIP("a real calculator stands in the Windows folder");
        const QString fake = QCoreApplication::applicationDirPath() + QStringLiteral("/fake_calculator.exe");
        if (!QFile::copy(fake, WindowsFolderCalculator()))
            QSKIP("the Windows folder cannot be written here");
        const auto removeStandIn = qScopeGuard([] { QFile::remove(WindowsFolderCalculator()); });
        const QString log = directory.filePath(QStringLiteral("started.log"));
        qputenv("FAKE_CALCULATOR_LOG", QDir::toNativeSeparators(log).toUtf8());

        QPushButton &calculator = LoadedWindow("ostrel")->button("Command6");
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(&calculator, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(LinesIn(log), 3, 15000);
        QVERIFY(messages.isEmpty());
    }

    void noCalculatorIsReportedInPolishAndTheProgramGoesOn()
    {
        if (QFile::exists(WindowsFolderCalculator()) || QFile::exists(SystemFolderCalculator()))
            QSKIP("this Windows has a calculator");
        QTest::mouseClick(&LoadedWindow("ostrel")->button("Command6"), Qt::LeftButton);
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0], QStringLiteral("Kalkulator"));
        QCOMPARE(messages[1], QStringLiteral("Nie udało się uruchomić kalkulatora.\nPróbowano: ") +
                                  WindowsFolderCalculator() + QStringLiteral(", ") +
                                  SystemFolderCalculator() + QStringLiteral("."));
        QVERIFY(LoadedWindow("ostrel")->isVisible());
    }
};

QTEST_MAIN(CalculatorWindowsTest)
#include "calculator_windows_test.moc"
