#include "app/window_kinds.h"
#include "format_runs.h"
#include "ui/controls/scroll_bar.h"
#include "ui/toolkit/toolkit.h"
#include "ui/windows/nomogram.h"
#include "window_driving.h"

#include <QStyle>

using namespace driving;
using ui::LoadedWindow;
using ui::ScrollBar;
using ui::Window;

namespace {

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// The nomogram window, opened from the main menu; its scroll bars moved with arrow clicks, trough clicks,
// keys and thumb drags, in the user's regional format.
class NomogramWindowTest : public QObject
{
    Q_OBJECT

    Window &nomogram() const { return *LoadedWindow("Nomogram"); }
    ScrollBar &bar(const char *name) const { return nomogram().scrollBar(name); }
    QString text(const char *box) const { return Text(nomogram(), box); }

    bool showsTheDesignTexts() const { return ShowsTheDesignTexts(nomogram()); }

    void clickOn(const char *scrollBar, QStyle::SubControl part)
    {
        QTest::mouseClick(&bar(scrollBar), Qt::LeftButton, {}, bar(scrollBar).partRect(part).center());
    }

    // Presses the thumb, drags it to the far right end of the trough and, unless told otherwise, releases it.
    QPoint dragThumbToTheRight(const char *scrollBar)
    {
        ScrollBar &b = bar(scrollBar);
        const QPoint thumb = b.partRect(QStyle::SC_ScrollBarSlider).center();
        const QPoint end(b.partRect(QStyle::SC_ScrollBarAddLine).left() - 1, thumb.y());
        QTest::mousePress(&b, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(&b, (thumb + end) / 2);
        QTest::mouseMove(&b, end);
        return end;
    }

private slots:
    void initTestCase() { QVERIFY2(StartProgram(), "a run in the Polish format reads ','"); }
    void init()
    {
        Click(*LoadedWindow("ostrel"), "Command2");
        QVERIFY(LoadedWindow("Nomogram") && LoadedWindow("Nomogram")->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&nomogram()));
    }
    void cleanup()
    {
        for (const char *kind : {"Nomogram", "suwak"})
            ui::UnloadWindow(kind);
        DiscardClosedWindows();
    }

