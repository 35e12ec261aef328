#include "app/window_kinds.h"
#include "format_runs.h"
#include "ui/controls/graphic.h"
#include "ui/controls/label.h"
#include "ui/toolkit/toolkit.h"
#include "ui/windows/form1.h"
#include "window_driving.h"

#include <QFontInfo>

#include <map>

using namespace driving;
using ui::LoadedWindow;
using ui::Window;

namespace {

// The five inputs and the eight results of "OBLICZ".
std::vector<const char *> InputBoxes()
{
    return BoxesWrittenBy(ui::form1Boxes, ui::ReadOnly);
}
std::vector<const char *> ResultBoxes()
{
    return BoxesWrittenBy(ui::form1Boxes, ui::Written);
}

} // namespace

// The output transformer window Form1 and its worked-example window info5, opened from the main menu and
// driven with the mouse and the keyboard, in the user's regional format.
class Form1WindowTest : public QObject
{
    Q_OBJECT

    Window &form1() const { return *LoadedWindow("Form1"); }

    Window &openForm1()
    {
        Click(*LoadedWindow("ostrel"), "Command11");
        Window *window = LoadedWindow("Form1");
        if (!window || !window->isVisible())
            qFatal("the main menu did not show Form1");
        return *window;
    }

    // The inputs of the worked example in info5, typed into the five yellow boxes, then "OBLICZ".
    void workedExample()
    {
        for (const auto &[box, text] :
             {std::pair{"moc", "36"}, {"ra", "4000"}, {"hertz", "40"}, {"om", "8"}, {"cm", "13"}})
            TypeInto(form1(), box, text);
        Click(form1(), "Command4");
    }

    // The results of the worked example in the user's format.
    static std::map<QString, QString> WorkedExampleResults()
    {
        const bool comma = Separator() == QLatin1Char(',');
        return {
            {"Text1", "17"},
            {"Text2(0)", "1370"},
            {"Text2(1)", "1370"},
            {"Text3", comma ? "122" : "129.680468845544"},
            {"Text4", Regional("22.3606797749979")},
            {"dneW", comma ? "1,456475" : "1.415789"},
            {"dnep(0)", Regional("0.237395316221371")},
            {"dnep(1)", Regional("0.237395316221371")},
        };
    }

private slots:
    void initTestCase() { QVERIFY2(StartProgram(), "a run in the Polish format reads ','"); }
    void init()
    {
        openForm1();
        QVERIFY(QTest::qWaitForWindowActive(&form1()));
    }
    void cleanup()
    {
        for (const char *kind : {"Form1", "info5", "suwak"})
            ui::UnloadWindow(kind);
        DiscardClosedWindows();
    }

