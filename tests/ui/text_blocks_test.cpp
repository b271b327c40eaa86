/*
 * Checks the functions that turn a report into lines of text framed by rows of forty stars. The
 * triangle block rounds its numbers and multiplies its angles by the report's display factor,
 * while the triple and polygon blocks place what they are given between fixed words and
 * separators. Each test fills its input by hand, so neither a window nor a calculation is needed.
 */
#include "core/errors.h"
#include "core/numeric.h"
#include "ui/text_blocks.h"

#include "expect_throw_msg.h"

#include <gtest/gtest.h>

namespace {

using ui::Lines;

const std::string kStars(40, '*');

TEST(TriangleBlock, BeforeAnyCalculation)
{
    ui::TriangleReport fresh;
    fresh.status = "INPUT THREE VALUES";
    fresh.unit = "Radians";
    EXPECT_EQ(ui::triangleBlock(fresh),
              (Lines{ kStars, "Triangle solver", "INPUT THREE VALUES",
                      "Side a = 0, Side b = 0, Side c = 0",
                      "Angle A = 0 Radians, Angle B = 0 Radians, Angle C = 0 Radians", kStars }));
}

TEST(TriangleBlock, AnglesInTheUnitShownRoundedToThreeDecimals)
{
    ui::TriangleReport r;
    r.status = "SSS: Side Side Side";
    r.sideA = 3;
    r.sideB = 4;
    r.sideC = 4.9999999999999964;
    r.angleA = 0.6435011087932844;
    r.angleB = 0.9272952180016123;
    r.angleC = core::PiValue / 2;
    // 180 / pi, since the angles are given in radians: 0.6435 * 57.2958 = 36.8699, which rounds to
    // 36.87.
    r.displayFactor = 1 / (core::PiValue / 180);
    r.unit = "Degrees";
    const Lines lines = ui::triangleBlock(r);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "SSS: Side Side Side");
    EXPECT_EQ(lines[3], "Side a = 3, Side b = 4, Side c = 5");
    EXPECT_EQ(lines[4], "Angle A = 36.87 Degrees, Angle B = 53.13 Degrees, Angle C = 90 Degrees");
}

TEST(TriangleBlock, AValueTooLargeToRoundGivesNoBlock)
{
    ui::TriangleReport r;
    // In thousandths this is 2147484000, just above the largest signed 32-bit number, 2147483647.
    r.sideB = 2147484;
    EXPECT_THROW_MSG(ui::triangleBlock(r), core::FloatingPointError,
                     "Invalid floating point operation");
}

TEST(TripleBlock, GeneratorsAsTypedAndTheTripleUnrounded)
{
    EXPECT_EQ(
            ui::tripleBlock("2", "1", 4, 3, 5),
            (Lines{ kStars, "Pythagorean Triple Generator", "u = 2,  v = 1", "4, 3, 5", kStars }));
    // With u = v the middle number is 999 * 999 - 999 * 999 = 0. Seven digits must come out whole,
    // with no exponent.
    EXPECT_EQ(ui::tripleBlock("999", "999", 1996002, 0, 1996002)[3], "1996002, 0, 1996002");
}

TEST(PolygonBlock, CopiesTheCaptionsWithItsSeparators)
{
    ui::PolygonReport r;
    r.name = "TRIANGLE";
    r.sides = "3";
    r.length = "1";
    r.exteriorAngle = "Exterior angle";
    r.interiorAngle = "Interior angle";
    r.angleSum = "Sum of Interior Angles";
    r.area = "Area";
    r.outerRadius = "Outer Radius";
    r.outerArea = "Outer Area";
    r.innerRadius = "Inner Radius";
    r.innerArea = "Inner Area";
    r.upperBound = "Upper Bound";
    r.lowerBound = "Lower Bound";
    EXPECT_EQ(ui::polygonBlock(r),
              (Lines{ kStars, "Polygon Creator", "TRIANGLE,  (3 sides)", "Exterior angle",
                      "Interior angle", "Sum of Interior Angles",
                      "The length of each side was set = 1,   Area", "Outer Radius  Outer Area",
                      "Inner Radius  Inner Area", "Pi:  Upper Bound  Lower Bound", kStars }));
}

} // namespace
