#include "ui/windows/karta_results.h"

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
        rows_ = std::move(rows);
        if (!rows_.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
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
        return QString::fromStdString(remarks ? row.remarks
                                              : row.figures[static_cast<std::size_t>(index.column())]);
    case Qt::ToolTipRole:
        return remarks && !row.remarks.empty() ? QVariant(QString::fromStdString(row.remarks)) : QVariant();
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

} // namespace ui
