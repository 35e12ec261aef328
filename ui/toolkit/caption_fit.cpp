#include "ui/toolkit/caption_fit.h"

#include "ui/controls/command_button.h"
#include "ui/controls/label.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include <functional>
#include <limits>

namespace ui {
namespace {

constexpr int NarrowestStretch = 80; // per cent of the font's own width
constexpr int StretchStep = 2;

QFont Stretched(QFont font, int stretch)
{
    font.setStretch(stretch);
    return font;
}

// How far the caption overflows its control in a font: 0 when it fits.
using Overflow = std::function<int(const QFont &)>;

// Sets the widest font from 100 % down in which the caption fits; when none fits, the widest of those in
// which it overflows least.
void ApplyNarrowestNeeded(QWidget &control, const Overflow &overflow)
{
    const QFont font = control.font();
    if (overflow(font) == 0)
        return;
    int best = 100;
    int bestOverflow = std::numeric_limits<int>::max();
    for (int stretch = 100; stretch >= NarrowestStretch; stretch -= StretchStep) {
        const int over = overflow(Stretched(font, stretch));
        if (over < bestOverflow) {
            best = stretch;
            bestOverflow = over;
        }
        if (over == 0)
            break;
    }
    if (best != 100)
        control.setFont(Stretched(font, best));
}

} // namespace

void CondenseToFit(CommandButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const int room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    ApplyNarrowestNeeded(button, [&](const QFont &font) {
        return std::max(0, QFontMetrics(font).horizontalAdvance(button.text()) - room);
    });
}

void CondenseToFit(Label &label)
{
    const QRect room = label.contentsRect();
    const QStringList words = label.text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ApplyNarrowestNeeded(label, [&](const QFont &font) {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString &word : words)
            widest = std::max(widest, metrics.horizontalAdvance(word));
        const QRect wrapped =
            metrics.boundingRect(QRect(0, 0, room.width(), std::numeric_limits<int>::max() / 2),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.text());
        // The descenders of the last line may be cut off, as the designs often do; a word that does not fit
        // is clipped whatever the height, so it weighs more than any height.
        const int height = wrapped.height() - metrics.descent();
        return std::max(0, widest - room.width()) * 1000 + std::max(0, height - room.height());
    });
}

} // namespace ui
