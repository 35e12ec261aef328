#pragma once

#include "core/winding_sheet.h"
#include "ui/shared/checked_field.h"
#include "ui/toolkit/laid_out_window.h"

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLayout;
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

class Karta : public LaidOutWindow
{
    Q_OBJECT

public:
    Karta();

    // Puts the texts into the fields and the windings table, and computes the sheet.
    void fill(const core::WindingSheetTexts &texts);

    const core::WindingSheetTexts &texts() const { return texts_; }
    const core::WindingSheet &sheet() const { return sheet_; }
    // Whether the user has changed the sheet since it was last filled.
    bool changedSinceFilled() const { return changed_; }

    // Writes a current (A, as typed) into the winding of that name, at the row given or wherever it has
    // moved since; false when the sheet has no such winding (karta_supply_link.cpp).
    bool setWindingCurrent(std::size_t winding, const core::Text &name, const core::Text &current);

    // Whether the sheet differs from its design as last opened or saved (or, with no design file, as last
    // filled); markSaved takes it as it stands.
    bool unsaved() const { return texts_ != saved_; }
    void markSaved();

protected:
    void load() override;
    void closeEvent(QCloseEvent *event) override;

private:
    // One builder per group of the window.
    QWidget *buildCoreGroup();
    QWidget *buildMainsGroup();
    QWidget *buildDrawingGroup();
    QWidget *buildWindingsGroup();
    QWidget *buildResultsGroup();
    QLayout *buildButtons();
    CheckedField *addField(core::SheetField field, QWidget &group);

    void chooseLamination();
    void fitWindingsColumns();
    void recalculate();
    core::WindingSheetTexts readTexts() const;
    void showSummary(char decimalSeparator);
    void copyToClipboard();
    void savePdf();

    std::array<CheckedField *, core::SheetFieldCount> fields_{}; // by core::SheetField; none for blachy
    QComboBox *laminations_ = nullptr;
    WindingsModel *windings_ = nullptr;
    QTableView *windingsView_ = nullptr;
    QTableView *resultsView_ = nullptr;
    ResultsModel *results_ = nullptr;
    std::vector<QLabel *> summary_;
    QLabel *remarks_ = nullptr;
    QLabel *verdict_ = nullptr;
    CrossSection *crossSection_ = nullptr;
    std::vector<QWidget *> tabOrder_;
    bool filling_ = false;
    bool changed_ = false;
    core::WindingSheetTexts texts_;
    core::WindingSheetTexts saved_;
    core::WindingSheet sheet_;
};

// Whether the open sheet, which the user has changed, is to be replaced with a calculator's texts; the
// Polish question "Zastąpić bieżącą kartę danymi z kalkulatora?" (Tak / Nie) unless a test answers.
using ReplaceSheetQuestion = std::function<bool(QWidget &sheet)>;
void SetReplaceSheetQuestion(ReplaceSheetQuestion question);

// Shows the winding sheet, filled with the texts and brought to the front, active. A sheet that is open is
// filled anew, once the user agrees where it was changed since it was last filled; kept as it is otherwise.
void ShowWindingSheet(const core::WindingSheetTexts &texts);

} // namespace ui
