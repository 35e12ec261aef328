#pragma once

#include "ui/design/design_colour.h"
#include "ui/design/design_font.h"
#include "ui/design/twips.h"

#include <optional>
#include <string>
#include <string_view>

// One control of a window design: its kind, its design name and its design values. A design lists its
// controls as rows built with the functions at the end of this file:
//
//   textBox("wynik", {3000, 60, 615, 420}).back(0xC0FFFF).font(fonts::bold975).pointer(MousePointer::Arrow)
//   button("Command1", "Oblicz ", {3840, 1800, 1452, 1812}).back(0xC0C0FF).font(fonts::bold975)
//
// A member of a control array is an ordinary control whose name carries its index: "Text2(0)".
namespace ui {

enum class ControlKind { TextBox, CommandButton, Label, PictureBox, HScrollBar, VScrollBar, Line, Shape };

enum class Alignment { Left, Centre, Right };

// The mouse pointer over a control; Default is the usual one of its kind (the text cursor over a text box).
enum class MousePointer { Default, Arrow, Cross, NoDrop };

enum class ShapeKind { Rectangle, RoundedRectangle };

class ControlDesign
{
public:
    ControlDesign(ControlKind kind, std::string name) : kind(kind), name(std::move(name)) {}

    ControlKind kind;
    std::string name; // the design name, also the Qt objectName
    TwipRect place;   // left, top, width, height; for a line its bounding box
    TwipLine ends;    // a line's two ends
    std::string text; // a text box's text or the caption of a button or label (UTF-8)
    // What assistive technology calls the control: for a box, the caption that labels it in the window; for
    // a swatch, its colour and its column. Empty: the toolkit's own (a button or a label is known by its
    // caption).
    std::string accessible;
    // A label's: the box it names, which assistive technology then finds labelled by it.
    std::string labelledBox;
    DesignColour backColour;
    DesignColour foreColour;
    std::optional<DesignFont> ownFont; // none: the window's font
    Alignment alignment = Alignment::Left;
    bool isLocked = false;
    bool isEnabled = true;
    bool isVisible = true;
    bool hasBorder = true;
    MousePointer mousePointer = MousePointer::Default;
    bool dragsAutomatically = false;
    // scroll bars
    int minimum = 0;
    int maximum = 32767;
    int value = 0;
    int smallChange = 1;
    int largeChange = 1;
    // lines, and the border of shapes
    DesignColour lineColour; // default: black
    int lineWidth = 1;       // pixels
    bool maskPen = false;    // the screen colour is ANDed with the pen colour
    // shapes
    ShapeKind shapeKind = ShapeKind::Rectangle;
    bool backOpaque = false; // default back style: transparent
    bool fillSolid = false;  // default fill style: transparent
    DesignColour fillColour; // default: black
    // picture boxes
    std::string picture; // a Qt resource path, drawn at the top left corner without scaling

    // Builders, to chain on a row of a design.
    // clang-format off
    ControlDesign &&caption(std::string t) && { text = std::move(t); return std::move(*this); }
    ControlDesign &&accessibleName(std::string n) && { accessible = std::move(n); return std::move(*this); }
    ControlDesign &&labelFor(std::string box) && { labelledBox = std::move(box); return std::move(*this); }
    ControlDesign &&back(DesignColour c) && { backColour = c; return std::move(*this); }
    ControlDesign &&fore(DesignColour c) && { foreColour = c; return std::move(*this); }
    ControlDesign &&font(const DesignFont &f) && { ownFont = f; return std::move(*this); }
    ControlDesign &&align(Alignment a) && { alignment = a; return std::move(*this); }
    ControlDesign &&centred() && { alignment = Alignment::Centre; return std::move(*this); }
    ControlDesign &&rightAligned() && { alignment = Alignment::Right; return std::move(*this); }
    ControlDesign &&locked() && { isLocked = true; return std::move(*this); }
    ControlDesign &&disabled() && { isEnabled = false; return std::move(*this); }
    ControlDesign &&hidden() && { isVisible = false; return std::move(*this); }
    ControlDesign &&noBorder() && { hasBorder = false; return std::move(*this); }
    ControlDesign &&pointer(MousePointer p) && { mousePointer = p; return std::move(*this); }
    ControlDesign &&dragAutomatic() && { dragsAutomatically = true; return std::move(*this); }
    ControlDesign &&range(int min, int max) && { minimum = min; maximum = max; return std::move(*this); }
    ControlDesign &&startValue(int v) && { value = v; return std::move(*this); }
    ControlDesign &&steps(int small, int large) && { smallChange = small; largeChange = large; return std::move(*this); }
    ControlDesign &&colour(DesignColour c) && { lineColour = c; return std::move(*this); }
    ControlDesign &&width(int pixels) && { lineWidth = pixels; return std::move(*this); }
    ControlDesign &&maskPenMode() && { maskPen = true; return std::move(*this); }
    ControlDesign &&opaque(DesignColour c) && { backOpaque = true; backColour = c; return std::move(*this); }
    ControlDesign &&solidFill(DesignColour c = {}) && { fillSolid = true; fillColour = c; return std::move(*this); }
    ControlDesign &&image(std::string resource) && { picture = std::move(resource); return std::move(*this); }
    // clang-format on
};

// The rows of a design, one function per control kind.
inline ControlDesign textBox(std::string name, TwipRect place, std::string text = {})
{
    ControlDesign s(ControlKind::TextBox, std::move(name));
    s.place = place;
    s.text = std::move(text);
    return s;
}

inline ControlDesign button(std::string name, std::string caption, TwipRect place)
{
    ControlDesign s(ControlKind::CommandButton, std::move(name));
    s.place = place;
    s.text = std::move(caption);
    return s;
}

inline ControlDesign label(std::string name, std::string caption, TwipRect place)
{
    ControlDesign s(ControlKind::Label, std::move(name));
    s.place = place;
    s.text = std::move(caption);
    return s;
}

inline ControlDesign pictureBox(std::string name, TwipRect place)
{
    ControlDesign s(ControlKind::PictureBox, std::move(name));
    s.place = place;
    return s;
}

// A scroll bar of either direction; the position starts at min unless startValue() says otherwise.
inline ControlDesign scrollBar(ControlKind kind, std::string name, TwipRect place, int min, int max)
{
    ControlDesign s(kind, std::move(name));
    s.place = place;
    s.minimum = min;
    s.maximum = max;
    s.value = min;
    return s;
}

// Min at the left.
inline ControlDesign hScrollBar(std::string name, TwipRect place, int min, int max)
{
    return scrollBar(ControlKind::HScrollBar, std::move(name), place, min, max);
}

// Min at the top.
inline ControlDesign vScrollBar(std::string name, TwipRect place, int min, int max)
{
    return scrollBar(ControlKind::VScrollBar, std::move(name), place, min, max);
}

ControlDesign line(std::string name, TwipLine ends);

inline ControlDesign shape(std::string name, ShapeKind kind, TwipRect place)
{
    ControlDesign s(ControlKind::Shape, std::move(name));
    s.place = place;
    s.shapeKind = kind;
    return s;
}

// "Text2", 0 -> "Text2(0)": the name of a member of a control array.
std::string IndexedName(std::string_view arrayName, int index);

// "Text2(0)" -> "Text2" and 0; a name without an index gives nothing.
struct ArrayMember
{
    std::string arrayName;
    int index = 0;
};
std::optional<ArrayMember> ArrayMemberOf(std::string_view name);

} // namespace ui
