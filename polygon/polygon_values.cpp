#include "polygon_values.h"

#include "polygon_names.h"

#include "core/number_text.h"
#include "core/numeric.h"

#include <cmath>
#include <utility>

namespace polygon {

namespace {

using core::Extended;

constexpr Extended kPi = core::PiValue;

// The decimals each caption rounds its value to.
constexpr std::int16_t kAngleDecimals = 2;
constexpr std::int16_t kCircleDecimals = 3;
constexpr std::int16_t kAreaDecimals = 4;
constexpr std::int16_t kBoundDecimals = 5;

} // namespace

Reading<std::int32_t> readSideCount(std::string_view text)
{
    if (core::isBlank(text))
        return { kDefaultSideCount, std::to_string(kDefaultSideCount) };
    const std::int32_t n = core::ParseInteger(text);
    if (n > kMostSides)
        return { kMostSides, std::to_string(kMostSides) };
    return { n, std::nullopt };
}

Reading<double> readSideLength(std::string_view text, std::int32_t n)
{
    const std::string defaultText = core::NumberText(kDefaultSideLength);
    if (core::isBlank(text))
        return { kDefaultSideLength, defaultText };
    const double l = core::ParseNumber(text);
    if (static_cast<Extended>(n) * l > kLongestPerimeter)
        return { kDefaultSideLength, defaultText };
    return { l, std::nullopt };
}

bool isPolygon(std::int32_t n, double l)
{
    return n >= 3 && l > 0;
}

namespace {

// The page's formulas with the stores and divisions given: the checked ones, which throw where
// a formula has no value, or plain ones, which give an infinity or a NaN there instead.
template<typename Store, typename Divide>
Values computeValues(std::int32_t n, double l, Store store, Divide divide)
{
    const Extended en = n;
    const Extended el = l;
    Values v;

    // The interior angle is stored, and the exterior angle and the sum use the stored value.
    v.interiorAngle = store((en - 2) / en * 180);
    v.exteriorAngle = store(180 - static_cast<Extended>(v.interiorAngle));
    v.angleSum = store(en * v.interiorAngle);

    // Circumscribed radius R from the half side over the sine of half the central angle, and
    // the inscribed radius r from R; both stored before their squares and the bounds use them.
    v.outerRadius = store(divide(el, 2 * std::sin(kPi / en)));
    v.outerArea = store(static_cast<Extended>(v.outerRadius) * v.outerRadius * kPi);
    v.innerRadius = store(std::cos(kPi / en) * v.outerRadius);
    v.innerArea = store(static_cast<Extended>(v.innerRadius) * v.innerRadius * kPi);

    // The perimeter over the diameters of the two circles bounds pi from above and below.
    const Extended perimeter = en * el;
    v.upperBound = store(divide(perimeter, 2 * v.innerRadius));
    v.lowerBound = store(divide(perimeter, 2 * v.outerRadius));

    // The cotangent of half the central angle times n / 4 times the square of the side.
    v.area = store(divide(std::cos(kPi / en), std::sin(kPi / en)) * ((en / 4) * (el * el)));
    return v;
}

} // namespace

Values polygonValues(std::int32_t n, double l)
{
    return computeValues(n, l, core::storeDouble, core::divide);
}

bool showsValues(std::int32_t n, double l)
{
    if (isPolygon(n, l))
        return true;
    // Every value is stored, so a formula without a finite value leaves an infinity or a NaN in
    // one of them, which no rounding takes.
    const Values v = computeValues(
            n, l, [](Extended x) { return static_cast<double>(x); },
            [](Extended a, Extended b) { return a / b; });
    const std::pair<double, std::int16_t> shown[]{
        { v.interiorAngle, kAngleDecimals }, { v.exteriorAngle, kAngleDecimals },
        { v.angleSum, kAngleDecimals },      { v.outerRadius, kCircleDecimals },
        { v.outerArea, kCircleDecimals },    { v.innerRadius, kCircleDecimals },
        { v.innerArea, kCircleDecimals },    { v.upperBound, kBoundDecimals },
        { v.lowerBound, kBoundDecimals },    { v.area, kAreaDecimals },
    };
    for (const auto &[value, decimals] : shown)
        if (!std::isfinite(value) || !core::roundToDecimalsInRange(value, decimals))
            return false;
    return true;
}

Captions polygonCaptions(std::int32_t n, double l)
{
    const std::string interior = "Interior angle = ";
    const std::string exterior = "Exterior angle = ";
    const std::string sum = "Sum of interior angles = ";
    const std::string degrees = " degrees";
    const std::string upper = "Upper Bound = ";
    const std::string lower = "Lower Bound = ";
    const std::string outerRadius = "Radius, Outer Circle = ";
    const std::string outerArea = "Area, Outer Circle   = ";
    const std::string innerRadius = "Radius, Inner Circle = ";
    const std::string innerArea = "Area, Inner Circle   = ";
    const std::string area = "Area of polygon = ";

    if (!showsValues(n, l)) {
        return { interior,  exterior,    sum,       upper, lower,       outerRadius,
                 outerArea, innerRadius, innerArea, area,  "NO POLYGON" };
    }

    const Values v = polygonValues(n, l);
    Captions c;
    c.interiorAngle = interior + core::roundedText(v.interiorAngle, kAngleDecimals) + degrees;
    c.exteriorAngle = exterior + core::roundedText(v.exteriorAngle, kAngleDecimals) + degrees;
    c.angleSum = sum + core::roundedText(v.angleSum, kAngleDecimals) + degrees;
    c.upperBound = upper + core::roundedText(v.upperBound, kBoundDecimals);
    c.lowerBound = lower + core::roundedText(v.lowerBound, kBoundDecimals);
    c.outerRadius = outerRadius + core::roundedText(v.outerRadius, kCircleDecimals);
    c.outerArea = outerArea + core::roundedText(v.outerArea, kCircleDecimals);
    c.innerRadius = innerRadius + core::roundedText(v.innerRadius, kCircleDecimals);
    c.innerArea = innerArea + core::roundedText(v.innerArea, kCircleDecimals);
    c.area = area + core::roundedText(v.area, kAreaDecimals);
    c.name = PolyName(n);
    return c;
}

} // namespace polygon
