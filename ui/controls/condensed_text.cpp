/*
 * Squeezes a caption in two steps: the unstretched text goes onto a transparent image as much
 * wider as the font is condensed, and the image is then scaled into the target rectangle. Other
 * fonts are drawn directly.
 */
#include "ui/controls/condensed_text.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace ui {

qreal CondensedFactor(const QFont &font)
{
    // The stretch is a percentage: 75 gives 0.75. AnyStretch is 0 and must be caught, as the
    // factor is later a divisor; an expanded font counts as 1.
    const int stretch = font.stretch();
    return stretch == QFont::AnyStretch || stretch >= QFont::Unstretched ? 1.0 : stretch / 100.0;
}

void DrawCondensedText(QPainter &painter, const QRect &rect, int flags, const QString &text,
                       const QFont &font, const QColor &colour)
{
    const qreal factor = CondensedFactor(font);
    QFont unstretched = font;
    unstretched.setStretch(QFont::Unstretched);
    if (factor == 1.0 || rect.isEmpty()) {
        painter.save();
        painter.setFont(unstretched);
        painter.setPen(colour);
        painter.drawText(rect, flags, text);
        painter.restore();
        return;
    }
    // The text at its own width, in device pixels of the painter's device, on a transparent picture.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // A rectangle 50 wide at 0.75 needs 66.7, rounded up to 67 so that the text does not lose
    // room.
    const QSize own(static_cast<int>(std::ceil(rect.width() / factor)), rect.height());
    QImage picture(own * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter drawing(&picture);
        drawing.setFont(unstretched);
        drawing.setPen(colour);
        drawing.drawText(QRect(QPoint(0, 0), own), flags, text);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect), picture, QRectF(picture.rect()));
    painter.restore();
}

} // namespace ui
