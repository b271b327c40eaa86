#include "polygon_figure.h"

#include "cos_sin_run.h"
#include "polygon_names.h"
#include "polygon_values.h"

#include "core/number_text.h"
#include "core/numeric.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace polygon {

namespace {

using core::Extended;

constexpr double kPi = core::PiValue;

// Halves to even, in the floating-point unit's rounding mode. Only finite values within the
// radius come here (drawnCount keeps every angle and radius finite), far inside the range of
// int.
int roundToPixel(Extended x)
{
    return static_cast<int>(std::rint(x));
}

// The double cosine and sine lie within kRunError (2^-45) of the true values, the library's
// within a unit in their last place (2^-53), as the extended ones do within 2^-64; with the
// products' roundings, the double and the extended products with the radius differ by less
// than |radius| x 2^-44. A double product further than |radius| x 2^-40 from a half therefore
// has the same nearest pixel as the extended product: that pixel is stored and true returned.
// Closer to a half (rarely, bar the few corners whose true places are halves) it returns
// false, and the extended values decide.
bool clearPixel(double product, double radius, int &pixel)
{
    static_assert(kRunError <= 0x1p-45);
    constexpr double kRoundingShift = 0x1.8p52; // adding and taking it away rounds to a whole
    const double whole = (product + kRoundingShift) - kRoundingShift;
    if (!(0.5 - std::fabs(product - whole) > std::fabs(radius) * 0x1p-40))
        return false;
    pixel = static_cast<int>(whole);
    return true;
}

// Sums are taken in extended precision and stored as doubles, so the angle accumulates by
// repeated addition exactly as it is stored.
double addStored(double a, Extended b)
{
    return static_cast<double>(a + b);
}

// The circles' angles: from 0 by steps of 0.1 while below 6.3, 64 of them, the last just below
// 6.3, and so a little past a full turn, which closes the circle. The same for every circle, so
// their cosines and sines are the library's, taken once.
const std::vector<Direction> &circleDirections()
{
    static const std::vector<Direction> directions = [] {
        std::vector<Direction> all;
        for (double t = 0; t < 6.3; t = addStored(t, 0.1L))
            all.push_back({ t, { std::cos(t), std::sin(t) } });
        return all;
    }();
    return directions;
}

// The count the figure draws, as it reads it from the count's text: any number, or, for a text
// that is none but a whole number in the integer syntax ("$1F"), that whole number, the count
// the page's update reads from it. None for a count of zero or below, above the most sides, or
// so small (below about 3.5e-308) that the angle step 2 / n x pi leaves the double range: the
// corners' angles and the inscribed circle's radius would then have no value, and so no pixel.
std::optional<double> drawnCount(std::string_view sideCountText)
{
    std::optional<double> count = core::tryParseNumber(sideCountText);
    if (!count)
        if (const std::optional<std::int32_t> whole = core::tryParseInteger(sideCountText))
            count = *whole;
    if (!count || !(*count > 0) || *count > kMostSides
        || !std::isfinite(static_cast<double>(2 / static_cast<Extended>(*count) * kPi)))
        return std::nullopt;
    return count;
}

class Tracer
{
public:
    Tracer(int width, int height) : m_cx(width / 2), m_cy(height / 2) { }

    // Every paint places every point afresh, in the pixel that the sine and cosine of its
    // angle in extended precision give. Reducing an angle beyond a quarter turn makes the
    // extended ones cost ten times the double ones, which settle all but a vanishing few pixels
    // exactly as well.
    Point at(const Direction &direction, double radius) const
    {
        Point p;
        if (clearPixel(direction.values.cos * radius, radius, p.x)
            && clearPixel(direction.values.sin * radius, radius, p.y))
            return { m_cx + p.x, m_cy - p.y };
        const Extended a = direction.angle;
        return { m_cx + roundToPixel(std::cos(a) * radius),
                 m_cy - roundToPixel(std::sin(a) * radius) };
    }

    // Starts on the right, then a point for each of circleDirections().
    Path circle(double radius) const
    {
        const std::vector<Direction> &directions = circleDirections();
        Path path(directions.size() + 1);
        path[0] = { m_cx + roundToPixel(radius), m_cy };
        for (std::size_t i = 0; i < directions.size(); ++i)
            path[i + 1] = at(directions[i], radius);
        return path;
    }

private:
    int m_cx;
    int m_cy;
};

} // namespace

core::Figure polygonFigure(std::string_view sideCountText, int width, int height,
                           bool circumscribed, bool inscribed, const core::FigureStyle &style)
{
    core::Figure figure = core::emptyFigure(width, height, style);
    const std::optional<double> count = drawnCount(sideCountText);
    if (!count)
        return figure;
    const double n = *count;

    const Tracer tracer(width, height);
    const int wholePixels = height / 3; // the radius: a third of the height, in whole pixels
    const double rho = wholePixels;
    const double step = static_cast<double>(2 / static_cast<Extended>(n) * kPi);
    const bool even = n / 2 == std::trunc(n / 2);
    const double start =
            even ? static_cast<double>(kPi / 2 - static_cast<Extended>(step) / 2) : kPi / 2;

    // One line more than there are sides: the first ends where the pen stands, the last closes
    // the outline. The corners' angles climb by steps too small to need a library call each.
    const int lines = static_cast<int>(std::rint(n)) + 1;
    std::vector<Direction> corners(lines);
    double a = start;
    for (Direction &corner : corners) {
        corner.angle = a;
        a = addStored(a, step);
    }
    setCosSins(corners);
    Path outline(lines + 1);
    for (int i = 0; i < lines; ++i)
        outline[i + 1] = tracer.at(corners[i], rho);
    outline[0] = outline[1];
    figure.paths.push_back(std::move(outline));

    if (circumscribed)
        figure.paths.push_back(tracer.circle(rho));
    if (inscribed)
        figure.paths.push_back(tracer.circle(
                static_cast<double>(std::cos(static_cast<Extended>(step) / 2) * rho)));
    return figure;
}

std::string figureDescription(std::string_view sideCountText, bool circumscribed, bool inscribed)
{
    // The same reading of the count as the figure's.
    const std::optional<double> count = drawnCount(sideCountText);
    if (!count)
        return "Nothing drawn: enter a number of sides from 3 to 999";

    std::string shape;
    if (*count != std::trunc(*count)) {
        shape = "An open figure for " + core::NumberText(*count)
                + " sides, which is no whole number";
    } else {
        const auto n = static_cast<std::int32_t>(*count);
        const std::string name = PolyName(n);
        if (n == 1)
            shape = name + ": 1 side makes no polygon, drawn as a dot";
        else if (n == 2)
            shape = name + ": 2 sides make no polygon, drawn as a line";
        else
            shape = name + ", a regular polygon of " + std::to_string(n) + " sides";
    }
    if (inscribed && circumscribed)
        return shape + ", with its inscribed and circumscribed circles";
    if (inscribed)
        return shape + ", with its inscribed circle";
    if (circumscribed)
        return shape + ", with its circumscribed circle";
    return shape;
}

} // namespace polygon
