#pragma once
// Sizes and positions in twips, the unit the windows' layouts are given in,
// converted at 15 twips per pixel.

#include <QRect>

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// Pixels for a length in twips, rounded to the nearest pixel (halves away from zero).
constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// Twips for a length in pixels.
constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// The pixel rectangle of a rectangle given in twips.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

}  // namespace ui
