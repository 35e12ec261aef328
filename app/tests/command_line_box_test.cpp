#include "app/command_line.h"
#include "app/command_line_box.h"
#include "ui/toolkit/toolkit.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

// The box in which Windows users read the command line's answer: the help lines up as it does in a
// terminal, and no line is broken or cut.
class CommandLineBoxTest : public QObject
{
    Q_OBJECT

    static QLabel &TextOf(const QDialog &box) { return *box.findChild<QLabel *>(QStringLiteral("tekst")); }

private slots:
    void initTestCase() { ui::InitialiseToolkit(*qApp); }

    // Every line shows whole, in a fixed-width font, whatever the answer.
    void linesShowWhole_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("--help") << "--help";
        QTest::newRow("--version") << "--version";
        QTest::newRow("a file") << "plik.txt";
    }
    void linesShowWhole()
    {
        QFETCH(QString, argument);
        const std::optional<app::CommandLineAnswer> answer =
            app::AnswerCommandLine({QStringLiteral("transformatory"), argument});
        QVERIFY(answer);
        const std::unique_ptr<QDialog> box = app::AnswerBox(*answer);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QCOMPARE(box->windowTitle(), QStringLiteral("Transformatory"));
        const QLabel &text = TextOf(*box);
        QCOMPARE(text.text(), answer->text.trimmed());
        QVERIFY(!text.wordWrap());
        QVERIFY(QFontInfo(text.font()).fixedPitch());
        const QFontMetrics metrics(text.font());
        for (const QString &line : text.text().split(u'\n'))
            QVERIFY2(metrics.horizontalAdvance(line) <= text.contentsRect().width(), qPrintable(line));
        QVERIFY(text.contentsRect().height() >= metrics.lineSpacing() * int(text.text().count(u'\n') + 1));
    }

    // The options' descriptions start in one column.
    void helpLinesUp()
    {
        const std::optional<app::CommandLineAnswer> help =
            app::AnswerCommandLine({QStringLiteral("transformatory"), QStringLiteral("--help")});
        QVERIFY(help);
        const std::unique_ptr<QDialog> box = app::AnswerBox(*help);
        const QFontMetrics metrics(TextOf(*box).font());
        QList<int> columns; // where each option's description starts, in pixels
        for (const QString &line : help->text.split(u'\n')) {
            if (line.startsWith(QStringLiteral("  -")))
                columns << metrics.horizontalAdvance(line.left(line.indexOf(QStringLiteral("wyświetla"))));
        }
        QCOMPARE(columns.size(), 2);
        QCOMPARE(columns.front(), columns.back());
    }
};

QTEST_MAIN(CommandLineBoxTest)
#include "command_line_box_test.moc"
