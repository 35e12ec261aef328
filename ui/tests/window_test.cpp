#include "probe_window.h"
#include "ui/controls/command_button.h"
#include "ui/controls/graphic.h"
#include "ui/controls/label.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/text_box.h"
#include "ui/shared/window_menu.h"
#include "ui/toolkit/automatic_drag.h"
#include "ui/toolkit/print_on_window.h"
#include "ui/toolkit/record_boxes.h"
#include "ui/toolkit/toolkit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>

using namespace ui;

namespace {

QColor PixelAt(QWidget &w, QPoint p)
{
    return w.grab().toImage().pixelColor(p);
}

} // namespace

class WindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<probe::ProbeWindow> window;

private slots:
    void initTestCase() { InitialiseToolkit(*qApp); }
    void init()
    {
        window = std::make_unique<probe::ProbeWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void windowTakesItsDesignValues()
    {
        QCOMPARE(window->objectName(), QStringLiteral("probe"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Próba: żółć"));
        QCOMPARE(window->size(), QSize(400, 300));
        QCOMPARE(window->minimumSize(), QSize(400, 300));
        QCOMPARE(window->maximumSize(), QSize(400, 300));
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    }

    void controlsTakeTheirDesignValues()
    {
        TextBox &text1 = window->textBox("Text1");
        QCOMPARE(text1.objectName(), QStringLiteral("Text1"));
        QCOMPARE(text1.geometry(), QRect(100, 70, 60, 30));
        QCOMPARE(text1.text(), QStringLiteral("pod"));
        QCOMPARE(text1.backColour(), QColorOf(core::Colour{0x00FFFF}));
        // A control without a font of its own takes the window's font.
        const QFontInfo font(text1.font());
        QVERIFY2(DesignFamilies().contains(font.family()), qPrintable(font.family()));
        QCOMPARE(font.pixelSize(), 13);
        QVERIFY(font.bold());

        TextBox &text4 = window->textBox("Text4");
        QVERIFY(text4.isReadOnly());
        QVERIFY(text4.alignment() & Qt::AlignRight);
        QCOMPARE(text4.cursor().shape(), Qt::ForbiddenCursor);
        QVERIFY(!window->textBox("k1").isEnabled());
        QVERIFY(!window->textBox("k1").hasFrame());
        QVERIFY(window->textBox("Text5").isHidden());

        Label &label1 = window->label("Label1");
        QCOMPARE(label1.text(), QStringLiteral("Żółty napis"));
        QVERIFY(label1.alignment() & Qt::AlignHCenter);
        QCOMPARE(label1.palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        QCOMPARE(QFontInfo(label1.font()).pixelSize(), 11);
        QVERIFY(!QFontInfo(label1.font()).bold());

        QCOMPARE(window->button("Command1").text(), QStringLiteral("Przycisk"));
        QCOMPARE(window->button("Command1").palette().color(QPalette::Button), QColor(0xFF, 0xC0, 0xC0));

        ScrollBar &h = window->scrollBar("HScroll1");
        QCOMPARE(h.orientation(), Qt::Horizontal);
        QCOMPARE(h.minimum(), 1);
        QCOMPARE(h.maximum(), 35);
        QCOMPARE(h.value(), 1);
        QCOMPARE(window->scrollBar("VScroll1").orientation(), Qt::Vertical);

        // Control arrays: members by array name and index.
        QCOMPARE(&window->pictureBox("Swatch", 1), &window->pictureBox("Swatch(1)"));
        QCOMPARE(window->pictureBox("Swatch", 1).objectName(), QStringLiteral("Swatch(1)"));
        // Lines and shapes are found by name, but neither listed with the controls nor under the pointer.
        QWidget *line1 = window->findControl("Line1");
        QVERIFY(qobject_cast<Graphic *>(line1));
        QVERIFY(std::find(window->controls().begin(), window->controls().end(), line1) ==
                window->controls().end());
        QCOMPARE(window->controlAt(QPoint(50, 30)), nullptr);
    }

    void surfaceDrawsShapesAndLinesBeneathControls()
    {
        const QImage image = window->grab().toImage();
        QCOMPARE(image.pixelColor(12, 50), QColor(0xE0, 0xE0, 0xE0));  // opaque shape back
        QCOMPARE(image.pixelColor(50, 30), QColor(0xE0, 0x00, 0x00));  // mask pen: E0E0E0 AND FF0000
        QCOMPARE(image.pixelColor(150, 35), QColor(0, 0, 0));          // solid fill, default colour
        QCOMPARE(image.pixelColor(50, 80), QColor(0, 0, 0xFF));        // copy pen
        QCOMPARE(image.pixelColor(130, 80), QColor(0xFF, 0xFF, 0));    // the line runs beneath Text1
        QCOMPARE(image.pixelColor(385, 50), QColor(0xC0, 0xC0, 0xC0)); // window surface
        QCOMPARE(image.pixelColor(25, 170), QColor(0x80, 0x80, 0));    // disabled box shows its colour
    }

    void linesAndLabelsStackInDesignOrder()
    {
        // clang-format off
        static const WindowDesign design{
            .name = "stack",
            .place = {0, 0, 1500, 1500},                                                 // 100x100
            .controls = {
                label("Under", "", {0, 0, 1500, 450}).back(0xFFFFFF),                      // y 0..29
                line("Over", {0, 225, 1500, 225}).colour(0xFF0000).width(3),               // y 15
                line("Covered", {0, 900, 1500, 900}).colour(0xFF0000).width(3),            // y 60
                label("Cover", "", {0, 750, 1500, 450}).back(0xFFFFFF),                    // y 50..79
            },
        };
        // clang-format on
        Window stack(design);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        QCOMPARE(PixelAt(stack, QPoint(50, 15)), QColor(0, 0, 0xFF));
        QCOMPARE(PixelAt(stack, QPoint(50, 60)), QColor(0xFF, 0xFF, 0xFF));
        // The mouse goes through the line to the label beneath it.
        QCOMPARE(stack.childAt(50, 15), &stack.label("Under"));
        QCOMPARE(stack.controlAt(QPoint(50, 15)), &stack.label("Under"));
    }

    void writtenTextShowsFromItsStart()
    {
        TextBox &text3 = window->textBox("Text3");
        text3.setFocus();
        QTest::keyClicks(&text3, "123456789");
        window->setText("Text3", "22,3606797749979");
        QCOMPARE(text3.text(), QStringLiteral("22,3606797749979"));
        QCOMPARE(text3.cursorPosition(), 0);
    }

    // A record's table: the boxes go into the record, and a handler writes back only its own boxes, in the
    // order of the table. A member of an array field stands for a box of its own.
    void recordTextsGoBackToTheBoxesTheHandlerWrites()
    {
        struct Record
        {
            core::Text one;
            std::array<core::Text, 2> pair;
            bool operator==(const Record &) const = default;
        };
        const BoxTable<Record> boxes{
            {"Text1", Field<&Record::one>, 1},
            {"Text3", Element<&Record::pair, 1>, 1 | 2},
            {"Text2", Element<&Record::pair, 0>, 2},
        };
        Record texts = ReadTexts(*window, boxes);
        QVERIFY((texts == Record{"pod", {"1", "k"}}));

        QStringList written;
        for (const char *box : {"Text1", "Text2", "Text3"}) {
            TextBox &b = window->textBox(box);
            connect(&b, &QLineEdit::textChanged, this, [&written, &b] { written << b.objectName(); });
        }
        texts = {"a", {"b", "c"}};
        WriteTexts(*window, boxes, texts, 1);
        QCOMPARE(written, (QStringList{"Text1", "Text3"}));
        QCOMPARE(window->textBox("Text2").text(), QStringLiteral("1"));

        written.clear();
        texts = {"x", {"y", "z"}};
        WriteTexts(*window, boxes, texts, 2);
        QCOMPARE(written, (QStringList{"Text3", "Text2"}));
        QCOMPARE(window->textBox("Text1").text(), QStringLiteral("a"));
    }

    void laterControlsLieAbove()
    {
        QCOMPARE(window->controlAt(QPoint(205, 120)), &window->textBox("Text2"));
        QCOMPARE(window->controlAt(QPoint(230, 120)), &window->textBox("Text3"));
        QCOMPARE(PixelAt(*window, QPoint(230, 128)), QColor(0xFF, 0xC0, 0xC0));
        QCOMPARE(window->controlAt(QPoint(115, 160)), nullptr); // hidden Text5
    }

    void textBoxClickComesFromTheMouseOnly()
    {
        TextBox &text1 = window->textBox("Text1");
        int clicks = 0;
        window->onClick("Text1", [&] { ++clicks; });
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->button("Command1").setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), &text1);
        QCOMPARE(clicks, 0);
        QTest::mouseClick(&text1, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QTest::mousePress(&text1, Qt::LeftButton);
        QTest::mouseRelease(&text1, Qt::LeftButton, {}, QPoint(-5, -5)); // released outside the box
        QCOMPARE(clicks, 1);
    }

    void clicksOfLabelsPictureBoxesButtonsAndArrays()
    {
        QStringList clicked;
        window->onClick("Label1", [&] { clicked << "Label1"; });
        window->onClick("Picture1", [&] { clicked << "Picture1"; });
        window->onClick("Command1", [&] { clicked << "Command1"; });
        window->onArrayClick("Swatch", [&](int index) { clicked << QStringLiteral("Swatch %1").arg(index); });
        QTest::mouseClick(&window->label("Label1"), Qt::LeftButton);
        QTest::mouseClick(&window->pictureBox("Picture1"), Qt::LeftButton);
        QTest::mouseClick(&window->button("Command1"), Qt::LeftButton);
        QTest::mouseClick(&window->pictureBox("Swatch", 1), Qt::LeftButton);
        QTest::mouseClick(&window->pictureBox("Swatch", 0), Qt::LeftButton);
        QCOMPARE(clicked, (QStringList{"Label1", "Picture1", "Command1", "Swatch 1", "Swatch 0"}));
    }

    void scrollBarChangeAndScroll()
    {
        ScrollBar &bar = window->scrollBar("HScroll1");
        QList<int> changes;
        int scrolls = 0;
        window->onChange("HScroll1", [&] { changes << bar.value(); });
        window->onScroll("HScroll1", [&] { ++scrolls; });

        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.partRect(QStyle::SC_ScrollBarAddLine).center());
        QCOMPARE(changes, QList<int>{2});
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.partRect(QStyle::SC_ScrollBarAddPage).center());
        QCOMPARE(changes, (QList<int>{2, 3}));
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.partRect(QStyle::SC_ScrollBarSubLine).center());
        QCOMPARE(changes, (QList<int>{2, 3, 2}));
        bar.setFocus();
        QTest::keyClick(&bar, Qt::Key_Right);
        QCOMPARE(changes, (QList<int>{2, 3, 2, 3}));
        QTest::keyClick(&bar, Qt::Key_Left);
        QTest::keyClick(&bar, Qt::Key_Left);
        QTest::keyClick(&bar, Qt::Key_Left); // already at Min: no change
        QCOMPARE(changes, (QList<int>{2, 3, 2, 3, 2, 1}));
        changes.clear();
        QCOMPARE(scrolls, 0);

        // Dragging the thumb: Scroll at every move, Change once on release.
        const QPoint thumb = bar.partRect(QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(&bar, thumb + QPoint(40, 0));
        QTest::mouseMove(&bar, thumb + QPoint(80, 0));
        QCOMPARE(scrolls, 2);
        QVERIFY(changes.isEmpty());
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb + QPoint(80, 0));
        QCOMPARE(changes.size(), 1);
        QVERIFY(changes.last() > 10);
        QCOMPARE(changes.last(), bar.value());
        QCOMPARE(scrolls, 2);
    }

    // The arrow keys step towards Max to the right and downwards, whichever way the bar lies.
    void scrollBarArrowKeysStepTheSameWayOnBothBars_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::newRow("horizontal") << "HScroll1";
        QTest::newRow("vertical") << "VScroll1";
    }
    void scrollBarArrowKeysStepTheSameWayOnBothBars()
    {
        QFETCH(QString, bar);
        ScrollBar &scrollBar = window->scrollBar(bar.toStdString());
        scrollBar.setFocus();
        QList<int> positions;
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down,
                            Qt::Key_Up, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up}) {
            QTest::keyClick(&scrollBar, key);
            positions << scrollBar.value();
        }
        QCOMPARE(positions, (QList<int>{2, 3, 2, 3, 4, 3, 2, 1, 1}));
    }

    // Space, Return and the keypad's Enter press the focused button.
    void keysPressTheFocusedButton()
    {
        CommandButton &button = window->button("Command1");
        int clicks = 0;
        window->onClick("Command1", [&] { ++clicks; });
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Return);
        QCOMPARE(clicks, 1);
        QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicks, 2);
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(clicks, 3);
        QTest::keyClick(&button, Qt::Key_A);
        QCOMPARE(clicks, 3);
    }

    // Whichever way a text is pasted or dropped into a box, the box takes its first line in place of the
    // selection.
    void pastedTextBringsItsFirstLine_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        const struct
        {
            const char *row, *way, *pasted, *shown;
        } cases[] = {
            {"Ctrl+V, line break at the end", "Ctrl+V", "10\n", "C10"},
            {"Ctrl+V, CR LF", "Ctrl+V", "10\r\n", "C10"},
            {"Ctrl+V, one line", "Ctrl+V", "10", "C10"},
            {"Shift+Insert, two lines", "Shift+Insert", "6,3\n230\n", "C6,3"},
            {"menu, two lines", "menu", "6.3\r230", "C6.3"},
            {"menu, line break first", "menu", "\n10", "C"},
            {"drop, two lines", "drop", "7\n8", "C7"},
            {"middle button, two lines", "middle button", "9\n8", "C9"},
        };
        for (const auto &c : cases)
            QTest::newRow(c.row) << QString::fromLatin1(c.way) << QString::fromLatin1(c.pasted)
                                 << QString::fromLatin1(c.shown);
    }
    void pastedTextBringsItsFirstLine()
    {
        QFETCH(QString, way);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QClipboard &clipboard = *QGuiApplication::clipboard();
        TextBox &box = window->textBox("Plain");
        box.setFocus();
        box.end(false);
        if (way == "Ctrl+V") {
            clipboard.setText(pasted);
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        } else if (way == "Shift+Insert") {
            clipboard.setText(pasted);
            QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == "menu") {
            clipboard.setText(pasted);
            std::unique_ptr<QMenu> menu(box.createContextMenu());
            QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
            QVERIFY(paste);
            paste->trigger();
        } else if (way == "drop") {
            QMimeData dragged;
            dragged.setText(pasted);
            const QPointF end(box.width() - 2, box.height() / 2);
            QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(&box, &enter);
            QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(&box, &drop);
        } else if (way == "middle button") {
            if (!clipboard.supportsSelection())
                QSKIP("this platform has no selection to paste");
            clipboard.setText(pasted, QClipboard::Selection);
            QTest::mouseClick(&box, Qt::MiddleButton, {}, QPoint(box.width() - 2, box.height() / 2));
        }
        QCOMPARE(box.text(), shown);
    }

    // Typed and written texts are taken whole; a locked box takes no paste.
    void onlyPastesLoseTheirLaterLines()
    {
        TextBox &box = window->textBox("Plain");
        window->setText("Plain", "1\n2");
        QCOMPARE(box.text(), QStringLiteral("1\n2"));
        box.setFocus();
        box.end(false);
        QTest::keyClicks(&box, "34");
        QCOMPARE(box.text(), QStringLiteral("1\n234"));

        QGuiApplication::clipboard()->setText(QStringLiteral("5\n6"));
        TextBox &locked = window->textBox("Text4");
        locked.setFocus();
        QTest::keyClick(&locked, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(locked.text(), QStringLiteral("12"));
    }

    // Qt's own texts, such as a box's context menu, are Polish.
    void qtTextsArePolish()
    {
        const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QVERIFY2(QFile::exists(translations + QStringLiteral("/qtbase_pl.qm")),
                 "Qt's Polish translation (qt6-translations-l10n) is not installed");
        std::unique_ptr<QMenu> menu(window->textBox("Plain").createContextMenu());
        QStringList texts;
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(texts, (QStringList{"&Cofnij", "&Przywróć", "W&ytnij", "S&kopiuj", "&Wklej", "Usuń",
                                     "Zaznacz wszystko"}));
    }

    void automaticDragReportsEnterMovesAndLeave()
    {
        QStringList reports;
        auto recorder = [&](const char *name) {
            return [&reports, name](const DragReport &r) {
                reports << QStringLiteral("%1 %2 %3").arg(name).arg(int(r.state)).arg(r.source->objectName());
            };
        };
        window->onDragOver("DragA", recorder("DragA"));
        window->onDragOver("DragB", recorder("DragB"));
        window->onDragOver("Plain", recorder("Plain"));
        TextBox &dragA = window->textBox("DragA");

        QTest::mousePress(&dragA, Qt::LeftButton, {}, QPoint(5, 5)); // the pointer is over DragA at once
        QVERIFY(window->drag().isActive());
        QCOMPARE(QWidget::mouseGrabber(), &dragA);
        QVERIFY(window->drag().outline()->isVisible());
        QVERIFY(!dragA.hasFocus());
        QTest::mouseMove(&dragA, QPoint(10, 5)); // still over DragA
        QTest::mouseMove(&dragA, QPoint(55, 5)); // into DragB (window x 65)
        QTest::mouseMove(&dragA, QPoint(60, 6));
        QTest::mouseMove(&dragA, QPoint(95, 5));  // the gap between DragB and Plain
        QTest::mouseMove(&dragA, QPoint(105, 5)); // into Plain
        QCOMPARE(window->drag().outline()->geometry().topLeft(), QPoint(110, 250));
        QTest::mouseRelease(&dragA, Qt::LeftButton, {}, QPoint(105, 5));
        QVERIFY(!window->drag().isActive());
        QVERIFY(!window->drag().outline()->isVisible());
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        QCOMPARE(reports, (QStringList{"DragA 0 DragA", "DragA 2 DragA", "DragA 1 DragA", "DragB 0 DragA",
                                       "DragB 2 DragA", "DragB 1 DragA", "Plain 0 DragA"}));
        QCOMPARE(dragA.text(), QStringLiteral("A")); // nothing is dropped

        // Moves after the release report nothing; a box that does not drag takes the caret as usual.
        QTest::mouseMove(&dragA, QPoint(110, 5));
        QCOMPARE(reports.size(), 7);
        QTest::mouseClick(&window->textBox("Plain"), Qt::LeftButton);
        QVERIFY(!window->drag().isActive());
    }

    // A move without the button held tells that the release went astray: the drag ends and lets the mouse go.
    void aMoveWithoutTheButtonEndsTheDrag()
    {
        int reports = 0;
        window->onDragOver("DragB", [&](const DragReport &) { ++reports; });
        TextBox &dragA = window->textBox("DragA");
        QTest::mousePress(&dragA, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(55, 5), dragA.mapToGlobal(QPointF(55, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&dragA, &move);
        QVERIFY(!window->drag().isActive());
        QVERIFY(!window->drag().outline()->isVisible());
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        QCOMPARE(reports, 0);
        QTest::mouseRelease(&dragA, Qt::LeftButton, {}, QPoint(55, 5));
    }

    void dragReportsCarryThePointerInTwips()
    {
        QList<QPoint> places;
        window->onDragOver("DragB", [&](const DragReport &r) { places << QPoint(r.x, r.y); });
        QTest::mousePress(&window->textBox("DragB"), Qt::LeftButton, {}, QPoint(2, 3));
        QTest::mouseRelease(&window->textBox("DragB"), Qt::LeftButton, {}, QPoint(2, 3));
        QCOMPARE(places, QList<QPoint>{QPoint(30, 45)});
    }

    void printOnWindowKeepsItsPosition()
    {
        const QFontMetrics metrics(QFontOf(fonts::bold975));
        PrintOnWindow(*window, {window->textBox("Text2"), PrintItem(), "7"}, LineEnd::Continue);
        QCOMPARE(window->printPosition(), QPoint(metrics.horizontalAdvance("17"), 0));
        PrintOnWindow(*window, {"x"}, LineEnd::End);
        QCOMPARE(window->printPosition(), QPoint(0, metrics.lineSpacing()));
        PrintOnWindow(*window, {PrintItem()}, LineEnd::Continue);
        PrintOnWindow(*window, {"0,5"}, LineEnd::Continue);
        QCOMPARE(window->printedTexts().size(), 4u);
        QCOMPARE(window->printedTexts()[1].position, QPoint(metrics.horizontalAdvance("1"), 0));
        QCOMPARE(window->printedTexts()[3].text, QStringLiteral("0,5"));
        QCOMPARE(window->printedTexts()[3].position, QPoint(0, metrics.lineSpacing()));
    }

    // Only the printed text that can be seen is kept: copies printed beyond the right and the bottom edge
    // leave nothing behind, however many there are.
    void printedTextKeepsOnlyWhatCanBeSeen()
    {
        const QFontMetrics metrics(window->windowFont());
        for (int i = 0; i < 5000; ++i)
            PrintOnWindow(*window, {"MM"}, LineEnd::Continue);
        PrintOnWindow(*window, {PrintItem()}, LineEnd::End);
        for (int i = 0; i < 5000; ++i)
            PrintOnWindow(*window, {"x"}, LineEnd::End);
        QCOMPARE(window->printPosition(), QPoint(0, 5001 * metrics.lineSpacing()));

        const int width = metrics.horizontalAdvance("MM");
        const int line = metrics.lineSpacing();
        const int copiesInView = (400 + width - 1) / width;  // on the first line, up to the right edge
        const int linesInView = (300 + line - 1) / line - 1; // below the first line, up to the bottom edge
        const auto &kept = window->printedTexts();
        QCOMPARE(int(kept.size()), copiesInView + linesInView);
        for (const PrintedText &p : kept)
            QVERIFY(window->rect().contains(p.position));
        QCOMPARE(kept[std::size_t(copiesInView - 1)].position, QPoint((copiesInView - 1) * width, 0));
        QCOMPARE(kept.back().position, QPoint(0, linesInView * line));
    }

    void printedTextIsDrawnInTheWindowColourUnderControlsAndKept()
    {
        auto inkIn = [](const QImage &image, QRect area) {
            int ink = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    ink += image.pixelColor(x, y) == QColor(0, 0, 0) ? 1 : 0;
            return ink;
        };
        PrintOnWindow(*window, {"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"}, LineEnd::End);
        const QImage first = window->grab().toImage();
        QVERIFY(inkIn(first, QRect(0, 0, 400, 9)) > 100);
        QCOMPARE(inkIn(first, QRect(303, 12, 34, 6)), 0); // the red picture box Swatch(0) covers the text
        QCOMPARE(first.pixelColor(320, 15), QColor(0xFF, 0, 0));
        window->repaint();
        QCOMPARE(window->grab().toImage(), first);
    }

    // A picture is drawn at the box's top left corner without scaling; a system colour comes from the
    // palette.
    // An entry beyond the design: the right click on any control but a text box shows the window's menu with
    // the entry and its shortcut; a text box keeps its own menu; the shortcut works from a focused text box.
    void menuEntriesReachTheWindowAndItsShortcutAnyControl()
    {
        int chosen = 0;
        AddMenuEntry(*window, QString::fromUtf8(windingSheetEntry), windingSheetShortcut, [&] { ++chosen; });
        const auto menuOn = [](QWidget &control) {
            QStringList entries;
            QTimer::singleShot(0, [&] {
                if (QWidget *popup = QApplication::activePopupWidget()) {
                    for (QAction *action : popup->actions())
                        entries << action->text() + u'\t' + action->shortcut().toString();
                    popup->close();
                }
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    control.mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(&control, &event);
            return entries;
        };
        const QStringList windowMenu{QStringLiteral("Karta nawijania…\tCtrl+Shift+N")};
        QCOMPARE(menuOn(window->label("Label1")), windowMenu);
        QCOMPARE(menuOn(window->button("Command1")), windowMenu);
        QCOMPARE(menuOn(window->pictureBox("Picture1")), windowMenu);
        QCOMPARE(menuOn(window->textBox("k1")), windowMenu); // a disabled box passes it on
        QCOMPARE(menuOn(*window), windowMenu);
        QVERIFY(!menuOn(window->textBox("Text1")).contains(windowMenu.front()));

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->textBox("Text1").setFocus();
        QTest::keyClick(&window->textBox("Text1"), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(chosen, 1);
        QCOMPARE(window->text("Text1"), "pod");
    }

    void pictureBoxesAndSystemColours()
    {
        QTemporaryDir directory;
        const QString path = directory.filePath("picture.png");
        QPixmap picture(10, 6);
        picture.fill(QColor(0, 0, 0xFF));
        QVERIFY(picture.save(path));
        static WindowDesign design;
        design = WindowDesign{
            .name = "pictures",
            .caption = "Obrazek",
            .place = {0, 0, 1500, 1500},
            .controls = {pictureBox("Picture1", {150, 150, 600, 450})
                             .back(0xFFFFFF)
                             .noBorder()
                             .image(path.toStdString()),
                         button("Command2", "srebrny", {150, 900, 795, 240}).back(0x80000005)},
        };
        Window w(design);
        const QImage image = w.grab().toImage();
        QCOMPARE(image.pixelColor(10, 10), QColor(0, 0, 0xFF));
        QCOMPARE(image.pixelColor(19, 15), QColor(0, 0, 0xFF));
        QCOMPARE(image.pixelColor(20, 15), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(image.pixelColor(19, 16), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(w.button("Command2").palette().color(QPalette::Button), w.palette().color(QPalette::Base));
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