    SEPARATOR_FREE void opensWithRowOneOfBothTables()
    {
        const Window &w = nomogram();
        QCOMPARE(w.windowTitle(), QStringLiteral("Nomogram"));
        QCOMPARE(w.geometry(), QRect(109, 169, 502, 236));
        QVERIFY(showsTheDesignTexts());
        QCOMPARE(text("Text7"), QString());
        QVERIFY(w.textBox("Text1").isHidden());
        QVERIFY(w.textBox("Text4").isHidden());
        QCOMPARE(bar("HScroll1").minimum(), 1);
        QCOMPARE(bar("HScroll1").maximum(), 35);
        QCOMPARE(bar("HScroll2").minimum(), 1);
        QCOMPARE(bar("HScroll2").maximum(), 70);
        QCOMPARE(bar("HScroll1").value(), 1);
        QCOMPARE(bar("HScroll2").value(), 1);
        QCOMPARE(w.textBox("Text7").palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
        QCOMPARE(w.textBox("Text8").palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
        QVERIFY(!w.windowIcon().isNull());
    }

    // The design texts are row 1 of both tables: what the scroll bars' handlers write at position 1, but for
    // the ratio, which only a moved bar writes.
    void designTextsAreWhatTheHandlersWriteAtPositionOne()
    {
        for (const char *name : {"HScroll2", "HScroll1"}) {
            bar(name).setValue(2);
            bar(name).setValue(1);
        }
        QCOMPARE(text("Text7"), Regional("31.25")); // 1000 ÷ 32
        nomogram().setText("Text7", "");
        QVERIFY(showsTheDesignTexts());
    }

    // The focus is on HScroll2, so the arrow keys move the lower scroll bar at once.
    void arrowKeyMovesTheLowerScrollBarAtOnce()
    {
        QCOMPARE(QApplication::focusWidget(), &bar("HScroll2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(bar("HScroll2").value(), 2);
        QCOMPARE(text("Text5"), QStringLiteral("1200"));
        QCOMPARE(text("Text6"), QStringLiteral("1080"));
        QCOMPARE(text("Text7"), Regional("33.75"));
        QCOMPARE(text("Text10"), QStringLiteral("1200"));
        QCOMPARE(text("Text11"), QStringLiteral("1620"));
        QCOMPARE(text("Text4"), QStringLiteral("2")); // the position carrier
    }

    // Either bar steps towards its right end with Right and Down, and back with Left and Up.
    SEPARATOR_FREE void arrowKeysStepRightAndDownTowardsTheEnd()
    {
        for (const char *name : {"HScroll1", "HScroll2"}) {
            bar(name).setFocus();
            QList<int> positions;
            for (Qt::Key key :
                 {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) {
                QTest::keyClick(&bar(name), key);
                positions << bar(name).value();
            }
            QVERIFY2(positions == (QList<int>{2, 3, 2, 3, 2, 1}), name);
        }
        QCOMPARE(text("Text1"), QStringLiteral("1"));
        QCOMPARE(text("Text4"), QStringLiteral("1"));
    }

    SEPARATOR_FREE void tabOrderSkipsThePositionCarriers()
    {
        QCOMPARE(TabThrough(13),
                 (QStringList{"HScroll2", "Text2", "Text3", "Text5", "Text6", "HScroll1", "Text7", "Text8",
                              "Text9", "Text10", "Text11", "Command6", "Command4", "HScroll2"}));
    }

    void arrowAndTroughClicksStepByOne()
    {
        clickOn("HScroll1", QStyle::SC_ScrollBarAddLine);
        QCOMPARE(bar("HScroll1").value(), 2);
        QCOMPARE(text("Text1"), QStringLiteral("2"));
        QCOMPARE(text("Text2"), QStringLiteral("2"));
        QCOMPARE(text("Text3"), QStringLiteral("45"));
        QCOMPARE(text("Text8"),
                 Separator() == QLatin1Char(',') ? QStringLiteral("67") : QStringLiteral("67.5"));
        QCOMPARE(text("Text9"), QStringLiteral("2"));
        QCOMPARE(text("Text7"), Regional("22.22222"));

        clickOn("HScroll1", QStyle::SC_ScrollBarAddPage);
        QCOMPARE(bar("HScroll1").value(), 3);
        QCOMPARE(text("Text3"), QStringLiteral("54"));
        clickOn("HScroll2", QStyle::SC_ScrollBarAddPage);
        QCOMPARE(bar("HScroll2").value(), 2);
        QCOMPARE(text("Text6"), QStringLiteral("1080"));
        clickOn("HScroll1", QStyle::SC_ScrollBarSubLine);
        QCOMPARE(bar("HScroll1").value(), 2);
        QCOMPARE(text("Text7"), Regional("24"));
    }

    void ratiosAtTheEndsOfTheTables()
    {
        bar("HScroll2").setFocus();
        for (int i = 1; i < 35; ++i)
            QTest::keyClick(&bar("HScroll2"), Qt::Key_Right);
        QCOMPARE(text("Text5"), QStringLiteral("12000"));
        QCOMPARE(text("Text7"), Regional("109.375"));
        bar("HScroll1").setFocus();
        QTest::keyClick(&bar("HScroll1"), Qt::Key_End);
        QCOMPARE(bar("HScroll1").value(), 35);
        QCOMPARE(text("Text7"), Regional("15.69507"));

        // Beyond the anode table: the last row stays and the derived boxes are written from it again.
        QTest::keyClick(&bar("HScroll2"), Qt::Key_Right);
        QCOMPARE(bar("HScroll2").value(), 36);
        QCOMPARE(text("Text4"), QStringLiteral("36"));
        QCOMPARE(text("Text5"), QStringLiteral("12000"));
        QCOMPARE(text("Text6"), QStringLiteral("3500"));
        QCOMPARE(text("Text7"), Regional("15.69507"));
        QCOMPARE(text("Text10"), QStringLiteral("12000"));
        QCOMPARE(text("Text11"), QStringLiteral("5250"));
    }

    // Dragging the thumb of HScroll2 straight beyond the table after opening: no row is written, the
    // derived boxes come from the design's row 1 and the load side's turns, on release only.
    void thumbOfTheLowerScrollBarDraggedBeyondTheTable()
    {
        const QPoint end = dragThumbToTheRight("HScroll2");
        QCOMPARE(text("Text7"), QString());
        QCOMPARE(text("Text4"), QStringLiteral("1"));
        QTest::mouseRelease(&bar("HScroll2"), Qt::LeftButton, {}, end);
        QVERIFY(bar("HScroll2").value() >= 36);
        QCOMPARE(text("Text4"), QString::number(bar("HScroll2").value()));
        QCOMPARE(text("Text5"), QStringLiteral("1000"));
        QCOMPARE(text("Text6"), QStringLiteral("1000"));
        QCOMPARE(text("Text7"), Regional("31.25"));
        QCOMPARE(text("Text10"), QStringLiteral("1000"));
        QCOMPARE(text("Text11"), QStringLiteral("1500"));
    }

    // While the thumb of HScroll1 is dragged, both scroll bars are repainted and no box changes; the boxes
    // change when it is released.
    void thumbOfTheUpperScrollBarChangesTheBoxesOnReleaseOnly()
    {
        PaintCounter lower(bar("HScroll2"));
        const QPoint end = dragThumbToTheRight("HScroll1");
        QVERIFY(lower.paints >= 2);
        QVERIFY(showsTheDesignTexts());
        QTest::mouseRelease(&bar("HScroll1"), Qt::LeftButton, {}, end);
        QCOMPARE(bar("HScroll1").value(), 35);
        QCOMPARE(text("Text1"), QStringLiteral("35"));
        QCOMPARE(text("Text2"), QStringLiteral("50"));
        QCOMPARE(text("Text3"), QStringLiteral("223"));
        QCOMPARE(text("Text8"),
                 Separator() == QLatin1Char(',') ? QStringLiteral("334") : QStringLiteral("334.5"));
        QCOMPARE(text("Text9"), QStringLiteral("50"));
        QCOMPARE(text("Text7"), Regional("4.484305"));
    }

    // Each scroll bar writes back its own boxes, in its order; every other box keeps its caret.
    void eachScrollBarWritesItsOwnBoxes_data()
    {
        QTest::addColumn<QString>("scrollBar");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("HScroll1") << "HScroll1"
                                  << QStringList{"Text1", "Text2", "Text3", "Text8", "Text9", "Text7"};
        QTest::newRow("HScroll2") << "HScroll2"
                                  << QStringList{"Text4", "Text5", "Text6", "Text7", "Text10", "Text11"};
    }
    SEPARATOR_FREE void eachScrollBarWritesItsOwnBoxes()
    {
        QFETCH(QString, scrollBar);
        QFETCH(QStringList, written);
        QStringList changed;
        const auto boxes = nomogram().findChildren<ui::TextBox *>();
        for (ui::TextBox *box : boxes) {
            box->setCursorPosition(static_cast<int>(box->text().size()));
            connect(box, &QLineEdit::textChanged, this, [&changed, box] { changed << box->objectName(); });
        }
        clickOn(scrollBar.toLatin1().constData(), QStyle::SC_ScrollBarAddLine);
        QCOMPARE(changed, written);
        for (ui::TextBox *box : boxes) {
            if (!written.contains(box->objectName()))
                QCOMPARE(box->cursorPosition(), box->text().size());
        }
    }

    // What the user types into the boxes is read by the next move of a scroll bar.
    void typedBoxesAreReadByTheNextMove()
    {
        TypeInto(nomogram(), "Text6", "1500");
        clickOn("HScroll1", QStyle::SC_ScrollBarAddLine);
        clickOn("HScroll1", QStyle::SC_ScrollBarSubLine);
        QCOMPARE(text("Text7"), Regional("46.875"));

        // Turns of the load side that give no ratio: Text7 keeps its text, Text10 and Text11 are written.
        struct Move
        {
            QString typedText3, text10, text11;
        };
        for (const Move &move : {Move{"", "1200", "1620"}, Move{"0", "1400", "1770"}}) {
            TypeInto(nomogram(), "Text3", move.typedText3);
            clickOn("HScroll2", QStyle::SC_ScrollBarAddLine);
            QCOMPARE(text("Text7"), Regional("46.875"));
            QCOMPARE(text("Text10"), move.text10);
            QCOMPARE(text("Text11"), move.text11);
        }
    }

    SEPARATOR_FREE void closedAndOpenedAgainShowsTheDesignValues()
    {
        clickOn("HScroll1", QStyle::SC_ScrollBarAddLine);
        clickOn("HScroll2", QStyle::SC_ScrollBarAddLine);
        nomogram().close();
        DiscardClosedWindows();
        Click(*LoadedWindow("ostrel"), "Command2");
        QCOMPARE(bar("HScroll1").value(), 1);
        QCOMPARE(bar("HScroll2").value(), 1);
        QVERIFY(showsTheDesignTexts());
    }

    SEPARATOR_FREE void wireTableAndCalculatorButtons()
    {
        Click(nomogram(), "Command4");
        QVERIFY(LoadedWindow("suwak") && LoadedWindow("suwak")->isVisible());
        const int started = calculatorStarts;
        Click(nomogram(), "Command6");
        QCOMPARE(calculatorStarts, started + 1);
    }
};

WINDOW_TEST_MAIN(NomogramWindowTest)
#include "nomogram_window_test.moc"
