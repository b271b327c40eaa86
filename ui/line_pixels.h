#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace ui {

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
    constexpr int kHalf = 32;
    const auto slope = [](int rise, int run) {
        if (std::abs(rise) > 0x7fff)
            return static_cast<int>(static_cast<std::int64_t>(rise) * (1 << 16) / run);
        return rise * (1 << 16) / run;
    };
    int x1 = fromX * 64;
    int y1 = fromY * 64;
    int x2 = toX * 64;
    int y2 = toY * 64;
    if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
        if (y1 > y2) {
            std::swap(y1, y2);
            std::swap(x1, x2);
        }
        const int xinc = slope(x2 - x1, y2 - y1);
        int x = x1 * (1 << 10) - (xinc >> 1);
        y1 -= kHalf;
        y2 += kHalf;
        int y = (y1 + kHalf) >> 6;
        const int ys = (y2 + kHalf) >> 6;
        if (y == ys)
            return;
        x += ((y * (1 << 6)) + (xinc > 0 ? kHalf : 0) - y1) * xinc >> 6;
        do {
            plot(x >> 16, y);
            x += xinc;
        } while (++y < ys);
        return;
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int yinc = slope(y2 - y1, x2 - x1);
    int y = y1 * (1 << 10) - (yinc >> 1);
    x1 -= kHalf;
    x2 += kHalf;
    int x = (x1 + kHalf) >> 6;
    const int xs = (x2 + kHalf) >> 6;
    if (x == xs)
        return;
    y += ((x * (1 << 6)) + (yinc > 0 ? kHalf : 0) - x1) * yinc >> 6;
    do {
        plot(x, y >> 16);
        y += yinc;
    } while (++x < xs);
}

} // namespace ui
