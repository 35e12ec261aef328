#include "ui/controls/graphic.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ui {
namespace {

void PaintLine(QPainter &painter, const GraphicLook &line)
{
    QPen pen(line.lineColour, std::max(1, line.lineWidth));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // Mask pen: the screen colour ANDed with the pen colour.
    painter.setCompositionMode(line.maskPen ? QPainter::RasterOp_SourceAndDestination
                                            : QPainter::CompositionMode_SourceOver);
    painter.drawLine(line.ends);
}

void PaintShape(QPainter &painter, const GraphicLook &shape)
{
    // The border's pen lies inside the shape's box, as the designs' boxes are outer sizes.
    const int w = std::max(1, shape.lineWidth);
    const QRectF box = QRectF(shape.box).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    QPainterPath path;
    if (shape.figure == GraphicLook::Figure::RoundedRectangle) {
        const qreal radius = std::min(box.width(), box.height()) / 4.0;
        path.addRoundedRect(box, radius, radius);
    } else {
        path.addRect(box);
    }
    if (shape.back)
        painter.fillPath(path, *shape.back);
    if (shape.fill)
        painter.fillPath(path, *shape.fill);
    painter.setPen(QPen(shape.lineColour, w));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

} // namespace

Graphic::Graphic(const GraphicLook &look, QWidget *parent) : QWidget(parent), look_(look)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect Graphic::AreaOf(const GraphicLook &look)
{
    if (look.figure != GraphicLook::Figure::Line)
        return look.box;
    // A line's pen reaches its width beyond the two ends on every side.
    const int reach = std::max(1, look.lineWidth);
    const QLine &l = look.ends;
    return QRect(QPoint(std::min(l.x1(), l.x2()), std::min(l.y1(), l.y2())),
                 QPoint(std::max(l.x1(), l.x2()), std::max(l.y1(), l.y2())))
        .adjusted(-reach, -reach, reach, reach);
}

void Graphic::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.translate(-pos()); // the look's places are in the window's pixels
    if (look_.figure == GraphicLook::Figure::Line)
        PaintLine(painter, look_);
    else
        PaintShape(painter, look_);
}

} // namespace ui
