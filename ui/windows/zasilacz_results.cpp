#include "ui/windows/zasilacz_results.h"

#include "core/anode_supply_texts.h"
#include "ui/shared/qt_text.h"

namespace ui {

std::vector<NamedFigure> SupplyFigureLines(const core::AnodeSupplyFigures &f, core::RectifierCircuit circuit,
                                           char separator)
{
    std::vector<NamedFigure> lines;
    if (!f.computed)
        return lines;
    const auto add = [&](const QString &name, double value) {
        lines.emplace_back(name, QText(core::SupplyFigureText(value, separator)));
    };
    for (std::size_t n = 0; n < f.nodes.size(); ++n) {
        const QString node = QStringLiteral("Węzeł %1: ").arg(n + 1);
        add(node + QStringLiteral("napięcie stałe [V]"), f.nodes[n].dcVolts);
        add(node + QStringLiteral("tętnienia p-p [V]"), f.nodes[n].rippleVolts);
    }
    for (const core::RectifierFigures &r : f.rectifiers) {
        const QString name = QText(r.name) + QStringLiteral(": ");
        add(name + QStringLiteral("prąd szczytowy [A]"), r.peakAmps);
        add(name + QStringLiteral("prąd skuteczny [A]"), r.rmsAmps);
        add(name + QStringLiteral("prąd przy włączeniu [A]"), r.surgeAmps);
        add(name + QStringLiteral("napięcie wsteczne [V]"), r.peakReverseVolts);
    }
    add(circuit == core::RectifierCircuit::CentreTap ? QStringLiteral("Prąd skuteczny połowy uzwojenia [A]")
                                                     : QStringLiteral("Prąd skuteczny uzwojenia [A]"),
        f.windingRmsAmps);
    add(QStringLiteral("Moc pozorna [VA]"), f.apparentPowerVA);
    for (const core::ResistancePower &p : f.powers)
        add(QStringLiteral("Moc: %1 [W]").arg(QText(p.name)), p.watts);
    if (f.steady)
        add(QStringLiteral("Czas ustalania [s]"), f.settlingSeconds);
    else
        lines.emplace_back(QStringLiteral("Czas ustalania [s]"), QStringLiteral("nie ustalił się"));
    return lines;
}

QStringList SupplyWarningLines(const core::AnodeSupplyFigures &f, char separator)
{
    QStringList lines;
    if (!f.computed) {
        if (!f.failure.empty())
            lines << QText(f.failure);
        return lines;
    }
    for (const core::SupplyWarning &warning : f.warnings)
        lines << QText(core::WarningText(warning, separator));
    return lines;
}

void SupplyResultsModel::show(std::vector<NamedFigure> lines)
{
    if (lines == lines_)
        return;
    if (lines.size() == lines_.size()) {
        lines_ = std::move(lines);
        if (!lines_.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, 1), {Qt::DisplayRole});
        return;
    }
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

QString SupplyResultsModel::value(const QString &name) const
{
    for (const auto &[line, value] : lines_)
        if (line == name)
            return value;
    return {};
}

int SupplyResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int SupplyResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant SupplyResultsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const NamedFigure &line = lines_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? line.first : line.second;
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant SupplyResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return section == 0 ? QStringLiteral("Wielkość") : QStringLiteral("Wartość");
}

} // namespace ui
