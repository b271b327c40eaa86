#pragma once

#include "triple.h"

#include "core/figure.h"

#include <string>

// The right triangle of a triple, drawn to scale in the pixels of its paint box (origin top
// left, y downward): the longer leg horizontal and always 200 pixels long, from x = 50 to
// x = 250, the shorter leg rising from the right angle at x = 50 by the same scale, and the
// three numbers beside them. Pixel positions are truncated toward zero.
namespace pythagoras {

using core::PlacedText;
using core::Point;

// The figure in a paint box of width x height pixels: one path, the outline (250, yBase),
// (50, yBase), (50, yBase - rise), back to (250, yBase), where rise is the height of the short
// leg, 0 to 200, and yBase the y of the long leg; then three texts in this order: the short
// leg's number at (25, 100), the long leg's below the long leg at (130, yBase + 5), the
// hypotenuse's at (150, 80).
// The long leg L is DiffSquares when it is strictly the larger, TwoUV otherwise, and S the
// other; rise = Trunc(200 * S / L) with the product formed first (0 when L is 0, without
// dividing), yBase = Trunc(rise / 2 + 100). The numbers are NumberText of the stored doubles.
// tripleFigure({4, 3, 5}, ...): rise 150, yBase 175, outline (250, 175) (50, 175) (50, 25)
// (250, 175), texts "3" at (25, 100), "4" at (130, 180), "5" at (150, 80).
// For every triple of tripleFromGenerators the legs are finite with 0 <= S <= L, so the rise
// stays within 0 to 200 and this never throws.
core::Figure tripleFigure(const Triple &triple, int width, int height,
                          const core::FigureStyle &style = {});

// What that figure shows, in words and its three numbers, for a reader who cannot see it:
//   tripleDescription({4, 3, 5}) ==
//       "Right triangle with legs 3 and 4 and hypotenuse 5, drawn to scale"
// A short leg of 0, as matching generators give, draws a line:
//   tripleDescription({2, 0, 2}) == "Right triangle of zero height, drawn as a line: legs 0
//       and 2 and hypotenuse 2"
std::string tripleDescription(const Triple &triple);

} // namespace pythagoras
