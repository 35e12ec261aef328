#pragma once

#include "core/winding_sheet.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The winding sheet on an A4 page (landscape), written with QPdfWriter: the fields as typed, the windings as
// given, the results table with its remarks, the summary and verdict, and the cross-section drawing.
namespace ui {

struct SheetPrintout
{
    std::vector<std::pair<QString, QString>> fields; // label, text
    QStringList windingHeaders;
    std::vector<QStringList> windings;
    std::vector<int> windingTextColumns; // the columns of the windings that hold words, not figures
    QStringList resultHeaders;
    std::vector<QStringList> results;
    QStringList remarks;
    std::vector<std::pair<QString, QString>> summary; // name, value
    QString verdict;
    core::WindingSheet sheet;
    QStringList names; // the windings' names, for the drawing's key
};

// Gives false when the file cannot be written.
bool WriteSheetPdf(const QString &fileName, const SheetPrintout &printout);

} // namespace ui
