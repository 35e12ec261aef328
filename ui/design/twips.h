#pragma once

#include <QLine>
#include <QRect>

// Places and sizes of the designs are in twips (1/1440 inch); 15 twips make one logical pixel at 96 dots per
// inch. Qt scales logical pixels for HiDPI screens, so nothing here knows the device.
namespace ui {

inline constexpr int TwipsPerPixel = 15;

// left, top, width, height in twips
struct TwipRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// from (x1, y1) to (x2, y2) in twips
struct TwipLine
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// The nearest logical pixel; halves round away from zero (3735 twips are 249 pixels).
constexpr int PixelsOfTwips(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int TwipsOfPixels(int pixels)
{
    return pixels * TwipsPerPixel;
}

inline QRect PixelRect(const TwipRect &r)
{
    return {PixelsOfTwips(r.left), PixelsOfTwips(r.top), PixelsOfTwips(r.width), PixelsOfTwips(r.height)};
}

inline QLine PixelLine(const TwipLine &l)
{
    return {PixelsOfTwips(l.x1), PixelsOfTwips(l.y1), PixelsOfTwips(l.x2), PixelsOfTwips(l.y2)};
}

} // namespace ui
