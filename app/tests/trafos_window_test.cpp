#include "app/window_kinds.h"
#include "core/mains_transformer.h"
#include "format_runs.h"
#include "ui/controls/graphic.h"
#include "ui/controls/label.h"
#include "ui/toolkit/toolkit.h"
#include "ui/windows/trafos.h"
#include "window_driving.h"

#include <QAction>
#include <QClipboard>
#include <QFontInfo>
#include <QMenu>

#include <memory>

using namespace driving;
using ui::LoadedWindow;
using ui::Window;

// The mains transformer window trafos and its help window info4, opened from the main menu and driven with
// the mouse and the keyboard, in the user's regional format.
class TrafosWindowTest : public QObject
{
    Q_OBJECT

    Window &trafos() const { return *LoadedWindow("trafos"); }

    // The main menu's first button, as a new user presses it.
    Window &openTrafos()
    {
        Click(*LoadedWindow("ostrel"), "Command1");
        Window *window = LoadedWindow("trafos");
        if (!window || !window->isVisible())
            qFatal("the main menu did not show trafos");
        return *window;
    }

    // The typical request: 10 into the core box, 6.3 into the voltage box, "Oblicz ".
    void typicalRequest()
    {
        QTest::keyClicks(&trafos().textBox("wynik"), "10"); // the focus is in wynik when it opens
        TypeInto(trafos(), "Text5", "6.3");
        Click(trafos(), "Command1");
    }

private slots:
    void initTestCase() { QVERIFY2(StartProgram(), "a run in the Polish format reads ','"); }
    void init()
    {
        openTrafos();
        QVERIFY(QTest::qWaitForWindowActive(&trafos()));
    }
    void cleanup()
    {
        for (const char *kind : {"trafos", "info4", "suwak"})
            ui::UnloadWindow(kind);
        DiscardClosedWindows();
    }

    SEPARATOR_FREE void opensAsDesigned()
    {
        const Window &w = trafos();
        QCOMPARE(w.windowTitle(), QStringLiteral("         Obliczanie transformatora sieciowego"));
        QCOMPARE(w.geometry(), QRect(123, 217, 368, 437));
        QCOMPARE(QApplication::focusWidget(), &w.textBox("wynik"));
        for (const char *box :
             {"wynik", "Text5", "VA", "dc", "Text4", "Text2", "Text3", "Text6", "Text7", "Text8"})
            QCOMPARE(Text(w, box), QString());
        QCOMPARE(Text(w, "Text1"), QStringLiteral("230"));
        QCOMPARE(w.button("Command1").text(), QStringLiteral("Oblicz "));
        QCOMPARE(w.button("Command2").text(), QStringLiteral("Czyść Dane"));
        QCOMPARE(w.label("Label3").geometry().top(), 8); // the raised 2 of cm²
        QCOMPARE(w.label("Label2").geometry().top(), 16);
        QVERIFY(!w.windowIcon().isNull());
    }

