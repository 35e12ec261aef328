#include "ui/windows/karta_results.h"

#include "ui/shared/qt_text.h"

#include <QPainter>

#include <cstdlib>

namespace ui {
namespace {

// A long column name in two lines, broken at the blank nearest its middle, so that the columns stay narrow.
QString InTwoLines(const QString &name)
{
    if (name.size() <= 12)
        return name;
    qsizetype best = -1;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == QLatin1Char(' ') &&
            (best < 0 || std::abs(i - name.size() / 2) < std::abs(best - name.size() / 2)))
            best = i;
    }
    if (best < 0)
        return name;
    QString lines = name;
    lines[best] = QLatin1Char('\n');
    return lines;
}

} // namespace

void ResultsModel::show(const core::WindingSheetTexts &texts, const core::WindingSheet &sheet,
                        char decimalSeparator)
{
    std::vector<Row> rows;
    rows.reserve(sheet.windings.size());
    for (std::size_t i = 0; i < sheet.windings.size(); ++i)
        rows.push_back(
            {core::WindingRowTexts(texts, sheet, i, decimalSeparator), core::WindingRemarks(sheet, i)});
    if (rows.size() == rows_.size()) {
        // Only the rows whose texts changed are drawn again.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].figures == rows_[r].figures && rows[r].remarks == rows_[r].remarks)
                continue;
            rows_[r] = std::move(rows[r]);
            const int row = static_cast<int>(r);
            emit dataChanged(index(row, 0), index(row, columnCount() - 1),
                             {Qt::DisplayRole, Qt::ToolTipRole});
        }
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RemarksColumn + 1;
}

QVariant ResultsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &row = rows_[static_cast<std::size_t>(index.row())];
    const bool remarks = index.column() == RemarksColumn;
    switch (role) {
    case Qt::DisplayRole:
        return QText(remarks ? row.remarks : row.figures[static_cast<std::size_t>(index.column())]);
    case Qt::ToolTipRole:
        return remarks && !row.remarks.empty() ? QVariant(QText(row.remarks)) : QVariant();
    case Qt::TextAlignmentRole:
        // Figures to the right, so that their digits stand under one another; names and remarks to the left.
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (remarks || index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight));
    default:
        return {};
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    if (section == RemarksColumn)
        return QStringLiteral("Uwagi");
    if (section >= 0 && section < RemarksColumn) {
        const std::string_view name = core::WindingColumns[static_cast<std::size_t>(section)];
        return InTwoLines(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    return {};
}

void ResultsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    const int margin =
        option.widget ? option.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1 : 3;
    const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
    // Remarks longer than their column end in "…"; the whole text is the cell's tooltip.
    if (index.column() == ResultsModel::RemarksColumn)
        text = QFontMetrics(option.font).elidedText(text, Qt::ElideRight, room.width());
    const auto alignment = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    if (laidOut_.size() > 4096)
        laidOut_.clear();
    auto found = laidOut_.find(text);
    if (found == laidOut_.end()) {
        found = laidOut_.insert(text, QStaticText(text));
        found->setTextFormat(Qt::PlainText);
        found->prepare(QTransform(), option.font);
    }
    const QSizeF size = found->size();
    const double x = alignment & Qt::AlignRight ? room.right() + 1 - size.width() : room.left();
    const double y = room.top() + (room.height() - size.height()) / 2;
    painter->save();
    painter->setClipRect(room);
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(QPointF(x, y), *found);
    painter->restore();
}

} // namespace ui
