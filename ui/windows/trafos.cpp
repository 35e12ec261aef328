#include "ui/windows/trafos.h"

#include "core/mains_transformer.h"
#include "core/supply_from_sheet.h"
#include "core/winding_sheet_openings.h"
#include "ui/shared/decimal_separator.h"
#include "ui/shared/input_boxes.h"
#include "ui/shared/shared_actions.h"
#include "ui/shared/window_menu.h"
#include "ui/toolkit/window_registry.h"
#include "ui/windows/karta.h"
#include "ui/windows/zasilacz.h"

namespace ui {

// clang-format off
const WindowDesign &TrafosDesign()
{
    static const WindowDesign design{
        .name = "trafos",
        .caption = "         Obliczanie transformatora sieciowego",
        .place = {1845, 3255, 5520, 6555},
        .icon = ":/icons/trafos.png",
        // The input boxes are pale yellow (0xC0FFFF), the power and turns boxes pink (0xC0C0FF), the DC voltage
        // box green (0x00FF00): the help window info4 explains them by these colours.
        .controls = {
            // The labels lie beneath the text boxes and buttons.
            label("Label1", "Podaj przekrój rdzenia posiadanego transformatora", {240, 120, 2775, 375}).back(0xC0C0C0).labelFor("wynik"),
            label("Label2", "cm", {3720, 240, 612, 252}),
            label("Label3", "2", {3960, 120, 252, 252}), // above Label2, so that the pair reads cm²
            label("Label16", "=", {4080, 120, 372, 252}).font(fonts::bold12),
            label("Label17", "VA", {4920, 240, 372, 372}).font(fonts::plain975).labelFor("VA"),
            label("Label10", "Podaj żądane napięcie", {240, 720, 2652, 360}).back(0xC0C0C0).labelFor("Text5"),
            label("Label5", "AC", {3720, 720, 372, 252}).font(fonts::bold975),
            label("Label4", "voltów", {3720, 960, 492, 252}),
            label("Label18", "DC", {4920, 720, 372, 252}).font(fonts::bold975).labelFor("dc"),
            label("Label7", "voltów", {4920, 960, 492, 252}),
            label("Label14", "Podaj przy jakim napięciu będzie pracował transformator.", {240, 1320, 2652, 372}).back(0xC0C0C0).labelFor("Text1"),
            label("Label15", "Czy w sieci 230 V ?", {3720, 1440, 1452, 252}),
            label("Label8", "zwojów", {3000, 1920, 612, 252}),
            label("Label6", "UZWOJENIE PIERWOTNE", {480, 2040, 2412, 252}).font(fonts::bold825),
            label("Label11", "Musisz nawinąć", {1440, 2280, 1515, 255}).back(0xC0C0C0).labelFor("Text4"),
            label("Label13", "zwojów", {3000, 2760, 612, 252}),
            label("Label9", "UZWOJENIE WTÓRNE", {480, 2880, 2172, 252}).font(fonts::bold825),
            label("Label12", "Musisz nawinąć", {1440, 3120, 1515, 255}).back(0xC0C0C0).labelFor("Text2"),
            label("Label20", "Ujęto zwojów w pierwotnym %", {120, 4140, 1335, 375}).centred().labelFor("Text3"),
            label("Label21", "Dodano zwojów na wtórnym%", {1860, 4140, 1455, 375}).centred().labelFor("Text6"),
            label("Label22", "zwojów na wolt", {3840, 4260, 1215, 255}).centred().labelFor("Text7"),
            label("Label23", "UWAGA!", {180, 5040, 795, 255}).fore(0x0000FF).labelFor("Text8"),
            label("Label19", "Uwaga! Jeżeli chcemy obliczyć ilość zwojów dla napięcia np. 6.3V należy stawiać kropkę (nie przecinek).", {60, 6000, 5355, 435}).back(0x808080).fore(0x00FFFF),
            // text boxes, then buttons
            textBox("wynik", {3000, 60, 615, 420}).back(0xC0FFFF).fore(0x000000).font(fonts::bold975).pointer(MousePointer::Arrow).accessibleName("Podaj przekrój rdzenia posiadanego transformatora"),
            textBox("Text5", {3000, 720, 612, 420}).back(0xC0FFFF).font(fonts::bold975).pointer(MousePointer::Arrow).accessibleName("Podaj żądane napięcie"),
            textBox("Text1", {3000, 1320, 612, 420}, "230").back(0xC0FFFF).font(fonts::bold975).accessibleName("Podaj przy jakim napięciu będzie pracował transformator."),
            textBox("VA", {4320, 120, 492, 420}).back(0xC0C0FF).font(fonts::bold975).accessibleName("VA"),
            textBox("dc", {4320, 720, 492, 420}).back(0x00FF00).font(fonts::bold975).accessibleName("DC voltów"),
            textBox("Text4", {3000, 2160, 612, 420}).back(0xC0C0FF).font(fonts::bold975).locked().rightAligned().pointer(MousePointer::NoDrop).accessibleName("UZWOJENIE PIERWOTNE: Musisz nawinąć zwojów"),
            textBox("Text2", {3000, 3000, 612, 420}).back(0xC0C0FF).font(fonts::bold975).locked().pointer(MousePointer::NoDrop).accessibleName("UZWOJENIE WTÓRNE: Musisz nawinąć zwojów"),
            textBox("Text3", {600, 4560, 375, 375}).font(fonts::bold975).accessibleName("Ujęto zwojów w pierwotnym %"),
            textBox("Text6", {2400, 4560, 375, 375}).font(fonts::bold975).accessibleName("Dodano zwojów na wtórnym%"),
            textBox("Text7", {4140, 4560, 675, 375}).font(fonts::bold975).accessibleName("zwojów na wolt"),
            textBox("Text8", {180, 5340, 5175, 375}).fore(0x0000FF).accessibleName("UWAGA!"),
            button("Command1", "Oblicz ", {3840, 1800, 1452, 1812}).back(0xC0C0FF).font(fonts::bold975),
            button("Command2", "Czyść Dane", {3840, 3720, 1452, 372}),
            button("Command3", "Pomoc", {120, 3720, 855, 375}),
            button("Command4", "TABELA - DNE", {2160, 3720, 1575, 375}).font(fonts::plain975),
            button("Command5", "Kalkulator", {1080, 3720, 975, 375}),
        },
        .tabOrder = {"wynik", "Text5", "Text1", "Command1", "Text4", "Text2", "Command2", "Command3", "VA",
                     "Command4", "dc", "Command5", "Text3", "Text6", "Text7", "Text8"},
        .focus = "wynik",
    };
    return design;
}
// clang-format on

namespace {
using Texts = core::MainsTransformerTexts;
}

// The three inputs, then the eight boxes that "Oblicz " writes, in its order; VA is read as well.
// clang-format off
const BoxTable<core::MainsTransformerTexts> trafosBoxes{
    {"wynik", Field<&Texts::wynik>},
    {"Text5", Field<&Texts::Text5>},
    {"Text1", Field<&Texts::Text1>},
    {"Text8", Field<&Texts::Text8>, Written},
    {"VA", Field<&Texts::VA>, Written},
    {"Text3", Field<&Texts::Text3>, Written},
    {"Text6", Field<&Texts::Text6>, Written},
    {"Text7", Field<&Texts::Text7>, Written},
    {"Text4", Field<&Texts::Text4>, Written},
    {"Text2", Field<&Texts::Text2>, Written},
    {"dc", Field<&Texts::dc>, Written},
};
// clang-format on

Trafos::Trafos() : Window(TrafosDesign())
{
    onClick("Command1", [this] { calculate(); });
    onClick("Command2", [this] {
        EmptyBoxes(*this, {"VA", "wynik", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "dc"});
    });
    onClick("Command3", [] { ShowWindow("info4"); });
    onClick("Command4", [] { ShowWireTable(); });
    onClick("Command5", [] { LaunchCalculator(); });
    EmptyOnClick(*this, {"wynik", "Text5"});
    AddMenuEntry(*this, QString::fromUtf8(windingSheetEntry), windingSheetShortcut,
                 [this] { openWindingSheet(); });
    AddMenuEntry(*this, QString::fromUtf8(supplyEntry), supplyShortcut, [this] { openAnodeSupply(); });
}

// "Oblicz ": the calculation on the boxes' current texts; the eight fields it writes go back to their boxes.
void Trafos::calculate()
{
    auto texts = ReadTexts(*this, trafosBoxes);
    core::CalculateMainsTransformer(texts, DecimalSeparator());
    WriteTexts(*this, trafosBoxes, texts);
}

// "Karta nawijania…": the winding sheet, filled from the boxes as they stand.
void Trafos::openWindingSheet()
{
    ShowWindingSheet(core::WindingSheetFromMains(ReadTexts(*this, trafosBoxes), DecimalSeparator()));
}

// "Zasilacz anodowy…": the supply of the secondary, as the winding sheet opened from the boxes has it.
void Trafos::openAnodeSupply()
{
    ShowAnodeSupply(core::SupplyFromMains(ReadTexts(*this, trafosBoxes), DecimalSeparator()));
}

} // namespace ui
