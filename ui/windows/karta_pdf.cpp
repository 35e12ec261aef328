#include "ui/windows/karta_pdf.h"

#include "core/winding_sheet_texts.h"
#include "ui/shared/qt_text.h"
#include "ui/windows/karta_cross_section.h"
#include "ui/windows/pdf_pages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace ui {
namespace {

constexpr double MarginMm = 12;
constexpr double DrawingWidthMm = 110;
constexpr double DrawingHeightMm = 72;

// The sheet's pages: lines, label and value pairs, and tables.
class Page : public PdfPages
{
public:
    using PdfPages::PdfPages;

    // Lines of label and value, the values in a column of their own.
    void pairs(const std::vector<std::pair<QString, QString>> &lines, const QFont &font)
    {
        const QFontMetricsF metrics(font, &writer_);
        double labels = 0;
        for (const auto &[label, value] : lines)
            labels = std::max(labels, metrics.horizontalAdvance(label + QLatin1Char(':')));
        painter_.setFont(font);
        for (const auto &[label, value] : lines) {
            makeRoom(metrics.height());
            painter_.drawText(QPointF(0, y_ + metrics.ascent()), label + QLatin1Char(':'));
            painter_.drawText(QPointF(labels + mm(2), y_ + metrics.ascent()), value);
            y_ += metrics.height();
        }
    }

    // A table with wrapped headers; each column as wide as its widest cell or its longest header word. The
    // columns named in `left` are aligned to the left, the others (figures) to the right.
    void table(const QStringList &headers, const std::vector<QStringList> &rows, const QFont &font,
               const std::vector<int> &left)
    {
        QFont bold = font;
        bold.setBold(true);
        const QFontMetricsF metrics(font, &writer_);
        const QFontMetricsF headerMetrics(bold, &writer_);
        const double pad = mm(1);
        std::vector<double> widths(static_cast<std::size_t>(headers.size()), 0);
        for (qsizetype c = 0; c < headers.size(); ++c) {
            double w = 0;
            for (const QString &word : headers[c].split(QLatin1Char(' ')))
                w = std::max(w, headerMetrics.horizontalAdvance(word));
            for (const QStringList &row : rows)
                w = std::max(w, metrics.horizontalAdvance(row.value(c)));
            widths[static_cast<std::size_t>(c)] = w + 2 * pad;
        }
        double total = 0;
        for (double w : widths)
            total += w;
        const double stretch = width() / std::max(total, 1.0);
        for (double &w : widths)
            w *= std::min(stretch, 1.6);

        double headerHeight = headerMetrics.height();
        for (qsizetype c = 0; c < headers.size(); ++c) {
            const QRectF room(0, 0, widths[static_cast<std::size_t>(c)] - 2 * pad, 1e6);
            headerHeight = std::max(headerHeight,
                                    headerMetrics.boundingRect(room, Qt::TextWordWrap, headers[c]).height());
        }
        const double rowHeight = metrics.height() + pad;
        makeRoom(headerHeight + 2 * pad +
                 rowHeight * static_cast<double>(std::min<std::size_t>(rows.size(), 3)));

        const auto drawRow = [&](const QStringList &cells, double height, bool header) {
            double x = 0;
            for (qsizetype c = 0; c < headers.size(); ++c) {
                const double w = widths[static_cast<std::size_t>(c)];
                const QRectF cell(x, y_, w, height);
                painter_.setPen(QColor(0xB0, 0xB0, 0xB0));
                painter_.drawRect(cell);
                painter_.setPen(Qt::black);
                const bool toLeft = std::find(left.begin(), left.end(), c) != left.end();
                const int alignment =
                    header ? int(Qt::AlignCenter) | int(Qt::TextWordWrap)
                           : int(toLeft ? Qt::AlignLeft : Qt::AlignRight) | int(Qt::AlignVCenter);
                painter_.drawText(cell.adjusted(pad, 0, -pad, 0), alignment, cells.value(c));
                x += w;
            }
            y_ += height;
        };
        painter_.setFont(bold);
        drawRow(headers, headerHeight + 2 * pad, true);
        painter_.setFont(font);
        for (const QStringList &row : rows) {
            makeRoom(rowHeight);
            drawRow(row, rowHeight, false);
        }
    }

