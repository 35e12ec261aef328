#include "ui/windows/form1.h"

#include "core/output_transformer.h"
#include "core/winding_sheet_openings.h"
#include "ui/shared/decimal_separator.h"
#include "ui/shared/input_boxes.h"
#include "ui/shared/shared_actions.h"
#include "ui/shared/window_menu.h"
#include "ui/toolkit/window_registry.h"
#include "ui/windows/karta.h"

namespace ui {

// clang-format off
const WindowDesign &Form1Design()
{
    static const WindowDesign design{
        .name = "Form1",
        .caption = " Obliczanie transformatorów wyjściowych dla pentod.",
        .place = {1560, 2265, 9375, 5415},
        .pointer = MousePointer::Arrow,
        .icon = ":/icons/Form1.png",
        .controls = {
            // The sketch of the transformer and the labels lie beneath the text boxes and buttons.
            // the sketch: the core, the windings and their leads
            line("Line5(1)", {1620, 240, 1620, 4200}).width(1),
            line("Line1", {1680, 240, 1680, 4200}).width(1),
            line("Line5(2)", {1740, 240, 1740, 4200}).width(1),
            line("Line3", {1800, 240, 1800, 4200}).width(1),
            line("Line5(3)", {1860, 240, 1860, 4200}).width(1),
            line("Line4", {1920, 240, 1920, 4200}).width(1),
            line("Line5(4)", {1980, 240, 1980, 4200}).width(1),
            line("Line5(0)", {2040, 240, 2040, 4200}).width(1),
            line("Line5(5)", {2100, 240, 2100, 4200}).width(1),
            shape("Shape1(0)", ShapeKind::Rectangle, {1200, 240, 375, 1935}).solidFill().back(0x0080FF),
            shape("Shape1(2)", ShapeKind::Rectangle, {1200, 2280, 375, 1935}).solidFill(),
            shape("Shape1(1)", ShapeKind::Rectangle, {2160, 1380, 375, 1695}).solidFill(),
            line("Line11", {1200, 240, 720, 240}).width(2).colour(0x000000),
            line("Line10", {1200, 2160, 720, 2160}).width(2),
            line("Line9", {1200, 2280, 720, 2280}).width(2),
            line("Line6", {2520, 1380, 3120, 1380}).width(2),
            line("Line7", {2520, 3060, 3120, 3060}).width(2),
            // the labels of the inputs, then of the results on the sketch
            label("napis", "Program do obliczania transformatorów wyjściowych lamp końcowego stopnia, wzmacniaczy "
                           "przeciwsobnych małej częstotliwości. Uwaga! Program jest przeznaczony dla pary pentod.",
                  {2640, 240, 6735, 615}).fore(0x0000C0).font(fonts::bold825),
            label("Label1", "Podaj jaką przewidujesz moc twojego  wzmacniacza.", {4080, 1080, 3375, 375}).back(0xC0C0C0).fore(0x000000).labelFor("moc"),
            label("Label4", "VA", {8520, 1200, 375, 255}),
            label("Label2", "Oporność anodowa lamp (od anody do anody)  w omach", {4080, 1560, 3375, 375}).back(0xC0C0C0).fore(0x000000).labelFor("ra"),
            label("Label5", "Raa", {8520, 1680, 375, 255}),
            label("Label3", "Podaj jaką najniższą częstotliwość chcesz aby przenosił Twój wzmacniacz", {4080, 2040, 3375, 375}).back(0xC0C0C0).fore(0x000000).labelFor("hertz"),
            label("Label6", "Hz", {8520, 2160, 375, 255}),
            label("Label9", "Podaj oporność głośników .", {4080, 2640, 3375, 255}).back(0xC0C0C0).fore(0x000000).labelFor("om"),
            label("Label10", "ohm", {8520, 2640, 375, 255}),
            label("Label11", "Podaj (w centymetrach kwadratowych) rdzeń posiadanego transformatora .", {4080, 3000, 3375, 375}).back(0xC0C0C0).fore(0x000000).labelFor("cm"),
            label("Label12", "cm", {8520, 3120, 255, 255}),
            label("Label13", "2", {8760, 3000, 255, 255}), // raised: the exponent of cm²
            label("Label21(0)", "  DNE  o średnicy", {420, 960, 735, 375}).labelFor("dnep(0)"),
            label("Label8", "mm", {600, 1800, 255, 255}),
            label("Label21(1)", "  DNE  o średnicy", {360, 3120, 735, 375}).labelFor("dnep(1)"),
            label("Label7(1)", "mm", {600, 3960, 255, 195}),
            label("Label22", "  DNE o średnicy", {2760, 2100, 735, 375}).labelFor("dneW"),
            label("Label7(0)", "mm", {3600, 2700, 255, 195}),
            label("Przekladnia", "Przekładnia", {3660, 3840, 975, 255}).labelFor("Text4"),
            label("LABEL14", "Rdzeń [cm2]", {4800, 3840, 1035, 195}).labelFor("Text1"),
            // the inputs, the results on the sketch, the buttons
            textBox("moc", {7560, 1080, 615, 420}).back(0xC0FFFF).font(fonts::bold975).accessibleName("Podaj jaką przewidujesz moc twojego  wzmacniacza."),
            textBox("ra", {7560, 1560, 855, 375}).back(0xC0FFFF).font(fonts::bold975).accessibleName("Oporność anodowa lamp (od anody do anody)  w omach"),
            textBox("hertz", {7560, 2040, 615, 375}).back(0xC0FFFF).font(fonts::bold975).accessibleName("Podaj jaką najniższą częstotliwość chcesz aby przenosił Twój wzmacniacz"),
            textBox("om", {7560, 2520, 615, 375}).back(0xC0FFFF).font(fonts::bold975).accessibleName("Podaj oporność głośników ."),
            textBox("cm", {7560, 3000, 615, 375}).back(0xC0FFFF).font(fonts::bold975).accessibleName("Podaj (w centymetrach kwadratowych) rdzeń posiadanego transformatora ."),
            textBox("Text2(0)", {360, 360, 615, 420}).fore(0x000000).font(fonts::bold975).accessibleName("uzwojenie pierwotne, górna połowa: zwojów"),
            textBox("dnep(0)", {360, 1440, 615, 375}).back(0xFFFFC0).fore(0x000000).font(fonts::bold975).accessibleName("uzwojenie pierwotne, górna połowa: DNE o średnicy mm"),
            textBox("Text2(1)", {360, 2400, 615, 420}).fore(0x000000).font(fonts::bold975).accessibleName("uzwojenie pierwotne, dolna połowa: zwojów"),
            textBox("dnep(1)", {360, 3600, 615, 375}).back(0xFFFFC0).fore(0x000000).font(fonts::bold975).accessibleName("uzwojenie pierwotne, dolna połowa: DNE o średnicy mm"),
            textBox("Text3", {2760, 1500, 732, 420}).font(fonts::bold975).accessibleName("uzwojenie wtórne: zwojów"),
            textBox("dneW", {2760, 2580, 732, 372}).back(0xFFFFC0).font(fonts::bold975).accessibleName("uzwojenie wtórne: DNE o średnicy mm"),
            textBox("Text4", {3780, 4080, 615, 420}).font(fonts::bold975).accessibleName("Przekładnia"),
            textBox("Text1", {4800, 4080, 615, 420}).back(0x00FF00).font(fonts::bold975).pointer(MousePointer::Cross).accessibleName("Rdzeń [cm2]"),
            button("Command4", "OBLICZ", {7500, 4020, 1635, 1155}).back(0xC0C0C0).font(fonts::plain12),
            button("Command2", "Kalkulator", {420, 4800, 1995, 375}).font(fonts::bold825),
            button("Command1", "Tabela  DNE", {2580, 4800, 1755, 375}).font(fonts::bold825),
            button("POMOC", "POMOC", {4500, 4800, 1332, 372}).font(fonts::bold825),
            button("Command5", "Czyść Dane", {6000, 4800, 1332, 372}).font(fonts::bold825),
        },
        .tabOrder = {"moc", "ra", "hertz", "om", "cm", "Command4", "Command5", "POMOC", "Command1", "dneW", "Text1",
                     "Text3", "Text2(0)", "dnep(0)", "Text4", "Text2(1)", "dnep(1)", "Command2"},
        .focus = "moc",
    };
    return design;
}
// clang-format on

namespace {
using Texts = core::OutputTransformerTexts;
}

// The five inputs, then the eight result boxes that "OBLICZ" writes, in its order.
// clang-format off
const BoxTable<core::OutputTransformerTexts> form1Boxes{
    {"moc", Field<&Texts::moc>},
    {"ra", Field<&Texts::ra>},
    {"hertz", Field<&Texts::hertz>},
    {"om", Field<&Texts::om>},
    {"cm", Field<&Texts::cm>},
    {"Text1", Field<&Texts::Text1>, Written},
    {"Text2(0)", Element<&Texts::Text2, 0>, Written},
    {"Text2(1)", Element<&Texts::Text2, 1>, Written},
    {"Text3", Field<&Texts::Text3>, Written},
    {"Text4", Field<&Texts::Text4>, Written},
    {"dneW", Field<&Texts::dneW>, Written},
    {"dnep(0)", Element<&Texts::dnep, 0>, Written},
    {"dnep(1)", Element<&Texts::dnep, 1>, Written},
};
// clang-format on

Form1::Form1() : Window(Form1Design())
{
    EmptyOnClick(*this, {"moc", "ra", "hertz", "om", "cm"});
    onClick("Command4", [this] { calculate(); });
    onClick("Command5", [this] {
        EmptyBoxes(*this, {"moc", "om", "hertz", "cm", "Text2(0)", "Text2(1)", "Text3", "Text1", "Text4",
                           "dneW", "dnep(0)", "dnep(1)", "ra"});
    });
    onClick("Command2", [] { LaunchCalculator(); });
    onClick("Command1", [] { ShowWireTable(); });
    onClick("POMOC", [] { ShowWindow("info5"); });
    AddMenuEntry(*this, QString::fromUtf8(windingSheetEntry), windingSheetShortcut,
                 [this] { openWindingSheet(); });
}

// "OBLICZ": the calculation on the thirteen boxes. The results of the previous click are in the record, so a
// step that cannot be carried out leaves its box as it was.
void Form1::calculate()
{
    auto texts = ReadTexts(*this, form1Boxes);
    core::CalculateOutputTransformer(texts, DecimalSeparator());
    WriteTexts(*this, form1Boxes, texts);
}

// "Karta nawijania…": the winding sheet, filled from the boxes as they stand.
void Form1::openWindingSheet()
{
    ShowWindingSheet(core::WindingSheetFromOutput(ReadTexts(*this, form1Boxes), DecimalSeparator()));
}

} // namespace ui
