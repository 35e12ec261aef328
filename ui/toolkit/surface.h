#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>

#include <vector>

class QWidget;

namespace ui {

// Text printed on a window's surface (PrintOnWindow), at a place in logical pixels.
struct PrintedText
{
    QPoint position; // top left corner of the text
    QString text;
};

// How a window prints: its font and print colour, on its background colour.
struct PrintInk
{
    QFont font;
    QColor colour;
    QColor background;
};

// A window's own surface, beneath every control: the text printed on it and the print position.
//
// Only what can be seen is kept: the printed texts that lie in the client area, and a canvas of the client
// area (at the screen's pixel ratio) with the background and those texts drawn on it. Each print draws its
// text on the canvas at once, and every repaint shows the canvas, so nothing printed is lost when another
// window passes over (as if the window's AutoRedraw were on) and a repaint costs the same however much was
// printed. A text printed outside the client area leaves nothing behind. Until something is printed, the
// window paints its background as any window does.
class Surface
{
public:
    explicit Surface(QWidget &window) : window_(window) {}

    QPoint printPosition() const { return printPosition_; }
    // The printed texts that can be seen, at least in part, in the order of printing.
    const std::vector<PrintedText> &printedTexts() const { return seen_; }

    // Prints the text at the print position and leaves the position directly behind it; ending the line
    // then moves the position to the left edge of the next line.
    void print(const QString &text, bool endsLine, const PrintInk &ink);
    // Draws the canvas again from the texts in view, as the window's colours or pixel ratio now are.
    void redraw(const PrintInk &ink);
    void paint(QPainter &painter, const PrintInk &ink);

private:
    void draw(const PrintedText &printed, const PrintInk &ink);

    QWidget &window_;
    QPoint printPosition_;
    std::vector<PrintedText> seen_;
    QImage canvas_; // made when the first text that can be seen is printed
};

} // namespace ui
