#pragma once

// The window's icon in the sizes a window shows it at, as pixels rendered from the icon's
// drawing at build time (desktop/icon_pixels_main.cpp): nothing is decoded at start-up.
namespace ui {

struct IconPixels
{
    int size; // width and height
    const unsigned int *pixels; // size * size premultiplied ARGB words, rows top to bottom
};

extern const IconPixels kWindowIconPixels[];
extern const int kWindowIconPixelsCount;

} // namespace ui
