#pragma once

#include <QSize>

class QPainter;

namespace ui {

// The Welcome page's picture: the program's name over a triangle, a polygon in its two circles
// and a right triangle, as vector graphics from (0, 0).
inline constexpr QSize kWelcomePictureSize{ 400, 340 };
void drawWelcomePicture(QPainter &painter);

// The same picture as drawn at build time onto 400 x 340 opaque pixels (welcome_pixels.cpp,
// made by welcome_pixels_main.cpp): 0xffRRGGBB values, row by row, ready for a QImage of
// format RGB32.
extern const unsigned int kWelcomePixels[];

} // namespace ui
