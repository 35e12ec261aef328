#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// A caption condensed to fit its control (see ui/toolkit/caption_fit.h) carries the narrowing in its font's
// stretch. The control draws it in the font at its own width and squeezes that picture horizontally to the
// stretch, by resampling: every letter stays whole and keeps its weight, whatever a font engine does with a
// stretched font (Windows' can drop a narrow letter such as "I" or "!", and a bold face).
namespace ui {

// The horizontal narrowing that the font asks for: 1 for a font that is not condensed.
qreal CondensedFactor(const QFont &font);

// Draws the text into the rectangle with the alignment flags, as QPainter::drawText would in a font that many
// times as wide, the font's own width squeezed by the factor.
void DrawCondensedText(QPainter &painter, const QRect &rect, int flags, const QString &text,
                       const QFont &font, const QColor &colour);

} // namespace ui
