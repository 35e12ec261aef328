// The four-band and five-band resistor readers, driven as a user drives them: clicks on the swatches and
// buttons found by their design names, drags of the reading boxes, the Tab key, close and show again.

#include "ui/controls/picture_box.h"
#include "ui/controls/text_box.h"
#include "ui/design/design_colour.h"
#include "ui/design/twips.h"
#include "ui/toolkit/automatic_drag.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"
#include "ui/windows/opornik2.h"
#include "ui/windows/oporniki.h"

#include <QApplication>
#include <QTest>

#include <cstdint>
#include <cstdlib>

using ui::Window;

namespace {

// The colours as the reader windows were designed: digit, swatch background and band colour, 0x00BBGGRR;
// and the colour's name that the swatch and the band box give to a screen reader.
struct DigitColour
{
    const char *stem;
    const char *digit;
    std::uint32_t swatch;
    std::uint32_t band;
    const char *name;
};
constexpr DigitColour DigitColours[10] = {
    {"b", "0", 0x000000, 0x000000, "czarny"},    {"br", "1", 0x000080, 0x000080, "brązowy"},
    {"c", "2", 0x0000FF, 0x0000FF, "czerwony"},  {"P", "3", 0x0080FF, 0x0080FF, "pomarańczowy"},
    {"z", "4", 0x00FFFF, 0x00FFFF, "żółty"},     {"zi", "5", 0x00C000, 0x008000, "zielony"},
    {"n", "6", 0xFF0000, 0xFF0000, "niebieski"}, {"f", "7", 0xC000C0, 0x800080, "fioletowy"},
    {"sz", "8", 0x808080, 0x808080, "szary"},    {"w", "9", 0xFFFFFF, 0xFFFFFF, "biały"},
};
constexpr std::uint32_t Grey = 0xC0C0C0;
constexpr std::uint32_t Gold = 0x008080;
constexpr std::uint32_t Silver = 0x808080;
constexpr std::uint32_t Body = 0xE0E0E0;

QRgb RgbOf(std::uint32_t bgr)
{
    return ui::QColorOf(core::Colour{bgr}).rgb();
}

template <class Kind = QWidget> Kind *Control(Window *window, const char *name)
{
    auto *control = window->findChild<Kind *>(QString::fromUtf8(name));
    if (!control)
        qFatal("%s has no control %s", qUtf8Printable(window->objectName()), name);
    return control;
}

void Click(Window *window, const char *name)
{
    QTest::mouseClick(Control(window, name), Qt::LeftButton);
}

QString Text(Window *window, const char *box)
{
    return Control<ui::TextBox>(window, box)->text();
}

QRgb BandColour(Window *window, const char *bandBox)
{
    return Control<ui::TextBox>(window, bandBox)->backColour().rgb();
}

// The colour of the middle of a control in the window's picture, as the user sees it.
QRgb ShownColour(const QImage &picture, Window *window, const char *name)
{
    return picture.pixel(Control(window, name)->geometry().center());
}

bool Shown(Window *window, const char *name)
{
    return Control(window, name)->isVisible();
}

// The offscreen platform can neither raise a window nor grab the mouse, and says so at every show and drag.
QtMessageHandler testMessages = nullptr;
void QuietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    testMessages(type, context, message);
}

} // namespace

class ColourReadersTest : public QObject
{
    Q_OBJECT

private:
    Window *open(const char *kind)
    {
        Window *window = ui::ShowWindow(kind);
        if (!window)
            qFatal("no window %s", kind);
        return window;
    }

private slots:
    void initTestCase()
    {
        testMessages = qInstallMessageHandler(QuietOffscreen);
        ui::InitialiseToolkit(*qApp);
        QApplication::setQuitOnLastWindowClosed(false);
        ui::RegisterWindowKind("oporniki", [] { return new ui::Oporniki; });
        ui::RegisterWindowKind("Opornik2", [] { return new ui::Opornik2; });
    }

