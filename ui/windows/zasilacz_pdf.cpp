#include "ui/windows/zasilacz_pdf.h"

#include "ui/windows/pdf_pages.h"
#include "ui/windows/zasilacz_plot.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace ui {
namespace {

constexpr double MarginMm = 12;

// The supply's pages: lines, label and value pairs in columns, tables and pictures.
class Pages : public PdfPages
{
public:
    using PdfPages::PdfPages;

    void gap(double millimetres) { advance(mm(millimetres)); }

    // Label and value pairs in `columns` columns, the values after the widest label of their column.
    void pairs(const std::vector<NamedFigure> &lines, const QFont &font, std::size_t columns)
    {
        painter_.setFont(font);
        const QFontMetricsF metrics(font, &writer_);
        const std::size_t perColumn = (lines.size() + columns - 1) / columns;
        const double columnWidth = width() / static_cast<double>(columns);
        makeRoom(metrics.height() * static_cast<double>(perColumn));
        for (std::size_t c = 0; c < columns; ++c) {
            const std::size_t first = c * perColumn;
            const std::size_t end = std::min(lines.size(), first + perColumn);
            double labels = 0;
            for (std::size_t i = first; i < end; ++i)
                labels = std::max(labels, metrics.horizontalAdvance(lines[i].first + QLatin1Char(':')));
            const double x = columnWidth * static_cast<double>(c);
            for (std::size_t i = first; i < end; ++i) {
                const double y = y_ + metrics.height() * static_cast<double>(i - first) + metrics.ascent();
                painter_.drawText(QPointF(x, y), lines[i].first + QLatin1Char(':'));
                painter_.drawText(QPointF(x + labels + mm(2), y), lines[i].second);
            }
        }
        y_ += metrics.height() * static_cast<double>(perColumn);
    }

    // A table of cells in grey frames, the first column to the left, the figures to the right.
    void table(const QStringList &headers, const std::vector<QStringList> &rows, const QFont &font)
    {
        QFont bold = font;
        bold.setBold(true);
        const QFontMetricsF metrics(font, &writer_);
        const double pad = mm(1);
        const double height = metrics.height() + pad;
        std::vector<double> widths(static_cast<std::size_t>(headers.size()), 0);
        for (qsizetype c = 0; c < headers.size(); ++c) {
            double w = QFontMetricsF(bold, &writer_).horizontalAdvance(headers[c]);
            for (const QStringList &row : rows)
                w = std::max(w, metrics.horizontalAdvance(row.value(c)));
            widths[static_cast<std::size_t>(c)] = w + 2 * pad;
        }
        double total = 0;
        for (const double w : widths)
            total += w;
        for (double &w : widths)
            w *= width() / std::max(total, 1.0);
        const auto drawRow = [&](const QStringList &cells, bool header) {
            makeRoom(height);
            double x = 0;
            for (qsizetype c = 0; c < headers.size(); ++c) {
                const QRectF cell(x, y_, widths[static_cast<std::size_t>(c)], height);
                painter_.setPen(QColor(0xB0, 0xB0, 0xB0));
                painter_.drawRect(cell);
                painter_.setPen(Qt::black);
                painter_.setFont(header ? bold : font);
                const Qt::Alignment alignment =
                    (c == 0 || header ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
                painter_.drawText(cell.adjusted(pad, 0, -pad, 0), static_cast<int>(alignment.toInt()),
                                  cells.value(c));
                x += cell.width();
            }
            y_ += height;
        };
        drawRow(headers, true);
        for (const QStringList &row : rows)
            drawRow(row, false);
    }

    // A block of the given height across the page, drawn by paint into its rectangle.
    template <class Paint> void block(double height, const QFont &font, Paint &&paint)
    {
        makeRoom(height);
        painter_.setFont(font);
        paint(QRectF(0, y_, width(), height));
        y_ += height;
    }
};

} // namespace

bool PrintSupply(QIODevice &device, const SupplyPrintout &printout)
{
    QPdfWriter writer(&device);
    writer.setTitle(QStringLiteral("Zasilacz anodowy"));
    writer.setCreator(QStringLiteral("Transformatory"));
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    Pages pages(writer, painter);
    const QFont text = PrintFont(8.5);
    const QFont heading = PrintFont(10, true);

    pages.line(QStringLiteral("Zasilacz anodowy"), PrintFont(14, true));
    pages.gap(2);
    pages.pairs(printout.fields, text, 2);
    pages.gap(3);
    pages.line(QStringLiteral("Filtr (od prostownika na zewnątrz)"), heading);
    pages.gap(1);
    pages.table(printout.filterHeaders, printout.filter, text);
    pages.gap(3);
    pages.block(pages.mm(55), PrintFont(7.5),
                [&](const QRectF &r) { PaintSchematic(painter, r, printout.schematic); });
    pages.gap(3);
    pages.line(QStringLiteral("Napięcia węzłów od włączenia"), heading);
    pages.block(pages.mm(80), PrintFont(7.5), [&](const QRectF &r) {
        PaintPlot(painter, r, printout.fromSwitchOn, PlotView::FromSwitchOn);
    });
    pages.gap(3);
    pages.line(QStringLiteral("Dwa ostatnie okresy z prądem prostownika"), heading);
    pages.block(pages.mm(80), PrintFont(7.5), [&](const QRectF &r) {
        PaintPlot(painter, r, printout.lastTwoPeriods, PlotView::LastTwoPeriods);
    });
    pages.gap(4);
    pages.line(QStringLiteral("Wyniki"), heading);
    pages.gap(1);
    std::vector<QStringList> figures;
    for (const auto &[name, value] : printout.figures)
        figures.push_back({name, value});
    pages.table({QStringLiteral("Wielkość"), QStringLiteral("Wartość")}, figures, text);
    if (!printout.warnings.isEmpty()) {
        pages.gap(3);
        pages.line(QStringLiteral("Ostrzeżenia"), heading);
        for (const QString &warning : printout.warnings)
            pages.line(warning, text);
    }
    return painter.end();
}

} // namespace ui
