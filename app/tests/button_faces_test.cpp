#include "app/window_kinds.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace ui;

namespace {

struct ColouredButton
{
    const char *window;
    const char *button;
    QRgb face;
};

// The command buttons that their designs give a back colour.
constexpr ColouredButton colouredButtons[] = {
    {"trafos", "Command1", 0xFFC0C0},   // "Oblicz ", pink like the result boxes
    {"Form1", "Command4", 0xC0C0C0},    // "OBLICZ"
    {"oporniki", "ZŁOTY", 0xC0C000},    //
    {"oporniki", "BRAK", 0xC0C0C0},     // "BRAK KOLORU"
    {"oporniki", "Command1", 0xFFFFFF}, // "złoty", in the window background colour
    {"oporniki", "Command2", 0xFFFFFF}, // "srebrny"
};

bool Near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

// The share of the face, inside the border, that shows the colour.
double ShareOf(const QImage &shot, QColor colour, int border)
{
    int matching = 0, all = 0;
    for (int y = border; y < shot.height() - border; ++y) {
        for (int x = border; x < shot.width() - border; ++x) {
            ++all;
            matching += Near(shot.pixelColor(x, y), colour) ? 1 : 0;
        }
    }
    return all ? double(matching) / all : 0;
}

} // namespace

// A command button with a back colour shows a flat face in that colour inside the usual raised border, and
// a focus mark while it has the focus; the other buttons are drawn by the style as before. CTest runs this
// without a display at the scale factors 1, 1.25, 1.5 and 2 (QT_SCALE_FACTOR), and once on an X display.
class ButtonFacesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> window;

    CommandButton &open(const QString &kind, const QString &button)
    {
        window.reset(CreateWindow(kind.toStdString()));
        if (!window)
            qFatal("no window %s", qPrintable(kind));
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("%s is not shown", qPrintable(kind));
        return window->button(button.toStdString());
    }

    // The two-pixel border in the pixels of a grab: the rows and columns that it covers wholly, and those
    // that it touches.
    static int BorderOf(const QWidget &button) { return int(std::floor(2 * button.devicePixelRatioF())); }
    static int FaceStartOf(const QWidget &button)
    {
        return int(std::ceil(2 * button.devicePixelRatioF())) + 1;
    }

private slots:
    void initTestCase()
    {
        InitialiseToolkit(*qApp);
        app::RegisterWindowKinds();
    }
    void cleanup() { window.reset(); }

    void colouredButtonsShowTheirColour_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("face");
        for (const ColouredButton &b : colouredButtons)
            QTest::addRow("%s %s", b.window, b.button)
                << QString::fromUtf8(b.window) << QString::fromUtf8(b.button) << QColor(b.face);
    }
    void colouredButtonsShowTheirColour()
    {
        QFETCH(QString, kind);
        QFETCH(QString, button);
        QFETCH(QColor, face);
        CommandButton &b = open(kind, button);
        b.clearFocus();
        const int border = BorderOf(b);
        const QPalette &palette = b.palette();

        // Most of the face in its colour; the light edge at the top and on the left, the shadow at the
        // bottom and on the right.
        const QImage shot = b.grab().toImage();
        const double share = ShareOf(shot, face, FaceStartOf(b));
        QVERIFY2(share > 0.5, qPrintable(QStringLiteral("%1 of the face").arg(share)));
        const int w = shot.width(), h = shot.height();
        QCOMPARE(shot.pixelColor(w / 2, 0), palette.color(QPalette::Light));
        QCOMPARE(shot.pixelColor(0, h / 2), palette.color(QPalette::Light));
        QCOMPARE(shot.pixelColor(w / 2, h - 1), palette.color(QPalette::Shadow));
        QCOMPARE(shot.pixelColor(w - 1, h / 2), palette.color(QPalette::Shadow));

        // Pressed, the border turns round.
        b.setDown(true);
        const QImage pressed = b.grab().toImage();
        b.setDown(false);
        QCOMPARE(pressed.pixelColor(w / 2, 0), palette.color(QPalette::Shadow));
        QCOMPARE(pressed.pixelColor(w / 2, h - 1), palette.color(QPalette::Light));

        // With the focus, a mark within the border, the face still in its colour.
        b.setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(b.hasFocus());
        const QImage focused = b.grab().toImage();
        QVERIFY(focused != shot);
        QCOMPARE(focused.copy(0, 0, w, border), shot.copy(0, 0, w, border));
        QCOMPARE(focused.copy(0, h - border, w, border), shot.copy(0, h - border, w, border));
        QVERIFY(ShareOf(focused, face, FaceStartOf(b)) > 0.5);
    }

    // A button without a colour of its own looks as a plain button of the style does.
    void otherButtonsAreDrawnByTheStyle_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"trafos", "Form1", "oporniki", "Opornik2", "Nomogram", "ostrel"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void otherButtonsAreDrawnByTheStyle()
    {
        QFETCH(QString, kind);
        window.reset(CreateWindow(kind.toStdString()));
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        int compared = 0;
        for (CommandButton *button : window->findChildren<CommandButton *>()) {
            if (button->hasBackColour() || button->isHidden())
                continue;
            QPushButton plain(button->text(), window.get());
            plain.setFont(button->font());
            plain.setPalette(button->palette());
            plain.setGeometry(button->geometry());
            plain.setEnabled(button->isEnabled());
            plain.show();
            QVERIFY2(button->grab().toImage() == plain.grab().toImage(), qPrintable(button->objectName()));
            ++compared;
        }
        QVERIFY(compared > 0);
    }
};

QTEST_MAIN(ButtonFacesTest)
#include "button_faces_test.moc"
