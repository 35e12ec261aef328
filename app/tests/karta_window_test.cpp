#include "core/winding_sheet_texts.h"
#include "format_runs.h"
#include "ui/shared/window_menu.h"
#include "ui/windows/karta.h"
#include "window_driving.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <optional>

using namespace driving;
using ui::LoadedWindow;
using ui::Window;

namespace {

// A figure as the sheet shows it, in the user's format; nothing for an empty cell.
std::optional<double> Figure(QString text)
{
    if (text.isEmpty() || text == QStringLiteral("—"))
        return std::nullopt;
    bool ok = false;
    const double value = text.replace(Separator(), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        qFatal("not a figure: %s", qPrintable(text));
    return value;
}

int ResultColumn(const char *name)
{
    for (std::size_t c = 0; c < core::WindingColumns.size(); ++c)
        if (core::WindingColumns[c] == name)
            return static_cast<int>(c);
    qFatal("no column %s", name);
}

// What the worked examples give for a winding, in the results table's columns; NaN: not compared.
// Types a text as key presses; letters beyond ASCII go in as the key events a Polish keyboard sends.
void Type(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

struct WindingFigures
{
    double wire, strands, perLayer, layers, build, resistance;
};

struct WindowFigures
{
    double totalBuild, fill;
    const char *verdict; // '.' standing for the separator
};

} // namespace

// The winding sheet karta, opened from the calculators as a user opens it (the calculator's inputs typed,
// its compute button pressed, then the shortcut or the menu entry), in the user's regional format.
class KartaWindowTest : public QObject
{
    Q_OBJECT

    Window &karta() const
    {
        Window *window = LoadedWindow("karta");
        if (!window)
            qFatal("karta is not open");
        return *window;
    }
    QTableView &view(const char *name) const { return *karta().findChild<QTableView *>(name); }
    QLineEdit &field(const char *name) const { return *karta().findChild<QLineEdit *>(name); }
    QString result(int winding, const char *column) const
    {
        return view("wyniki").model()->index(winding, ResultColumn(column)).data().toString();
    }
    QString remarks(int winding) const
    {
        const QAbstractItemModel &model = *view("wyniki").model();
        return model.index(winding, model.columnCount() - 1).data().toString();
    }
    QString summary(const char *name) const { return karta().findChild<QLabel *>(name)->text(); }
    void press(const char *button) const
    {
        QTest::mouseClick(karta().findChild<QPushButton *>(button), Qt::LeftButton);
    }

    // The typical request in trafos, "Oblicz ", then the shortcut from the box that has the focus.
    void openFromTrafos()
    {
        Click(*LoadedWindow("ostrel"), "Command1");
        Window &trafos = *LoadedWindow("trafos");
        QVERIFY(QTest::qWaitForWindowActive(&trafos));
        QTest::keyClicks(&trafos.textBox("wynik"), "10");
        TypeInto(trafos, "Text5", "6.3");
        Click(trafos, "Command1");
        trafos.textBox("Text5").setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(LoadedWindow("karta"));
        QVERIFY(QTest::qWaitForWindowActive(&karta()));
    }

    // The example of info5 in Form1, "OBLICZ", then the entry of the menu that a right click on the window
    // shows.
    void openFromForm1ByItsMenu()
    {
        Click(*LoadedWindow("ostrel"), "Command11");
        Window &form1 = *LoadedWindow("Form1");
        QVERIFY(QTest::qWaitForWindowActive(&form1));
        for (const auto &[box, text] :
             {std::pair{"moc", "36"}, {"ra", "4000"}, {"hertz", "40"}, {"om", "8"}, {"cm", "13"}})
            TypeInto(form1, box, text);
        Click(form1, "Command4");
        QTimer::singleShot(0, [] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                for (QAction *action : popup->actions())
                    if (action->text() == QString::fromUtf8(ui::windingSheetEntry))
                        action->trigger();
                popup->close();
            }
        });
        QWidget &label = Control(form1, "napis");
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(4, 4), label.mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(&label, &rightClick);
        QTRY_VERIFY(LoadedWindow("karta"));
        QVERIFY(QTest::qWaitForWindowActive(&karta()));
    }

