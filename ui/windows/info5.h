#pragma once

#include "ui/shared/help_window.h"

namespace ui {

// The worked example of the output transformer calculation.
const WindowDesign &Info5Design();

class Info5 : public HelpWindow
{
    Q_OBJECT

public:
    Info5() : HelpWindow(Info5Design()) {}
};

} // namespace ui
