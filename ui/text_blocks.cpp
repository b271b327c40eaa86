#include "text_blocks.h"

#include "core/number_text.h"
#include "core/numeric.h"

namespace ui {

const char *const kBlockBorder = "****************************************";

namespace {

std::string shownAngle(double radians, double factor)
{
    return core::roundedText(core::StoreDouble(static_cast<core::Extended>(radians) * factor), 3);
}

} // namespace

Lines TriangleBlock(const TriangleReport &r)
{
    Lines lines {kBlockBorder, "Triangle solver", r.status};
    std::string sides = "Side a = " + core::roundedText(r.sideA, 3);
    sides += ", Side b = " + core::roundedText(r.sideB, 3);
    sides += ", Side c = " + core::roundedText(r.sideC, 3);
    lines.push_back(std::move(sides));
    std::string angles = "Angle A = " + shownAngle(r.angleA, r.displayFactor) + " " + r.unit;
    angles += ", Angle B = " + shownAngle(r.angleB, r.displayFactor) + " " + r.unit;
    angles += ", Angle C = " + shownAngle(r.angleC, r.displayFactor) + " " + r.unit;
    lines.push_back(std::move(angles));
    lines.push_back(kBlockBorder);
    return lines;
}

Lines TripleBlock(const std::string &u, const std::string &v, double twoUV, double diffSquares,
                  double sumSquares)
{
    return {kBlockBorder, "Pythagorean Triple Generator", "u = " + u + ",  v = " + v,
            core::NumberText(twoUV) + ", " + core::NumberText(diffSquares) + ", "
                    + core::NumberText(sumSquares),
            kBlockBorder};
}

Lines PolygonBlock(const PolygonReport &r)
{
    return {kBlockBorder,
            "Polygon Creator",
            r.name + ",  (" + r.sides + " sides)",
            r.exteriorAngle,
            r.interiorAngle,
            r.angleSum,
            "The length of each side was set = " + r.length + ",   " + r.area,
            r.outerRadius + "  " + r.outerArea,
            r.innerRadius + "  " + r.innerArea,
            "Pi:  " + r.upperBound + "  " + r.lowerBound,
            kBlockBorder};
}

} // namespace ui