    // Clicks into a field, deletes what it holds and types the text.
    void typeIntoField(const char *name, const QString &text)
    {
        QLineEdit &target = field(name);
        QTest::mouseClick(&target, Qt::LeftButton);
        QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&target, Qt::Key_Backspace);
        QTest::keyClicks(&target, text);
    }

    // Clicks a cell of the windings table, opens it with F2 and types into it, then Return.
    void typeIntoCell(int row, int column, const QString &text)
    {
        QTableView &table = view("uzwojenia");
        const QRect cell = table.visualRect(table.model()->index(row, column));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClick(&table, Qt::Key_F2);
        // A click on the cell that is already chosen opens it a moment later, as the start of a double click.
        QTRY_VERIFY2(qobject_cast<QLineEdit *>(QApplication::focusWidget()), "the cell opens a box");
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        Type(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    void expectWinding(int winding, const WindingFigures &e)
    {
        const std::pair<const char *, double> figures[] = {
            {"Drut [mm]", e.wire}, {"Żyły", e.strands},       {"Zwojów w warstwie", e.perLayer},
            {"Warstwy", e.layers}, {"Grubość [mm]", e.build}, {"Opór [Ω]", e.resistance},
        };
        for (const auto &[column, expected] : figures) {
            if (std::isnan(expected))
                continue;
            const auto shown = Figure(result(winding, column));
            QVERIFY2(shown, column);
            QVERIFY2(std::fabs(*shown - expected) <= std::fabs(expected) * 5e-3,
                     qPrintable(QStringLiteral("%1 of winding %2: %3").arg(column).arg(winding).arg(*shown)));
        }
    }

    void expectWindow(const WindowFigures &e)
    {
        QCOMPARE(Figure(summary("gruboscUzwojen")).value_or(-1), e.totalBuild);
        QCOMPARE(Figure(summary("zajetaGlebokosc")).value_or(-1), e.fill);
        QCOMPARE(summary("werdykt"), Regional(QString::fromUtf8(e.verdict)));
    }

private slots:
    void initTestCase() { QVERIFY2(StartProgram(), "a run in the Polish format reads ','"); }
    void cleanup()
    {
        for (const char *kind : {"karta", "trafos", "Form1"})
            ui::UnloadWindow(kind);
        DiscardClosedWindows();
    }

    // Example 1a as the sheet opens (the core's whole power on the secondary), then example 1 with the
    // secondary's current overwritten in its cell.
    void mainsExamplesFromTheCalculator()
    {
        openFromTrafos();
        QCOMPARE(field("a").text(), Regional("3.2"));
        QCOMPARE(field("b").text(), Regional("3.125"));
        QCOMPARE(field("U1").text(), QStringLiteral("230"));
        QCOMPARE(view("uzwojenia").model()->index(1, 4).data().toString(), Regional("10.32"));
        expectWinding(0, {0.47, 1, 84, 13, 7.65, 17.0});
        expectWinding(1, {2.0, 2, 10, 4, 8.88, 0.0190});
        expectWindow({16.73, 111.5, "Nie mieści się w oknie: brakuje 1.73 mm"});
        QCOMPARE(Figure(result(1, "Napięcie pod obciążeniem [V]")).value_or(-1), 6.59);

        typeIntoCell(1, 4, "3");
        expectWinding(0, {0.25, 1, 154, 8, 2.73, 54.2});
        expectWinding(1, {1.4, 1, 30, 2, 3.07, 0.0594});
        expectWindow({5.99, 40.0, "Mieści się w oknie; zostaje 9.01 mm"});
        QCOMPARE(result(0, "Prąd [A]"), Regional("0.0907"));
        QCOMPARE(result(1, "Napięcie bez obciążenia [V]"), Regional("6.95"));
        QCOMPARE(result(1, "Napięcie pod obciążeniem [V]"), Regional("6.62"));
        QCOMPARE(summary("masaMiedzi"), Regional("140.0"));
        QCOMPARE(summary("stratyWMiedzi"), Regional("0.981"));
    }

    // Example 2 where the separator is ','; where it is '.', the calculator's secondary has 129.68… turns,
    // which the sheet rounds and says so beside them.
    void outputExampleFromTheCalculator()
    {
        openFromForm1ByItsMenu();
        expectWinding(0, {0.24, 1, 182, 8, 2.63, 82.9});
        QCOMPARE(Figure(summary("miejsceWOknie")).value_or(-1), 17.0);
        if (Separator() == QLatin1Char(',')) {
            expectWinding(1, {1.5, 1, 32, 4, 6.56, 0.225});
            expectWinding(2, {0.24, 1, 182, 8, 2.63, 114.3});
            expectWindow({12.22, 71.9, "Mieści się w oknie; zostaje 4.78 mm"});
            QCOMPARE(summary("masaMiedzi"), QStringLiteral("570,2"));
        } else {
            QCOMPARE(result(1, "Zwoje"), QStringLiteral("130"));
            QVERIFY(remarks(1).startsWith(QStringLiteral("zwoje zaokrąglone z 129.680468845544; bez prądu")));
            QCOMPARE(view("uzwojenia").model()->index(1, 2).data(Qt::ToolTipRole).toString(),
                     QStringLiteral("zaokrąglone z 129.680468845544"));
        }
        QCOMPARE(summary("stratyWMiedzi"), QStringLiteral("—"));
    }

    // One sheet at a time: opening it again from a calculator fills it anew and brings it to the front,
    // once the user agrees where the sheet was changed since; the main menu's entry brings the open sheet as
    // it is, and opens a closed one empty.
    void openingAgainRefillsTheOneSheet()
    {
        int questions = 0;
        bool answer = false;
        ui::SetReplaceSheetQuestion([&](QWidget &) {
            ++questions;
            return answer;
        });
        openFromTrafos();
        Window *first = &karta();
        Window &trafos = *LoadedWindow("trafos");
        const auto reopenFromTrafos = [&] {
            trafos.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&trafos));
            QTest::keyClick(&trafos.textBox("wynik"), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(&karta(), first);
            QVERIFY(QTest::qWaitForWindowActive(&karta()));
        };
        reopenFromTrafos();
        QCOMPARE(questions, 0); // nothing changed: filled anew without a question

        typeIntoField("a", "5");
        reopenFromTrafos(); // "Nie": the sheet to the front as it is
        QCOMPARE(questions, 1);
        QCOMPARE(field("a").text(), QStringLiteral("5"));
        answer = true;
        reopenFromTrafos();
        QCOMPARE(questions, 2);
        QCOMPARE(field("a").text(), Regional("3.2"));
        ui::SetReplaceSheetQuestion({});

        typeIntoField("a", "5");
        Window &menu = *LoadedWindow("ostrel");
        menu.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QTest::keyClick(&menu.button("Command1"), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(&karta(), first);
        QCOMPARE(field("a").text(), QStringLiteral("5"));

        ui::UnloadWindow("karta");
        DiscardClosedWindows();
        menu.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QTest::keyClick(&menu.button("Command1"), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(field("a").text(), QString());
        QCOMPARE(field("scianka").text(), QStringLiteral("1"));
        QCOMPARE(field("izolacjaWarstw").text(), Regional("0.05"));
        QCOMPARE(field("temperatura").text(), QStringLiteral("20"));
        QCOMPARE(view("uzwojenia").model()->rowCount(), 2);
        QTRY_COMPARE(QApplication::focusWidget(), &field("a"));
    }

    // "Kopiuj": the sheet of example 1 pasted back reads as its figures, with the remarks, the lamination,
    // the temperature and last the verdict.
    void copyGivesTheSheetForASpreadsheet()
    {
        openFromTrafos();
        typeIntoCell(1, 4, "3");
        press("kopiuj");
        const QStringList lines =
            QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + 2 + 2 + 7 + 2);
        QStringList header;
        for (const std::string_view name : core::WindingColumns)
            header << QString::fromUtf8(name.data(), qsizetype(name.size()));
        header << QStringLiteral("Uwagi");
        QCOMPARE(lines[0].split(QLatin1Char('\t')), header);

        const QStringList secondary = lines[2].split(QLatin1Char('\t'));
        QCOMPARE(secondary.size(), header.size());
        QCOMPARE(secondary[0], QStringLiteral("Wtórne"));
        const double expected[] = {33, 3, 1.4, 1, 30, 2, 3.07, 16.08, 5.31, 0.0594, 72.6, 6.95, 6.62, 4.93};
        for (int c = 1; c < secondary.size() - 1; ++c)
            QVERIFY2(std::fabs(Figure(secondary[c]).value_or(-1) - expected[c - 1]) <= expected[c - 1] * 5e-3,
                     qPrintable(header[c] + QStringLiteral(": ") + secondary[c]));
        const QStringList primary = lines[1].split(QLatin1Char('\t'));
        QCOMPARE(primary.mid(12), (QStringList{QString(), QString(), QString(),
                                               QStringLiteral("prąd z przepływu uzwojeń wtórnych")}));

        const std::pair<const char *, const char *> named[] = {{"Blachy", "własne wymiary"},
                                                               {"Temperatura uzwojeń [°C]", "20"}};
        for (int i = 0; i < 2; ++i)
            QCOMPARE(lines[3 + i], QString::fromUtf8(named[i].first) + QLatin1Char('\t') +
                                       QString::fromUtf8(named[i].second));
        const std::pair<const char *, double> summary[] = {
            {"Grubość uzwojeń [mm]", 5.99},       {"Miejsce w oknie [mm]", 15.0},
            {"Zajęta głębokość okna [%]", 40.0},  {"Współczynnik wypełnienia miedzią [%]", 13.6},
            {"Przekrój rdzenia a·b [cm²]", 10.0}, {"Masa miedzi [g]", 140.0},
            {"Straty w miedzi [W]", 0.981}};
        for (int i = 0; i < 7; ++i) {
            const QStringList line = lines[5 + i].split(QLatin1Char('\t'));
            QCOMPARE(line.value(0), QString::fromUtf8(summary[i].first));
            QCOMPARE(Figure(line.value(1)).value_or(-1), summary[i].second);
        }
        QCOMPARE(lines[12], QStringLiteral("Uwagi\t"));
        QCOMPARE(lines[13],
                 QStringLiteral("Ocena\t") + Regional(QStringLiteral("Mieści się w oknie; zostaje 9.01 mm")));
    }

    // Answers the save dialog with the name typed into its name field, as a user types it; the dialog may
    // put its own name back while it loads its folder (and selectFile leaves a focused field as it is), so
    // the name is typed again until the dialog answers with the test's file. Then the question before
    // overwriting, if one comes, is answered.
    void answerSaveDialog(const QString &typed, std::optional<QMessageBox::StandardButton> overwrite,
                          int &questions)
    {
        QTimer answer;
        bool accepted = false;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                ++questions;
                box->button(overwrite.value_or(QMessageBox::No))->click();
                if (overwrite != QMessageBox::Yes)
                    if (auto *dialog = qobject_cast<QFileDialog *>(box->parentWidget()))
                        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                return;
            }
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog || accepted)
                return;
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return;
            const QString chosen = dialog->selectedFiles().value(0);
            if (chosen != typed && chosen != typed + QStringLiteral(".pdf")) {
                name->setText(typed);
                return;
            }
            accepted = true;
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        answer.start(20);
        press("zapiszPdf");
    }

    // "Zapisz PDF…": the file the user names in the standard dialog holds the sheet's figures as text.
    void pdfHoldsTheSheet()
    {
        openFromTrafos();
        typeIntoCell(1, 4, "3");
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("karta"));
        int questions = 0;
        answerSaveDialog(file, std::nullopt, questions);
        QCOMPARE(questions, 0);
        QFile pdf(file + QStringLiteral(".pdf"));
        QVERIFY2(pdf.open(QIODevice::ReadOnly),
                 qPrintable(pdf.fileName() + QLatin1Char(' ') + pdf.errorString()));
        QVERIFY(pdf.read(5) == "%PDF-");
