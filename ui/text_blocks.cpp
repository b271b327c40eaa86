/*
 * Turns the results of the three working pages into lines of text for the memo. For triangles and
 * polygons a plain report is filled first and then formatted, so the block rests on copied values
 * and not on controls; a triple goes straight from its arguments to lines. Nothing is kept between
 * calls.
 */
#include "text_blocks.h"

#include "core/number_text.h"
#include "core/numeric.h"

namespace ui {

const char *const kBlockBorder = "****************************************";

namespace {

std::string shownAngle(double radians, double factor)
{
    // The product is taken in core::Extended and stored as a double once before rounding: pi/3
    // with a factor of 180/pi reads "60".
    return core::roundedText(core::storeDouble(static_cast<core::Extended>(radians) * factor), 3);
}

} // namespace

TriangleReport triangleReport(const std::string &status, const triangle::Values &values,
                              double displayFactor, const std::string &unit)
{
    TriangleReport report;
    report.status = status;
    // The stored values mix sides and angles in one sequence, so each is fetched by its named
    // index, not by position.
    report.sideA = values[triangle::kSidea];
    report.sideB = values[triangle::kSideb];
    report.sideC = values[triangle::kSidec];
    report.angleA = values[triangle::kAngleA];
    report.angleB = values[triangle::kAngleB];
    report.angleC = values[triangle::kAngleC];
    report.displayFactor = displayFactor;
    report.unit = unit;
    return report;
}

Lines triangleBlock(const TriangleReport &r)
{
    Lines lines{ kBlockBorder, "Triangle solver", r.status };
    // Rounding may throw from here on; the lines are local, so the caller then gets no partial
    // block.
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

Lines tripleBlock(const std::string &u, const std::string &v, double twoUV, double diffSquares,
                  double sumSquares)
{
    // The numbers appear in argument order and are not checked against u and v: u = 3, v = 2 needs
    // 12, 5 and 13 passed in.
    return { kBlockBorder, "Pythagorean Triple Generator", "u = " + u + ",  v = " + v,
             core::NumberText(twoUV) + ", " + core::NumberText(diffSquares) + ", "
                     + core::NumberText(sumSquares),
             kBlockBorder };
}

PolygonReport polygonReport(const polygon::Captions &captions, const std::string &sides,
                            const std::string &length)
{
    PolygonReport report;
    report.name = captions.name;
    report.sides = sides;
    report.length = length;
    report.exteriorAngle = captions.exteriorAngle;
    report.interiorAngle = captions.interiorAngle;
    report.angleSum = captions.angleSum;
    report.area = captions.area;
    report.outerRadius = captions.outerRadius;
    report.outerArea = captions.outerArea;
    report.innerRadius = captions.innerRadius;
    report.innerArea = captions.innerArea;
    report.upperBound = captions.upperBound;
    report.lowerBound = captions.lowerBound;
    return report;
}

Lines polygonBlock(const PolygonReport &r)
{
    // Angle, area and radius captions go in without a label, so each must carry its own wording.
    // The name "Hexagon" with sides "6" gives "Hexagon,  (6 sides)".
    return { kBlockBorder,
             "Polygon Creator",
             r.name + ",  (" + r.sides + " sides)",
             r.exteriorAngle,
             r.interiorAngle,
             r.angleSum,
             "The length of each side was set = " + r.length + ",   " + r.area,
             r.outerRadius + "  " + r.outerArea,
             r.innerRadius + "  " + r.innerArea,
             "Pi:  " + r.upperBound + "  " + r.lowerBound,
             kBlockBorder };
}

} // namespace ui
