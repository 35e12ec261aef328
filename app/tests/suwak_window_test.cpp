#include "app/window_kinds.h"
#include "core/wire_table.h"
#include "ui/decimal_separator.h"
#include "ui/shared_actions.h"
#include "ui/toolkit.h"
#include "ui/window.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPointer>
#include <QTest>

using namespace ui;

// The winding wire table window suwak, driven by keyboard and mouse like a user. The program runs this test
// twice, in the Polish format (',') and in the C locale ('.'), and the expected texts follow the separator
// that the window reads.
namespace {

// The texts of the carrier Text1, the diameter box Text2, the current box Text3 and the turns box Text4.
QStringList BoxTexts(const Window &suwak)
{
    QStringList texts;
    for (const char *box : {"Text1", "Text2", "Text3", "Text4"})
        texts << QString::fromStdString(suwak.text(box));
    return texts;
}

// The row of a slider position as the wire table displays it.
QStringList RowTexts(int position, char separator)
{
    const core::WireSize &row = core::WireTable.at(static_cast<std::size_t>(position - 1));
    return {QString::number(position), QString::fromStdString(core::TextOfSingle(row.diameter, separator)),
            QString::fromStdString(core::TextOfSingle(row.current, separator)),
            QString::fromStdString(core::TextOfInteger(row.turnsPerCm2))};
}

void DiscardClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether a red pixel lies within one pixel of a point.
bool RedNear(const QImage &image, QPoint p)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixelColor(p + QPoint(dx, dy)) == QColor(0xFF, 0, 0))
                return true;
    return false;
}

} // namespace

class SuwakWindowTest : public QObject
{
    Q_OBJECT

    QPointer<Window> suwak;
    char separator = ',';

    ScrollBar &slider() const { return suwak->scrollBar("VScroll1"); }

    // A text written with ',' as it shows with the user's separator.
    QString regional(const char *text) const
    {
        return QString::fromUtf8(text).replace(QLatin1Char(','), QLatin1Char(separator));
    }

    // Steps the slider with the arrow keys, the slider having the focus, from where it stands to a position.
    void keyTo(int position)
    {
        QCOMPARE(QApplication::focusWidget(), &slider());
        while (slider().value() < position)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        while (slider().value() > position)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    }

    void click(QStyle::SubControl part)
    {
        QTest::mouseClick(&slider(), Qt::LeftButton, {}, slider().partRect(part).center());
    }

private slots:
    void initTestCase()
    {
        InitialiseToolkit(*qApp);
        app::RegisterWindowKinds();
        separator = DecimalSeparator();
        // Each run must really test the format that it was started in.
        const QString locale = qEnvironmentVariable("LC_ALL");
        if (locale.startsWith(QLatin1String("pl")))
            QCOMPARE(separator, ',');
        else if (locale == QLatin1String("C"))
            QCOMPARE(separator, '.');
        qInfo("decimal separator '%c'", separator);
    }

    // Every test starts with the window as the wire-table action shows it.
    void init()
    {
        ShowWireTable();
        suwak = LoadedWindow("suwak");
        QVERIFY(suwak);
        QVERIFY(QTest::qWaitForWindowActive(suwak));
    }
    void cleanup()
    {
        UnloadWindow("suwak");
        UnloadWindow("ostrel");
        DiscardClosedWindows();
        QVERIFY(!suwak);
    }

    void opensAsDesigned()
    {
        QCOMPARE(suwak->windowTitle(), QStringLiteral("Tabela grubości drutu nawojowego"));
        QCOMPARE(suwak->geometry(), QRect(367, 245, 275, 276));
        QCOMPARE(suwak->minimumSize(), suwak->maximumSize());
        QVERIFY(!(suwak->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!suwak->windowIcon().isNull());

        // The design texts whatever the separator, the slider at 1 with the focus.
        QCOMPARE(BoxTexts(*suwak), (QStringList{"Text1", "0,08", "0,015", "8100"}));
        QCOMPARE(slider().orientation(), Qt::Vertical);
        QCOMPARE(slider().minimum(), 1);
        QCOMPARE(slider().maximum(), 59);
        QCOMPARE(slider().value(), 1);
        QCOMPARE(QApplication::focusWidget(), &slider());

        const struct
        {
            const char *name;
            QRect place;
        } places[] = {
            {"Label2", {20, 8, 73, 17}},       {"Text2", {32, 28, 49, 28}},
            {"VScroll1", {32, 64, 49, 145}},   {"Text3", {28, 212, 57, 28}},
            {"Text1", {44, 216, 17, 19}},      {"Label3", {8, 248, 93, 17}},
            {"Text4", {172, 28, 53, 29}},      {"Label6", {140, 64, 121, 37}},
            {"Picture1", {148, 96, 109, 105}}, {"Label5", {148, 212, 109, 53}},
        };
        for (const auto &[name, place] : places)
            QVERIFY2(suwak->control(name).geometry() == place, name);

        for (const char *box : {"Text2", "Text3", "Text4"}) {
            const QFontInfo font(suwak->textBox(box).font());
            QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(font.pixelSize(), 16);
            QVERIFY(font.bold());
        }
        QVERIFY(suwak->textBox("Text2").alignment() & Qt::AlignHCenter);
        QVERIFY(suwak->textBox("Text3").alignment() & Qt::AlignHCenter);
        QVERIFY(suwak->textBox("Text4").alignment() & Qt::AlignLeft);
        QVERIFY(!suwak->textBox("Text2").isReadOnly());

        // Captions exactly as designed, each within its label when wrapped.
        const struct
        {
            const char *name;
            const char *caption;
        } captions[] = {
            {"Label2", " DNE w (mm) "},
            {"Label3", "Prąd w (Amperach) "},
            {"Label6", "Ilość zwojów na 1cm2  w nawinięciu ścisłym"},
            {"Label5", "Regulacja lewym przyciskiem myszki lub strzałkami z klawiatury."},
        };
        for (const auto &[name, caption] : captions) {
            const Label &label = suwak->label(name);
            QCOMPARE(label.text(), QString::fromUtf8(caption));
            QVERIFY(label.alignment() & Qt::AlignHCenter);
            QVERIFY2(label.heightForWidth(label.width()) <= label.height(), name);
        }
        QCOMPARE(suwak->label("Label5").palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xC0));
    }

