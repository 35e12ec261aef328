#pragma once

#include "ui/toolkit/control_design.h"

#include <QFont>
#include <QWidget>

namespace ui {

// Creates the control of a design row as a child of the window, with all its design values.
// Lines and shapes are Graphic controls that paint themselves and let the mouse through.
QWidget *CreateControl(const ControlDesign &row, QWidget &window, const QFont &defaultFont);

Qt::CursorShape CursorOf(MousePointer pointer);

} // namespace ui
