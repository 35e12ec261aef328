#include "ui/windows/oporniki.h"

#include "ui/controls/picture_box.h"
#include "ui/shared/window_menu.h"
#include "ui/toolkit/window_registry.h"

namespace ui {

using core::BandColour;
using core::SwatchColumn;

const WindowDesign &OpornikiDesign()
{
    static const WindowDesign design{
        .name = "oporniki",
        .caption = "               KOD KOLOROWY REZYSTORÓW  ( 4 paskowy )",
        .place = {1260, 1560, 5880, 5730},
        .back = 0xC0C0C0,
        .font = fonts::bold975,
        .controlFont = DefaultFont,
        .icon = ":/icons/oporniki.png",
        .controls = Joined<ControlDesign>({
            // The resistor drawing and the pointer lines from the columns to the bands.
            {
                DrawingShape("Shape5", ShapeKind::Rectangle, {240, 1200, 432, 132}),
                DrawingShape("Shape2", ShapeKind::RoundedRectangle, {660, 840, 552, 912}),
                DrawingShape("Shape1", ShapeKind::Rectangle, {1200, 900, 2592, 792}),
                DrawingShape("Shape3", ShapeKind::RoundedRectangle, {3780, 840, 612, 912}),
                DrawingShape("Shape4", ShapeKind::Rectangle, {4380, 1200, 1032, 132}),
                line("Line1", {780, 3000, 1560, 1680}).colour(0x000000).maskPenMode(),
                line("Line2", {1860, 2700, 2100, 1440}).maskPenMode(),
                line("Line3", {2820, 2040, 2640, 1440}).maskPenMode(),
                line("Line4", {4200, 2340, 3480, 1620}).maskPenMode(),
                BandBox("k1", {1380, 960, 375, 675}, "pasek 1"),
                BandBox("k2", {1920, 960, 375, 675}, "pasek 2"),
                BandBox("k33", {2460, 960, 375, 675}, "pasek mnożnika"),
                BandBox("K4", {3360, 960, 375, 675}, "pasek tolerancji"),
            },
            // The instruction and the reading line, bottom to top: each digit box and the multiplier box lie
            // above the box before them, so that their texts read as one number; the point mark between the
            // digits lies above both digit boxes, so that all of it shows.
            {
                label("Label2", "   Kliknij na kolory które masz na oporniku i odczytaj wartość R=",
                      {120, 120, 5595, 255})
                    .back(0xC0FFFF)
                    .fore(0x0000FF)
                    .font(fonts::bold825),
                label("Label1", "R=", {600, 480, 372, 228}).labelFor("Text1"),
                pictureBox("Picture1", {996, 636, 45, 75}).noBorder().back(0x000000).hidden(),
                textBox("Text1", {1056, 480, 255, 240})
                    .noBorder()
                    .back(0xC0C0C0)
                    .dragAutomatic()
                    .accessibleName("R= pierwsza cyfra"),
                textBox("Text2", {1200, 480, 255, 240})
                    .noBorder()
                    .back(0xC0C0C0)
                    .dragAutomatic()
                    .accessibleName("R= druga cyfra"),
                pictureBox("Picture2", {1176, 636, 45, 75}).noBorder().back(0x000000).hidden(),
                textBox("Text33", {1320, 480, 1575, 240})
                    .noBorder()
                    .back(0xC0C0C0)
                    .dragAutomatic()
                    .accessibleName("R= mnożnik"),
                textBox("Text5", {3180, 480, 675, 240})
                    .noBorder()
                    .back(0xC0C0C0)
                    .accessibleName("tolerancja"),
            },
            SwatchColumnRows(SwatchColumn::First, 420, 2640),
            SwatchColumnRows(SwatchColumn::Second, 1440, 2640),
            SwatchColumnRows(SwatchColumn::Multiplier, 2460, 2640),
            // The gold and silver multipliers, above the multiplier column.
            {
                button("Command2", "srebrny", {2460, 2040, 795, 240})
                    .font(fonts::bold825)
                    .back(0x80000005)
                    .accessibleName(ColourChoiceName(BandColour::Silver, MultiplierColumn)),
                button("Command1", "złoty", {2460, 2340, 795, 240})
                    .font(fonts::bold825)
                    .back(0x80000005)
                    .accessibleName(ColourChoiceName(BandColour::Gold, MultiplierColumn)),
            },
            // The tolerance buttons.
            {
                ToleranceButtonRow(BandColour::Gold, {3600, 2220, 1635, 375})
                    .font(fonts::bold825)
                    .back(0x00C0C0),
                ToleranceButtonRow(BandColour::Silver, {3600, 2640, 1635, 375}).font(fonts::bold825),
                ToleranceButtonRow(BandColour::NoColour, {3600, 3060, 1635, 375})
                    .font(fonts::bold825)
                    .back(0xC0C0C0),
                ToleranceButtonRow(BandColour::Red, {3600, 3480, 1635, 375}).font(fonts::bold825),
                ToleranceButtonRow(BandColour::Brown, {3600, 3900, 1635, 375}).font(fonts::bold825),
                ToleranceButtonRow(BandColour::Green, {3600, 4320, 1635, 375}).font(fonts::bold825),
                ToleranceButtonRow(BandColour::Blue, {3600, 4740, 1635, 375}).font(fonts::bold825),
                ToleranceButtonRow(BandColour::Violet, {3600, 5160, 1635, 375}).font(fonts::bold825),
            },
        }),
        .tabOrder = Joined<std::string>({
            {"ZŁOTY", "SREBRNY", "Text1", "Text2"},
            SwatchNames(SwatchColumn::First, ColumnOrder::TopToBottom),
            SwatchNames(SwatchColumn::Second, ColumnOrder::BottomToTop),
            {"Text5", "BRAK"},
            SwatchNames(SwatchColumn::Multiplier, ColumnOrder::TopToBottom),
            {"CZERWONA", "BRAZOWA", "ZIELONA", "NIEBIESKA", "FIOLETOWA", "Text33", "Command1", "Command2"},
        }),
        .focus = "ZŁOTY",
    };
    return design;
}

Oporniki::Oporniki() : ColourReaderWindow(OpornikiDesign(), core::ColourReader::FourBand)
{
    AddMenuEntry(*this, QString::fromUtf8(colourCodeEntry), colourCodeShortcut, [] { ShowWindow("kolory"); });
    onSwatchClick(SwatchColumn::First, [this](BandColour colour) { writeDigit("Text1", "k1", colour); });
    onSwatchClick(SwatchColumn::Second, [this](BandColour colour) { writeDigit("Text2", "k2", colour); });
    onSwatchClick(SwatchColumn::Multiplier, [this](BandColour colour) {
        showPointMark("Picture2", false);
        showPointMark("Picture1", false);
        writeMultiplier(colour);
    });
    // The gold multiplier, x 0.1: the point mark between the digits.
    onClick("Command1", [this] {
        showPointMark("Picture2", true);
        showPointMark("Picture1", false);
        writeMultiplier(BandColour::Gold);
    });
    // The silver multiplier, x 0.01: the point mark ahead of the digits.
    onClick("Command2", [this] {
        showPointMark("Picture2", false);
        showPointMark("Picture1", true);
        writeMultiplier(BandColour::Silver);
    });
    // The point mark ahead of the digits adds the one between them, and the multiplier turns gold.
    onClick("Picture1", [this] {
        showPointMark("Picture2", true);
        writeMultiplier(BandColour::Gold);
    });
    onClick("Picture2", [this] { setText("Text1", "0"); });
    onToleranceClick([this](BandColour colour) { writeTolerance(colour); });
    onClick("Label1", [this] {
        PrintOnWindow(*this, {textBox("Text1"), textBox("Text2"), PrintItem()}, LineEnd::Continue);
    });
    printOnDragOver("Text1", LineEnd::Continue);
    printOnDragOver("Text2", LineEnd::End);
}

void Oporniki::load()
{
    showPointMark("Picture2", false);
}

void Oporniki::showPointMark(std::string_view mark, bool shown)
{
    pictureBox(mark).setVisible(shown);
}

} // namespace ui
