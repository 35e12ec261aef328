#include "ui/windows/colour_reader.h"

#include "ui/controls/text_box.h"
#include "ui/design/design_colour.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ui {

using core::BandColour;
using core::SwatchColumn;
namespace table = core::ColourBandTable;

namespace {

constexpr int SwatchWidth = 795;
constexpr int SwatchHeight = 195;
constexpr int SwatchPitch = 300;
// The body of the resistor drawing; a band of no colour takes the same colour. A band not chosen yet is
// grey, the window's colour.
constexpr std::uint32_t ResistorBody = 0xE0E0E0;
constexpr std::uint32_t BlankBand = 0xC0C0C0;

constexpr std::array<BandColour, 13> EveryColour{
    BandColour::Black, BandColour::Brown,  BandColour::Red,      BandColour::Orange, BandColour::Yellow,
    BandColour::Green, BandColour::Blue,   BandColour::Violet,   BandColour::Grey,   BandColour::White,
    BandColour::Gold,  BandColour::Silver, BandColour::NoColour,
};

int DigitOf(BandColour colour)
{
    return static_cast<int>(colour);
}

std::string_view ColumnOf(SwatchColumn column)
{
    switch (column) {
    case SwatchColumn::First:
        return "pierwsza cyfra";
    case SwatchColumn::Second:
        return "druga cyfra";
    case SwatchColumn::Third:
        return "trzecia cyfra";
    case SwatchColumn::Multiplier:
        return MultiplierColumn;
    }
    return {};
}

} // namespace

std::string ColourChoiceName(BandColour colour, std::string_view column)
{
    return std::string(table::PolishName(colour)) + ", " + std::string(column);
}

std::vector<ControlDesign> SwatchColumnRows(SwatchColumn column, int left, int base)
{
    std::vector<ControlDesign> rows;
    for (BandColour colour : table::SwatchColumnColours(column)) {
        const TwipRect place{left, base + SwatchPitch * DigitOf(colour), SwatchWidth, SwatchHeight};
        rows.push_back(pictureBox(*table::SwatchName(colour, column), place)
                           .back(*table::SwatchColourOf(colour))
                           .accessibleName(ColourChoiceName(colour, ColumnOf(column))));
    }
    return rows;
}

std::vector<std::string> SwatchNames(SwatchColumn column, ColumnOrder order)
{
    std::vector<std::string> names;
    for (BandColour colour : table::SwatchColumnColours(column))
        names.push_back(*table::SwatchName(colour, column));
    if (order == ColumnOrder::BottomToTop)
        std::reverse(names.begin(), names.end());
    return names;
}

ControlDesign ToleranceButtonRow(BandColour colour, TwipRect place)
{
    const core::ToleranceButton names = *table::ToleranceButtonOf(colour);
    return button(std::string(names.name), std::string(names.caption), place)
        .accessibleName(ColourChoiceName(colour, ToleranceColumn));
}

ControlDesign DrawingShape(std::string name, ShapeKind kind, TwipRect place)
{
    return shape(std::move(name), kind, place).opaque(ResistorBody);
}

ControlDesign BandBox(std::string name, TwipRect place, std::string role)
{
    return textBox(std::move(name), place)
        .noBorder()
        .back(BlankBand)
        .disabled()
        .accessibleName(std::move(role));
}

ColourReaderWindow::ColourReaderWindow(const WindowDesign &design, core::ColourReader reader)
    : Window(design), reader_(reader)
{}

void ColourReaderWindow::onSwatchClick(SwatchColumn column, std::function<void(BandColour)> handler)
{
    for (BandColour colour : table::SwatchColumnColours(column))
        onClick(*table::SwatchName(colour, column), [handler, colour] { handler(colour); });
}

void ColourReaderWindow::onToleranceClick(std::function<void(BandColour)> handler)
{
    for (BandColour colour : EveryColour) {
        const auto button = table::ToleranceButtonOf(colour);
        if (button && findControl(button->name))
            onClick(button->name, [handler, colour] { handler(colour); });
    }
}

void ColourReaderWindow::printOnDragOver(std::string_view box, LineEnd end)
{
    onDragOver(box, [this, name = std::string(box), end](const DragReport &) {
        PrintOnWindow(*this, {textBox(name)}, end);
    });
}

void ColourReaderWindow::writeDigit(std::string_view digitBox, std::string_view bandBox, BandColour colour)
{
    setText(digitBox, std::string(*table::DigitText(colour)));
    paintBand(bandBox, colour);
}

void ColourReaderWindow::writeMultiplier(BandColour colour)
{
    setText("Text33", std::string(*table::MultiplierText(colour, reader_)));
    paintBand("k33", colour);
}

void ColourReaderWindow::writeTolerance(BandColour colour)
{
    setText("Text5", std::string(*table::ToleranceText(colour)));
    paintBand("K4", colour);
}

// The band takes the colour, and its accessible name says it: "pasek 1: żółty".
void ColourReaderWindow::paintBand(std::string_view bandBox, BandColour colour)
{
    TextBox &band = textBox(bandBox);
    band.setBackColour(QColorOf(table::BandColourOf(colour)));
    const auto row = std::find_if(design().controls.begin(), design().controls.end(),
                                  [bandBox](const ControlDesign &r) { return r.name == bandBox; });
    if (row != design().controls.end())
        band.setAccessibleName(QString::fromStdString(row->accessible + ": ") +
                               QString::fromUtf8(table::PolishName(colour).data(),
                                                 static_cast<qsizetype>(table::PolishName(colour).size())));
}

} // namespace ui
