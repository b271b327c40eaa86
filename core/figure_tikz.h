#pragma once

#include "core/figure.h"

#include <string>

namespace core {

// The figure as a TikZ picture that a LaTeX document can \input (with \usepackage{tikz}), at
// the figure's size: one layout pixel is 1/96 inch (0.75 pt). The picture's bounding box is the
// figure's box; y runs upward in TikZ, so a point (x, y) is written (x, height - y). Each line
// segment between two different points is one \draw, through the middle of the pixels it covers
// on the screen (the pixel (x, y) has its middle at (x + 0.5, height - y - 0.5)), each text one
// node anchored north west at its top-left corner, on a fill of its background colour, in the
// font's size and weight (Times and Courier families in the serif and typewriter families, others
// sans serif). The text's TeX specials are escaped and its spaces at either end kept as ~.
//   A figure of 10 x 10 with the path (0, 0) (10, 10) has the line
//   "\draw (0.5,9.5) -- (10.5,-0.5);"
std::string tikzPicture(const Figure &figure);

} // namespace core
