#include "ui/controls/graphic.h"

#include "ui/toolkit/twips.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ui {
namespace {

const QColor Black(0, 0, 0);

void PaintLine(QPainter &painter, const ControlDesign &line)
{
    QPen pen(line.lineColour.toQColor(Black), std::max(1, line.lineWidth));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // Mask pen: the screen colour ANDed with the pen colour.
    painter.setCompositionMode(line.maskPen ? QPainter::RasterOp_SourceAndDestination
                                            : QPainter::CompositionMode_SourceOver);
    painter.drawLine(PixelLine(line.ends));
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
    if (shape.backOpaque)
        painter.fillPath(path, shape.backColour.toQColor(Qt::white));
    if (shape.fillSolid)
        painter.fillPath(path, shape.fillColour.toQColor(Black));
    painter.setPen(QPen(shape.lineColour.toQColor(Black), w));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

} // namespace

Graphic::Graphic(ControlDesign design, QWidget *parent) : QWidget(parent), design_(std::move(design))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

QRect Graphic::AreaOf(const ControlDesign &design)
{
    if (design.kind != ControlKind::Line)
        return PixelRect(design.place);
    // A line's pen reaches its width beyond the two ends on every side.
    const int reach = std::max(1, design.lineWidth);
    const QLine l = PixelLine(design.ends);
    return QRect(QPoint(std::min(l.x1(), l.x2()), std::min(l.y1(), l.y2())),
                 QPoint(std::max(l.x1(), l.x2()), std::max(l.y1(), l.y2())))
        .adjusted(-reach, -reach, reach, reach);
}

void Graphic::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.translate(-pos()); // the design's places are in the window's pixels
    if (design_.kind == ControlKind::Line)
        PaintLine(painter, design_);
    else
        PaintShape(painter, design_);
}

} // namespace ui
