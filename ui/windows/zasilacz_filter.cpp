#include "ui/windows/zasilacz_filter.h"

#include "ui/shared/checked_field.h"
#include "ui/shared/qt_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

namespace ui {

FilterModel::FilterModel(QObject *parent) : QAbstractTableModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &FilterModel::filterChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &FilterModel::filterChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &FilterModel::filterChanged);
}

QStringList FilterModel::elementChoices(int row)
{
    return {QText(row == 0 ? core::CapacitorElement : core::ResistorElement), QText(core::ChokeElement)};
}

void FilterModel::setSections(std::vector<core::FilterRowTexts> sections)
{
    if (sections.size() > core::MaxFilterSections)
        sections.resize(core::MaxFilterSections);
    beginResetModel();
    sections_ = std::move(sections);
    problems_.assign(sections_.size(), {});
    endResetModel();
}

void FilterModel::setProblems(const std::vector<core::FilterRowTexts> &problems)
{
    std::vector<core::FilterRowTexts> now(sections_.size());
    for (std::size_t r = 0; r < now.size() && r < problems.size(); ++r)
        now[r] = problems[r];
    if (now == problems_)
        return;
    problems_ = std::move(now);
    if (!sections_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {ProblemRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

int FilterModel::addSection(int after)
{
    if (sections_.size() >= core::MaxFilterSections)
        return -1;
    const int row = after >= 0 && after < rowCount() ? after + 1 : rowCount();
    core::FilterRowTexts section{};
    section[ElementColumn] = row == 0 ? core::CapacitorElement : core::ResistorElement;
    beginInsertRows({}, row, row);
    sections_.insert(sections_.begin() + row, section);
    problems_.insert(problems_.begin() + row, core::FilterRowTexts{});
    endInsertRows();
    return row;
}

void FilterModel::removeSection(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    sections_.erase(sections_.begin() + row);
    problems_.erase(problems_.begin() + row);
    endRemoveRows();
}

int FilterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(sections_.size());
}

int FilterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(core::FilterColumns.size());
}

QVariant FilterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QText(sections_[row][column]);
    case ProblemRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QString problem = QText(problems_[row][column]);
        return problem.isEmpty() ? QVariant() : QVariant(problem);
    }
    case Qt::TextAlignmentRole:
        return index.column() == ElementColumn ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool FilterModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount() ||
        index.column() >= columnCount())
        return false;
    const QString typed = value.toString();
    // The element is one of the row's names; a figure is whatever is typed, for the core to read.
    if (index.column() == ElementColumn && !elementChoices(index.row()).contains(typed.trimmed()))
        return false;
    core::Text &cell =
        sections_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    const core::Text text = (index.column() == ElementColumn ? typed.trimmed() : typed).toStdString();
    if (text == cell)
        return true;
    cell = text;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    emit filterChanged();
    return true;
}

QVariant FilterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < columnCount()
               ? QText(core::FilterColumns[static_cast<std::size_t>(section)])
               : QVariant();
}

Qt::ItemFlags FilterModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QWidget *FilterDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    // Editors hand their edits over at once, so that the results follow the typing.
    auto *self = const_cast<FilterDelegate *>(this);
    if (index.column() != FilterModel::ElementColumn) {
        auto *box = qobject_cast<QLineEdit *>(QStyledItemDelegate::createEditor(parent, option, index));
        if (box)
            connect(box, &QLineEdit::textEdited, self, [self, box] { emit self->commitData(box); });
        return box;
    }
    auto *list = new QComboBox(parent);
    list->addItems(FilterModel::elementChoices(index.row()));
    connect(list, &QComboBox::activated, self, [self, list] { emit self->commitData(list); });
    return list;
}

void FilterDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *list = qobject_cast<QComboBox *>(editor)) {
        list->setCurrentIndex(std::max(0, list->findText(text)));
        return;
    }
    // The box hands every keystroke over and is told of it again: the caret stays where the user types.
    if (auto *box = qobject_cast<QLineEdit *>(editor); box && box->text() == text)
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

void FilterDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *list = qobject_cast<QComboBox *>(editor)) {
        model->setData(index, list->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void FilterDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(FilterModel::ProblemRole).toString().isEmpty())
        PaintProblemFrame(*painter, option.rect);
}

} // namespace ui