    void cleanup()
    {
        ui::UnloadWindow("oporniki");
        ui::UnloadWindow("Opornik2");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every swatch of every digit column: its place and colour, and what a click on it writes.
    void digitSwatch_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QRgb>("swatchColour");
        QTest::addColumn<QString>("digitBox");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<QString>("bandBox");
        QTest::addColumn<QRgb>("band");
        QTest::addColumn<QString>("colourName");
        QTest::addColumn<QString>("column");
        struct Column
        {
            const char *kind, *suffix;
            int left, base;
            const char *digitBox, *bandBox, *words;
        };
        const Column columns[] = {
            {"oporniki", "1", 420, 2640, "Text1", "k1", "pierwsza cyfra"},
            {"oporniki", "2", 1440, 2640, "Text2", "k2", "druga cyfra"},
            {"Opornik2", "1", 240, 2400, "Text1", "k1", "pierwsza cyfra"},
            {"Opornik2", "2", 1260, 2400, "Text2", "k2", "druga cyfra"},
            {"Opornik2", "3", 2280, 2400, "Text3", "k3", "trzecia cyfra"},
        };
        for (const Column &c : columns) {
            const bool first = QByteArray(c.suffix) == "1";
            for (int d = first ? 1 : 0; d < 10; ++d) {
                const DigitColour &colour = DigitColours[d];
                const QString swatch = QString::fromLatin1(colour.stem) + QString::fromLatin1(c.suffix);
                QTest::addRow("%s %s", c.kind, qUtf8Printable(swatch))
                    << c.kind << swatch << ui::PixelRect({c.left, c.base + 300 * d, 795, 195})
                    << RgbOf(colour.swatch) << c.digitBox << colour.digit << c.bandBox << RgbOf(colour.band)
                    << QString::fromUtf8(colour.name) << c.words;
            }
        }
    }
    void digitSwatch()
    {
        QFETCH(QString, kind);
        QFETCH(QString, swatch);
        QFETCH(QRect, place);
        QFETCH(QRgb, swatchColour);
        QFETCH(QString, digitBox);
        QFETCH(QString, digit);
        QFETCH(QString, bandBox);
        QFETCH(QRgb, band);
        QFETCH(QString, colourName);
        QFETCH(QString, column);
        Window *window = open(qUtf8Printable(kind));
        auto *picture = Control<ui::PictureBox>(window, qUtf8Printable(swatch));
        QCOMPARE(picture->geometry(), place);
        QCOMPARE(picture->palette().color(QPalette::Window).rgb(), swatchColour);
        // A swatch is known by its colour and its column: "czarny, druga cyfra".
        QCOMPARE(picture->accessibleName(), colourName + QStringLiteral(", ") + column);
        // The band box is known by its place on the resistor ("pasek 1") and then by its colour too.
        const QString bandRole = QStringLiteral("pasek ") + bandBox.mid(1);
        QCOMPARE(Control(window, qUtf8Printable(bandBox))->accessibleName(), bandRole);

        Click(window, qUtf8Printable(swatch));
        QCOMPARE(Text(window, qUtf8Printable(digitBox)), digit);
        QCOMPARE(BandColour(window, qUtf8Printable(bandBox)), band);
        QCOMPARE(Control(window, qUtf8Printable(bandBox))->accessibleName(),
                 bandRole + QStringLiteral(": ") + colourName);
        QCOMPARE(Text(window, "Text33"), QString());
        QCOMPARE(BandColour(window, "k33"), RgbOf(Grey));
    }

