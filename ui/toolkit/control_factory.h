#pragma once

#include "ui/design/control_design.h"

#include <QFont>
#include <QRect>
#include <QWidget>

namespace ui {

// Creates the control of a design row as a child of the window, with all its design values.
// Lines and shapes are Graphic controls that paint themselves and let the mouse through.
QWidget *CreateControl(const ControlDesign &row, QWidget &window, const QFont &defaultFont);

// Where the control of a row lies on its window, in logical pixels: its place, or for a line or a shape
// the area it paints.
QRect DesignedArea(const ControlDesign &row);

Qt::CursorShape CursorOf(MousePointer pointer);

} // namespace ui
