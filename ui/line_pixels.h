#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace ui {

namespace detail {

// The engine's steps along the major axis a, one pixel each, the minor axis b following by the
// slope; the ends in 26.6 fixed point. Calls plot(a, b) for each pixel.
template<typename Plot>
void stepAlong(int a1, int b1, int a2, int b2, Plot plot)
{
    constexpr int kHalf = 32;
    if (a1 > a2) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const int rise = b2 - b1;
    const int run = a2 - a1;
    const int inc = std::abs(rise) > 0x7fff
            ? static_cast<int>(static_cast<std::int64_t>(rise) * (1 << 16) / run)
            : rise * (1 << 16) / run;
    int b = b1 * (1 << 10) - (inc >> 1);
    a1 -= kHalf;
    a2 += kHalf;
    int a = (a1 + kHalf) >> 6;
    const int last = (a2 + kHalf) >> 6;
    if (a == last)
        return;
    b += ((a * (1 << 6)) + (inc > 0 ? kHalf : 0) - a1) * inc >> 6;
    do {
        plot(a, b >> 16);
        b += inc;
    } while (++a < last);
}

} // namespace detail

// Calls plot(x, y) once for each pixel that the raster paint engine sets for a line between two
// whole points drawn on its own with a cosmetic, aliased pen (width 0, square cap): the engine's
// own steps, in 26.6 fixed point with the slope in 16.16, from the upper or left end, both ends
// capped by half a pixel. A line of no length is its one pixel. Valid where the engine does not
// shorten the line itself, that is with both ends on the device; however a clip then cuts the
// line, the engine clips these same pixels.
template<typename Plot>
void forEachLinePixel(int fromX, int fromY, int toX, int toY, Plot plot)
{
    if (fromX == toX && fromY == toY) {
        plot(fromX, fromY);
        return;
    }
    // A step of at most a pixel each way sets its two ends, and nothing else: the steps below
    // come to that, and a circle of many sides is mostly such steps.
    if (std::abs(toX - fromX) <= 1 && std::abs(toY - fromY) <= 1) {
        plot(fromX, fromY);
        plot(toX, toY);
        return;
    }
    // Steep lines step along y as flat ones step along x.
    if (std::abs(toX - fromX) < std::abs(toY - fromY))
        detail::stepAlong(fromY * 64, fromX * 64, toY * 64, toX * 64,
                          [&plot](int y, int x) { plot(x, y); });
    else
        detail::stepAlong(fromX * 64, fromY * 64, toX * 64, toY * 64, plot);
}

} // namespace ui
