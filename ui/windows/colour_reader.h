#pragma once

#include "core/colour_bands.h"
#include "ui/toolkit/print_on_window.h"
#include "ui/toolkit/window.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// What the four-band and the five-band resistor readers share: the colour columns built from the colour band
// table, the parts of the resistor drawing, and the steps that write a chosen colour into the reading line
// and onto the drawing. Each reader names only its places and the rules that differ.
namespace ui {

// The columns of a reading as a screen reader says them.
inline constexpr std::string_view MultiplierColumn = "mnożnik";
inline constexpr std::string_view ToleranceColumn = "tolerancja";

// What a screen reader calls a swatch or button that chooses a colour for a column: the colour, then the
// column ("czarny, pierwsza cyfra", "złoty, tolerancja").
std::string ColourChoiceName(core::BandColour colour, std::string_view column);

// The swatches of a colour column as design rows: a picture box of 795 x 195 twips for each colour of the
// column, named by the colour's stem and the column's suffix ("br1", "w33"), in the colour's swatch colour,
// the swatch of digit d at the top base + 300 x d. The first column has no black swatch.
std::vector<ControlDesign> SwatchColumnRows(core::SwatchColumn column, int left, int base);

// The tolerance button of a colour as a design row, with its name and caption from the colour band table.
ControlDesign ToleranceButtonRow(core::BandColour colour, TwipRect place);

enum class ColumnOrder { TopToBottom, BottomToTop };

// The names of a column's swatches, for a tab order.
std::vector<std::string> SwatchNames(core::SwatchColumn column, ColumnOrder order);

// A part of the resistor drawing: a shape with an opaque body-coloured background and the default border.
ControlDesign DrawingShape(std::string name, ShapeKind kind, TwipRect place);

// A band box of the drawing: a disabled text box without border, grey (the window's colour) until a colour
// is chosen for its band, showing its colour although disabled. Its role ("pasek 1") is its accessible name,
// followed by the colour once one is chosen ("pasek 1: żółty").
ControlDesign BandBox(std::string name, TwipRect place, std::string role);

// Design rows or names given in groups, one after another.
template <class T> std::vector<T> Joined(std::initializer_list<std::vector<T>> groups)
{
    std::vector<T> all;
    for (const std::vector<T> &group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

// A resistor reader window: digit boxes, the multiplier box Text33 and its band box k33, the tolerance box
// Text5 and its band box K4, the colour columns and the tolerance buttons.
class ColourReaderWindow : public Window
{
    Q_OBJECT

protected:
    ColourReaderWindow(const WindowDesign &design, core::ColourReader reader);

    // Binds the Click of every swatch of a column; the handler is given the swatch's colour.
    void onSwatchClick(core::SwatchColumn column, std::function<void(core::BandColour)> handler);
    // Binds the Click of every tolerance button that the window has; the handler is given its colour.
    void onToleranceClick(std::function<void(core::BandColour)> handler);
    // Binds the DragOver of a reading box: every drag report prints the box's Text, ending the line or not.
    void printOnDragOver(std::string_view box, LineEnd end);

    // The colour's digit into the digit box; then the colour's band colour onto the band box.
    void writeDigit(std::string_view digitBox, std::string_view bandBox, core::BandColour colour);
    // The colour's multiplier text of this reader into Text33; then its band colour onto k33.
    void writeMultiplier(core::BandColour colour);
    // The colour's tolerance text into Text5; then its band colour onto K4.
    void writeTolerance(core::BandColour colour);

private:
    void paintBand(std::string_view bandBox, core::BandColour colour);

    core::ColourReader reader_;
};

} // namespace ui
