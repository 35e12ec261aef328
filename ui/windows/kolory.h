#pragma once

#include "core/colour_code.h"
#include "core/e_series.h"
#include "ui/toolkit/laid_out_window.h"

#include <array>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace core {
struct BandCodeResult;
struct ResistorCodeInput;
} // namespace core

namespace ui {

class CheckedField;
class ResistorDrawing;

// The window "kolory": from a resistance to its colour bands, and the nearest values of the E6 to E192
// series. The user types a resistance and chooses the tolerance of each code; the results follow the typing.
const WindowDesign &KoloryDesign();

class Kolory : public LaidOutWindow
{
    Q_OBJECT

public:
    Kolory();

private:
    // One colour code: its drawing, its colours in words and what its rounding changed.
    struct CodeView
    {
        core::BandCount count = core::BandCount::Four;
        ResistorDrawing *drawing = nullptr;
        QLabel *words = nullptr;
        QLabel *rounding = nullptr;
    };

    // Places the code's heading, drawing, words and rounding in the rows from `row` on, and moves it past.
    CodeView addCodeView(QGridLayout &grid, int &row, core::BandCount count);
    // Places the choice of the code's tolerance in the row, and moves past it.
    QComboBox *addToleranceChoice(QGridLayout &grid, int &row, core::BandCount count);
    core::ResistorCodeInput input() const;
    void showResults();
    void showCode(const CodeView &view, const core::BandCodeResult &code);
    void copyResults();

    CheckedField *value_ = nullptr;
    QComboBox *fourBandTolerance_ = nullptr;
    QComboBox *fiveBandTolerance_ = nullptr;
    QLabel *message_ = nullptr;
    QLabel *withUnit_ = nullptr;
    QLabel *letterCode_ = nullptr;
    std::array<QLabel *, core::EverySeries.size()> series_{};
    CodeView fourBands_;
    CodeView fiveBands_;
    QPushButton *copy_ = nullptr;
};

} // namespace ui
