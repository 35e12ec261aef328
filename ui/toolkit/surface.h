#pragma once

#include "ui/toolkit/window_design.h"

#include <QFont>
#include <QPainter>

#include <vector>

namespace ui {

struct PrintedText;

// Draws a window's own surface: the text printed on it. Every control, lines and shapes included, is a
// child of the window and lies above it.
void PaintSurface(QPainter &painter, const std::vector<PrintedText> &printed, const QFont &printFont,
                  const QColor &printColour);

} // namespace ui
