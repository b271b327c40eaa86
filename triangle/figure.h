#pragma once

#include "values.h"

#include "core/figure.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The picture of the Triangles page as data: the outline, the six texts and the places of the
// page's edits and letter labels. Pixels of the paint box, origin top left, y downward; control
// places are in the coordinates of the page.
//
// Not solved, it is a fixed equilateral triangle whose sides and corners carry the names of the
// quantities, with each edit just under its name. Solved, it is the stored triangle to scale with
// a perimeter of 600 pixels, labelled with its values, and the edits stand in a row above it.
//
// Building a figure never throws. A corner or text whose pixel position leaves the signed 32-bit
// range is left out (the outline needs all three corners); so is everything drawn when the
// sides add up to zero and the figure cannot be scaled. A value too large to round to 2 decimals
// is shown unrounded.
namespace triangle {

struct ControlPlace
{
    int left = 0;
    int top = 0;
    friend bool operator==(const ControlPlace &p, const ControlPlace &q)
    {
        return p.left == q.left && p.top == q.top;
    }
};

struct Drawing
{
    // One path, the outline from C (bottom left) to B (the apex), A (bottom right) and back to
    // C, when all three corners can be placed; then the texts, each over what lies beneath it.
    core::Figure figure;
    // ESidea, ESideb, ESidec, EAngleA, EAngleB, EAngleC.
    std::array<ControlPlace, 6> edits;
    // Solved: the Left of LsA, LsB, LsC, LaA, LaB, LaC, which are then shown; their Top stays.
    std::optional<std::array<int, 6>> letterLefts;
    // Not solved: the send button reads "Send to Last Page" again.
    bool resetsSendCaption = false;
};

// The drawing for a paint box of width x height pixels, its texts in the style given.
// angleDisplayFactor turns the stored radians into the unit shown (180 / PiValue in degrees, 1
// in radians).
// The default triangle in 369 x 308 has corners C (75, 250), B (175, 76), A (274, 250).
Drawing triangleDrawing(const Values &values, bool solved, double angleDisplayFactor, int width,
                        int height, const core::FigureStyle &style = {});

// A value as the solved figure labels it: at most two decimals, in the unit it is given in (an
// angle times the display factor); one too large to round is shown as it is.
// figureValueText(53.130102354156) == "53.13". Never throws.
std::string figureValueText(long double value);

// What that figure shows, in words and numbers, for a reader who cannot see it: the kind of
// triangle (by its angles as shown, in whole hundredths of a degree) and the six values as
// the figure labels them.
//   3-4-5 in degrees: "Right triangle with sides a = 3, b = 4, c = 5 and angles A = 36.87,
//                      B = 53.13, C = 90 degrees"
//   not solved:        "Default triangle: enter three values"
// A figure drawn on one line (its height under a pixel) is a "Flat figure on one line"; one
// with an angle of 0 or below, or of 180 degrees or more, a "Figure"; an outline that cannot be
// drawn, "Nothing drawn: the sides a = ..., b = ..., c = ... cannot be drawn to scale".
// The figure is the one triangleDrawing made of the same values. Never throws.
std::string figureDescription(const Values &values, bool solved, double angleDisplayFactor,
                              const core::Figure &figure);

// What a screen reader says after a calculation: the status line, then, for a solved triangle,
// its six values as the figure labels them, and the angle warning when it shows.
//   "SSS: Side Side Side. Sides a 3, b 4, c 5; angles A 36.87, B 53.13, C 90 degrees"
// Never throws.
std::string resultAnnouncement(const std::string &status, const Values &values, bool solved,
                               double angleDisplayFactor, const std::string &angleWarning);

} // namespace triangle
