#include "app/window_kinds.h"
#include "ui/controls/command_button.h"
#include "ui/controls/label.h"
#include "ui/toolkit/toolkit.h"
#include "ui/toolkit/window.h"
#include "ui/toolkit/window_registry.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

using namespace ui;

namespace {

// Whether a column of an image holds ink: a pixel within the rows that differs clearly from the background.
std::vector<bool> InkColumns(const QImage &image, const QRect &area, QRgb background)
{
    std::vector<bool> ink(static_cast<size_t>(image.width()), false);
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            const int distance = std::abs(qRed(pixel) - qRed(background)) +
                                 std::abs(qGreen(pixel) - qGreen(background)) +
                                 std::abs(qBlue(pixel) - qBlue(background));
            if (distance > 96) {
                ink[static_cast<size_t>(x)] = true;
                break;
            }
        }
    }
    return ink;
}

// The most frequent colour of an area: the control's background behind its caption.
QRgb Background(const QImage &image, const QRect &area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

// A condensed caption is drawn in its font at its own width and squeezed by its factor: each letter that
// has ink of its own must show ink where the font's own metrics put it, squeezed, give or take a pixel. The
// caption's place is found from its first ink, so that an indent or a centring does not count, while a lost
// first letter still leaves one letter without ink. Gives the letters without ink.
QStringList MissingLetters(QWidget &control, const QString &caption, const QRect &room)
{
    const qreal ratio = control.devicePixelRatioF();
    const QImage drawn = control.grab().toImage();
    const QRect area((QPointF(room.topLeft()) * ratio).toPoint(), (QSizeF(room.size()) * ratio).toSize());
    const std::vector<bool> ink = InkColumns(drawn, area, Background(drawn, area));
    const auto firstInk = std::find(ink.begin() + area.left(), ink.begin() + area.right() + 1, true);
    if (firstInk == ink.begin() + area.right() + 1)
        return {QStringLiteral("the whole caption")};

    QFont font = control.font();
    const qreal factor = font.stretch() / 100.0;
    font.setStretch(QFont::Unstretched);
    const QFontMetricsF metrics(font);
    const qreal scale = factor * ratio;
    // where the first letter with ink starts, in the caption's own units
    qreal origin = -1;
    QStringList missing;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QRectF glyph = metrics.tightBoundingRect(caption.mid(i, 1));
        if (glyph.width() <= 0)
            continue; // a blank
        const qreal start = metrics.horizontalAdvance(caption.left(i)) + glyph.left();
        if (origin < 0)
            origin = start;
        const qreal left = static_cast<qreal>(firstInk - ink.begin()) + (start - origin) * scale;
        const qreal slack = 1 + ratio + 0.02 * (left - area.left());
        const int from = std::max(area.left(), static_cast<int>(std::floor(left - slack)));
        const int to =
            std::min(area.right(), static_cast<int>(std::ceil(left + glyph.width() * scale + slack)));
        if (std::none_of(ink.begin() + from, ink.begin() + std::max(from, to + 1), [](bool b) { return b; }))
            missing << QStringLiteral("„%1” (%2)").arg(caption.mid(i, 1)).arg(i);
    }
    return missing;
}

} // namespace

// Every condensed caption of one line shows each of its letters where its font's own metrics put them.
// CTest runs this at the scale factors of common screens, on Linux and under Wine, where the stand-in fonts
// condense other captions than on Linux.
class CaptionLettersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitialiseToolkit(*qApp);
        app::RegisterWindowKinds();
    }

    void everyLetterIsDrawn_data()
    {
        QTest::addColumn<QString>("kind");
        for (const std::string &kind : RegisteredWindowKinds())
            QTest::newRow(kind.c_str()) << QString::fromStdString(kind);
    }
    void everyLetterIsDrawn()
    {
        QFETCH(QString, kind);
        std::unique_ptr<Window> window(CreateWindow(kind.toStdString()));
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QStringList faults;
        for (QWidget *control : window->controls()) {
            if (!control->isVisible())
                continue;
            QString caption;
            QRect room;
            if (auto *button = qobject_cast<CommandButton *>(control)) {
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                caption = button->text();
                room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            } else if (auto *label = qobject_cast<Label *>(control)) {
                const QFontMetrics metrics = label->fontMetrics();
                if (label->height() >= metrics.lineSpacing() + metrics.ascent())
                    continue; // wrapped over several lines: its lines' places are the layout's
                caption = label->text();
                room = label->contentsRect();
            }
            if (caption.trimmed().isEmpty())
                continue; // blanks alone: nothing to see
            if (control->font().stretch() == QFont::AnyStretch || control->font().stretch() >= 100)
                continue; // drawn by Qt as it is: not condensed
            const QStringList missing = MissingLetters(*control, caption, room);
            if (!missing.isEmpty())
                faults << QStringLiteral("%1 \"%2\" (no ink for %3)")
                              .arg(control->objectName(), caption, missing.join(QLatin1Char(',')));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(CaptionLettersTest)
#include "caption_letters_test.moc"
