#include "ui/windows/opornik2.h"

#include "ui/shared/window_menu.h"
#include "ui/toolkit/window_registry.h"

namespace ui {

using core::BandColour;
using core::SwatchColumn;

const WindowDesign &Opornik2Design()
{
    static const WindowDesign design{
        .name = "Opornik2",
        .caption = "                       KOD KOLOROWY REZYSTORÓW (5 paskowy)",
        .place = {1350, 1470, 6120, 5520},
        .back = 0xC0C0C0,
        .icon = ":/icons/Opornik2.png",
        .controls = Joined<ControlDesign>({
            // The resistor drawing and the pointer lines from the columns to the bands.
            {
                DrawingShape("Shape5", ShapeKind::Rectangle, {240, 1320, 792, 132}),
                DrawingShape("Shape2", ShapeKind::RoundedRectangle, {1020, 960, 552, 912}),
                DrawingShape("Shape1", ShapeKind::Rectangle, {1560, 1020, 2592, 792}),
                DrawingShape("Shape3", ShapeKind::RoundedRectangle, {4140, 960, 612, 912}),
                DrawingShape("Shape4", ShapeKind::Rectangle, {4740, 1320, 1152, 132}),
                line("Line1", {660, 2640, 1920, 1800}).colour(0x000000).maskPenMode(),
                line("Line2", {1800, 2340, 2520, 1740}).maskPenMode(),
                line("Line5", {2700, 2400, 3000, 1800}),
                line("Line3", {3720, 2400, 3540, 1740}).maskPenMode(),
                line("Line4", {5220, 2400, 4380, 1740}).maskPenMode(),
                BandBox("k1", {1740, 1080, 375, 675}, "pasek 1"),
                BandBox("k2", {2280, 1080, 375, 675}, "pasek 2"),
                BandBox("k3", {2820, 1080, 375, 675}, "pasek 3"),
                BandBox("k33", {3360, 1080, 375, 675}, "pasek mnożnika"),
                BandBox("K4", {4260, 1020, 375, 795}, "pasek tolerancji"),
            },
            // The instruction and the reading line, bottom to top: each digit box and the multiplier box lie
            // above the box before them, so that their texts read as one number.
            {
                label("Label2", "         Kliknij na kolory które masz na oporniku i odczytaj wartość R=",
                      {-120, 0, 6252, 252})
                    .back(0xC0FFFF)
                    .fore(0x0000FF)
                    .font(fonts::plain975),
                label("Label1", "R=", {1140, 480, 372, 252}).font(fonts::plain975).labelFor("Text1"),
                textBox("Text1", {1560, 480, 255, 255})
                    .noBorder()
                    .dragAutomatic()
                    .font(fonts::plain975)
                    .accessibleName("R= pierwsza cyfra"),
                textBox("Text2", {1680, 480, 255, 255})
                    .noBorder()
                    .dragAutomatic()
                    .font(fonts::plain975)
                    .accessibleName("R= druga cyfra"),
                textBox("Text3", {1800, 480, 255, 255})
                    .noBorder()
                    .dragAutomatic()
                    .font(fonts::plain975)
                    .accessibleName("R= trzecia cyfra"),
                textBox("Text33", {1920, 480, 1575, 255})
                    .noBorder()
                    .dragAutomatic()
                    .font(fonts::plain975)
                    .accessibleName("R= mnożnik"),
                textBox("Text5", {3540, 480, 675, 255})
                    .noBorder()
                    .font(fonts::plain975)
                    .accessibleName("tolerancja"),
            },
            SwatchColumnRows(SwatchColumn::First, 240, 2400),
            SwatchColumnRows(SwatchColumn::Second, 1260, 2400),
            SwatchColumnRows(SwatchColumn::Third, 2280, 2400),
            SwatchColumnRows(SwatchColumn::Multiplier, 3300, 2400),
            // The tolerance buttons.
            {
                ToleranceButtonRow(BandColour::Gold, {4380, 2400, 1575, 375}).font(fonts::bold825),
                ToleranceButtonRow(BandColour::Silver, {4380, 2820, 1575, 375}).font(fonts::bold825),
                ToleranceButtonRow(BandColour::Red, {4380, 3240, 1575, 375}).font(fonts::bold825),
                ToleranceButtonRow(BandColour::Brown, {4380, 3660, 1575, 375}).font(fonts::bold825),
                ToleranceButtonRow(BandColour::Green, {4380, 4080, 1575, 375}).font(fonts::bold825),
                ToleranceButtonRow(BandColour::Blue, {4380, 4500, 1575, 375}).font(fonts::bold825),
                ToleranceButtonRow(BandColour::Violet, {4380, 4920, 1575, 375}).font(fonts::bold825),
            },
        }),
        .tabOrder = Joined<std::string>({
            {"ZŁOTY", "SREBRNY", "Text1", "Text2", "Text3"},
            SwatchNames(SwatchColumn::First, ColumnOrder::TopToBottom),
            SwatchNames(SwatchColumn::Third, ColumnOrder::BottomToTop),
            SwatchNames(SwatchColumn::Second, ColumnOrder::BottomToTop),
            {"Text5"},
            SwatchNames(SwatchColumn::Multiplier, ColumnOrder::TopToBottom),
            {"CZERWONA", "BRAZOWA", "ZIELONA", "NIEBIESKA", "FIOLETOWA", "Text33"},
        }),
        .focus = "ZŁOTY",
    };
    return design;
}

Opornik2::Opornik2() : ColourReaderWindow(Opornik2Design(), core::ColourReader::FiveBand)
{
    AddMenuEntry(*this, QString::fromUtf8(colourCodeEntry), colourCodeShortcut, [] { ShowWindow("kolory"); });
    onSwatchClick(SwatchColumn::First, [this](BandColour colour) { writeDigit("Text1", "k1", colour); });
    onSwatchClick(SwatchColumn::Second, [this](BandColour colour) { writeDigit("Text2", "k2", colour); });
    onSwatchClick(SwatchColumn::Third, [this](BandColour colour) { writeDigit("Text3", "k3", colour); });
    onSwatchClick(SwatchColumn::Multiplier, [this](BandColour colour) { writeMultiplier(colour); });
    onToleranceClick([this](BandColour colour) { writeTolerance(colour); });
    onClick("Label1", [this] {
        PrintOnWindow(*this, {textBox("Text1"), textBox("Text2"), textBox("Text3")}, LineEnd::Continue);
    });
    printOnDragOver("Text1", LineEnd::Continue);
    printOnDragOver("Text2", LineEnd::End);
    printOnDragOver("Text3", LineEnd::End);
}

} // namespace ui
