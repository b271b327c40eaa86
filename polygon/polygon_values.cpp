#include "polygon_values.h"

#include "polygon_names.h"

#include "core/number_text.h"
#include "core/numeric.h"

#include <cmath>

namespace polygon {

namespace {

using core::Extended;

constexpr Extended kPi = core::PiValue;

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

Values polygonValues(std::int32_t n, double l)
{
    const Extended en = n;
    const Extended el = l;
    Values v;

    // The interior angle is stored, and the exterior angle and the sum use the stored value.
    v.interiorAngle = core::storeDouble((en - 2) / en * 180);
    v.exteriorAngle = core::storeDouble(180 - static_cast<Extended>(v.interiorAngle));
    v.angleSum = core::storeDouble(en * v.interiorAngle);

    // Circumscribed radius R from the half side over the sine of half the central angle, and
    // the inscribed radius r from R; both stored before their squares and the bounds use them.
    v.outerRadius = core::storeDouble(core::divide(el, 2 * std::sin(kPi / en)));
    v.outerArea = core::storeDouble(static_cast<Extended>(v.outerRadius) * v.outerRadius * kPi);
    v.innerRadius = core::storeDouble(std::cos(kPi / en) * v.outerRadius);
    v.innerArea = core::storeDouble(static_cast<Extended>(v.innerRadius) * v.innerRadius * kPi);

    // The perimeter over the diameters of the two circles bounds pi from above and below.
    const Extended perimeter = en * el;
    v.upperBound = core::storeDouble(core::divide(perimeter, 2 * v.innerRadius));
    v.lowerBound = core::storeDouble(core::divide(perimeter, 2 * v.outerRadius));

    // The cotangent of half the central angle times n / 4 times the square of the side.
    v.area = core::storeDouble(core::divide(std::cos(kPi / en), std::sin(kPi / en))
                               * ((en / 4) * (el * el)));
    return v;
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
        return { interior,  exterior,    sum,       upper, lower,       outerRadius,
                 outerArea, innerRadius, innerArea, area,  "NO POLYGON" };
    }

    const Values v = polygonValues(n, l);
    Captions c;
    c.interiorAngle = interior + core::roundedText(v.interiorAngle, 2) + degrees;
    c.exteriorAngle = exterior + core::roundedText(v.exteriorAngle, 2) + degrees;
    c.angleSum = sum + core::roundedText(v.angleSum, 2) + degrees;
    c.upperBound = upper + core::roundedText(v.upperBound, 5);
    c.lowerBound = lower + core::roundedText(v.lowerBound, 5);
    c.outerRadius = outerRadius + core::roundedText(v.outerRadius, 3);
    c.outerArea = outerArea + core::roundedText(v.outerArea, 3);
    c.innerRadius = innerRadius + core::roundedText(v.innerRadius, 3);
    c.innerArea = innerArea + core::roundedText(v.innerArea, 3);
    c.area = area + core::roundedText(v.area, 4);
    c.name = PolyName(n);
    return c;
}

} // namespace polygon
