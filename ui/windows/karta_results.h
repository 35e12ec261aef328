#pragma once

#include "core/winding_sheet_texts.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <vector>

// The results table of the winding sheet: one row a winding, in the columns that "Kopiuj" copies, and the
// sheet's remarks beside them.
namespace ui {

class ResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int RemarksColumn = static_cast<int>(core::WindingColumns.size());

    using QAbstractTableModel::QAbstractTableModel;

    void show(const core::WindingSheetTexts &texts, const core::WindingSheet &sheet, char decimalSeparator);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row
    {
        core::WindingRow figures;
        core::Text remarks;
    };
    std::vector<Row> rows_;
};

// Draws a results cell as one line of plain text, the way that keeps up with every keystroke: figures do
// not wrap and need no eliding, remarks too long for their column end in "…".
class ResultsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    // The texts laid out once: a sheet shows the same figures again and again as the user types.
    mutable QHash<QString, QStaticText> laidOut_;
};

} // namespace ui