    // The carrier lies wholly beneath Text3; the red lines start beneath the slider and run to the corner of
    // the instruction; the transformer stands at the top left of Picture1, unscaled.
    void whatTheWindowShows()
    {
        const QImage shot = suwak->grab().toImage();
        const QRect carrier = suwak->control("Text1").geometry();
        QVERIFY(suwak->control("Text3").geometry().contains(carrier));
        for (QPoint corner : {carrier.topLeft(), carrier.bottomRight(), carrier.center()})
            QCOMPARE(suwak->controlAt(corner), &suwak->control("Text3"));

        QVERIFY(RedNear(shot, {110, 142})); // Line2 half way
        QVERIFY(RedNear(shot, {110, 206})); // Line1 half way
        QVERIFY(RedNear(shot, {143, 211})); // both ends at the corner of Label5
        QVERIFY(!RedNear(shot, {76, 72}));  // the starts, beneath the slider
        QVERIFY(!RedNear(shot, {76, 200}));

        const QImage transformer(QStringLiteral(":/pictures/suwak_transformer.png"));
        QCOMPARE(transformer.size(), QSize(100, 110));
        const QRect box = suwak->control("Picture1").geometry();
        const QImage shown = shot.copy(box);
        QCOMPARE(shown.copy(0, 0, 100, box.height()).convertToFormat(QImage::Format_RGB32),
                 transformer.copy(0, 0, 100, box.height()).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(shown.pixelColor(104, 50), suwak->palette().color(QPalette::Window)); // beside the picture
    }

    void tabOrderFromTheSlider()
    {
        QStringList visited;
        for (int i = 0; i < 7; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited,
                 (QStringList{"VScroll1", "Text2", "Text3", "Text1", "Text4", "Picture1", "VScroll1"}));
    }

    // Down from 1 to 59 and Up back to 1: every position shows its row, the carrier holds the position.
    void arrowKeysStepThroughEveryRow()
    {
        for (int position = 2; position <= 59; ++position) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(slider().value(), position);
            QCOMPARE(BoxTexts(*suwak), RowTexts(position, separator));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // at the bottom already
        QCOMPARE(slider().value(), 59);
        for (int position = 58; position >= 1; --position) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QCOMPARE(BoxTexts(*suwak), RowTexts(position, separator));
        }
    }

