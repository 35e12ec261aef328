#pragma once

#include "core/anode_supply.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The anode supply's figures as the window lists them: one line a figure, its name with its unit and its
// value in the user's format; and the warnings in Polish.
namespace ui {

using NamedFigure = std::pair<QString, QString>;

// Every figure of a computed supply: each node's DC and ripple; each diode's or anode's peak, RMS and surge
// current and reverse voltage; the winding's RMS current (of one half for the centre tap) and apparent
// power; the power in every resistance; the time to steady state.
std::vector<NamedFigure> SupplyFigureLines(const core::AnodeSupplyFigures &figures,
                                           core::RectifierCircuit circuit, char decimalSeparator);

// The warnings, one a line; the reason when the supply could not be computed.
QStringList SupplyWarningLines(const core::AnodeSupplyFigures &figures, char decimalSeparator);

class SupplyResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void show(std::vector<NamedFigure> lines);
    // The value of the line named so, or empty.
    QString value(const QString &name) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<NamedFigure> lines_;
};

} // namespace ui
