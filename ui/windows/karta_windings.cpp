#include "ui/windows/karta_windings.h"

#include "core/wire_table.h"
#include "ui/shared/checked_field.h"
#include "ui/shared/decimal_separator.h"
#include "ui/shared/qt_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <array>

namespace ui {
namespace {

using core::WindingTexts;

constexpr std::array<const char *, WindingsModel::ColumnCount> headers{
    "Nazwa", "Rodzaj", "Zwoje", "Napięcie [V]", "Prąd [A]", "Średnica [mm]", "Drut", "Żyły",
};

// The typed cells and the texts they hold.
core::Text WindingTexts::*TypedField(int column)
{
    switch (column) {
    case WindingsModel::Name:
        return &WindingTexts::name;
    case WindingsModel::Turns:
        return &WindingTexts::turns;
    case WindingsModel::Voltage:
        return &WindingTexts::voltage;
    case WindingsModel::Current:
        return &WindingTexts::current;
    case WindingsModel::Diameter:
        return &WindingTexts::diameter;
    default:
        return nullptr;
    }
}

// The chosen cells and the number of their choice (the role's as a number too).
int ChoiceOf(const WindingTexts &w, int column)
{
    switch (column) {
    case WindingsModel::Role:
        return static_cast<int>(w.role);
    case WindingsModel::Wire:
        return w.wireRow;
    default:
        return w.strands;
    }
}

void SetChoice(WindingTexts &w, int column, int choice)
{
    switch (column) {
    case WindingsModel::Role:
        w.role = static_cast<core::WindingRole>(choice);
        break;
    case WindingsModel::Wire:
        w.wireRow = choice;
        break;
    default:
        w.strands = choice;
        break;
    }
}

QStringList ChoicesOf(int column)
{
    switch (column) {
    case WindingsModel::Role:
        return WindingsModel::roleChoices();
    case WindingsModel::Wire:
        return WindingsModel::wireChoices();
    case WindingsModel::Strands:
        return WindingsModel::strandChoices();
    default:
        return {};
    }
}

// The column of each typed field whose problem the sheet names.
constexpr std::array<int, core::WindingFieldCount> problemColumns{
    WindingsModel::Turns, WindingsModel::Voltage, WindingsModel::Current, WindingsModel::Diameter};

const QString automatic = QStringLiteral("automatycznie");

} // namespace

WindingsModel::WindingsModel(QObject *parent) : QAbstractTableModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &WindingsModel::windingsChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &WindingsModel::windingsChanged);
    connect(this, &QAbstractItemModel::rowsMoved, this, &WindingsModel::windingsChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &WindingsModel::windingsChanged);
}

QStringList WindingsModel::roleChoices()
{
    return {QStringLiteral("pierwotne"), QStringLiteral("wtórne")};
}

QStringList WindingsModel::wireChoices()
{
    // Made once for each separator: the table's cells are drawn often.
    static char separator = 0;
    static QStringList choices;
    if (separator != DecimalSeparator()) {
        separator = DecimalSeparator();
        choices = QStringList{automatic};
        for (const core::WireSize &row : core::WireTable)
            choices << QStringLiteral("%1 mm (%2 A)")
                           .arg(QText(core::TextOfSingle(row.diameter, separator)),
                                QText(core::TextOfSingle(row.current, separator)));
    }
    return choices;
}

QStringList WindingsModel::strandChoices()
{
    QStringList choices{automatic};
    for (int k = 1; k <= core::MaxStrands; ++k)
        choices << QString::number(k);
    return choices;
}

void WindingsModel::setWindings(std::vector<WindingTexts> windings)
{
    beginResetModel();
    windings_ = std::move(windings);
    cells_.assign(windings_.size(), std::vector<CellRemarks>(ColumnCount));
    endResetModel();
}

