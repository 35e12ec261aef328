#include "app/window_kinds.h"
#include "ui/shared/shared_actions.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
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

} // namespace

// "Kalkulator" of the main menu with a fake calculator first in PATH, and with none at all.
class CalculatorTest : public QObject
{
    Q_OBJECT

    QByteArray savedPath;
    QTemporaryDir directory;
    QStringList messages;

private slots:
    void initTestCase()
    {
        InitialiseToolkit(*qApp);
        app::StartUp();
        savedPath = qgetenv("PATH");
        QVERIFY(directory.isValid());
        CalculatorLaunchSeam().showMessage = [this](const QString &title, const QString &text) {
            messages << title << text;
        };
    }
    void init() { messages.clear(); }
    void cleanup() { qputenv("PATH", savedPath); }

    void eachPressStartsOneMoreCalculator()
    {
        const QString bin = directory.filePath("bin");
        const QString log = directory.filePath("started.log");
        QVERIFY(QDir().mkpath(bin));
        QFile script(bin + "/gnome-calculator");
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$$\" >> '" + log.toUtf8() + "'\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin.toUtf8() + ':' + savedPath);

        QPushButton &calculator = LoadedWindow("ostrel")->button("Command6");
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(&calculator, Qt::LeftButton);
        QTRY_COMPARE(LinesIn(log), 3);
        QVERIFY(messages.isEmpty());
    }

    void noCalculatorIsReportedInPolishAndTheProgramGoesOn()
    {
        const QString empty = directory.filePath("empty");
        QVERIFY(QDir().mkpath(empty));
        qputenv("PATH", empty.toUtf8());

        QTest::mouseClick(&LoadedWindow("ostrel")->button("Command6"), Qt::LeftButton);
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0], QStringLiteral("Kalkulator"));
        QCOMPARE(messages[1],
                 QStringLiteral("Nie udało się uruchomić kalkulatora.\nPróbowano: gnome-calculator, "
                                "kcalc, mate-calc, galculator, qalculate-gtk, xcalc."));
        QVERIFY(LoadedWindow("ostrel")->isVisible());
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QMessageBox *>(w));
    }
};

QTEST_MAIN(CalculatorTest)
#include "calculator_test.moc"
