#pragma once

#include "ui/control_design.h"

#include <QFont>
#include <QWidget>

namespace ui {

// Creates the windowed control of a design row as a child of the window, with all its design values.
// Lines and shapes are not widgets (the window's surface draws them): nothing is created for them.
QWidget *CreateControl(const ControlDesign &row, QWidget &window, const QFont &defaultFont);

Qt::CursorShape CursorOf(MousePointer pointer);

} // namespace ui
