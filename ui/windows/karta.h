#pragma once

#include "core/winding_sheet.h"
#include "ui/shared/checked_field.h"
#include "ui/toolkit/window.h"

#include <vector>

class QLabel;
class QTableView;

// The winding sheet "Karta nawijania": from the turns of each winding to a winding that fits the core's
// window. A window of our own, laid out by Qt: the fields of the core, the bobbin and the mains, the windings
// table, the results with the summary and the verdict, and the cross-section drawing; every edit computes
// the sheet again. "Kopiuj" puts it on the clipboard, "Zapisz PDF…" prints it to a file.
namespace ui {

class CrossSection;
class ResultsModel;
class WindingsModel;

const WindowDesign &KartaDesign();

class Karta : public Window
{
    Q_OBJECT

public:
    Karta();

    // Puts the texts into the fields and the windings table, and computes the sheet.
    void fill(const core::WindingSheetTexts &texts);

    const core::WindingSheetTexts &texts() const { return texts_; }
    const core::WindingSheet &sheet() const { return sheet_; }

    // Writes a current (A, as typed) into the winding of that name, at the row given or wherever it has
    // moved since; false when the sheet has no such winding (karta_supply_link.cpp).
    bool setWindingCurrent(std::size_t winding, const core::Text &name, const core::Text &current);

protected:
    void load() override;

private:
    void recalculate();
    core::WindingSheetTexts readTexts() const;
    void showSummary(char decimalSeparator);
    void copyToClipboard();
    void savePdf();

    std::vector<CheckedField *> fields_; // in the order of core::SheetField
    WindingsModel *windings_ = nullptr;
    QTableView *windingsView_ = nullptr;
    ResultsModel *results_ = nullptr;
    std::vector<QLabel *> summary_;
    QLabel *verdict_ = nullptr;
    CrossSection *crossSection_ = nullptr;
    bool filling_ = false;
    core::WindingSheetTexts texts_;
    core::WindingSheet sheet_;
};

// Shows the winding sheet, filled with the texts and brought to the front; the sheet that is open is filled
// anew.
void ShowWindingSheet(const core::WindingSheetTexts &texts);

} // namespace ui
