#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The Polygons page's reading of its two inputs and the captions it shows for them.
namespace polygon {

inline constexpr std::int32_t kDefaultSideCount = 3;
inline constexpr std::int32_t kMostSides = 999;
inline constexpr double kDefaultSideLength = 1;
// A longer perimeter N x L resets the side length to the default.
inline constexpr double kLongestPerimeter = 1600;

// An input as read, and the text its control is to be given when the reading corrected it.
template<typename Value>
struct Reading
{
    Value value;
    std::optional<std::string> correctedText;
};

// The side count N in the text of the count control. A blank text (empty, or beginning with a
// space) reads as 3 and is corrected to "3"; a count above 999 reads as 999 and is corrected to
// "999". There is no lower limit. readSideCount("1000") == {999, "999"}.
// Throws core::ConversionError "'<text>' is not a valid integer value" for any other text that
// is no whole number.
Reading<std::int32_t> readSideCount(std::string_view text);

// The side length L in the text of the length control, for n sides. A blank text reads as 1
// and is corrected to "1"; so is a length whose perimeter n x L exceeds 1600 (exactly 1600
// stands). readSideLength("4.01", 400) == {1, "1"}, readSideLength("4", 400) == {4, none}.
// Throws core::ConversionError "'<text>' is not a valid floating point value" for a text that is
// no number, and core::FloatingPointError (overflow) for one beyond the double range.
Reading<double> readSideLength(std::string_view text, std::int32_t n);

// Whether n sides of length l make a polygon: at least three sides of positive length.
bool isPolygon(std::int32_t n, double l);

// The values of the regular polygon of n sides of length l, each as the double it is stored
// as, in the order the page computes them. Angles in degrees.
struct Values
{
    double interiorAngle = 0; // (n - 2) / n * 180
    double exteriorAngle = 0; // 180 - interiorAngle
    double angleSum = 0; // n * interiorAngle
    double outerRadius = 0; // R = l / (2 sin(pi / n))
    double outerArea = 0; // R * R * pi
    double innerRadius = 0; // r = cos(pi / n) * R
    double innerArea = 0; // r * r * pi
    double upperBound = 0; // n * l / (2 r)
    double lowerBound = 0; // n * l / (2 R)
    double area = 0; // cot(pi / n) * n / 4 * l * l
};

// The values for n sides of length l. Where a formula has no value, as for some inputs that make
// no polygon and for n and l beyond the page's limits, it throws core::FloatingPointError.
// polygonValues(4, 2).outerRadius == 1.4142135623731 (about).
Values polygonValues(std::int32_t n, double l);

// Whether the page shows the values for n sides of length l. Always for a polygon (isPolygon).
// For counts below three and lengths of zero or below, which typing passes through, whenever
// every value is finite and within the range of core::RoundToDecimals at its decimals, as they
// are for polygonValues(4, -1) (a square of area 1) and polygonValues(-5, 1); not when a formula
// has no finite value (0 sides, a length of 0) or one beyond that range (1 or 2 sides of length
// 1, a length of -1000). Never throws.
bool showsValues(std::int32_t n, double l);

// Every caption the page computes, in the order it writes them.
struct Captions
{
    std::string interiorAngle; // LIntAng
    std::string exteriorAngle; // LExtAng
    std::string angleSum; // LTotAng
    std::string upperBound; // LBigPi
    std::string lowerBound; // LSmallPi
    std::string outerRadius; // LOuterR
    std::string outerArea; // LOuterA
    std::string innerRadius; // LInnerR
    std::string innerArea; // LInnerA
    std::string area; // LArea
    std::string name; // LName
};

// The captions for the regular polygon of n sides of length l, each value rounded to its
// decimals (2 for the angles, 5 for the bounds on pi, 3 for the circles, 4 for the area):
//   polygonCaptions(7, 1).interiorAngle == "Interior angle = 128.57 degrees"
//   polygonCaptions(4, 2).outerArea     == "Area, Outer Circle   = 6.283"
// The name comes from PolyName.
//
// When the page shows no values for n and l (showsValues is false: fewer than three sides, or a
// length of zero or below, as a user passes through while typing 12 or 0.5, with a value that has
// no finite value or one too large to round) each caption is its text up to the "= " alone
// ("Interior angle = ") and the name is "NO POLYGON". Otherwise the values are the formulas'
// whatever n and l: polygonCaptions(4, -1).outerRadius == "Radius, Outer Circle = -0.707".
//
// Inputs as readSideCount and readSideLength leave them (n at most 999, n x l at most 1600)
// never fail; others may throw core::FloatingPointError where a value leaves the range of
// core::RoundToDecimals.
Captions polygonCaptions(std::int32_t n, double l);

} // namespace polygon