    // The windows as designed: caption with its blanks, client area, icon; the first column has no black.
    void windowAsDesigned_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::newRow("oporniki") << "oporniki"
                                  << "               KOD KOLOROWY REZYSTORÓW  ( 4 paskowy )"
                                  << QRect(84, 104, 392, 382);
        QTest::newRow("Opornik2") << "Opornik2"
                                  << "                       KOD KOLOROWY REZYSTORÓW (5 paskowy)"
                                  << QRect(90, 98, 408, 368);
    }
    void windowAsDesigned()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        Window *window = open(qUtf8Printable(kind));
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->geometry(), place);
        QVERIFY(!window->windowIcon().isNull());
        QVERIFY(!window->findChild<QWidget *>("b1"));
        QVERIFY(window->findChild<QWidget *>("b2"));
        QVERIFY(window->findChild<QWidget *>("b33"));
    }

    // Every swatch of both multiplier columns, with each reader's own texts for black and blue. On the
    // four-band reader the swatch also takes away the point mark of a gold multiplier chosen before.
    void multiplierSwatch_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QRgb>("swatchColour");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("band");
        const char *fourBand[10] = {" omów",       "0 omów",    "00 omów",    " kiloomów",   "0 kiloomów",
                                    "00 kiloomów", " megaomów", "0 megaomów", "00 megaomów", " gigaomów"};
        const char *fiveBand[10] = {"omów",        "0 omów",   "00 omów",    " kiloomów",   "0 kiloomów",
                                    "00 kiloomów", "megaomów", "0 megaomów", "00 megaomów", " gigaomów"};
        for (int d = 0; d < 10; ++d) {
            const DigitColour &colour = DigitColours[d];
            const QString swatch = QString::fromLatin1(colour.stem) + "33";
            QTest::addRow("oporniki %s", qUtf8Printable(swatch))
                << "oporniki" << swatch << ui::PixelRect({2460, 2640 + 300 * d, 795, 195})
                << RgbOf(colour.swatch) << QString::fromUtf8(fourBand[d]) << RgbOf(colour.band);
            QTest::addRow("Opornik2 %s", qUtf8Printable(swatch))
                << "Opornik2" << swatch << ui::PixelRect({3300, 2400 + 300 * d, 795, 195})
                << RgbOf(colour.swatch) << QString::fromUtf8(fiveBand[d]) << RgbOf(colour.band);
        }
    }
    void multiplierSwatch()
    {
        QFETCH(QString, kind);
        QFETCH(QString, swatch);
        QFETCH(QRect, place);
        QFETCH(QRgb, swatchColour);
        QFETCH(QString, text);
        QFETCH(QRgb, band);
        Window *window = open(qUtf8Printable(kind));
        auto *picture = Control<ui::PictureBox>(window, qUtf8Printable(swatch));
        QCOMPARE(picture->geometry(), place);
        QCOMPARE(picture->palette().color(QPalette::Window).rgb(), swatchColour);
        QVERIFY(picture->accessibleName().endsWith(QStringLiteral(", mnożnik")));
        const bool fourBand = kind == "oporniki";
        if (fourBand)
            Click(window, "Command1");

        Click(window, qUtf8Printable(swatch));
        QCOMPARE(Text(window, "Text33"), text);
        QCOMPARE(BandColour(window, "k33"), band);
        QCOMPARE(Text(window, "Text1"), QString());
        QCOMPARE(BandColour(window, "k1"), RgbOf(Grey));
        if (fourBand) {
            QVERIFY(!Shown(window, "Picture1"));
            QVERIFY(!Shown(window, "Picture2"));
        }
    }

    void toleranceButton_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("band");
        QTest::addColumn<QString>("accessibleName");
        struct Button
        {
            const char *name, *text;
            std::uint32_t band;
            const char *accessibleName;
        };
        const Button buttons[] = {
            {"ZŁOTY", "5%", Gold, "złoty"},
            {"SREBRNY", "10%", Silver, "srebrny"},
            {"CZERWONA", "2%", 0x0000FF, "czerwony"},
            {"BRAZOWA", "1%", 0x000080, "brązowy"},
            {"ZIELONA", "0.5%", 0x008000, "zielony"},
            {"NIEBIESKA", "0.25%", 0xFF0000, "niebieski"},
            {"FIOLETOWA", "0.1%", 0x800080, "fioletowy"},
        };
        for (const char *kind : {"oporniki", "Opornik2"}) {
            for (const Button &b : buttons)
                QTest::addRow("%s %s", kind, b.name) << kind << QString::fromUtf8(b.name) << b.text
                                                     << RgbOf(b.band) << QString::fromUtf8(b.accessibleName);
        }
        QTest::addRow("oporniki BRAK KOLORU") << "oporniki"
                                              << "BRAK"
                                              << "20%" << RgbOf(Body) << "brak koloru";
    }
    void toleranceButton()
    {
        QFETCH(QString, kind);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QRgb, band);
        QFETCH(QString, accessibleName);
        Window *window = open(qUtf8Printable(kind));
        // Told apart from the gold and silver multiplier buttons by its column.
        QCOMPARE(Control(window, qUtf8Printable(button))->accessibleName(),
                 accessibleName + QStringLiteral(", tolerancja"));
        Click(window, qUtf8Printable(button));
        QCOMPARE(Text(window, "Text5"), text);
        QCOMPARE(BandColour(window, "K4"), band);
        QCOMPARE(Text(window, "Text33"), QString());
    }

    // A swatch that has the focus takes Space, Return and the keypad's Enter as a click; other keys do
    // nothing to the reading.
    void swatchKeys_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("reading");
        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("oporniki b2 Space") << "oporniki"
                                           << "b2" << int(Qt::Key_Space) << none << "Text2"
                                           << "0";
        QTest::newRow("oporniki w1 Return") << "oporniki"
                                            << "w1" << int(Qt::Key_Return) << none << "Text1"
                                            << "9";
        QTest::newRow("oporniki z33 Enter") << "oporniki"
                                            << "z33" << int(Qt::Key_Enter) << keypad << "Text33"
                                            << "0 kiloomów";
        QTest::newRow("Opornik2 c3 Enter") << "Opornik2"
                                           << "c3" << int(Qt::Key_Enter) << keypad << "Text3"
                                           << "2";
        QTest::newRow("Opornik2 n33 Space") << "Opornik2"
                                            << "n33" << int(Qt::Key_Space) << none << "Text33"
                                            << "megaomów";
        QTest::newRow("Opornik2 b2 Return") << "Opornik2"
                                            << "b2" << int(Qt::Key_Return) << none << "Text2"
                                            << "0";
        QTest::newRow("oporniki br1 A") << "oporniki"
                                        << "br1" << int(Qt::Key_A) << none << "Text1"
                                        << "";
        QTest::newRow("Opornik2 br1 Down") << "Opornik2"
                                           << "br1" << int(Qt::Key_Down) << none << "Text1"
                                           << "";
    }
    void swatchKeys()
    {
        QFETCH(QString, kind);
        QFETCH(QString, swatch);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, box);
        QFETCH(QString, reading);
        Window *window = open(qUtf8Printable(kind));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget *picture = Control(window, qUtf8Printable(swatch));
        picture->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(picture->hasFocus());
        QCOMPARE(Text(window, qUtf8Printable(box)), QString()); // the focus alone writes nothing
        QTest::keyClick(picture, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Text(window, qUtf8Printable(box)), reading);
    }

    // A swatch with the focus shows a mark that stands out from its colour, dark on a pale swatch and pale
    // on a dark one; without the focus the swatch is all its colour.
    void swatchFocusMark_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("swatch");
        for (const char *swatch : {"b2", "w2", "z1", "sz33", "n33"}) {
            QTest::addRow("oporniki %s", swatch) << "oporniki" << swatch;
            QTest::addRow("Opornik2 %s", swatch) << "Opornik2" << swatch;
        }
    }
    void swatchFocusMark()
    {
        QFETCH(QString, kind);
        QFETCH(QString, swatch);
        Window *window = open(qUtf8Printable(kind));
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *picture = Control<ui::PictureBox>(window, qUtf8Printable(swatch));
        const QColor colour = picture->palette().color(QPalette::Window);
        // The pixels inside the border that stand out from the swatch's colour.
        const auto marked = [&] {
            const QImage image = picture->grab().toImage();
            int count = 0;
            for (int y = 2; y < image.height() - 2; ++y)
                for (int x = 2; x < image.width() - 2; ++x)
                    count += std::abs(qGray(image.pixel(x, y)) - qGray(colour.rgb())) >= 100;
            return count;
        };
        QCOMPARE(marked(), 0);
        picture->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(picture->hasFocus());
        QVERIFY2(marked() >= picture->width() / 2, qUtf8Printable(QString::number(marked())));
        Control(window, "ZŁOTY")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(marked(), 0);
    }

    void fiveBandReaderHasNoNoColourButton()
    {
        Window *window = open("Opornik2");
        QVERIFY(!window->findChild<QWidget *>("BRAK"));
    }

    // The point marks of the four-band reader after a sequence of clicks.
    void pointMarks_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("picture1");
        QTest::addColumn<bool>("picture2");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QRgb>("k33");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QRgb>("k1");
        const QString oma = " oma";
        QTest::newRow("shown fresh") << QStringList{} << false << false << "" << RgbOf(Grey) << ""
                                     << RgbOf(Grey);
        QTest::newRow("złoty") << QStringList{"z1", "f2", "Command1"} << false << true << oma << RgbOf(Gold)
                               << "4" << RgbOf(0x00FFFF);
        QTest::newRow("srebrny") << QStringList{"z1", "f2", "Command2"} << true << false << oma
                                 << RgbOf(Silver) << "4" << RgbOf(0x00FFFF);
        QTest::newRow("złoty then srebrny") << QStringList{"Command1", "Command2"} << true << false << oma
                                            << RgbOf(Silver) << "" << RgbOf(Grey);
        QTest::newRow("srebrny then złoty") << QStringList{"Command2", "Command1"} << false << true << oma
                                            << RgbOf(Gold) << "" << RgbOf(Grey);
        QTest::newRow("złoty then a swatch") << QStringList{"Command1", "c33"} << false << false << "00 omów"
                                             << RgbOf(0x0000FF) << "" << RgbOf(Grey);
        QTest::newRow("srebrny then a swatch") << QStringList{"Command2", "b33"} << false << false << " omów"
                                               << RgbOf(0x000000) << "" << RgbOf(Grey);
        QTest::newRow("srebrny then Picture1")
            << QStringList{"Command2", "Picture1"} << true << true << oma << RgbOf(Gold) << "" << RgbOf(Grey);
        QTest::newRow("Picture2 after yellow") << QStringList{"z1", "Command1", "Picture2"} << false << true
                                               << oma << RgbOf(Gold) << "0" << RgbOf(0x00FFFF);
        QTest::newRow("Picture2 before any digit") << QStringList{"Command1", "Picture2"} << false << true
                                                   << oma << RgbOf(Gold) << "0" << RgbOf(Grey);
        QTest::newRow("tolerance leaves them") << QStringList{"Command2", "ZŁOTY", "BRAK"} << true << false
                                               << oma << RgbOf(Silver) << "" << RgbOf(Grey);
    }
    void pointMarks()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, picture1);
        QFETCH(bool, picture2);
        QFETCH(QString, multiplier);
        QFETCH(QRgb, k33);
        QFETCH(QString, text1);
        QFETCH(QRgb, k1);
        Window *window = open("oporniki");
        for (const QString &name : clicks)
            Click(window, qUtf8Printable(name));
        QCOMPARE(Shown(window, "Picture1"), picture1);
        QCOMPARE(Shown(window, "Picture2"), picture2);
        QCOMPARE(Text(window, "Text33"), multiplier);
        QCOMPARE(BandColour(window, "k33"), k33);
        QCOMPARE(Text(window, "Text1"), text1);
        QCOMPARE(BandColour(window, "k1"), k1);

        // The marks as the user sees them: black dots in the reading line.
        const QImage picture = window->grab().toImage();
        QCOMPARE(ShownColour(picture, window, "Picture1") == RgbOf(0x000000), picture1);
        QCOMPARE(ShownColour(picture, window, "Picture2") == RgbOf(0x000000), picture2);
    }

    // A new user reads a 4.7 kilohm resistor of 5 per cent off the four-band reader.
    void fourBandReading()
    {
        Window *window = open("oporniki");
        for (const char *name : {"z1", "f2", "c33", "ZŁOTY"})
            Click(window, name);
        QCOMPARE(Text(window, "Text1"), "4");
        QCOMPARE(Text(window, "Text2"), "7");
        QCOMPARE(Text(window, "Text33"), "00 omów");
        QCOMPARE(Text(window, "Text5"), "5%");
        const QImage picture = window->grab().toImage();
        QCOMPARE(ShownColour(picture, window, "k1"), qRgb(0xFF, 0xFF, 0x00));
        QCOMPARE(ShownColour(picture, window, "k2"), qRgb(0x80, 0x00, 0x80));
        QCOMPARE(ShownColour(picture, window, "k33"), qRgb(0xFF, 0x00, 0x00));
        QCOMPARE(ShownColour(picture, window, "K4"), qRgb(0x80, 0x80, 0x00));
        // the body between the second band and the multiplier band
        QCOMPARE(picture.pixel(ui::PixelsOfTwips(2380), ui::PixelsOfTwips(1300)), qRgb(0xE0, 0xE0, 0xE0));
    }

    void fiveBandReading()
    {
        Window *window = open("Opornik2");
        for (const char *name : {"br1", "b2", "b3", "b33", "BRAZOWA"})
            Click(window, name);
        QCOMPARE(Text(window, "Text1"), "1");
        QCOMPARE(Text(window, "Text2"), "0");
        QCOMPARE(Text(window, "Text3"), "0");
        QCOMPARE(Text(window, "Text33"), "omów");
        QCOMPARE(Text(window, "Text5"), "1%");
        const QImage picture = window->grab().toImage();
        QCOMPARE(ShownColour(picture, window, "k1"), qRgb(0x80, 0x00, 0x00));
        QCOMPARE(ShownColour(picture, window, "k2"), qRgb(0x00, 0x00, 0x00));
        QCOMPARE(ShownColour(picture, window, "k3"), qRgb(0x00, 0x00, 0x00));
        QCOMPARE(ShownColour(picture, window, "k33"), qRgb(0x00, 0x00, 0x00));
        QCOMPARE(ShownColour(picture, window, "K4"), qRgb(0x80, 0x00, 0x00));
    }

    // A band that is not chosen yet is a grey stripe on the body; no colour lets it vanish into the body.
    void bandsOnTheDrawing()
    {
        Window *window = open("oporniki");
        QImage picture = window->grab().toImage();
        for (const char *band : {"k1", "k2", "k33", "K4"}) {
            QVERIFY(!Control(window, band)->isEnabled());
            QCOMPARE(ShownColour(picture, window, band), RgbOf(Grey));
        }
        Click(window, "BRAK");
        picture = window->grab().toImage();
        QCOMPARE(ShownColour(picture, window, "K4"), RgbOf(Body));
    }

    // "R=" prints the digit boxes behind one another and leaves its line open.
    void readingPrint_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("oporniki before any colour") << "oporniki" << QStringList{} << QStringList{};
        QTest::newRow("oporniki 4 7")
            << "oporniki" << QStringList{"z1", "f2", "c33"} << QStringList{"4", "7"};
        QTest::newRow("Opornik2 before any colour") << "Opornik2" << QStringList{} << QStringList{};
        QTest::newRow("Opornik2 1 0 0")
            << "Opornik2" << QStringList{"br1", "b2", "b3", "b33"} << QStringList{"1", "0", "0"};
    }
    void readingPrint()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, printed);
        Window *window = open(qUtf8Printable(kind));
        for (const QString &name : clicks)
            Click(window, qUtf8Printable(name));

        Click(window, "Label1");
        QCOMPARE(Texts(window), printed);
        QCOMPARE(window->printPosition().y(), 0);
        // The line stays open: a second "R=" continues on it, behind the first.
        const int end = window->printPosition().x();
        Click(window, "Label1");
        QCOMPARE(Texts(window), printed + printed);
        for (const ui::PrintedText &p : window->printedTexts())
            QCOMPARE(p.position.y(), 0);
        if (!printed.isEmpty())
            QCOMPARE(window->printedTexts()[static_cast<std::size_t>(printed.size())].position.x(), end);
    }

    // Every drag report over the first digit box prints its text behind the last copy on the same line;
    // every report over the second (and on the five-band reader the third) prints that box's text and
    // ends the line.
    void dragPrint_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("lastDigitBox");
        QTest::newRow("oporniki") << "oporniki" << QStringList{"z1", "f2"} << "Text2";
        QTest::newRow("Opornik2 Text2") << "Opornik2" << QStringList{"br1", "zi2", "n3"} << "Text2";
        QTest::newRow("Opornik2 Text3") << "Opornik2" << QStringList{"br1", "zi2", "n3"} << "Text3";
    }
    void dragPrint()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, clicks);
        QFETCH(QString, lastDigitBox);
        Window *window = open(qUtf8Printable(kind));
        for (const QString &name : clicks)
            Click(window, qUtf8Printable(name));
        const QString first = Text(window, "Text1");
        const QString last = Text(window, qUtf8Printable(lastDigitBox));
        // The uncovered parts of the two boxes: each box lies above the one before it.
        const QPoint overFirst = VisiblePart(window, "Text1");
        const QPoint overLast = VisiblePart(window, qUtf8Printable(lastDigitBox));
        const int lineHeight = QFontMetrics(window->windowFont()).lineSpacing();

        // Pressing the first digit box drags it; the pointer is over it at once, and at every move over it.
        QTest::mousePress(Control(window, "Text1"), Qt::LeftButton, {},
                          overFirst - Control(window, "Text1")->pos());
        QVERIFY(window->drag().isActive());
        QTest::mouseMove(window, overFirst + QPoint(1, 0));
        QTest::mouseMove(window, overFirst + QPoint(1, 1));
        QCOMPARE(Texts(window), QStringList(3, first));
        QCOMPARE(window->printPosition().y(), 0);

        // Leaving it reports once more; entering the last digit box prints its text and ends the line.
        QTest::mouseMove(window, overLast);
        QCOMPARE(Texts(window), QStringList(4, first) << last);
        QCOMPARE(window->printedTexts().back().position.y(), 0);
        QCOMPARE(window->printPosition(), QPoint(0, lineHeight));
        QTest::mouseMove(window, overLast + QPoint(0, 1));
        QCOMPARE(window->printedTexts().back().position, QPoint(0, lineHeight));
        QCOMPARE(window->printPosition(), QPoint(0, 2 * lineHeight));

        // Each copy on the first line stands behind the last.
        for (std::size_t i = 1; i < 5; ++i)
            QVERIFY(window->printedTexts()[i].position.x() > window->printedTexts()[i - 1].position.x());
        QTest::mouseRelease(window, Qt::LeftButton, {}, overLast);
        QVERIFY(!window->drag().isActive());
    }

    // Both windows open with the focus on "ZŁOTY", and the Tab key walks their design order round.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("oporniki") << "oporniki"
                                  << QStringList{"ZŁOTY",    "SREBRNY",  "Text1",   "Text2",     "br1",
                                                 "c1",       "P1",       "z1",      "zi1",       "n1",
                                                 "f1",       "sz1",      "w1",      "w2",        "sz2",
                                                 "f2",       "n2",       "zi2",     "z2",        "P2",
                                                 "c2",       "br2",      "b2",      "Text5",     "BRAK",
                                                 "b33",      "br33",     "c33",     "P33",       "z33",
                                                 "zi33",     "n33",      "f33",     "sz33",      "w33",
                                                 "CZERWONA", "BRAZOWA",  "ZIELONA", "NIEBIESKA", "FIOLETOWA",
                                                 "Text33",   "Command1", "Command2"};
        QTest::newRow("Opornik2") << "Opornik2"
                                  << QStringList{
                                         "ZŁOTY",     "SREBRNY",   "Text1", "Text2",    "Text3",   "br1",
                                         "c1",        "P1",        "z1",    "zi1",      "n1",      "f1",
                                         "sz1",       "w1",        "w3",    "sz3",      "f3",      "n3",
                                         "zi3",       "z3",        "P3",    "c3",       "br3",     "b3",
                                         "w2",        "sz2",       "f2",    "n2",       "zi2",     "z2",
                                         "P2",        "c2",        "br2",   "b2",       "Text5",   "b33",
                                         "br33",      "c33",       "P33",   "z33",      "zi33",    "n33",
                                         "f33",       "sz33",      "w33",   "CZERWONA", "BRAZOWA", "ZIELONA",
                                         "NIEBIESKA", "FIOLETOWA", "Text33"};
    }
    void tabOrder()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, order);
        Window *window = open(qUtf8Printable(kind));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QStringList walked;
        for (qsizetype i = 0; i <= order.size(); ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            walked << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(walked, order + QStringList{order.first()});
    }

    // Closed and shown again, a reader starts from its design state, whatever was chosen and printed.
    void closeAndShowAgain_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("oporniki") << "oporniki"
                                  << QStringList{"z1", "f2", "Command2", "Picture1", "BRAK", "Label1"}
                                  << QStringList{"Text1", "Text2", "Text33", "Text5",
                                                 "k1",    "k2",    "k33",    "K4"};
        QTest::newRow("Opornik2") << "Opornik2" << QStringList{"br1", "b2", "b3", "n33", "ZIELONA", "Label1"}
                                  << QStringList{"Text1", "Text2", "Text3", "Text33", "Text5",
                                                 "k1",    "k2",    "k3",    "k33",    "K4"};
    }
    void closeAndShowAgain()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, boxes);
        Window *window = open(qUtf8Printable(kind));
        for (const QString &name : clicks)
            Click(window, qUtf8Printable(name));
        QVERIFY(!window->printedTexts().empty());
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ui::LoadedWindow(qUtf8Printable(kind)));

        window = open(qUtf8Printable(kind));
        for (const QString &box : boxes) {
            auto *textBox = Control<ui::TextBox>(window, qUtf8Printable(box));
            QCOMPARE(textBox->text(), QString());
            if (box.startsWith('k') || box == "K4")
                QCOMPARE(BandColour(window, qUtf8Printable(box)), RgbOf(Grey));
        }
        QVERIFY(window->printedTexts().empty());
        QCOMPARE(window->printPosition(), QPoint(0, 0));
        QCOMPARE(window->focusWidget(), Control(window, "ZŁOTY"));
        if (kind == "oporniki") {
            QVERIFY(!Shown(window, "Picture1"));
            QVERIFY(!Shown(window, "Picture2"));
        }
    }

private:
    static QStringList Texts(const Window *window)
    {
        QStringList texts;
        for (const ui::PrintedText &p : window->printedTexts())
            texts << p.text;
        return texts;
    }

    // A point of the window over the part of a box that no box above it covers.
    static QPoint VisiblePart(Window *window, const char *box)
    {
        const QRect r = Control(window, box)->geometry();
        for (int x = r.left(); x <= r.right(); ++x) {
            const QPoint p(x, r.center().y());
            if (window->controlAt(p) == Control(window, box))
                return p + QPoint(1, 0);
        }
        qFatal("%s is covered", box);
    }
};

QTEST_MAIN(ColourReadersTest)
#include "colour_readers_test.moc"