    SEPARATOR_FREE void opensAsDesigned()
    {
        Window &w = form1();
        QCOMPARE(w.windowTitle(), QStringLiteral(" Obliczanie transformatorów wyjściowych dla pentod."));
        QCOMPARE(w.geometry(), QRect(104, 151, 625, 361));
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(QApplication::focusWidget(), &w.textBox("moc"));
        QCOMPARE(w.findChildren<ui::TextBox *>().size(), 13);
        for (ui::TextBox *box : w.findChildren<ui::TextBox *>())
            QCOMPARE(box->text(), QString());
        for (const char *box : InputBoxes())
            QCOMPARE(w.textBox(box).palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(w.textBox("Text1").palette().color(QPalette::Base), QColor(0, 0xFF, 0));
        QCOMPARE(w.textBox("Text1").cursor().shape(), Qt::CrossCursor);
        QCOMPARE(w.textBox("dneW").palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
        QCOMPARE(w.label("napis").palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
        QCOMPARE(w.button("Command1").text(), QStringLiteral("Tabela  DNE"));
        QCOMPARE(QFontInfo(w.button("Command4").font()).pixelSize(), 16); // "OBLICZ", 12 points
        QVERIFY(!QFontInfo(w.button("Command4").font()).bold());
        QVERIFY(!w.windowIcon().isNull());
    }

    // The sketch: nine core lines, three windings filled black, the leads; drawn beneath the boxes.
    SEPARATOR_FREE void sketchOfTheTransformer()
    {
        Window &w = form1();
        for (const char *name :
             {"Line5(0)", "Line5(1)", "Line5(2)", "Line5(3)", "Line5(4)", "Line5(5)", "Line1", "Line3",
              "Line4", "Shape1(0)", "Shape1(1)", "Shape1(2)", "Line6", "Line7", "Line9", "Line10", "Line11"})
            QVERIFY2(qobject_cast<ui::Graphic *>(w.findControl(name)), name);
        const QImage picture = w.grab().toImage();
        const QColor black(0, 0, 0);
        QCOMPARE(picture.pixelColor(90, 80), black);   // Shape1(0), the upper primary half
        QCOMPARE(picture.pixelColor(90, 200), black);  // Shape1(2)
        QCOMPARE(picture.pixelColor(155, 150), black); // Shape1(1), the secondary
        QCOMPARE(picture.pixelColor(112, 150), black); // the core line at x 1680
        QCOMPARE(picture.pixelColor(114, 150), w.palette().color(QPalette::Window)); // between two core lines
        QCOMPARE(picture.pixelColor(60, 16), black);                                 // the lead Line11
    }

    SEPARATOR_FREE void tabOrderAsDesigned()
    {
        QCOMPARE(TabThrough(18), (QStringList{"moc", "ra", "hertz", "om", "cm", "Command4", "Command5",
                                              "POMOC", "Command1", "dneW", "Text1", "Text3", "Text2(0)",
                                              "dnep(0)", "Text4", "Text2(1)", "dnep(1)", "Command2", "moc"}));
    }

    void workedExampleFillsTheResultBoxes()
    {
        workedExample();
        for (const auto &[box, text] : WorkedExampleResults())
            QCOMPARE(Text(form1(), box.toLatin1().constData()), text);
        QCOMPARE(Text(form1(), "moc"), QStringLiteral("36"));
    }

    // What a failing step leaves in place is what the boxes held: the results of the previous click.
    void failingStepsLeaveTheBoxesAsTheyWere()
    {
        workedExample();
        Click(form1(), "hertz");
        QCOMPARE(Text(form1(), "hertz"), QString());
        QCOMPARE(Text(form1(), "Text1"), QStringLiteral("17")); // the click empties the input only
        Click(form1(), "Command4");
        for (const auto &[box, text] : WorkedExampleResults())
            QCOMPARE(Text(form1(), box.toLatin1().constData()),
                     text); // Text1 and Text2 kept, the rest as before

        TypeInto(form1(), "Text2(0)", "1000");
        TypeInto(form1(), "Text1", "99");
        Click(form1(), "Command4");
        QCOMPARE(Text(form1(), "Text1"), QStringLiteral("99"));
        QCOMPARE(Text(form1(), "Text2(0)"), QStringLiteral("1000"));
        QCOMPARE(Text(form1(), "Text2(1)"), QStringLiteral("1000"));
        if (Separator() == QLatin1Char(','))
            QCOMPARE(Text(form1(), "Text3"), QStringLiteral("89"));
    }

    void emptyPowerShowsZerosAndKeepsTheCore()
    {
        workedExample();
        Click(form1(), "moc");
        QCOMPARE(Text(form1(), "moc"), QString());
        QCOMPARE(Text(form1(), "Text2(0)"), QStringLiteral("1370"));
        Click(form1(), "Command4");
        QCOMPARE(Text(form1(), "Text1"), QStringLiteral("17"));
        for (const char *box : {"Text2(0)", "Text2(1)", "Text3", "dneW", "dnep(0)", "dnep(1)"})
            QCOMPARE(Text(form1(), box), QStringLiteral("0"));
        QCOMPARE(Text(form1(), "Text4"), Regional("22.3606797749979"));
    }

    // A click into any of the five inputs empties it; the keyboard does not; the result boxes keep theirs.
    SEPARATOR_FREE void clickIntoAnInputBoxEmptiesIt()
    {
        workedExample();
        form1().textBox("moc").setFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &form1().textBox("cm"));
        for (const char *box : InputBoxes())
            QVERIFY(!Text(form1(), box).isEmpty());
        for (const char *box : InputBoxes()) {
            Click(form1(), box);
            QCOMPARE(Text(form1(), box), QString());
        }
        Click(form1(), "Text3");
        Click(form1(), "Text1");
        QCOMPARE(Text(form1(), "Text3"), WorkedExampleResults().at("Text3"));
        QCOMPARE(Text(form1(), "Text1"), QStringLiteral("17"));
    }

    // "Czyść Dane" empties all thirteen boxes in its order, ra last; "OBLICZ" then writes 0 into the three
    // wire diameter boxes only.
    void clearDataThenCalculate()
    {
        workedExample();
        QStringList emptied;
        for (ui::TextBox *box : form1().findChildren<ui::TextBox *>()) {
            connect(box, &QLineEdit::textChanged, this, [&emptied, box](const QString &text) {
                if (text.isEmpty())
                    emptied << box->objectName();
            });
        }
        Click(form1(), "Command5");
        QCOMPARE(emptied, (QStringList{"moc", "om", "hertz", "cm", "Text2(0)", "Text2(1)", "Text3", "Text1",
                                       "Text4", "dneW", "dnep(0)", "dnep(1)", "ra"}));
        Click(form1(), "Command4");
        for (ui::TextBox *box : form1().findChildren<ui::TextBox *>()) {
            const bool wire = box->objectName().startsWith("dne");
            QCOMPARE(box->text(), wire ? QStringLiteral("0") : QString());
        }
    }

    SEPARATOR_FREE void closedAndOpenedAgainShowsEmptyBoxes()
    {
        workedExample();
        form1().close();
        DiscardClosedWindows();
        const Window &again = openForm1();
        for (const char *box : ResultBoxes())
            QCOMPARE(Text(again, box), QString());
        for (const char *box : InputBoxes())
            QCOMPARE(Text(again, box), QString());
    }

    // "POMOC" shows info5 centred; shown again while open it stays where the user moved it; it stays open
    // when Form1 is closed; closed and shown again it is centred again.
    SEPARATOR_FREE void workedExampleWindowIsCentredWhenLoadedOnly()
    {
        Click(form1(), "POMOC");
        Window *info5 = LoadedWindow("info5");
        QVERIFY(info5 && info5->isVisible());
        QVERIFY(IsCentred(*info5));
        info5->move(15, 25);
        Click(form1(), "POMOC");
        QCOMPARE(LoadedWindow("info5"), info5);
        QCOMPARE(info5->pos(), QPoint(15, 25));
        form1().close();
        DiscardClosedWindows();
        QVERIFY(info5->isVisible());
        info5->close();
        DiscardClosedWindows();
        Click(openForm1(), "POMOC");
        QVERIFY(IsCentred(*LoadedWindow("info5")));
    }

    SEPARATOR_FREE void workedExampleWindowAsDesigned()
    {
        Click(form1(), "POMOC");
        Window &info5 = *LoadedWindow("info5");
        QCOMPARE(info5.windowTitle(), QStringLiteral("Informacja"));
        QCOMPARE(info5.size(), QSize(382, 287));
        QVERIFY(!info5.windowIcon().isNull());
        QCOMPARE(info5.label("Label2").text(),
                 QStringLiteral("Moc wzmacniacza                  podałem 36 Watt        (typowa moc)"));
        QCOMPARE(info5.label("Label1").palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
        QVERIFY(info5.label("Label8").text().contains(QStringLiteral("TABELI  DNE.Musicie")));
        QCOMPARE(info5.grab().toImage().pixelColor(190, 24), QColor(0, 0, 0xFF)); // Line1 above Label1's edge
    }

    SEPARATOR_FREE void wireTableAndCalculatorButtons()
    {
        Click(form1(), "Command1");
        QVERIFY(LoadedWindow("suwak") && LoadedWindow("suwak")->isVisible());
        const int started = calculatorStarts;
        Click(form1(), "Command2");
        QCOMPARE(calculatorStarts, started + 1);
    }
};

WINDOW_TEST_MAIN(Form1WindowTest)
#include "form1_window_test.moc"
