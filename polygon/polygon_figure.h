#pragma once

#include "core/figure.h"

#include <string>
#include <string_view>
#include <vector>

// The drawing of the Polygons page: a regular polygon of fixed size in its paint box, and its
// circumscribed and inscribed circles as polylines.
namespace polygon {

using core::Path;
using core::Point;

// The figure for the side count in sideCountText (read as any number, not only a whole one, or
// as the update reads it when it is a whole number only in the integer syntax: "$1F" draws 31
// sides) in a paint box of width x height pixels: the polygon's outline as its first path, then the
// circumscribed circle and the inscribed one, each when asked for. The centre is
// (width / 2, height / 2), the polygon's corners lie on the circle of radius rho = height / 3
// (whole-number divisions), and pixel places are rounded to the nearest, halves to even. With an
// odd count a corner stands straight above the centre; with an even one the top side is level.
//   In 282 x 275, a square: (205, 73) (205, 73) (77, 73) (77, 201) (205, 201) (205, 73), the
//   first line ending where the pen already is.
// The circles have 64 points each, the angle t running from 0 by steps of 0.1 while below 6.3;
// the inscribed one has the radius cos(step / 2) x rho, where the step is 2 / count x pi.
//
// Never fails: a text that is no number, a count of zero or below, or one so small (below about
// 3.5e-308) that the angle step is beyond the double range, gives a figure with no paths.
// So does a count above 999, which the page holds only while a text it refuses stands in the
// count (a fraction, or digits beyond the 32-bit range), so that no paint draws more than the
// thousand lines of the largest polygon.
core::Figure polygonFigure(std::string_view sideCountText, int width, int height,
                           bool circumscribed, bool inscribed, const core::FigureStyle &style = {});

// What that figure shows, in words and numbers, for a reader who cannot see it:
//   figureDescription("7", true, true) ==
//       "HEPTAGON, a regular polygon of 7 sides, with its inscribed and circumscribed circles"
//   figureDescription("4", false, false) == "SQUARE, a regular polygon of 4 sides"
// One or two sides draw a dot or a line ("LINE: 2 sides make no polygon, drawn as a line"), a
// count that is no whole number an open figure, and a text that gives an empty figure
// "Nothing drawn: enter a number of sides from 3 to 999". Never throws.
std::string figureDescription(std::string_view sideCountText, bool circumscribed, bool inscribed);

} // namespace polygon