void WindingsModel::setProblems(const core::WindingSheet &sheet)
{
    bool changed = false;
    for (std::size_t row = 0; row < windings_.size() && row < sheet.windings.size(); ++row) {
        for (std::size_t field = 0; field < core::WindingFieldCount; ++field) {
            QString &cell = cells_[row][static_cast<std::size_t>(problemColumns[field])].problem;
            const QString problem = QText(sheet.windings[row].problems[field]);
            if (cell != problem) {
                cell = problem;
                changed = true;
            }
        }
        // Turns that are not as typed say how they came about, beside them.
        QString &note = cells_[row][Turns].note;
        const QString turnsNote = QText(sheet.windings[row].turnsNote);
        if (note != turnsNote) {
            note = turnsNote;
            changed = true;
        }
    }
    if (changed && !windings_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1),
                         {ProblemRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

int WindingsModel::addWinding(int after)
{
    const int row = after >= 0 && after < rowCount() ? after + 1 : rowCount();
    beginInsertRows({}, row, row);
    WindingTexts winding;
    winding.name = "Uzwojenie " + std::to_string(windings_.size() + 1);
    windings_.insert(windings_.begin() + row, winding);
    cells_.insert(cells_.begin() + row, std::vector<CellRemarks>(ColumnCount));
    endInsertRows();
    return row;
}

void WindingsModel::removeWinding(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    windings_.erase(windings_.begin() + row);
    cells_.erase(cells_.begin() + row);
    endRemoveRows();
}

int WindingsModel::moveWinding(int row, int step)
{
    const int to = row + step;
    if (row < 0 || row >= rowCount() || to < 0 || to >= rowCount())
        return row;
    // Qt names the place before which the row goes: one further when moving down.
    beginMoveRows({}, row, row, {}, step > 0 ? to + 1 : to);
    std::swap(windings_[static_cast<std::size_t>(row)], windings_[static_cast<std::size_t>(to)]);
    std::swap(cells_[static_cast<std::size_t>(row)], cells_[static_cast<std::size_t>(to)]);
    endMoveRows();
    return to;
}

int WindingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(windings_.size());
}

int WindingsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant WindingsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const WindingTexts &winding = windings_[row];
    const CellRemarks &remarks = cells_[row][static_cast<std::size_t>(index.column())];
    switch (role) {
    case ProblemRole:
        return remarks.problem.isEmpty() ? QVariant() : QVariant(remarks.problem);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QString &said = remarks.problem.isEmpty() ? remarks.note : remarks.problem;
        return said.isEmpty() ? QVariant() : QVariant(said);
    }
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (const auto field = TypedField(index.column()))
            return QText(winding.*field);
        if (role == Qt::EditRole)
            return ChoiceOf(winding, index.column());
        return ChoicesOf(index.column()).value(ChoiceOf(winding, index.column()));
    default:
        return {};
    }
}

bool WindingsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    WindingTexts &winding = windings_[static_cast<std::size_t>(index.row())];
    if (const auto field = TypedField(index.column())) {
        const core::Text typed = value.toString().toStdString();
        if (typed == winding.*field)
            return true;
        winding.*field = typed;
    } else {
        const int choice = value.toInt();
        if (choice < 0 || choice >= ChoicesOf(index.column()).size())
            return false;
        if (choice == ChoiceOf(winding, index.column()))
            return true;
        SetChoice(winding, index.column(), choice);
    }
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    emit windingsChanged();
    return true;
}

QVariant WindingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < ColumnCount
               ? QString::fromUtf8(headers[static_cast<std::size_t>(section)])
               : QVariant();
}

Qt::ItemFlags WindingsModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QWidget *WindingsDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    // Editors hand their edits over at once; a signal is no change to the delegate.
    auto *self = const_cast<WindingsDelegate *>(this);
    const QStringList choices = ChoicesOf(index.column());
    if (choices.isEmpty()) {
        auto *box = qobject_cast<QLineEdit *>(QStyledItemDelegate::createEditor(parent, option, index));
        if (box)
            connect(box, &QLineEdit::textEdited, self, [self, box] { emit self->commitData(box); });
        return box;
    }
    auto *list = new QComboBox(parent);
    list->addItems(choices);
    list->setMaxVisibleItems(20);
    connect(list, &QComboBox::activated, self, [self, list] { emit self->commitData(list); });
    return list;
}

void WindingsDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *list = qobject_cast<QComboBox *>(editor)) {
        list->setCurrentIndex(index.data(Qt::EditRole).toInt());
        return;
    }
    // The box hands every keystroke over and is told of it again: the caret stays where the user types.
    if (auto *box = qobject_cast<QLineEdit *>(editor);
        box && box->text() == index.data(Qt::EditRole).toString())
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

void WindingsDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    if (auto *list = qobject_cast<QComboBox *>(editor)) {
        model->setData(index, list->currentIndex(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void WindingsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (index.data(WindingsModel::ProblemRole).toString().isEmpty())
        return;
    PaintProblemFrame(*painter, option.rect);
}

} // namespace ui

namespace ui {

int WindingsDelegate::listWidth(int column, const QWidget &view)
{
    const QStringList choices = ChoicesOf(column);
    if (choices.isEmpty())
        return 0;
    QComboBox probe;
    probe.setFont(view.font());
    probe.addItems(choices);
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return probe.sizeHint().width();
}

void WindingsDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    if (auto *list = qobject_cast<QComboBox *>(editor)) {
        QRect place = list->geometry();
        place.setWidth(std::max(place.width(), list->sizeHint().width()));
        list->setGeometry(place);
    }
}

} // namespace ui
