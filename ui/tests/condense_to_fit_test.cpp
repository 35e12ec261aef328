#include "ui/controls/command_button.h"
#include "ui/controls/label.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

using namespace ui;

// Captions wider than their controls in the stand-in font are condensed until they fit; the others keep
// their font.
class CondenseToFitTest : public QObject
{
    Q_OBJECT

    // clang-format off
    const WindowDesign design{
        .name = "fit",
        .place = {0, 0, 6000, 3000},
        .controls = {
            label("Fits", "mm", {0, 0, 600, 255}),                                   // 40 px
            label("Word", "mm", {0, 300, 255, 195}),                                 // 17 px: "mm" is 18 px
            label("Wrapped", "Podaj jaką przewidujesz moc twojego  wzmacniacza.", {0, 600, 3375, 375}),
            button("Short", "Kalkulator", {3000, 0, 1995, 375}),
            button("Tight", "Kalkulator Kalkulator", {3000, 450, 1200, 375}),
        },
    };
    // clang-format on

    static bool Condensed(const QWidget &w) { return w.font().stretch() != QFont::AnyStretch; }

    static int WrappedHeight(const Label &label)
    {
        const QFontMetrics metrics(label.font());
        return metrics.boundingRect(QRect(0, 0, label.width(), 10000), Qt::TextWordWrap, label.text())
                   .height() -
               metrics.descent();
    }

private slots:
    void initTestCase() { InitialiseToolkit(*qApp); }

    void captionsThatFitKeepTheirFont()
    {
        Window window(design);
        QVERIFY(!Condensed(window.label("Fits")));
        QVERIFY(!Condensed(window.button("Short")));
        // Two lines whose descenders the label cuts off, as designed: not condensed into one.
        QVERIFY(!Condensed(window.label("Wrapped")));
    }

    void captionsThatDoNotFitAreCondensedUntilTheyFit()
    {
        Window window(design);
        const Label &word = window.label("Word");
        QVERIFY(Condensed(word));
        QVERIFY(QFontMetrics(word.font()).horizontalAdvance(word.text()) <= word.width());

        // A long text, in a label as high as it needs in the narrowest font.
        const QString text =
            QStringLiteral("Po wciśnięciu (OBLICZAJ) komputer podał mi dane które podaję poniżej, ")
                .repeated(5);
        const int width = 350;
        const auto neededHeight = [&](int stretch) {
            QFont font = QFontOf(DefaultFont);
            font.setStretch(stretch);
            const QFontMetrics metrics(font);
            return metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height() -
                   metrics.descent();
        };
        QVERIFY(neededHeight(80) < neededHeight(100));
        const WindowDesign longText{
            .name = "long",
            .place = {0, 0, 6000, 3000},
            .controls = {label("Long", text.toStdString(),
                               {0, 0, TwipsOfPixels(width), TwipsOfPixels(neededHeight(80))})},
        };
        Window other(longText);
        const Label &wrapped = other.label("Long");
        QVERIFY(Condensed(wrapped));
        QVERIFY(WrappedHeight(wrapped) <= wrapped.height());

        const CommandButton &tight = window.button("Tight");
        QVERIFY(Condensed(tight));
        QCOMPARE(tight.font().stretch(), 80); // does not fit at all: as narrow as it gets
    }
};

QTEST_MAIN(CondenseToFitTest)
#include "condense_to_fit_test.moc"
