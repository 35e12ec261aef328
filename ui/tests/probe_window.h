#pragma once

#include "ui/toolkit/window.h"

// A window with one or more controls of every kind, placed on whole pixels (multiples of 15 twips), that the
// toolkit tests drive. Places in the comments are logical pixels.
namespace probe {

using namespace ui;

// clang-format off
inline const WindowDesign probeDesign{
    .name = "probe",
    .caption = "Próba: żółć",
    .place = {1500, 1500, 6000, 4500},                                                    // 100,100 400x300
    .back = 0xC0C0C0,
    .font = fonts::bold975,
    .controls = {
        shape("Shape1", ShapeKind::Rectangle, {150, 150, 1500, 750}).opaque(0xE0E0E0),    // 10,10 100x50
        line("Line1", {300, 450, 1350, 450}).colour(0x0000FF).maskPenMode(),             // y 30, x 20..90
        shape("Shape2", ShapeKind::RoundedRectangle, {1800, 150, 900, 750}).solidFill(),  // 120,10 60x50
        line("Line2", {150, 1200, 3000, 1200}).colour(0xFF0000).width(2),                // y 80, x 10..200
        textBox("Text1", {1500, 1050, 900, 450}, "pod").back(0x00FFFF),                   // 100,70 60x30
        textBox("Text2", {3000, 1650, 600, 300}, "1").back(0xC0FFFF),                     // 200,110 40x20
        textBox("Text3", {3150, 1650, 900, 300}, "k").back(0xC0C0FF),                     // 210,110 60x20
        textBox("k1", {150, 2250, 450, 600}).back(0x008080).noBorder().disabled(),        // 10,150 30x40
        textBox("Text4", {750, 2250, 900, 375}, "12").rightAligned().locked().pointer(MousePointer::NoDrop),
        textBox("Text5", {1650, 2250, 300, 375}).hidden(),
        label("Label1", "Żółty napis", {1800, 2250, 1500, 300}).centred().fore(0x0000FF).font(fonts::plain825),
        pictureBox("Picture1", {3750, 150, 600, 600}).back(0x000000).noBorder(),          // 250,10 40x40
        pictureBox("Swatch(0)", {4500, 150, 600, 300}).back(0x0000FF),                    // 300,10
        pictureBox("Swatch(1)", {4500, 600, 600, 300}).back(0x00FF00),                    // 300,40
        button("Command1", "Przycisk", {3750, 900, 1500, 375}).back(0xC0C0FF),            // 250,60 100x25
        hScrollBar("HScroll1", {150, 3150, 3000, 255}, 1, 35),                            // 10,210 200x17
        vScrollBar("VScroll1", {5250, 1500, 255, 2250}, 1, 59),                           // 350,100 17x150
        textBox("DragA", {150, 3750, 600, 300}, "A").dragAutomatic(),                     // 10,250 40x20
        textBox("DragB", {900, 3750, 600, 300}, "B").dragAutomatic(),                     // 60,250 40x20
        textBox("Plain", {1650, 3750, 600, 300}, "C"),                                    // 110,250 40x20
    },
    .tabOrder = {"Text1", "Command1", "DragA", "k1", "Text5", "HScroll1", "Text4", "Swatch(1)", "Swatch(0)"},
};
// clang-format on

// Counts its Load, which writes into Text2.
class ProbeWindow : public Window
{
public:
    ProbeWindow() : Window(probeDesign) {}
    static inline int loads = 0;

protected:
    void load() override
    {
        ++loads;
        setText("Text2", "2");
    }
};

} // namespace probe
