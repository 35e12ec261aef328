#include "ui/toolkit/surface.h"

#include <QFontMetrics>
#include <QWidget>

namespace ui {

void Surface::print(const QString &text, bool endsLine, const PrintInk &ink)
{
    const QFontMetrics metrics(ink.font);
    // A text runs right and down from its position: it can be seen when its position lies in the client area.
    if (!text.isEmpty() && window_.rect().contains(printPosition_)) {
        seen_.push_back(PrintedText{printPosition_, text});
        if (canvas_.isNull())
            redraw(ink);
        else
            draw(seen_.back(), ink);
        const QPoint baseline = printPosition_ + QPoint(0, metrics.ascent());
        window_.update(QRect(printPosition_, QSize(metrics.horizontalAdvance(text), metrics.height())) |
                       metrics.boundingRect(text).translated(baseline));
    }
    printPosition_.rx() += metrics.horizontalAdvance(text);
    if (endsLine)
        printPosition_ = QPoint(0, printPosition_.y() + metrics.lineSpacing());
}

void Surface::redraw(const PrintInk &ink)
{
    if (seen_.empty())
        return;
    const qreal ratio = window_.devicePixelRatioF();
    canvas_ = QImage(window_.size() * ratio, QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(ratio);
    canvas_.fill(ink.background);
    for (const PrintedText &printed : seen_)
        draw(printed, ink);
    // The canvas covers the whole client area, background included.
    window_.setAttribute(Qt::WA_OpaquePaintEvent);
    window_.update();
}

void Surface::draw(const PrintedText &printed, const PrintInk &ink)
{
    QPainter painter(&canvas_);
    painter.setFont(ink.font);
    painter.setPen(ink.colour);
    painter.drawText(printed.position + QPoint(0, painter.fontMetrics().ascent()), printed.text);
}

void Surface::paint(QPainter &painter, const PrintInk &ink)
{
    if (canvas_.isNull())
        return;
    if (canvas_.devicePixelRatio() != window_.devicePixelRatioF())
        redraw(ink);
    painter.drawImage(QPoint(0, 0), canvas_);
}

} // namespace ui
