#pragma once

#include "core/anode_supply_texts.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include <vector>

// The filter of the anode supply: one row a section, from the rectifier outwards, in the columns of
// core::FilterColumns; every cell, "Element" too, is a text taken through setData (Qt::EditRole).
namespace ui {

class FilterModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Why a cell cannot be used (a QString), for the red frame; Qt::ToolTipRole says it too.
    static constexpr int ProblemRole = Qt::UserRole + 1;
    static constexpr int ElementColumn = 0;

    explicit FilterModel(QObject *parent = nullptr);

    const std::vector<core::FilterRowTexts> &sections() const { return sections_; }
    void setSections(std::vector<core::FilterRowTexts> sections);
    void setProblems(const std::vector<core::FilterRowTexts> &problems);

    // A new section after the given row (at the end when there is none), a resistor; gives its row, or -1
    // when the filter has its four sections already.
    int addSection(int after);
    void removeSection(int row);

    // The element names a row may take: "kondensator" or "dławik" in the first, "opornik" or "dławik" later.
    static QStringList elementChoices(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // Any change of the filter: typed, chosen, added or removed.
    void filterChanged();

private:
    std::vector<core::FilterRowTexts> sections_;
    std::vector<core::FilterRowTexts> problems_; // as core::ReadSupply::cellProblems
};

// Edits the filter: a box for the figures that hands over every keystroke, a list for the element, and a red
// frame round a cell that cannot be used.
class FilterDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

} // namespace ui