    void boxesShowTheirMeaningByColour_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QColor>("back");
        const QColor paleYellow(0xFF, 0xFF, 0xC0), pink(0xFF, 0xC0, 0xC0), green(0, 0xFF, 0);
        for (const char *box : {"wynik", "Text5", "Text1"})
            QTest::newRow(box) << box << paleYellow;
        for (const char *box : {"VA", "Text4", "Text2"})
            QTest::newRow(box) << box << pink;
        QTest::newRow("dc") << "dc" << green;
    }
    SEPARATOR_FREE void boxesShowTheirMeaningByColour()
    {
        QFETCH(QString, box);
        QFETCH(QColor, back);
        ui::TextBox &b = trafos().textBox(box.toStdString());
        QCOMPARE(b.palette().color(QPalette::Base), back);
        QCOMPARE(b.grab().toImage().pixelColor(b.width() - 4, b.height() / 2), back);
        QCOMPARE(QFontInfo(b.font()).pixelSize(), 13); // bold 9.75
        QVERIFY(QFontInfo(b.font()).bold());
    }

    SEPARATOR_FREE void notesAreRedAndTheTurnsBoxesLocked()
    {
        const Window &w = trafos();
        QCOMPARE(w.textBox("Text8").palette().color(QPalette::Text), QColor(0xFF, 0, 0));
        QCOMPARE(w.label("Label23").palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        QCOMPARE(w.label("Label19").palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0));
        QCOMPARE(w.textBox("Text4").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        for (const char *box : {"Text4", "Text2"}) {
            QVERIFY(w.textBox(box).isReadOnly());
            QCOMPARE(w.textBox(box).cursor().shape(), Qt::ForbiddenCursor);
        }
        QCOMPARE(w.textBox("wynik").cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(w.textBox("Text5").cursor().shape(), Qt::ArrowCursor);
    }

    SEPARATOR_FREE void tabOrderAsDesigned()
    {
        QCOMPARE(TabThrough(16), (QStringList{"wynik", "Text5", "Text1", "Command1", "Text4", "Text2",
                                              "Command2", "Command3", "VA", "Command4", "dc", "Command5",
                                              "Text3", "Text6", "Text7", "Text8", "wynik"}));
    }

    void typicalRequestFillsTheResultBoxes()
    {
        typicalRequest();
        const Window &w = trafos();
        QCOMPARE(Text(w, "VA"), QStringLiteral("65"));
        QCOMPARE(Text(w, "Text4"), QStringLiteral("1092"));
        QCOMPARE(Text(w, "Text2"), QStringLiteral("33"));
        QCOMPARE(Text(w, "dc"), Regional("8.883"));
        QCOMPARE(Text(w, "Text8"), QStringLiteral("Dla tej mocy obniżono indukcję do 9000 Gausów"));
        QCOMPARE(Text(w, "Text3"), QStringLiteral("5"));
        QCOMPARE(Text(w, "Text6"), QStringLiteral("5"));
        QCOMPARE(Text(w, "Text7"), QStringLiteral("5"));
        // The inputs stay as typed.
        QCOMPARE(Text(w, "wynik"), QStringLiteral("10"));
        QCOMPARE(Text(w, "Text5"), QStringLiteral("6.3"));
        QCOMPARE(Text(w, "Text1"), QStringLiteral("230"));
    }

    // Return on the focused "Oblicz " calculates; the keypad's Enter on the focused "Czyść Dane" clears.
    void returnAndEnterPressTheFocusedButton()
    {
        Window &w = trafos();
        QTest::keyClicks(&w.textBox("wynik"), "10");
        TypeInto(w, "Text5", "6.3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &w.button("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Text(w, "Text4"), QStringLiteral("1092"));

        w.button("Command2").setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Text(w, "Text4"), QString());
        QCOMPARE(Text(w, "wynik"), QString());
    }

    // A whole line copied from an editor or a terminal ends with a line break; pasted into the core box,
    // it brings the core alone, and "Oblicz " gives the typical results.
    void pastedLineGivesTheTypicalResults_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Ctrl+V") << false;
        QTest::newRow("context menu") << true;
    }
    void pastedLineGivesTheTypicalResults()
    {
        QFETCH(bool, byMenu);
        Window &w = trafos();
        ui::TextBox &core = w.textBox("wynik");
        QGuiApplication::clipboard()->setText(QStringLiteral("10\n"));
        if (byMenu) {
            std::unique_ptr<QMenu> menu(core.createContextMenu());
            QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
            QVERIFY(paste);
            paste->trigger();
        } else {
            QTest::keyClick(&core, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(Text(w, "wynik"), QStringLiteral("10"));
        TypeInto(w, "Text5", "6.3");
        Click(w, "Command1");
        QCOMPARE(Text(w, "VA"), QStringLiteral("65"));
        QCOMPARE(Text(w, "Text4"), QStringLiteral("1092"));
        QCOMPARE(Text(w, "Text2"), QStringLiteral("33"));
        QCOMPARE(Text(w, "dc"), Regional("8.883"));
        QCOMPARE(Text(w, "Text8"), QStringLiteral("Dla tej mocy obniżono indukcję do 9000 Gausów"));
    }

    // A core with a fraction in the user's format matches no row: the power typed into VA decides the
    // percentages, and the turns per volt is only the raise for cores below 12.
    void typedPowerDecidesThePercentagesWhenNoRowMatches_data()
    {
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("percentage");
        QTest::newRow("below 100") << "65"
                                   << "5";
        QTest::newRow("100 or more") << "150"
                                     << "3";
        QTest::newRow("empty") << ""
                               << "3";
    }
    void typedPowerDecidesThePercentagesWhenNoRowMatches()
    {
        QFETCH(QString, power);
        QFETCH(QString, percentage);
        const Window &w = trafos();
        TypeInto(w, "wynik", Regional("11.5"));
        TypeInto(w, "VA", power);
        Click(w, "Command1");
        QCOMPARE(Text(w, "VA"), power);
        QCOMPARE(Text(w, "Text3"), percentage);
        QCOMPARE(Text(w, "Text6"), percentage);
        QCOMPARE(Text(w, "Text7"), Regional("0.4"));
        QCOMPARE(Text(w, "Text8"), QStringLiteral("Dla tej mocy obniżono indukcję do 9000 Gausów"));
    }

    SEPARATOR_FREE void lockedTurnsBoxesCannotBeTypedInto()
    {
        typicalRequest();
        for (const char *box : {"Text4", "Text2"}) {
            const QString before = Text(trafos(), box);
            TypeInto(trafos(), box, "777");
            QCOMPARE(Text(trafos(), box), before);
        }
    }

    // A click into wynik or Text5 empties it, even one that only places the caret; moving in with the
    // keyboard does not. Text1 keeps its text when clicked.
    SEPARATOR_FREE void clickIntoAnInputBoxEmptiesIt()
    {
        const Window &w = trafos();
        QTest::keyClicks(&w.textBox("wynik"), "10");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &w.textBox("Text5"));
        QTest::keyClicks(QApplication::focusWidget(), "6.3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(Text(w, "wynik"), QStringLiteral("10"));
        QCOMPARE(Text(w, "Text5"), QStringLiteral("6.3"));

        Click(w, "wynik");
        QCOMPARE(Text(w, "wynik"), QString());
        QCOMPARE(Text(w, "Text5"), QStringLiteral("6.3"));
        Click(w, "Text5");
        QCOMPARE(Text(w, "Text5"), QString());
        Click(w, "Text1");
        QCOMPARE(Text(w, "Text1"), QStringLiteral("230"));
    }

    // "Czyść Dane" empties nine boxes in its order and keeps the mains voltage and the note; "Oblicz " then
    // runs on an empty core box.
    void clearDataThenCalculate()
    {
        typicalRequest();
        Window &w = trafos();
        TypeInto(w, "Text1", "115");
        TypeInto(w, "VA", "65");
        QStringList emptied;
        for (ui::TextBox *box : w.findChildren<ui::TextBox *>()) {
            connect(box, &QLineEdit::textChanged, this, [&emptied, box](const QString &text) {
                if (text.isEmpty())
                    emptied << box->objectName();
            });
        }
        Click(w, "Command2");
        QCOMPARE(emptied,
                 (QStringList{"VA", "wynik", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "dc"}));
        QCOMPARE(Text(w, "Text1"), QStringLiteral("115"));
        QCOMPARE(Text(w, "Text8"), QStringLiteral("Dla tej mocy obniżono indukcję do 9000 Gausów"));

        TypeInto(w, "Text1", "230");
        Click(w, "Command1");
        QCOMPARE(Text(w, "VA"), QStringLiteral("590"));
        QCOMPARE(Text(w, "Text3"), QStringLiteral("0"));
        QCOMPARE(Text(w, "Text6"), QStringLiteral("0"));
        QCOMPARE(Text(w, "Text7"), QStringLiteral("0"));
        QCOMPARE(Text(w, "Text8"),
                 QStringLiteral(" Obniżyłeś sobie poziom inteligencji - zajmij się czymś innym kolego!"));
        QCOMPARE(Text(w, "Text4"), QStringLiteral("1138"));
        QCOMPARE(Text(w, "Text2"), QStringLiteral("0"));
        QCOMPARE(Text(w, "dc"), QStringLiteral("0"));
    }

    SEPARATOR_FREE void closedAndOpenedAgainShowsTheDesignTexts()
    {
        typicalRequest();
        TypeInto(trafos(), "Text1", "24");
        trafos().close(); // the close box
        QCOMPARE(LoadedWindow("trafos"), nullptr);
        DiscardClosedWindows();
        const Window &again = openTrafos();
        QCOMPARE(Text(again, "Text1"), QStringLiteral("230"));
        for (const char *box : BoxesWrittenBy(ui::trafosBoxes, ui::Written))
            QCOMPARE(Text(again, box), QString());
        QCOMPARE(Text(again, "wynik"), QString());
        QCOMPARE(Text(again, "Text5"), QString());
    }

    SEPARATOR_FREE void pressedAgainWhileOpenKeepsTheTexts()
    {
        typicalRequest();
        Window *before = &trafos();
        openTrafos();
        QCOMPARE(&trafos(), before);
        QCOMPARE(Text(trafos(), "Text4"), QStringLiteral("1092"));
        QCOMPARE(Text(trafos(), "wynik"), QStringLiteral("10"));
    }

    // "Pomoc" shows info4 centred; shown again while open it stays where the user moved it; closed and
    // shown again it is centred again.
    SEPARATOR_FREE void helpWindowIsCentredWhenLoadedOnly()
    {
        Click(trafos(), "Command3");
        Window *info4 = LoadedWindow("info4");
        QVERIFY(info4 && info4->isVisible());
        QVERIFY(IsCentred(*info4));
        info4->move(20, 30);
        Click(trafos(), "Command3");
        QCOMPARE(LoadedWindow("info4"), info4);
        QCOMPARE(info4->pos(), QPoint(20, 30));
        info4->close();
        DiscardClosedWindows();
        Click(trafos(), "Command3");
        QVERIFY(IsCentred(*LoadedWindow("info4")));
    }

    SEPARATOR_FREE void helpWindowAsDesigned()
    {
        Click(trafos(), "Command3");
        Window &info4 = *LoadedWindow("info4");
        QCOMPARE(info4.windowTitle(), QStringLiteral("Informacja"));
        QCOMPARE(info4.size(), QSize(400, 290));
        QVERIFY(!info4.windowIcon().isNull());
        for (QWidget *control : info4.findChildren<QWidget *>())
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        QVERIFY(info4.label("Label1").text().endsWith(QStringLiteral("uzwojeniu. ")));
        QCOMPARE(info4.label("Label4").palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        // The blue line under the first text, drawn above the bottom edge of its label.
        QCOMPARE(info4.grab().toImage().pixelColor(200, 120), QColor(0, 0, 0xFF));
        QVERIFY(qobject_cast<ui::Graphic *>(info4.findControl("Line1")));
    }

    SEPARATOR_FREE void wireTableAndCalculatorButtons()
    {
        Click(trafos(), "Command4");
        QVERIFY(LoadedWindow("suwak") && LoadedWindow("suwak")->isVisible());
        const int started = calculatorStarts;
        Click(trafos(), "Command5");
        QCOMPARE(calculatorStarts, started + 1);
    }
};

WINDOW_TEST_MAIN(TrafosWindowTest)
#include "trafos_window_test.moc"
