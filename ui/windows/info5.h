#pragma once

#include "ui/shared/help_window.h"

namespace ui {

// The worked example of the output transformer calculation.
extern const WindowDesign info5Design;

class Info5 : public HelpWindow
{
    Q_OBJECT

public:
    Info5() : HelpWindow(info5Design) {}
};

} // namespace ui
