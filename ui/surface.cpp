#include "ui/surface.h"

#include "ui/window.h"

#include <QPainterPath>

#include <algorithm>

namespace ui {
namespace {

const QColor Black(0, 0, 0);

void PaintLine(QPainter &painter, const ControlDesign &line)
{
    QPen pen(line.lineColour.toQColor(Black), std::max(1, line.lineWidth));
    pen.setCapStyle(Qt::FlatCap);
    painter.save();
    painter.setPen(pen);
    // Mask pen: the screen colour ANDed with the pen colour.
    painter.setCompositionMode(line.maskPen ? QPainter::RasterOp_SourceAndDestination
                                            : QPainter::CompositionMode_SourceOver);
    painter.drawLine(PixelLine(line.ends));
    painter.restore();
}

void PaintShape(QPainter &painter, const ControlDesign &shape)
{
    // The border's pen lies inside the shape's box, as the designs' boxes are outer sizes.
    const int w = std::max(1, shape.lineWidth);
    const QRectF box = QRectF(PixelRect(shape.place)).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    QPainterPath path;
    if (shape.shapeKind == ShapeKind::RoundedRectangle) {
        const qreal radius = std::min(box.width(), box.height()) / 4.0;
        path.addRoundedRect(box, radius, radius);
    } else {
        path.addRect(box);
    }
    painter.save();
    if (shape.backOpaque)
        painter.fillPath(path, shape.backColour.toQColor(Qt::white));
    if (shape.fillSolid)
        painter.fillPath(path, shape.fillColour.toQColor(Black));
    painter.setPen(QPen(shape.lineColour.toQColor(Black), w));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

} // namespace

void PaintSurface(QPainter &painter, const WindowDesign &design, const std::vector<PrintedText> &printed,
                  const QFont &printFont, const QColor &printColour)
{
    for (const ControlDesign &c : design.controls) {
        if (c.kind == ControlKind::Line)
            PaintLine(painter, c);
        else if (c.kind == ControlKind::Shape)
            PaintShape(painter, c);
    }
    if (printed.empty())
        return;
    painter.setFont(printFont);
    painter.setPen(printColour);
    const int ascent = painter.fontMetrics().ascent();
    for (const PrintedText &p : printed)
        painter.drawText(p.position + QPoint(0, ascent), p.text);
}

} // namespace ui
