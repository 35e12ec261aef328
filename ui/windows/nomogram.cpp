#include "ui/windows/nomogram.h"

#include "core/nomogram.h"
#include "ui/controls/scroll_bar.h"
#include "ui/shared/decimal_separator.h"
#include "ui/shared/shared_actions.h"

namespace ui {

// clang-format off
const WindowDesign &NomogramDesign()
{
    static const WindowDesign design{
        .name = "Nomogram",
        .caption = "Nomogram",
        .place = {1635, 2535, 7530, 3540},
        .icon = ":/icons/Nomogram.png",
        .controls = {
            // The labels lie beneath the text boxes, scroll bars and buttons.
            label("OB", "Obliczanie  uproszczone transformatorów nie magnesowanych prądem stałym", {60, 120, 8115, 255}),
            label("Label2(0)", "Ilość zwojów", {5940, 300, 1095, 255}).labelFor("Text3"),
            label("Label4", "(R) odbiornika", {4380, 360, 1215, 255}).labelFor("Text2"),
            label("Label3(1)", "(w omach)", {4680, 660, 855, 255}).centred(),
            label("Label6", "przekładnia", {6480, 840, 1095, 255}).labelFor("Text7"),
            label("Label5", "Obliczanie uproszczone  transformatorów  magnesowanych prądem stałym", {60, 1200, 6735, 315}),
            label("Label7", "Szczelina dla wszystkich przypadków (0.2 mm)", {600, 1380, 3495, 315}).centred(),
            label("Label2(1)", "Ilość zwojów", {5820, 1920, 1095, 255}).labelFor("Text6"),
            label("Label1", "(Ra) lub (Raa)", {4140, 1980, 1215, 255}).labelFor("Text5"),
            label("Label3(0)", "(w omach)", {4260, 2640, 975, 255}),
            // text boxes, scroll bars and buttons
            textBox("Text2", {4260, 600, 432, 360}, "1").back(0xC0FFFF).font(fonts::plain975).accessibleName("(R) odbiornika (w omach), nie magnesowany"),
            textBox("Text3", {5880, 600, 495, 375}, "32").back(0xC0FFFF).font(fonts::plain975).accessibleName("Ilość zwojów, (R) odbiornika, nie magnesowany"),
            hScrollBar("HScroll1", {120, 720, 4035, 255}, 1, 35).startValue(1).steps(1, 1).accessibleName("(R) odbiornika"),
            textBox("Text7", {6660, 1080, 552, 372}).back(0xFFFFC0).accessibleName("przekładnia"),
            textBox("Text9", {4260, 1500, 432, 360}, "1").back(0xC0C0FF).font(fonts::plain975).accessibleName("(R) odbiornika (w omach), magnesowany"),
            textBox("Text8", {5880, 1500, 492, 360}, "48").back(0xC0C0FF).font(fonts::plain975).accessibleName("Ilość zwojów, (R) odbiornika, magnesowany"),
            textBox("Text5", {4260, 2280, 795, 375}, "1000").back(0xC0FFFF).font(fonts::plain975).accessibleName("(Ra) lub (Raa) (w omach), nie magnesowany"),
            textBox("Text6", {5880, 2280, 795, 375}, "1000").back(0xC0FFFF).font(fonts::plain975).accessibleName("Ilość zwojów, (Ra) lub (Raa), nie magnesowany"),
            hScrollBar("HScroll2", {120, 2400, 4035, 255}, 1, 70).startValue(1).steps(1, 1).accessibleName("(Ra) lub (Raa)"),
            textBox("Text10", {4260, 2940, 795, 375}, "1000").back(0xC0C0FF).font(fonts::plain975).accessibleName("(Ra) lub (Raa) (w omach), magnesowany"),
            textBox("Text11", {5880, 2940, 795, 375}, "1500").back(0xC0C0FF).font(fonts::plain975).accessibleName("Ilość zwojów, (Ra) lub (Raa), magnesowany"),
            button("Command6", "Kalkulator", {600, 3000, 1215, 375}),
            button("Command4", "TABELA - DNE", {2040, 3000, 1575, 375}).font(fonts::plain975),
            // the hidden position carriers of HScroll2 and HScroll1
            textBox("Text4", {6900, 0, 255, 420}, "1").font(fonts::bold12).hidden(),
            textBox("Text1", {7260, 0, 255, 420}, "1").font(fonts::bold12).hidden(),
        },
        .tabOrder = {"HScroll2", "Text2", "Text3", "Text5", "Text6", "HScroll1", "Text7", "Text8", "Text9", "Text10",
                     "Text11", "Command6", "Command4"},
        .focus = "HScroll2",
    };
    return design;
}
// clang-format on

namespace {
using Texts = core::NomogramTexts;

// The handlers of HScroll1 and HScroll2, as writers of the boxes.
constexpr Writers LoadChange = 1;
constexpr Writers AnodeChange = 2;
} // namespace

// Each scroll bar's handler writes its own boxes back, in the order of this table; Text7, the turns ratio,
// is written by both.
// clang-format off
const BoxTable<core::NomogramTexts> nomogramBoxes{
    {"Text1", Field<&Texts::Text1>, LoadChange},
    {"Text2", Field<&Texts::Text2>, LoadChange},
    {"Text3", Field<&Texts::Text3>, LoadChange},
    {"Text4", Field<&Texts::Text4>, AnodeChange},
    {"Text5", Field<&Texts::Text5>, AnodeChange},
    {"Text6", Field<&Texts::Text6>, AnodeChange},
    {"Text8", Field<&Texts::Text8>, LoadChange},
    {"Text9", Field<&Texts::Text9>, LoadChange},
    {"Text7", Field<&Texts::Text7>, LoadChange | AnodeChange},
    {"Text10", Field<&Texts::Text10>, AnodeChange},
    {"Text11", Field<&Texts::Text11>, AnodeChange},
};
// clang-format on

Nomogram::Nomogram() : Window(NomogramDesign())
{
    onChange("HScroll1", [this] { loadChange(); });
    onScroll("HScroll1", [this] {
        scrollBar("HScroll1").refresh();
        scrollBar("HScroll2").refresh();
    });
    onChange("HScroll2", [this] { anodeChange(); });
    onClick("Command4", [] { ShowWireTable(); });
    onClick("Command6", [] { LaunchCalculator(); });
}

// Change of HScroll1: the load row through the position carrier Text1, then Text8, Text9 and Text7.
void Nomogram::loadChange()
{
    auto texts = ReadTexts(*this, nomogramBoxes);
    core::NomogramLoadChange(texts, scrollBar("HScroll1").value(), DecimalSeparator());
    WriteTexts(*this, nomogramBoxes, texts, LoadChange);
}

// Change of HScroll2: the anode row through the position carrier Text4, then Text7, Text10 and Text11.
void Nomogram::anodeChange()
{
    auto texts = ReadTexts(*this, nomogramBoxes);
    core::NomogramAnodeChange(texts, scrollBar("HScroll2").value(), DecimalSeparator());
    WriteTexts(*this, nomogramBoxes, texts, AnodeChange);
}

} // namespace ui
