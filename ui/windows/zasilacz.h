#pragma once

#include "core/anode_supply_texts.h"
#include "ui/shared/checked_field.h"
#include "ui/toolkit/laid_out_window.h"

#include <functional>
#include <vector>

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QTimer;

// The anode supply "Zasilacz anodowy": from a transformer's winding through a rectifier and a filter of up to
// four sections to B+, simulated from switch-on to steady state. A window of our own, laid out by Qt: the
// winding's and the rectifier's fields, the filter table, the schematic, the plot, the figures and the
// warnings; every edit runs the simulation again, off the GUI thread. "Kopiuj" puts the figures on the
// clipboard, "Zapisz PDF…" prints the supply to a file, and "Do karty", when the supply came from a row of
// the winding sheet, writes the winding's RMS current into that row.
namespace ui {

class FilterModel;
class Schematic;
class SupplyPlot;
class SupplyResultsModel;
class SupplyRunner;

const WindowDesign &ZasilaczDesign();

// A winding of the winding sheet that the supply came from: its name, and what writes a current (a text in
// the user's format, in A) into its row; that gives false when the sheet no longer has the winding.
struct SupplyOrigin
{
    QString windingName;
    std::function<bool(const core::Text &current)> toSheet;
};

class Zasilacz : public LaidOutWindow
{
    Q_OBJECT
    // Read by window_shots, which waits for the figures before it takes its picture.
    Q_PROPERTY(bool computing READ computing)

public:
    Zasilacz();
    ~Zasilacz() override;

    // Puts the texts into the fields and the filter, and computes the supply; the origin, if any, is where
    // "Do karty" writes.
    void fill(const core::AnodeSupplyTexts &texts, SupplyOrigin origin = {});

    const core::AnodeSupplyTexts &texts() const { return texts_; }
    // The figures shown; computed is false while there are none.
    const core::AnodeSupplyFigures &figures() const { return figures_; }
    // Whether a simulation is running whose figures are not shown yet.
    bool computing() const;
    // Whether the supply differs from its design as last opened or saved (or, with no design file, as last
    // filled); markSaved takes it as it stands.
    bool unsaved() const { return texts_ != saved_; }
    void markSaved();

protected:
    void load() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void recalculate();
    core::AnodeSupplyTexts readTexts() const;
    void showRectifierChoices();
    void showFigures(const core::AnodeSupplyFigures &figures);
    void showBusy(bool busy);
    void showStatus(const QString &text, bool warning);
    QString rectifierName() const;
    void copyToClipboard();
    void savePdf();
    void writeToSheet();

    std::vector<CheckedField *> fields_; // in the order of core::SupplyField
    QComboBox *circuit_ = nullptr;
    QComboBox *rectifier_ = nullptr;
    QFormLayout *rectifierForm_ = nullptr; // with the rows of spadek and przyPradzie, for the own valve
    FilterModel *filter_ = nullptr;
    QTableView *filterView_ = nullptr;
    QPushButton *addSection_ = nullptr;
    QPushButton *removeSection_ = nullptr;
    Schematic *schematic_ = nullptr;
    SupplyPlot *plot_ = nullptr;
    QRadioButton *fromSwitchOn_ = nullptr;
    QRadioButton *lastPeriods_ = nullptr;
    SupplyResultsModel *results_ = nullptr;
    QLabel *warnings_ = nullptr;
    QLabel *status_ = nullptr;
    QPushButton *toSheet_ = nullptr;
    QPushButton *copy_ = nullptr;
    QPushButton *pdf_ = nullptr;
    SupplyRunner *runner_ = nullptr;
    QTimer *busyTimer_ = nullptr;
    qint64 busySince_ = 0;
    bool filling_ = false;
    QString circuitProblem_;
    SupplyOrigin origin_;
    core::AnodeSupplyTexts texts_;
    core::AnodeSupplyTexts saved_;
    core::AnodeSupplyFigures figures_;
};

// Shows the anode supply filled with the texts and brought to the front; the one that is open is filled
// anew.
void ShowAnodeSupply(const core::AnodeSupplyTexts &texts, SupplyOrigin origin = {});

} // namespace ui
