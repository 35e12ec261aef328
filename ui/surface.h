#pragma once

#include "ui/window_design.h"

#include <QFont>
#include <QPainter>

#include <vector>

namespace ui {

struct PrintedText;

// Draws a window's own surface: its lines and shapes in design order, then the text printed on it.
// The windowed controls are children of the window and cover all of it.
void PaintSurface(QPainter &painter, const WindowDesign &design, const std::vector<PrintedText> &printed,
                  const QFont &printFont, const QColor &printColour);

} // namespace ui