    // Right and Left step the slider as Down and Up do: Right towards the thicker wires.
    void rightAndLeftStepLikeDownAndUp()
    {
        QList<int> positions;
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Left,
                            Qt::Key_Up, Qt::Key_Left}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            positions << slider().value();
            QCOMPARE(BoxTexts(*suwak), RowTexts(slider().value(), separator));
        }
        QCOMPARE(positions, (QList<int>{2, 3, 2, 3, 2, 1, 1}));
    }

    // The same with the mouse: the lower arrow down through every row, clicks in the track back up.
    void mouseClicksStepThroughEveryRow()
    {
        for (int position = 2; position <= 59; ++position) {
            click(QStyle::SC_ScrollBarAddLine);
            QCOMPARE(slider().value(), position);
            QCOMPARE(BoxTexts(*suwak), RowTexts(position, separator));
        }
        for (int position = 58; position >= 1; --position) {
            click(QStyle::SC_ScrollBarSubPage);
            QCOMPARE(slider().value(), position);
            QCOMPARE(BoxTexts(*suwak), RowTexts(position, separator));
        }
    }

    void rowsWorthLookingAt()
    {
        const struct
        {
            int position;
            const char *diameter, *current, *turns;
        } rows[] = {
            {13, "0,25", "0,1", "1130"}, {37, "0,8", "1", "125"},      {44, "1,06", "1,7", "79"},
            {59, "2", "6,2", "21"},      {1, "0,08", "0,015", "8100"},
        };
        for (const auto &row : rows) {
            keyTo(row.position);
            QCOMPARE(BoxTexts(*suwak), (QStringList{QString::number(row.position), regional(row.diameter),
                                                    regional(row.current), row.turns}));
        }
    }

    // The design texts are row 1 with ','; with '.' they stay as they are until the slider first moves.
    void designTextsStayUntilTheFirstMove()
    {
        QCOMPARE(BoxTexts(*suwak), (QStringList{"Text1", "0,08", "0,015", "8100"}));
        keyTo(2);
        QCOMPARE(BoxTexts(*suwak), (QStringList{"2", regional("0,11"), regional("0,018"), "4900"}));
        keyTo(1);
        QCOMPARE(BoxTexts(*suwak), (QStringList{"1", regional("0,08"), regional("0,015"), "8100"}));
    }

    void arrowAndTrackClicksStepByOne()
    {
        QList<int> positions;
        const QStyle::SubControl parts[] = {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarAddLine,
                                            QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubLine,
                                            QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarSubLine};
        for (QStyle::SubControl part : parts) {
            click(part);
            positions << slider().value();
            QCOMPARE(BoxTexts(*suwak), RowTexts(slider().value(), separator));
        }
        QCOMPARE(positions, (QList<int>{2, 3, 4, 3, 2, 1}));

        // At the top the upper arrow changes nothing: the boxes keep what stands in them.
        suwak->setText("Text2", "x");
        click(QStyle::SC_ScrollBarSubLine);
        QCOMPARE(slider().value(), 1);
        QCOMPARE(suwak->text("Text2"), "x");
    }

    // The boxes follow a dragged thumb only when it is released.
    void thumbDragChangesTheBoxesOnRelease()
    {
        const QStringList atStart = BoxTexts(*suwak);
        const QPoint thumb = slider().partRect(QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(&slider(), Qt::LeftButton, {}, thumb);
        for (int dy = 10; dy <= 60; dy += 10) {
            QTest::mouseMove(&slider(), thumb + QPoint(0, dy));
            QVERIFY(slider().sliderPosition() > 1);
            QCOMPARE(BoxTexts(*suwak), atStart);
        }
        QTest::mouseRelease(&slider(), Qt::LeftButton, {}, thumb + QPoint(0, 60));
        const int position = slider().value();
        QVERIFY(position > 10 && position < 59);
        QCOMPARE(BoxTexts(*suwak), RowTexts(position, separator));

        // Dragged past the bottom: the thickest wire.
        const QPoint moved = slider().partRect(QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(&slider(), Qt::LeftButton, {}, moved);
        QTest::mouseMove(&slider(), moved + QPoint(0, 300));
        QCOMPARE(BoxTexts(*suwak), RowTexts(position, separator));
        QTest::mouseRelease(&slider(), Qt::LeftButton, {}, moved + QPoint(0, 300));
        QCOMPARE(BoxTexts(*suwak), (QStringList{"59", "2", regional("6,2"), "21"}));
    }

    // The boxes take what the user types; nothing reads it, and the next step overwrites it.
    void typedTextsStayUntilTheNextStep()
    {
        for (const char *box : {"Text2", "Text3", "Text4"}) {
            QTest::mouseClick(&suwak->textBox(box), Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            QTest::keyClicks(QApplication::focusWidget(), "7");
        }
        QCOMPARE(BoxTexts(*suwak), (QStringList{"Text1", "0,087", "0,0157", "81007"}));
        click(QStyle::SC_ScrollBarAddLine);
        QCOMPARE(BoxTexts(*suwak), RowTexts(2, separator));
    }

    void closingDiscardsTheWindowAndReopeningStartsFromTheDesign()
    {
        keyTo(30);
        suwak->setText("Text4", "typed");
        QVERIFY(suwak->close()); // the close box
        DiscardClosedWindows();
        QVERIFY(!suwak);
        QCOMPARE(LoadedWindow("suwak"), nullptr);

        suwak = ShowWindow("suwak");
        QVERIFY(QTest::qWaitForWindowActive(suwak));
        QCOMPARE(BoxTexts(*suwak), (QStringList{"Text1", "0,08", "0,015", "8100"}));
        QCOMPARE(slider().value(), 1);
        QCOMPARE(QApplication::focusWidget(), &slider());
    }

    void showingItAgainBringsTheSameWindowToTheFront()
    {
        keyTo(44);
        suwak->setText("Text2", "typed");
        const QStringList before = BoxTexts(*suwak);
        Window *menu = ShowWindow("ostrel");
        QVERIFY(QTest::qWaitForWindowActive(menu));

        ShowWireTable();
        QCOMPARE(LoadedWindow("suwak"), suwak.data());
        QVERIFY(QTest::qWaitForWindowActive(suwak));
        QCOMPARE(BoxTexts(*suwak), before);
        QCOMPARE(slider().value(), 44);

        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QCOMPARE(ShowWindow("suwak"), suwak.data());
        QVERIFY(QTest::qWaitForWindowActive(suwak));
        QCOMPARE(BoxTexts(*suwak), before);
        QCOMPARE(QApplication::topLevelWidgets().count(suwak.data()), 1);
    }
};

QTEST_MAIN(SuwakWindowTest)
#include "suwak_window_test.moc"
