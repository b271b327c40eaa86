#include "polygon_values.h"

#include "polygon_names.h"

#include "core/number_text.h"
#include "core/numeric.h"

#include <cmath>

namespace polygon {

namespace {

using core::Extended;

constexpr Extended kPi = core::PiValue;

std::string shown(double value, std::int16_t decimals)
{
    return core::NumberText(core::RoundToDecimals(value, decimals));
}

} // namespace

Reading<std::int32_t> readSideCount(std::string_view text)
{
    if (core::IsBlank(text))
        return {kDefaultSideCount, std::to_string(kDefaultSideCount)};
    const std::int32_t n = core::ParseInteger(text);
    if (n > kMostSides)
        return {kMostSides, std::to_string(kMostSides)};
    return {n, std::nullopt};
}

Reading<double> readSideLength(std::string_view text, std::int32_t n)
{
    const std::string defaultText = core::NumberText(kDefaultSideLength);
    if (core::IsBlank(text))
        return {kDefaultSideLength, defaultText};
    const double l = core::ParseNumber(text);
    if (static_cast<Extended>(n) * l > kLongestPerimeter)
        return {kDefaultSideLength, defaultText};
    return {l, std::nullopt};
}

bool isPolygon(std::int32_t n, double l)
{
    return n >= 3 && l > 0;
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

    if (!isPolygon(n, l)) {
        return {interior,  exterior,    sum,       upper, lower,       outerRadius,
                outerArea, innerRadius, innerArea, area,  "NO POLYGON"};
    }

    const Extended en = n;
    const Extended el = l;
    Captions c;

    // The interior angle is stored, and the exterior angle and the sum use the stored value.
    const double a = core::StoreDouble((en - 2) / en * 180);
    c.interiorAngle = interior + shown(a, 2) + degrees;
    c.exteriorAngle =
            exterior + shown(core::StoreDouble(180 - static_cast<Extended>(a)), 2) + degrees;
    c.angleSum = sum + shown(core::StoreDouble(en * a), 2) + degrees;

    // Circumscribed radius R from the half side over the sine of half the central angle, and
    // the inscribed radius r from R; both stored before their squares and the bounds use them.
    const double outerR = core::StoreDouble(core::Divide(el, 2 * std::sin(kPi / en)));
    const double outerA = core::StoreDouble(static_cast<Extended>(outerR) * outerR * kPi);
    const double innerR = core::StoreDouble(std::cos(kPi / en) * outerR);
    const double innerA = core::StoreDouble(static_cast<Extended>(innerR) * innerR * kPi);

    // The perimeter over the diameters of the two circles bounds pi from above and below.
    const Extended perimeter = en * el;
    c.upperBound = upper + shown(core::StoreDouble(core::Divide(perimeter, 2 * innerR)), 5);
    c.lowerBound = lower + shown(core::StoreDouble(core::Divide(perimeter, 2 * outerR)), 5);

    c.outerRadius = outerRadius + shown(outerR, 3);
    c.outerArea = outerArea + shown(outerA, 3);
    c.innerRadius = innerRadius + shown(innerR, 3);
    c.innerArea = innerArea + shown(innerA, 3);

    // The cotangent of half the central angle times n / 4 times the square of the side.
    const double polygonArea = core::StoreDouble(
            core::Divide(std::cos(kPi / en), std::sin(kPi / en)) * ((en / 4) * (el * el)));
    c.area = area + shown(polygonArea, 4);
    c.name = PolyName(n);
    return c;
}

} // namespace polygon
