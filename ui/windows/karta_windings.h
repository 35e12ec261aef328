#pragma once

#include "core/winding_sheet.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include <vector>

// The windings table of the winding sheet: one row a winding, from the tongue outwards, edited in place.
namespace ui {

class WindingsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Name, Role, Turns, Voltage, Current, Diameter, Wire, Strands, ColumnCount };
    // Why a cell cannot be used (a QString), for the red frame; Qt::ToolTipRole says it too, or else how
    // the cell's figure came about (turns rounded, or taken from the voltage).
    static constexpr int ProblemRole = Qt::UserRole + 1;

    explicit WindingsModel(QObject *parent = nullptr);

    const std::vector<core::WindingTexts> &windings() const { return windings_; }
    void setWindings(std::vector<core::WindingTexts> windings);
    // The problems of the typed cells and the notes on the turns, from the sheet's figures.
    void setProblems(const core::WindingSheet &sheet);

    // A new secondary after the given row (at the end when there is none); gives its row.
    int addWinding(int after);
    void removeWinding(int row);
    // Moves a winding one place towards the tongue (-1) or away from it (+1); gives its new row.
    int moveWinding(int row, int step);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The choices of the Role, Wire and Strands columns: their texts, the first one for "the sheet chooses"
    // where there is one.
    static QStringList roleChoices();
    static QStringList wireChoices();
    static QStringList strandChoices();

signals:
    // Any change of the windings: typed, chosen, added, removed or moved.
    void windingsChanged();

private:
    std::vector<core::WindingTexts> windings_;
    // What the sheet says of a cell: why it cannot be used (a red frame), or how its figure came about.
    struct CellRemarks
    {
        QString problem;
        QString note;
    };
    std::vector<std::vector<CellRemarks>> cells_; // a row's cells by column
};

// Edits the windings table: a box for typed cells that hands over every keystroke, so that the results
// follow the typing; a list for the role, the wire and the strands; a red frame round a cell that cannot be
// used.
class WindingsDelegate : public QStyledItemDelegate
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
    // A list is as wide as its longest choice needs, though its cell be narrower.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // The width the list of a column's choices needs in the view's font; 0 for a typed column.
    static int listWidth(int column, const QWidget &view);
};

} // namespace ui
