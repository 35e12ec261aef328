#pragma once

#include "ui/design/control_design.h"

#include <string>
#include <vector>

// A window as it was designed: a table of controls and a few values of its own, written with designated
// initialisers in the order of the fields below, and built when its window first opens:
//
//   const WindowDesign &OstrelDesign()
//   {
//       static const WindowDesign design{
//           .name = "ostrel",
//           .caption = "Transformatory",
//           .place = {1620, 2775, 4215, 3750},
//           .back = 0xC0C0C0,
//           .controls = {
//               button("Command1", "Obliczanie Transformatora Sieciowego", {240, 240, 3735,
//               375}).font(fonts::bold825),
//               ...
//           },
//           .tabOrder = {"Command1", "Command11", ...},
//       };
//       return design;
//   }
//
// Every window has a fixed single border that cannot be resized, a close box, and neither a minimise nor a
// maximise button.
namespace ui {

struct WindowDesign
{
    std::string name{};    // the window kind, also the Qt objectName
    std::string caption{}; // the title (UTF-8)
    TwipRect place{};      // left and top of the client area on the screen, and the client area's size
    DesignColour back{};   // the surface colour; default: the toolkit's window colour
    DesignColour fore{};   // the colour of printed text; default: black
    DesignFont font = DefaultFont; // the window's font: printed text, and every control without a font
    // The font of controls without a font of their own where it differs from the window's font.
    std::optional<DesignFont> controlFont{};
    MousePointer pointer = MousePointer::Default; // over the window's own surface
    std::string icon{};                           // a Qt resource path; empty: the application's icon

    // Bottom to top: a control lies above every control before it in this list (its stacking order).
    // Lines and shapes too: a line drawn after a label lies above it.
    std::vector<ControlDesign> controls{};

    // The order in which the Tab key moves the focus. Listed controls take the focus by Tab and by click;
    // text boxes, buttons, scroll bars and picture boxes left out take it by click only.
    std::vector<std::string> tabOrder{};
    // The control with the focus when the window opens; empty: the first of the tab order that can take it.
    std::string focus{};
};

} // namespace ui
