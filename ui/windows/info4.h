#pragma once

#include "ui/shared/help_window.h"

namespace ui {

// The help window of trafos: what to type into the yellow boxes and what the pink and green boxes show.
const WindowDesign &Info4Design();

class Info4 : public HelpWindow
{
    Q_OBJECT

public:
    Info4() : HelpWindow(Info4Design()) {}
};

} // namespace ui
