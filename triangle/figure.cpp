/*
 * Turns the six triangle values into a drawing and into the words that describe it. Sides give a
 * scale, the scale gives corner pixels, and the corners place the outline and its labels. Computed
 * pixels are optional, so a position outside the 32-bit range drops out together with whatever
 * depends on it and the rest is still built. The description reads the finished figure as well as
 * the values, so triangleDrawing must run first on the same values. Labels, description and
 * announcement share one number format and so agree digit for digit.
 */
#include "figure.h"

#include "core/number_text.h"
#include "core/numeric.h"

#include <cmath>
#include <cstdint>

namespace triangle {

using core::Extended;
using core::PiValue;

namespace {

// A pixel position, absent when it cannot be formed within the signed 32-bit range.
using Pixel = std::optional<std::int64_t>;

Pixel within32Bits(std::int64_t value)
{
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return value;
}

// Truncation toward zero, as TruncToInteger, but absent where that would fault.
Pixel truncated(Extended x)
{
    // The bounds are exclusive and one beyond the integer range because the fraction is cut off:
    // -2147483648.9 still becomes -2147483648. Written as a negated test, it rejects NaN too.
    if (!(x > -2147483649.0L && x < 2147483648.0L))
        return std::nullopt;
    return core::TruncToInteger(x);
}

Pixel offsetBy(Pixel p, int k)
{
    return p ? within32Bits(*p + k) : std::nullopt;
}

// (p + q) div 2, truncating toward zero.
Pixel midway(Pixel p, Pixel q)
{
    // The sum is formed in 64 bits, so two large 32-bit positions cannot overflow before the
    // halving.
    return p && q ? within32Bits((*p + *q) / 2) : std::nullopt;
}

void place(std::vector<core::PlacedText> &texts, Pixel x, Pixel y, std::string text,
           const core::FigureStyle &style)
{
    // One absent coordinate drops the text. The casts lose nothing, since a present pixel has
    // already passed the range check.
    if (x && y)
        texts.push_back(core::placedText({ static_cast<int>(*x), static_cast<int>(*y) },
                                         std::move(text), style));
}

// A value with at most two decimals; one too large to round is shown as it is.
std::string shown(Extended value)
{
    const double stored = static_cast<double>(value);
    // An extended value beyond the range of double becomes infinite when narrowed, so the wide
    // value is printed instead.
    if (std::isinf(stored))
        return core::NumberText(value);
    if (!core::roundToDecimalsInRange(stored, 2))
        return core::NumberText(stored);
    return core::roundedText(stored, 2);
}

constexpr std::array<ControlPlace, 6> kEditsInARow{
    { { 250, 40 }, { 300, 40 }, { 350, 40 }, { 400, 40 }, { 450, 40 }, { 500, 40 } }
};
// Each letter stands 14 pixels left of its edit in the row above, so the two tables must change
// together.
constexpr std::array<int, 6> kLetterLefts{ 236, 286, 336, 386, 436, 486 };
// Each edit just under the name of its quantity on the default triangle.
constexpr std::array<ControlPlace, 6> kEditsUnderNames{
    { { 318, 200 }, { 385, 276 }, { 446, 200 }, { 494, 299 }, { 395, 107 }, { 278, 299 } }
};

} // namespace

std::string figureValueText(Extended value)
{
    return shown(value);
}

Drawing triangleDrawing(const Values &values, bool solved, double angleDisplayFactor, int width,
                        int height, const core::FigureStyle &style)
{
    // Only the proportions matter here, since scaling brings the perimeter of 450 to 600. B stays
    // 0 because it is read only for the label of a solved triangle.
    double a = 150, b = 150, c = 150;
    double C = PiValue / 3, A = PiValue / 3, B = 0;
    if (solved) {
        a = values[kSidea];
        C = values[kAngleC];
        b = values[kSideb];
        A = values[kAngleA];
        c = values[kSidec];
        B = values[kAngleB];
    }

    // Extent in units: corner B lies left of C when C is obtuse, right of A when A is.
    double offset = 0;
    // Height of corner B above side b, which is always the base.
    const double h = static_cast<double>(a * std::sin(static_cast<Extended>(C)));
    double w = b;
    // With C obtuse, B overhangs the base on the left by |a cos C|: a = 100 and C = 120 degrees
    // give an offset of 50 and a width of b + 50.
    if (C > PiValue / 2) {
        offset = static_cast<double>(std::fabs(a * std::cos(static_cast<Extended>(C))));
        w = static_cast<double>(static_cast<Extended>(b) + offset);
    }
    // With A obtuse the overhang is on the right, so the width grows but the offset from the left
    // edge does not.
    if (A > PiValue / 2)
        w = static_cast<double>(b + std::fabs(c * std::cos(static_cast<Extended>(A))));

    // Every triangle is drawn with a perimeter of 600 pixels; sides adding up to zero cannot be.
    const Extended perimeter = static_cast<Extended>(a) + b + c;
    const double s = perimeter != 0 ? static_cast<double>(600 / perimeter) : 0;
    // A perimeter close enough to zero makes the scale infinite, which is ruled out like zero
    // itself; all pixels then stay absent.
    const bool scaled = perimeter != 0 && std::isfinite(s);

    // The bounding box centred in the paint box, then moved 10 pixels left and 10 down.
    Pixel x0, xC, xB, xA, yBase, yApex;
    if (scaled) {
        // For the default triangle 600 / 450 is stored just below 4/3, so the extent truncates to
        // 199, not 200: (369 - 199) / 2 - 10 = 75.
        if (const Pixel extent = truncated(w * static_cast<Extended>(s)))
            x0 = within32Bits((width - *extent) / 2 - 10);
        if (const Pixel left = truncated(offset * static_cast<Extended>(s)); x0 && left)
            xC = within32Bits(*x0 + *left);
        // For an obtuse C the negative a cos C cancels the offset, which puts B on the left edge
        // of the box.
        if (const Pixel apex = truncated((a * std::cos(static_cast<Extended>(C)) + offset) * s);
            x0 && apex)
            xB = within32Bits(*x0 + *apex);
        if (const Pixel right = truncated((static_cast<Extended>(offset) + b) * s); x0 && right)
            xA = within32Bits(*x0 + *right);
        // Default triangle in a height of 308: the rise is 173, so the base lies at (308 + 173) /
        // 2 + 10 = 250.
        if (const Pixel rise = truncated(h * static_cast<Extended>(s)))
            yBase = within32Bits((height + *rise) / 2 + 10);
        // Subtracts the untruncated height and truncates once at the end: 250 - 173.2 = 76.8 gives
        // 76.
        if (yBase)
            yApex = truncated(*yBase - std::fabs(a * std::sin(static_cast<Extended>(C)) * s));
    }

    Drawing drawing;
    drawing.figure = core::emptyFigure(width, height, style);
    // Without all three corners the path list stays empty, which figureDescription takes as
    // nothing drawn.
    if (xC && xB && xA && yBase && yApex) {
        const int base = static_cast<int>(*yBase);
        const core::Point c{ static_cast<int>(*xC), base };
        drawing.figure.paths.push_back({ c,
                                         { static_cast<int>(*xB), static_cast<int>(*yApex) },
                                         { static_cast<int>(*xA), base },
                                         c });
    }

    auto &texts = drawing.figure.texts;
    // Labels hang on side midpoints and single corners, so some can still appear when the outline
    // cannot.
    const Pixel sideAx = midway(xC, xB), sideCx = midway(xB, xA), sideBx = midway(xA, xC);
    const Pixel sideY = midway(yBase, yApex);
    if (solved) {
        const Extended f = angleDisplayFactor;
        place(texts, offsetBy(sideAx, -30), offsetBy(sideY, -6), " a = " + shown(a) + " ", style);
        place(texts, offsetBy(sideCx, 20), offsetBy(sideY, -6), " c = " + shown(c) + " ", style);
        place(texts, sideBx, offsetBy(yBase, 18), " b = " + shown(b) + " ", style);
        place(texts, offsetBy(xC, -15), offsetBy(yBase, 6), "C = " + shown(C * f), style);
        place(texts, xB, offsetBy(yApex, -15), "B = " + shown(B * f), style);
        place(texts, offsetBy(xA, 5), offsetBy(yBase, 6), "A = " + shown(A * f), style);
        drawing.edits = kEditsInARow;
        drawing.letterLefts = kLetterLefts;
    } else {
        place(texts, offsetBy(sideAx, -20), offsetBy(sideY, -10), "side a", style);
        place(texts, offsetBy(sideCx, 10), offsetBy(sideY, -10), "side c", style);
        place(texts, sideBx, offsetBy(yBase, 15), "side b", style);
        place(texts, offsetBy(xC, -15), yBase, "Angle C", style);
        place(texts, xB, offsetBy(yApex, -15), "Angle B", style);
        place(texts, xA, yBase, "Angle A", style);
        drawing.edits = kEditsUnderNames;
        drawing.resetsSendCaption = true;
    }
    return drawing;
}

namespace {

// An angle in degrees to whole hundredths, as a degree figure would show it; absent when it
// cannot be rounded.
std::optional<double> shownDegrees(double radians)
{
    // Always in degrees, whatever unit the page shows, so the kind of triangle does not depend on
    // the chosen unit.
    const double degrees = static_cast<double>(radians * static_cast<Extended>(180) / PiValue);
    if (!std::isfinite(degrees) || !core::roundToDecimalsInRange(degrees, 2))
        return std::nullopt;
    return core::RoundToDecimals(degrees, 2);
}

const char *kindOf(const Values &values)
{
    bool right = false, obtuse = false;
    for (int index : { kAngleA, kAngleB, kAngleC }) {
        const std::optional<double> degrees = shownDegrees(values[index]);
        // One angle that is unusable or rounds to 0 or 180 settles the answer: 0.004 degrees
        // counts as 0 and gives "Figure".
        if (!degrees || *degrees <= 0 || *degrees >= 180)
            return "Figure";
        // The exact comparison works because the angle is already rounded to hundredths; 90.004
        // becomes 90 and counts as right, not obtuse.
        right = right || *degrees == 90;
        obtuse = obtuse || *degrees > 90;
    }
    return right ? "Right triangle" : obtuse ? "Obtuse triangle" : "Acute triangle";
}

} // namespace

std::string figureDescription(const Values &values, bool solved, double angleDisplayFactor,
                              const core::Figure &figure)
{
    if (!solved)
        return "Default triangle: enter three values";
    const std::string sides = "a = " + shown(values[kSidea]) + ", b = " + shown(values[kSideb])
            + ", c = " + shown(values[kSidec]);
    if (figure.paths.empty())
        return "Nothing drawn: the sides " + sides + " cannot be drawn to scale";

    const Extended f = angleDisplayFactor;
    // The unit name follows from the factor, which must be exactly 1 for radians; any other factor
    // is announced as degrees.
    const std::string angles = "A = " + shown(values[kAngleA] * f)
            + ", B = " + shown(values[kAngleB] * f) + ", C = " + shown(values[kAngleC] * f)
            + (angleDisplayFactor == 1 ? " radians" : " degrees");
    // The outline runs C, B, A, C: flat when the apex B lies on the base.
    const core::Path &outline = figure.paths.front();
    // Flatness is judged by the pixel rows of B and C and takes precedence over the kind found
    // from the angles.
    const bool flat = outline[1].y == outline[0].y;
    const std::string kind = flat ? "Flat figure on one line," : kindOf(values);
    return kind + " with sides " + sides + " and angles " + angles;
}

std::string resultAnnouncement(const std::string &status, const Values &values, bool solved,
                               double angleDisplayFactor, const std::string &angleWarning)
{
    std::string spoken = status;
    if (solved) {
        const Extended f = angleDisplayFactor;
        spoken += ". Sides a " + shown(values[kSidea]) + ", b " + shown(values[kSideb]) + ", c "
                + shown(values[kSidec]) + "; angles A " + shown(values[kAngleA] * f) + ", B "
                + shown(values[kAngleB] * f) + ", C " + shown(values[kAngleC] * f)
                + (angleDisplayFactor == 1 ? " radians" : " degrees");
    }
    // Added whether or not the triangle is solved, so a warning is still spoken after a
    // calculation that gave no result.
    if (!angleWarning.empty())
        spoken += ". " + angleWarning;
    return spoken;
}

} // namespace triangle
