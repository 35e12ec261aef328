#include "ui/windows/suwak.h"

#include "core/wire_table.h"
#include "ui/controls/scroll_bar.h"
#include "ui/shared/decimal_separator.h"

namespace ui {

// clang-format off
const WindowDesign &SuwakDesign()
{
    static const WindowDesign design{
        .name = "suwak",
        .caption = "Tabela grubości drutu nawojowego",
        .place = {5505, 3675, 4125, 4140},
        .icon = ":/icons/suwak.png",
        .controls = {
            // The red lines start beneath the slider and run to the upper left corner of the instruction.
            line("Line1", {1140, 3000, 2160, 3180}).colour(0x0000FF),
            line("Line2", {1140, 1080, 2160, 3180}).colour(0x0000FF),
            label("Label2", " DNE w (mm) ", {300, 120, 1095, 255}).centred().labelFor("Text2"),
            textBox("Text2", {480, 420, 735, 420}, "0,08").centred().font(fonts::bold12).accessibleName("DNE w (mm)"),
            vScrollBar("VScroll1", {480, 960, 735, 2175}, 1, 59).startValue(1).steps(1, 1).accessibleName("Pozycja w tabeli drutów"),
            // The position carrier of VScroll1, wholly covered by Text3.
            textBox("Text1", {660, 3240, 252, 288}, "Text1").accessibleName("pozycja suwaka"),
            textBox("Text3", {420, 3180, 855, 420}, "0,015").centred().font(fonts::bold12).accessibleName("Prąd w (Amperach)"),
            label("Label3", "Prąd w (Amperach) ", {120, 3720, 1395, 255}).centred().labelFor("Text3"),
            textBox("Text4", {2580, 420, 795, 435}, "8100").font(fonts::bold12).accessibleName("Ilość zwojów na 1cm2  w nawinięciu ścisłym"),
            label("Label6", "Ilość zwojów na 1cm2  w nawinięciu ścisłym", {2100, 960, 1815, 555}).centred().labelFor("Text4"),
            pictureBox("Picture1", {2220, 1440, 1635, 1575}).noBorder().image(":/pictures/suwak_transformer.png").accessibleName("rysunek transformatora"),
            label("Label5", "Regulacja lewym przyciskiem myszki lub strzałkami z klawiatury.", {2220, 3180, 1635, 795}).back(0xC0C0FF).centred(),
        },
        .tabOrder = {"VScroll1", "Text2", "Text3", "Text1", "Text4", "Picture1"},
    };
    return design;
}
// clang-format on

namespace {
using Texts = core::WireTableTexts;
}

// The slider handler writes all four boxes, in this order.
// clang-format off
const BoxTable<core::WireTableTexts> suwakBoxes{
    {"Text1", Field<&Texts::Text1>, Written},
    {"Text3", Field<&Texts::Text3>, Written},
    {"Text2", Field<&Texts::Text2>, Written},
    {"Text4", Field<&Texts::Text4>, Written},
};
// clang-format on

Suwak::Suwak() : Window(SuwakDesign())
{
    onChange("VScroll1", [this] { sliderChange(); });
    describeSlider();
}

// Change of VScroll1: the position into the carrier Text1, then the row of that position into Text3, Text2
// and Text4.
void Suwak::sliderChange()
{
    auto texts = ReadTexts(*this, suwakBoxes);
    core::WireSliderChange(texts, scrollBar("VScroll1").value(), DecimalSeparator());
    WriteTexts(*this, suwakBoxes, texts);
    describeSlider();
}

// The slider stands for a position in the table; what a screen reader adds to it is the diameter that the
// box above it shows.
void Suwak::describeSlider()
{
    scrollBar("VScroll1")
        .setAccessibleDescription(
            QStringLiteral("średnica drutu %1 mm").arg(QString::fromStdString(text("Text2"))));
}

} // namespace ui
