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

// The caption's letters drawn at twice its size in the control's font at its own width (where no letter
// is lost), placed where the control's alignment puts the caption at the control's drawn width: each column
// of the control that a letter of the reference covers must carry ink, give or take a pixel or two. Gives the
// places (in device pixels of the control) where a letter is missing.
QStringList MissingLetters(QWidget &control, const QString &caption, const QRect &room, Qt::Alignment align)
{
    const qreal ratio = control.devicePixelRatioF();
    const QImage drawn = control.grab().toImage();
    const QRect area((QPointF(room.topLeft()) * ratio).toPoint(), (QSizeF(room.size()) * ratio).toSize());
    const std::vector<bool> ink = InkColumns(drawn, area, Background(drawn, area));

    QFont font = control.font();
    const int stretch = font.stretch();
    const qreal factor = stretch == QFont::AnyStretch || stretch >= 100 ? 1.0 : stretch / 100.0;
    font.setStretch(QFont::Unstretched);
    const qreal ownWidth = QFontMetricsF(font).horizontalAdvance(caption);
    QFont large = font;
    large.setPixelSize(font.pixelSize() * 2);
    const QFontMetricsF largeMetrics(large);
    QImage reference(static_cast<int>(std::ceil(largeMetrics.horizontalAdvance(caption))) + 8,
                     static_cast<int>(std::ceil(largeMetrics.height())), QImage::Format_RGB32);
    reference.fill(Qt::white);
    {
        QPainter painter(&reference);
        painter.setFont(large);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, largeMetrics.ascent()), caption);
    }
    const std::vector<bool> letters = InkColumns(reference, reference.rect(), qRgb(255, 255, 255));

    const qreal width = ownWidth * factor * ratio;
    qreal left = area.left();
    if (align & Qt::AlignHCenter)
        left += (area.width() - width) / 2;
    else if (align & Qt::AlignRight)
        left += area.width() - width;
    const qreal scale = width / largeMetrics.horizontalAdvance(caption);
    const int slack = static_cast<int>(std::ceil(1.5 * ratio));
    QStringList missing;
    for (size_t c = 0; c < letters.size(); ++c) {
        if (!letters[c])
            continue;
        const int x = static_cast<int>(std::lround(left + static_cast<qreal>(c) * scale));
        if (x < area.left() || x > area.right())
            continue; // beyond the control's room: clipped by the design, not lost
        bool found = false;
        for (int near = std::max(0, x - slack); near <= std::min(drawn.width() - 1, x + slack); ++near)
            found = found || ink[static_cast<size_t>(near)];
        if (!found)
            missing << QString::number(x);
    }
    missing.removeDuplicates();
    return missing;
}

} // namespace

// Every caption of one line, condensed or not, shows each of its letters: compared column by column with
// the caption drawn at twice the size, where a font engine drops nothing. CTest runs this at the scale
// factors of common screens, on Linux and under Wine.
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
            Qt::Alignment align;
            if (auto *button = qobject_cast<CommandButton *>(control)) {
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                caption = button->text();
                room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                align = Qt::AlignHCenter;
            } else if (auto *label = qobject_cast<Label *>(control)) {
                const QFontMetrics metrics = label->fontMetrics();
                if (label->height() >= metrics.lineSpacing() + metrics.ascent())
                    continue; // wrapped over several lines: its lines' places are the layout's
                caption = label->text();
                room = label->contentsRect();
                align = label->alignment();
            }
            if (caption.trimmed().isEmpty())
                continue; // blanks alone: nothing to see
            const QStringList missing = MissingLetters(*control, caption, room, align);
            if (!missing.isEmpty())
                faults << QStringLiteral("%1 \"%2\" (no ink at x = %3)")
                              .arg(control->objectName(), caption, missing.join(QLatin1Char(',')));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(CaptionLettersTest)
#include "caption_letters_test.moc"
