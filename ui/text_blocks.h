#pragma once

#include "polygon/polygon_values.h"
#include "triangle/values.h"

#include <string>
#include <vector>

// The blocks of text that the three working pages send to the results memo, line by line.
// Each block is built whole before anything is appended, so a value that cannot be shown
// leaves the memo as it was.
namespace ui {

using Lines = std::vector<std::string>;

// First and last line of every block: 40 asterisks.
extern const char *const kBlockBorder;

// What the triangle block reports: the status line, the six stored values (angles in
// radians), the factor that turns radians into the unit shown, and that unit's name.
struct TriangleReport
{
    std::string status;
    double sideA = 0, sideB = 0, sideC = 0;
    double angleA = 0, angleB = 0, angleC = 0;
    double displayFactor = 0;
    std::string unit;
};

// The report of the Triangles page: its status line, its stored values, the display factor and
// the unit the degrees box names.
TriangleReport triangleReport(const std::string &status, const triangle::Values &values,
                              double displayFactor, const std::string &unit);

// Every number is rounded to 3 decimals; each angle is first multiplied by the display factor.
//   "Side a = 1, Side b = 1, Side c = 1"
//   "Angle A = 60 Degrees, Angle B = 60 Degrees, Angle C = 60 Degrees"
// Throws core::FloatingPointError when a value is too large to round (about 2147483.6).
Lines triangleBlock(const TriangleReport &report);

// The generators as their spin edits read, and the triple unrounded: "u = 2,  v = 1", "4, 3, 5".
Lines tripleBlock(const std::string &u, const std::string &v, double twoUV, double diffSquares,
                  double sumSquares);

// The polygon page as it reads: label captions and input texts, copied.
struct PolygonReport
{
    std::string name, sides, length;
    std::string exteriorAngle, interiorAngle, angleSum, area;
    std::string outerRadius, outerArea, innerRadius, innerArea;
    std::string upperBound, lowerBound;
};

// The report of the Polygons page once an update has written its captions, with the texts of
// the count and the length as their controls hold them.
PolygonReport polygonReport(const polygon::Captions &captions, const std::string &sides,
                            const std::string &length);

Lines polygonBlock(const PolygonReport &report);

} // namespace ui