    QPainter &painter() { return painter_; }
};

} // namespace

namespace {

QStringList Row(const auto &cells)
{
    QStringList row;
    for (const auto &cell : cells)
        row << QText(cell);
    return row;
}

} // namespace

bool WriteSheetPdf(QIODevice &device, const core::WindingSheetTexts &texts, const core::WindingSheet &sheet,
                   char decimalSeparator)
{
    QPdfWriter writer(&device);
    writer.setTitle(QStringLiteral("Karta nawijania"));
    writer.setCreator(QStringLiteral("Transformatory"));
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    Page page(writer, painter);
    const QFont text = PrintFont(8.5);
    const QFont heading = PrintFont(9.5, true);

    page.line(QStringLiteral("Karta nawijania"), PrintFont(14, true));
    page.advance(page.mm(2));

    // The fields on the left, the drawing on the right.
    const double top = page.y();
    QStringList names;
    for (std::size_t i = 0; i < texts.uzwojenia.size(); ++i)
        names << QText(core::WindingName(texts, i));
    painter.setFont(text);
    PaintCrossSection(painter,
                      QRectF(page.width() - page.mm(DrawingWidthMm), top, page.mm(DrawingWidthMm),
                             page.mm(DrawingHeightMm)),
                      sheet, names);
    std::vector<std::pair<QString, QString>> fields;
    const auto fieldTexts = core::SheetFieldTexts(texts, sheet, decimalSeparator);
    for (std::size_t i = 0; i < core::SheetFieldCount; ++i)
        fields.emplace_back(QText(core::SheetFieldNames[i].label), QText(fieldTexts[i]));
    page.pairs(fields, text);
    page.advance(std::max(0.0, top + page.mm(DrawingHeightMm) - page.y()) + page.mm(3));

    page.line(QStringLiteral("Uzwojenia (od kolumny na zewnątrz)"), heading);
    page.advance(page.mm(1));
    std::vector<QStringList> windings;
    for (std::size_t i = 0; i < texts.uzwojenia.size(); ++i)
        windings.push_back(Row(core::WindingInputTexts(texts, i, decimalSeparator)));
    page.table(Row(core::WindingInputColumns), windings, text, {0, 1, 6, 7});
    page.advance(page.mm(3));

    page.line(QStringLiteral("Wyniki"), heading);
    page.advance(page.mm(1));
    std::vector<QStringList> results;
    QStringList remarks;
    for (std::size_t i = 0; i < sheet.windings.size(); ++i) {
        results.push_back(Row(core::WindingRowTexts(texts, sheet, i, decimalSeparator)));
        if (const core::Text said = core::WindingRemarks(sheet, i); !said.empty())
            remarks << QText(core::WindingName(texts, i)) + QStringLiteral(": ") + QText(said);
    }
    page.table(Row(core::WindingColumns), results, PrintFont(7.5), {0});
    for (const QString &remark : remarks)
        page.line(remark, text);
    page.advance(page.mm(2));
    std::vector<std::pair<QString, QString>> summary;
    const core::SummaryValues values = core::SummaryTexts(sheet, decimalSeparator);
    for (std::size_t i = 0; i < values.size(); ++i)
        summary.emplace_back(QText(core::SummaryNames[i]),
                             values[i].empty() ? QStringLiteral("—") : QText(values[i]));
    page.pairs(summary, text);
    for (const core::Text &remark : sheet.remarks)
        page.line(QStringLiteral("Uwaga: ") + QText(remark), text);
    page.line(QText(core::VerdictText(texts, sheet, decimalSeparator, core::VerdictPlace::Paper)), heading);
    return painter.end();
}

} // namespace ui
