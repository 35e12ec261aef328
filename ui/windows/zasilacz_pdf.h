#pragma once

#include "core/anode_supply.h"
#include "ui/windows/zasilacz_results.h"
#include "ui/windows/zasilacz_schematic.h"

#include <QStringList>

#include <vector>

class QIODevice;

// The anode supply on A4 pages, written with QPdfWriter: the fields and the filter as typed, the schematic,
// both views of the plot, the figures and the warnings.
namespace ui {

struct SupplyPrintout
{
    std::vector<NamedFigure> fields; // label, text
    QStringList filterHeaders;
    std::vector<QStringList> filter;
    SchematicValues schematic;
    core::Waveform fromSwitchOn;
    core::Waveform lastTwoPeriods;
    std::vector<NamedFigure> figures;
    QStringList warnings;
};

// Gives false when the device cannot be written.
bool PrintSupply(QIODevice &device, const SupplyPrintout &printout);

} // namespace ui