#ifdef Q_OS_WIN
        QSKIP("the text of the page is read with Debian's pdftotext, on Linux");
#endif

        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-layout"), file + QStringLiteral(".pdf"), QStringLiteral("-")});
        QVERIFY2(pdftotext.waitForFinished(30000) && pdftotext.exitCode() == 0,
                 "pdftotext (Debian's poppler-utils) reads the file");
        // Blanks as one: the page's columns of labels and values come out with runs of blanks between.
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
        for (const char *expected : {"Karta nawijania", "Pierwotne", "Wtórne", "1092", "154.4", "54.2",
                                     "67.4", "0.0594", "6.95", "6.62", "Zajęta głębokość okna [%]: 40.0",
                                     "Współczynnik wypełnienia miedzią [%]: 13.6", "Blachy: własne wymiary",
                                     "Temperatura uzwojeń [°C]: 20", "Mieści się w oknie; zostaje 9.01 mm"})
            QVERIFY2(text.contains(Regional(QString::fromUtf8(expected))), expected);
    }

    // "karta" typed over an existing karta.pdf: the dialog asks first, and "Nie" leaves the old file byte
    // for byte; "Tak" replaces it whole.
    SEPARATOR_FREE void pdfOverAnExistingFileAsksFirst()
    {
        openFromTrafos();
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("karta"));
        const QByteArray old("an older sheet, not to be lost");
        QFile existing(file + QStringLiteral(".pdf"));
        QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write(old) == old.size());
        existing.close();
        const auto contents = [&] {
            QFile pdf(file + QStringLiteral(".pdf"));
            return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
        };

        int questions = 0;
        answerSaveDialog(file, QMessageBox::No, questions);
        QCOMPARE(questions, 1);
        QCOMPARE(contents(), old);
        QVERIFY(!QFile::exists(file));

        answerSaveDialog(file, QMessageBox::Yes, questions);
        QCOMPARE(questions, 2);
        QVERIFY(contents().startsWith("%PDF-"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("karta.pdf")});
    }

    // A field that cannot be used has a red frame and says why; what depends on it empties, the rest stays.
    void badFieldsAreFramedWithAReason()
    {
        openFromTrafos();
        auto &a = static_cast<ui::CheckedField &>(field("a"));
        QVERIFY(a.problem().isEmpty());
        typeIntoField("a", "abc");
        QVERIFY2(a.problem().startsWith(QStringLiteral("To nie jest liczba")), qPrintable(a.problem()));
        QCOMPARE(a.toolTip(), a.problem());
        QCOMPARE(a.accessibleDescription(), a.problem());
        QVERIFY(a.grab().toImage().pixelColor(1, a.height() / 2) == QColor(0xD0, 0, 0));
        QCOMPARE(result(1, "Średni zwój [cm]"), QString());
        QCOMPARE(result(1, "Grubość [mm]"), Regional("8.88"));
        typeIntoField("a", "3.2");
        QVERIFY(a.problem().isEmpty());

        typeIntoCell(1, 4, "");
        const QModelIndex current = view("uzwojenia").model()->index(1, 4);
        QVERIFY(current.data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("Wpisz prąd")));
        QCOMPARE(result(1, "Grubość [mm]"), QString());
        QCOMPARE(summary("gruboscUzwojen"), QStringLiteral("—"));
        QCOMPARE(summary("werdykt"),
                 QStringLiteral("Brak oceny: popraw „Pierwotne”: prąd, „Wtórne”: prąd (pola "
                                "w czerwonej ramce; podpowiedź mówi dlaczego)"));

        // A tongue and a stack that cannot be used: no fill and no verdict, whatever the windings.
        typeIntoCell(1, 4, "3");
        QVERIFY(summary("werdykt").startsWith(QStringLiteral("Mieści się")));
        typeIntoField("a", "abc");
        typeIntoField("b", QStringLiteral("-2"));
        QVERIFY2(summary("werdykt").startsWith(QStringLiteral("Brak oceny: popraw a, b")),
                 qPrintable(summary("werdykt")));
        QCOMPARE(summary("zajetaGlebokosc"), QStringLiteral("—"));
        QCOMPARE(summary("wypelnienieMiedzia"), QStringLiteral("—"));
    }

    // A lamination of the catalogue gives a, H and W, and with the calculator's S the stack; a hand on one
    // of its dimensions makes them the user's own again. The windings' temperature raises the resistance.
    void laminationAndTemperature()
    {
        openFromTrafos();
        typeIntoCell(1, 4, "3");
        QCOMPARE(result(0, "Opór [Ω]"), Regional("54.2"));
        typeIntoField("temperatura", "75");
        QCOMPARE(result(0, "Opór [Ω]"), Regional("65.9"));
        typeIntoField("temperatura", "201");
        QCOMPARE(result(0, "Opór [Ω]"), QString());
        QVERIFY(summary("werdykt").startsWith(QStringLiteral("Brak oceny: popraw temperatura")));
        typeIntoField("temperatura", "20");

        auto &laminations = *karta().findChild<QComboBox *>(QStringLiteral("blachy"));
        QCOMPARE(laminations.currentText(), QStringLiteral("własne wymiary"));
        const int ei96 = laminations.findData(QStringLiteral("EI 96"));
        QVERIFY(ei96 > 0);
        laminations.setCurrentIndex(ei96);
        emit laminations.activated(ei96);
        QCOMPARE(field("a").text(), Regional("3.2"));
        QCOMPARE(field("b").text(), Regional("3.2"));
        QCOMPARE(field("H").text(), Regional("4.8"));
        QCOMPARE(field("W").text(), Regional("1.6"));
        QCOMPARE(summary("przekrojAB"), Regional("10.24"));
        QCOMPARE(summary("wypelnienieMiedzia"), Regional("13.6"));
        QCOMPARE(static_cast<ui::Karta &>(karta()).texts().blachy, "EI 96");
        typeIntoField("S", "12");
        QCOMPARE(field("b").text(), Regional("3.8"));

        typeIntoField("H", "5");
        QCOMPARE(laminations.currentIndex(), 0);
        QCOMPARE(field("b").text(), Regional("3.8"));
    }

    // A click into the chosen cell and quick typing: every keystroke stays.
    void fastTypingIntoTheChosenCellKeepsEveryKey()
    {
        openFromTrafos();
        QTableView &table = view("uzwojenia");
        const QModelIndex turns = table.model()->index(1, 2);
        const QPoint cell = table.visualRect(turns).center();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell,
                          QApplication::doubleClickInterval() + 50);
        // Each key goes where the keyboard's focus is, the box once the first key has opened it.
        QTest::keyClicks(static_cast<QWidget *>(nullptr), QStringLiteral("5555"));
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Return);
        QCOMPARE(turns.data().toString(), QStringLiteral("5555"));
        QCOMPARE(result(1, "Zwoje"), QStringLiteral("5555"));
    }

    // Rows added, moved and removed, a wire and strands chosen by hand: the results and the drawing follow.
    void windingsTableFollowsEveryEdit()
    {
        openFromTrafos();
        QTableView &table = view("uzwojenia");
        QWidget &drawing = *karta().findChild<QWidget *>(QStringLiteral("przekroj"));
        const QImage before = drawing.grab().toImage();
        press("dodaj");
        QCOMPARE(table.model()->rowCount(), 3);
        // The new row's name shows whole.
        const QString added = table.model()->index(2, 0).data().toString();
        QVERIFY(table.columnWidth(0) >= table.fontMetrics().horizontalAdvance(added) + 6);
        typeIntoCell(2, 0, QStringLiteral("Żarzenie"));
        typeIntoCell(2, 2, QStringLiteral("20"));
        typeIntoCell(2, 4, QStringLiteral("2"));
        QCOMPARE(result(2, "Uzwojenie"), QStringLiteral("Żarzenie"));
        QCOMPARE(result(2, "Drut [mm]"), Regional("1.14"));
        QVERIFY(drawing.grab().toImage() != before);

        press("wGore");
        QCOMPARE(result(1, "Uzwojenie"), QStringLiteral("Żarzenie"));
        QCOMPARE(table.currentIndex().row(), 1);

        table.setCurrentIndex(table.model()->index(1, 6));
        table.edit(table.currentIndex());
        auto *wires = qobject_cast<QComboBox *>(QApplication::focusWidget());
        QVERIFY2(wires, "the wire cell opens a list");
        QCOMPARE(wires->count(), 60);
        QVERIFY2(wires->width() >= wires->sizeHint().width(), "the list shows its choice whole");
        wires->setCurrentIndex(44);
        emit wires->activated(44);
        QCOMPARE(result(1, "Drut [mm]"), Regional("1.06"));
        QCOMPARE(result(1, "Żyły"), QStringLiteral("2"));

        press("usun");
        QCOMPARE(table.model()->rowCount(), 2);
        QCOMPARE(result(1, "Uzwojenie"), QStringLiteral("Wtórne"));
    }

    // A remark longer than its cell ends in "…", and says itself whole as the cell's tooltip.
    void longRemarksAreElidedWithATooltip()
    {
        openFromTrafos();
        QTableView &results = view("wyniki");
        const int remarksColumn = results.model()->columnCount() - 1;
        const QModelIndex remark = results.model()->index(0, remarksColumn);
        QCOMPARE(remark.data().toString(), QStringLiteral("prąd z przepływu uzwojeń wtórnych"));
        QCOMPARE(remark.data(Qt::ToolTipRole).toString(), remark.data().toString());
        // At any width, no letter is cut at the cell's edge: the text ends in "…" short of it.
        results.horizontalHeader()->setStretchLastSection(false);
        const int margin = results.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        for (int width = 60; width < 140; width += 13) {
            results.setColumnWidth(remarksColumn, width);
            const QRect place = results.visualRect(remark);
            const QImage cell = results.viewport()->grab(place).toImage();
            const int edge = place.width() - 1 - margin;
            for (int y = 0; y < cell.height(); ++y)
                QVERIFY2(qGray(cell.pixel(edge, y)) > 160,
                         qPrintable(QStringLiteral("ink at the edge of a cell %1 wide").arg(width)));
        }
    }

    // Every field and table says what it is; the Tab key follows the layout; the window can be resized.
    SEPARATOR_FREE void keyboardAndScreenReaders()
    {
        openFromTrafos();
        for (QWidget *w : karta().findChildren<QWidget *>()) {
            if (qobject_cast<QLineEdit *>(w) && w->parent() != view("uzwojenia").viewport())
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        }
        QCOMPARE(view("uzwojenia").accessibleName(), QStringLiteral("Uzwojenia"));
        QCOMPARE(view("wyniki").accessibleName(), QStringLiteral("Wyniki"));
        karta().findChild<QComboBox *>(QStringLiteral("blachy"))->setFocus();
        QCOMPARE(TabThrough(22), (QStringList{"blachy",
                                              "S",
                                              "a",
                                              "b",
                                              "H",
                                              "W",
                                              "scianka",
                                              "izolacjaWarstw",
                                              "izolacjaUzwojen",
                                              "U1",
                                              "zwojowNaWolt",
                                              "procentWtorne",
                                              "temperatura",
                                              "uzwojenia",
                                              "dodaj",
                                              "usun",
                                              "wGore",
                                              "wDol",
                                              "wyniki",
                                              "zapiszProjekt",
                                              "otworzProjekt",
                                              "kopiuj",
                                              "zapiszPdf"}));
        // The controls inside the groups are the window's, found by their names.
        for (const char *name : {"blachy", "a", "temperatura", "uzwojenia", "wyniki", "werdykt", "kopiuj"})
            QVERIFY2(karta().findControl(name), name);
        QVERIFY(karta().minimumWidth() < karta().maximumWidth());
        QCOMPARE(karta().windowTitle(), QStringLiteral("Karta nawijania"));
    }
};

WINDOW_TEST_MAIN(KartaWindowTest)
#include "karta_window_test.moc"
