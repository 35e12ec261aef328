#pragma once

#include "ui/design/design_font.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

// What the printouts of the windows of our own share: their font, and pages laid out from top to bottom.
namespace ui {

// The designs' font at a size in points, for print.
inline QFont PrintFont(double points, bool bold = false)
{
    QFont font;
    font.setFamilies(DesignFamilies());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Lays the pages out from top to bottom, in device units; a block that does not fit starts a new page.
class PdfPages
{
public:
    PdfPages(QPdfWriter &writer, QPainter &painter)
        : writer_(writer), painter_(painter), mm_(writer.resolution() / 25.4),
          area_(QRectF(QPointF(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size()))
    {}

    double mm(double millimetres) const { return millimetres * mm_; }
    double width() const { return area_.width(); }
    double y() const { return y_; }
    void advance(double by) { y_ += by; }

    void makeRoom(double height)
    {
        if (y_ + height <= area_.height() || y_ == 0)
            return;
        writer_.newPage();
        y_ = 0;
    }

    // A line of text at the left edge (or at x), in the font given; gives its height.
    double line(const QString &text, const QFont &font, double x = 0)
    {
        painter_.setFont(font);
        const double height = QFontMetricsF(font, &writer_).height();
        makeRoom(height);
        painter_.drawText(QRectF(x, y_, width() - x, height), Qt::AlignLeft | Qt::AlignVCenter, text);
        y_ += height;
        return height;
    }

protected:
    QPdfWriter &writer_;
    QPainter &painter_;
    double mm_;
    QRectF area_;
    double y_ = 0;
};

} // namespace ui
