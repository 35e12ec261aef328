#include "app/window_kinds.h"
#include "format_runs.h"
#include "ui/shared/decimal_separator.h"
#include "ui/shared/shared_actions.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"
#include "window_driving.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPointer>
#include <QTest>

using namespace ui;

// The winding wire table window suwak, driven by keyboard and mouse like a user. The program runs this test
// in the Polish format (',') and again in the C locale ('.'), and the expected texts follow the separator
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

// The ways a user moves the slider.
enum class Way { ArrowKeys, ArrowClicks, TrackClicks, ThumbDrag };

// Rows of the wire table worth looking at, in the order the tests visit them, as they show with ',' as
// separator.
struct WireRow
{
    int position;
    const char *diameter, *current, *turns;
};
// clang-format off
constexpr WireRow visitedRows[] = {
    // position, diameter mm, current A, turns per cm²
    {13, "0,25", "0,1",   "1130"},
    {37, "0,8",  "1",     "125"},
    {44, "1,06", "1,7",   "79"},
    {59, "2",    "6,2",   "21"},
    {1,  "0,08", "0,015", "8100"},
};
// clang-format on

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

    // The texts of a row as the boxes show it, the carrier holding its position.
    QStringList rowTexts(const WireRow &row) const
    {
        return {QString::number(row.position), regional(row.diameter), regional(row.current), row.turns};
    }

    void click(QStyle::SubControl part)
    {
        QTest::mouseClick(&slider(), Qt::LeftButton, {}, slider().partRect(part).center());
    }

    // Moves the slider to a position as a user does: a key press or an arrow or track click per step, or
    // one drag of the thumb. False when a step moved it by other than one position, or when the boxes
    // changed while the thumb was held.
    bool moveTo(Way way, int position)
    {
        if (way == Way::ThumbDrag)
            return dragThumbTo(position);
        while (slider().value() != position) {
            const int from = slider().value();
            const bool down = position > from;
            if (way == Way::ArrowKeys)
                QTest::keyClick(&slider(), down ? Qt::Key_Down : Qt::Key_Up);
            else if (way == Way::ArrowClicks)
                click(down ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
            else
                click(down ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
            if (slider().value() != from + (down ? 1 : -1))
                return false;
        }
        return true;
    }

    bool dragThumbTo(int position)
    {
        const QStringList before = BoxTexts(*suwak);
        QPoint pointer = slider().partRect(QStyle::SC_ScrollBarSlider).center();
        const int step = position > slider().value() ? 1 : -1;
        QTest::mousePress(&slider(), Qt::LeftButton, {}, pointer);
        for (int moved = 0; slider().sliderPosition() != position && moved < slider().height(); ++moved) {
            pointer.ry() += step;
            QTest::mouseMove(&slider(), pointer);
        }
        const bool heldStill = BoxTexts(*suwak) == before;
        QTest::mouseRelease(&slider(), Qt::LeftButton, {}, pointer);
        return heldStill;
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

    SEPARATOR_FREE void opensAsDesigned()
    {
        QCOMPARE(suwak->windowTitle(), QStringLiteral("Tabela grubości drutu nawojowego"));
        QCOMPARE(suwak->geometry(), QRect(367, 245, 275, 276));
        QCOMPARE(suwak->minimumSize(), suwak->maximumSize());
        QVERIFY(!(suwak->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!suwak->windowIcon().isNull());

        // The design texts, the slider at 1 with the focus.
        QVERIFY(driving::ShowsTheDesignTexts(*suwak));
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
            QVERIFY2(DesignFamilies().contains(font.family()), qPrintable(font.family()));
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
    SEPARATOR_FREE void whatTheWindowShows()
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

    SEPARATOR_FREE void tabOrderFromTheSlider()
    {
        QStringList visited;
        for (int i = 0; i < 7; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited,
                 (QStringList{"VScroll1", "Text2", "Text3", "Text1", "Text4", "Picture1", "VScroll1"}));
    }

    // Right and Left step the slider as Down and Up do: Right towards the thicker wires.
    SEPARATOR_FREE void rightAndLeftStepLikeDownAndUp()
    {
        slider().setFocus();
        QList<int> positions;
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Left,
                            Qt::Key_Up, Qt::Key_Left}) {
            QTest::keyClick(&slider(), key);
            positions << slider().value();
            QCOMPARE(BoxTexts(*suwak).front(), QString::number(slider().value()));
        }
        QCOMPARE(positions, (QList<int>{2, 3, 2, 3, 2, 1, 1}));
    }

    // The design texts are row 1 as the slider's handler writes it with ',', but for the carrier, which holds
    // a word until the first step.
    SEPARATOR_FREE void designTextsAreRowOneWithAComma()
    {
        const QStringList opened = BoxTexts(*suwak);
        QVERIFY(moveTo(Way::ArrowKeys, 2));
        QVERIFY(moveTo(Way::ArrowKeys, 1));
        QCOMPARE(BoxTexts(*suwak).mid(1), opened.mid(1));
        QCOMPARE(BoxTexts(*suwak).front(), QStringLiteral("1"));
    }

    // Every way of moving the slider shows the row of each position it stops at. Until the first step the
    // boxes keep what the user typed into them, and the design texts show whatever the separator.
    void everyWayOfMovingTheSliderShowsTheRow_data()
    {
        QTest::addColumn<Way>("way");
        QTest::newRow("arrow keys") << Way::ArrowKeys;
        QTest::newRow("arrow clicks") << Way::ArrowClicks;
        QTest::newRow("track clicks") << Way::TrackClicks;
        QTest::newRow("thumb drag") << Way::ThumbDrag;
    }
    void everyWayOfMovingTheSliderShowsTheRow()
    {
        QFETCH(Way, way);
        QVERIFY(driving::ShowsTheDesignTexts(*suwak));
        QStringList typed = BoxTexts(*suwak);
        for (const char *box : {"Text2", "Text3", "Text4"}) {
            QTest::mouseClick(&suwak->textBox(box), Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            QTest::keyClicks(QApplication::focusWidget(), "7");
        }
        for (qsizetype box = 1; box < typed.size(); ++box)
            typed[box] += QLatin1Char('7');
        QCOMPARE(BoxTexts(*suwak), typed);
        slider().setFocus();
        for (const WireRow &row : visitedRows) {
            QVERIFY(moveTo(way, row.position));
            QCOMPARE(slider().value(), row.position);
            QCOMPARE(BoxTexts(*suwak), rowTexts(row));
        }
    }

    // At either end a step goes nowhere and changes nothing: the boxes keep what stands in them.
    SEPARATOR_FREE void stepsBeyondTheEndsChangeNothing()
    {
        for (int end : {1, 59}) {
            QTest::keyClick(&slider(), end == 1 ? Qt::Key_Home : Qt::Key_End);
            QCOMPARE(slider().value(), end);
            suwak->setText("Text2", "x");
            QTest::keyClick(&slider(), end == 1 ? Qt::Key_Up : Qt::Key_Down);
            click(end == 1 ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine);
            QCOMPARE(slider().value(), end);
            QCOMPARE(suwak->text("Text2"), "x");
        }
    }

    SEPARATOR_FREE void closingDiscardsTheWindowAndReopeningStartsFromTheDesign()
    {
        QVERIFY(moveTo(Way::ArrowKeys, 30));
        suwak->setText("Text4", "typed");
        QVERIFY(suwak->close()); // the close box
        DiscardClosedWindows();
        QVERIFY(!suwak);
        QCOMPARE(LoadedWindow("suwak"), nullptr);

        suwak = ShowWindow("suwak");
        QVERIFY(QTest::qWaitForWindowActive(suwak));
        QVERIFY(driving::ShowsTheDesignTexts(*suwak));
        QCOMPARE(slider().value(), 1);
        QCOMPARE(QApplication::focusWidget(), &slider());
    }

    SEPARATOR_FREE void showingItAgainBringsTheSameWindowToTheFront()
    {
        QVERIFY(moveTo(Way::ArrowKeys, 44));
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

WINDOW_TEST_MAIN(SuwakWindowTest)
#include "suwak_window_test.moc"
