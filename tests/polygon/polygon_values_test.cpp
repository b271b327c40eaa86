/*
 * Checks the captions computed from a side count N and a side length L, and the reading of those
 * two inputs from typed text. The caption tests sort inputs into real polygons, inputs that are no
 * polygon but still have showable values, and inputs whose captions stay empty; isPolygon and
 * showsValues are checked against that split. The reading tests cover the value returned, the
 * corrected text when the input was replaced, and the errors thrown for text that is no number.
 * The decimal separator is state shared by the tests, so the one that changes it puts it back.
 */
#include "polygon/polygon_values.h"

#include "core/errors.h"
#include "core/number_text.h"

#include "expect_throw_msg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using polygon::Captions;
using polygon::polygonCaptions;

// One row of input and expected captions. Two suites use it: WorkedValuesTest for real polygons
// and BeyondPolygonsTest for counts or lengths that make none but still show values.
struct WorkedCase
{
    const char *name;
    int n;
    double l;
    // Filled by position in the tables below, so the strings must follow the order of the fields
    // in Captions; a new or moved field there means changing every row.
    Captions captions;
    friend std::ostream &operator<<(std::ostream &os, const WorkedCase &c) { return os << c.name; }
};

// Each caption on its own, so that a failure names the one that differs.
void expectCaptions(const Captions &shown, const Captions &expected)
{
    // These are EXPECT checks rather than ASSERT, so one wrong caption does not hide the ones
    // after it.
    EXPECT_EQ(shown.interiorAngle, expected.interiorAngle);
    EXPECT_EQ(shown.exteriorAngle, expected.exteriorAngle);
    EXPECT_EQ(shown.angleSum, expected.angleSum);
    EXPECT_EQ(shown.upperBound, expected.upperBound);
    EXPECT_EQ(shown.lowerBound, expected.lowerBound);
    EXPECT_EQ(shown.outerRadius, expected.outerRadius);
    EXPECT_EQ(shown.outerArea, expected.outerArea);
    EXPECT_EQ(shown.innerRadius, expected.innerRadius);
    EXPECT_EQ(shown.innerArea, expected.innerArea);
    EXPECT_EQ(shown.area, expected.area);
    EXPECT_EQ(shown.name, expected.name);
}

class WorkedValuesTest : public testing::TestWithParam<WorkedCase>
{
};

TEST_P(WorkedValuesTest, EveryCaption)
{
    // The strings are compared whole, so label, spacing, rounding and unit all count, including
    // the three spaces before the equals sign in the circle area captions.
    expectCaptions(polygonCaptions(GetParam().n, GetParam().l), GetParam().captions);
}

// Square_4x2 can be followed by hand: R = 2 / (2 sin 45°) = 1.414, r = 2 / (2 tan 45°) = 1, and
// the area is 4·2² / (4 tan 45°) = 4. The bounds are the perimeter over twice a radius: 8 / (2·1)
// = 4 above and 8 / (2·1.41421) = 2.82843 below. Trailing zeros are dropped, so the inner radius
// reads 1 and not 1.000.
INSTANTIATE_TEST_SUITE_P(
        Table, WorkedValuesTest,
        testing::Values(
                WorkedCase{ "Triangle_3x1",
                            3,
                            1,
                            { "Interior angle = 60 degrees", "Exterior angle = 120 degrees",
                              "Sum of interior angles = 180 degrees", "Upper Bound = 5.19615",
                              "Lower Bound = 2.59808", "Radius, Outer Circle = 0.577",
                              "Area, Outer Circle   = 1.047", "Radius, Inner Circle = 0.289",
                              "Area, Inner Circle   = 0.262", "Area of polygon = 0.433",
                              "TRIANGLE" } },
                WorkedCase{ "Square_4x2",
                            4,
                            2,
                            { "Interior angle = 90 degrees", "Exterior angle = 90 degrees",
                              "Sum of interior angles = 360 degrees", "Upper Bound = 4",
                              "Lower Bound = 2.82843", "Radius, Outer Circle = 1.414",
                              "Area, Outer Circle   = 6.283", "Radius, Inner Circle = 1",
                              "Area, Inner Circle   = 3.142", "Area of polygon = 4", "SQUARE" } },
                WorkedCase{ "Heptagon_7x1",
                            7,
                            1,
                            { "Interior angle = 128.57 degrees", "Exterior angle = 51.43 degrees",
                              "Sum of interior angles = 900 degrees", "Upper Bound = 3.37102",
                              "Lower Bound = 3.03719", "Radius, Outer Circle = 1.152",
                              "Area, Outer Circle   = 4.172", "Radius, Inner Circle = 1.038",
                              "Area, Inner Circle   = 3.387", "Area of polygon = 3.6339",
                              "HEPTAGON" } },
                WorkedCase{ "Gon999_999x1_6",
                            999,
                            1.6,
                            { "Interior angle = 179.64 degrees", "Exterior angle = 0.36 degrees",
                              "Sum of interior angles = 179460 degrees", "Upper Bound = 3.1416",
                              "Lower Bound = 3.14159", "Radius, Outer Circle = 254.394",
                              "Area, Outer Circle   = 203311.764", "Radius, Inner Circle = 254.392",
                              "Area, Inner Circle   = 203309.754", "Area of polygon = 203310.424",
                              "999-GON" } }),
        [](const auto &info) { return std::string(info.param.name); });

TEST(PolygonCaptions, RegionalDecimalSymbol)
{
    // The separator outlives this call, so the captions are taken while it is a comma and the
    // point is put back before anything is compared. Left as a comma, it would break the other
    // tests that expect a point in captions or typed lengths.
    core::setDecimalSeparator(",");
    const Captions shown = polygonCaptions(7, 1);
    core::setDecimalSeparator(".");
    EXPECT_EQ(shown.interiorAngle, "Interior angle = 128,57 degrees");
    EXPECT_EQ(shown.area, "Area of polygon = 3,6339");
}

// At the longest perimeter every value stays within the range of the rounding; the polygon
// area comes closest: N L^2 / (4 tan(pi / N)) = 203717.6556083 for N = 999.
TEST(PolygonCaptions, LongestPerimeterStaysInRange)
{
    // L = 1600 / n keeps N·L at 1600 for each count, from the largest triangle, with sides of
    // about 533.33, to the 999-gon with sides of about 1.6016.
    for (int n : { 3, 4, 100, 400, 999 })
        EXPECT_NO_THROW(polygonCaptions(n, 1600.0 / n)) << n;
    EXPECT_EQ(polygonCaptions(999, 1600.0 / 999).area, "Area of polygon = 203717.6556");
}

// Holds no expected captions, because each row must give the same ones: the bare labels and NO
// POLYGON.
struct NoPolygonCase
{
    const char *name;
    int n;
    double l;
    friend std::ostream &operator<<(std::ostream &os, const NoPolygonCase &c)
    {
        return os << c.name;
    }
};

class NoPolygonTest : public testing::TestWithParam<NoPolygonCase>
{
};

// Counts below three and lengths of zero or below, passed through while typing, where a value
// has no finite value or one beyond the rounding's range, show the captions without a value and
// no name, and never fail.
TEST_P(NoPolygonTest, CaptionsWithoutValues)
{
    // showsValues has to agree with the captions: it says false for exactly the inputs whose
    // captions are then expected to be empty.
    EXPECT_FALSE(polygon::showsValues(GetParam().n, GetParam().l));
    // Declared outside the macro so that it is still in scope for the comparisons. The ASSERT form
    // ends the test if the call throws, since there would be no captions to compare.
    Captions shown;
    ASSERT_NO_THROW(shown = polygonCaptions(GetParam().n, GetParam().l));
    // The label keeps its equals sign and the space after it; only the value and its unit are left
    // out.
    EXPECT_EQ(shown.interiorAngle, "Interior angle = ");
    EXPECT_EQ(shown.exteriorAngle, "Exterior angle = ");
    EXPECT_EQ(shown.angleSum, "Sum of interior angles = ");
    EXPECT_EQ(shown.upperBound, "Upper Bound = ");
    EXPECT_EQ(shown.lowerBound, "Lower Bound = ");
    EXPECT_EQ(shown.outerRadius, "Radius, Outer Circle = ");
    EXPECT_EQ(shown.outerArea, "Area, Outer Circle   = ");
    EXPECT_EQ(shown.innerRadius, "Radius, Inner Circle = ");
    EXPECT_EQ(shown.innerArea, "Area, Inner Circle   = ");
    EXPECT_EQ(shown.area, "Area of polygon = ");
    // The name goes too, even where the count has one: the rows with five sides show NO POLYGON
    // and not PENTAGON.
    EXPECT_EQ(shown.name, "NO POLYGON");
}

// The rows fail for different reasons. With one side sin(π) is about 1.2e-16, so L = 1 makes R
// about 4e15. With two sides the upper bound is 2·tan(π/2), about 3e16, and L cancels out of it,
// so a tiny length does not help. A length of zero turns the bounds into 0 / 0. For five sides the
// area is about 1.72048·L²: 354² gives about 215603, too large for four decimals, while 353² gives
// 214387 and is still shown in the table further down.
INSTANTIATE_TEST_SUITE_P(Table, NoPolygonTest,
                         testing::Values(NoPolygonCase{ "OneSide", 1, 1 },
                                         NoPolygonCase{ "TwoSides", 2, 1 },
                                         NoPolygonCase{ "TwoSidesTinyLength", 2, 1e-20 },
                                         NoPolygonCase{ "NoSides", 0, 1 },
                                         NoPolygonCase{ "MinusOneSide", -1, -1 },
                                         NoPolygonCase{ "FewestCount", INT32_MIN, 1 },
                                         NoPolygonCase{ "LengthZero", 5, 0 },
                                         NoPolygonCase{ "NegativeZero", 5, -0.0 },
                                         NoPolygonCase{ "AreaJustBeyondTheRange", 5, -354 },
                                         NoPolygonCase{ "AreasBeyondTheRange", 5, -1000 },
                                         NoPolygonCase{ "NegativeLength", 999, -1e99 },
                                         NoPolygonCase{ "BothWrong", 0, 0 }),
                         [](const auto &info) { return std::string(info.param.name); });

// Shares its row type with WorkedValuesTest but has its own body, because these inputs must also
// be refused by isPolygon.
class BeyondPolygonsTest : public testing::TestWithParam<WorkedCase>
{
};

// Counts below three and lengths below zero whose values are all finite and within the range
// of the rounding show those values, as the formulas give them, and the name of the count.
TEST_P(BeyondPolygonsTest, ShowTheFormulasValues)
{
    // The two predicates answer different questions: isPolygon asks whether the shape exists,
    // showsValues whether its numbers can be displayed. These rows pin down the inputs where the
    // answers differ.
    EXPECT_FALSE(polygon::isPolygon(GetParam().n, GetParam().l));
    EXPECT_TRUE(polygon::showsValues(GetParam().n, GetParam().l));
    expectCaptions(polygonCaptions(GetParam().n, GetParam().l), GetParam().captions);
}

// The signs follow from the formulas. A negative L turns both radii negative, but the areas square
// it and the bounds divide it out, so those stay positive. A negative N does the same to the radii
// through sin(π/N) and tan(π/N), and with both negative the signs cancel, as in
// Minus3Gon_Minus3xMinus2. For N = -5 the interior angle is (-5 - 2)·180 / -5 = 252. In
// Point_1xTiny the inner radius is about -4e-5 and must show as 0, without a minus sign.
INSTANTIATE_TEST_SUITE_P(
        Table, BeyondPolygonsTest,
        testing::Values(
                WorkedCase{ "Square_4xMinus1",
                            4,
                            -1,
                            { "Interior angle = 90 degrees", "Exterior angle = 90 degrees",
                              "Sum of interior angles = 360 degrees", "Upper Bound = 4",
                              "Lower Bound = 2.82843", "Radius, Outer Circle = -0.707",
                              "Area, Outer Circle   = 1.571", "Radius, Inner Circle = -0.5",
                              "Area, Inner Circle   = 0.785", "Area of polygon = 1", "SQUARE" } },
                WorkedCase{ "Minus5Gon_Minus5x1",
                            -5,
                            1,
                            { "Interior angle = 252 degrees", "Exterior angle = -72 degrees",
                              "Sum of interior angles = -1260 degrees", "Upper Bound = 3.63271",
                              "Lower Bound = 2.93893", "Radius, Outer Circle = -0.851",
                              "Area, Outer Circle   = 2.273", "Radius, Inner Circle = -0.688",
                              "Area, Inner Circle   = 1.488", "Area of polygon = 1.7205",
                              "-5-GON" } },
                WorkedCase{ "Minus3Gon_Minus3xMinus2",
                            -3,
                            -2,
                            { "Interior angle = 300 degrees", "Exterior angle = -120 degrees",
                              "Sum of interior angles = -900 degrees", "Upper Bound = 5.19615",
                              "Lower Bound = 2.59808", "Radius, Outer Circle = 1.155",
                              "Area, Outer Circle   = 4.189", "Radius, Inner Circle = 0.577",
                              "Area, Inner Circle   = 1.047", "Area of polygon = 1.7321",
                              "-3-GON" } },
                // The last length whose polygon area still rounds to 4 decimals.
                WorkedCase{ "Pentagon_5xMinus353",
                            5,
                            -353,
                            { "Interior angle = 108 degrees", "Exterior angle = 72 degrees",
                              "Sum of interior angles = 540 degrees", "Upper Bound = 3.63271",
                              "Lower Bound = 2.93893", "Radius, Outer Circle = -300.28",
                              "Area, Outer Circle   = 283270.873",
                              "Radius, Inner Circle = -242.931",
                              "Area, Inner Circle   = 185403.194", "Area of polygon = 214386.9684",
                              "PENTAGON" } },
                // One side: sin(pi) is almost zero, so only a tiny length keeps R in range.
                WorkedCase{ "Point_1xTiny",
                            1,
                            1e-20,
                            { "Interior angle = -180 degrees", "Exterior angle = 360 degrees",
                              "Sum of interior angles = -180 degrees", "Upper Bound = 0",
                              "Lower Bound = 0", "Radius, Outer Circle = 0",
                              "Area, Outer Circle   = 0", "Radius, Inner Circle = 0",
                              "Area, Inner Circle   = 0", "Area of polygon = 0", "POINT" } }),
        [](const auto &info) { return std::string(info.param.name); });

TEST(PolygonCaptions, TheSmallestPolygonsAndLengths)
{
    // A positive length has no lower limit here. Its square, 1e-198, still fits a double, so the
    // area is a tiny positive number that rounds to 0, while the lower bound stays 3·sin(60°) =
    // 2.59808.
    EXPECT_TRUE(polygon::isPolygon(3, 1e-99));
    EXPECT_EQ(polygonCaptions(3, 1e-99).area, "Area of polygon = 0");
    EXPECT_EQ(polygonCaptions(3, 1e-99).lowerBound, "Lower Bound = 2.59808")
            << "the bounds depend on the shape only";
}

// One row for reading typed text, shared by counts (int) and lengths (double) through the type of
// the expected value.
template<typename Value>
struct ReadCase
{
    const char *name;
    const char *text;
    // The side count that a length is judged against. The count rows put 0 here, and their test
    // does not use it.
    int n;
    Value value;
    const char *corrected; // null when the text stands
    friend std::ostream &operator<<(std::ostream &os, const ReadCase &c) { return os << c.name; }
};

using CountCase = ReadCase<int>;
using LengthCase = ReadCase<double>;

class ReadSideCountTest : public testing::TestWithParam<CountCase>
{
};

TEST_P(ReadSideCountTest, Reads)
{
    // The result carries the value to use and, when the input was replaced, the text that should
    // stand in its place.
    const auto read = polygon::readSideCount(GetParam().text);
    EXPECT_EQ(read.value, GetParam().value);
    // A null pointer must not reach the std::string constructor, so the uncorrected rows are
    // compared with nullopt instead. An empty optional means the typed text stays as it is.
    if (GetParam().corrected)
        EXPECT_EQ(read.correctedText, std::string(GetParam().corrected));
    else
        EXPECT_EQ(read.correctedText, std::nullopt);
}

// A leading space makes the whole text count as blank, so " 7" reads as 3 and not 7. Only the
// upper end is limited: 1000 becomes 999, but 1 and -4 stand. A dollar sign starts a hexadecimal
// number, so $10 is 16 and needs no correction.
INSTANTIATE_TEST_SUITE_P(Table, ReadSideCountTest,
                         testing::Values(CountCase{ "Blank", "", 0, 3, "3" },
                                         CountCase{ "LeadingSpace", " 7", 0, 3, "3" },
                                         CountCase{ "Seven", "7", 0, 7, nullptr },
                                         CountCase{ "TheMost", "999", 0, 999, nullptr },
                                         CountCase{ "AboveTheMost", "1000", 0, 999, "999" },
                                         CountCase{ "FarAbove", "2147483647", 0, 999, "999" },
                                         CountCase{ "Hexadecimal", "$10", 0, 16, nullptr },
                                         CountCase{ "NoLowerLimit", "1", 0, 1, nullptr },
                                         CountCase{ "Negative", "-4", 0, -4, nullptr }),
                         [](const auto &info) { return std::string(info.param.name); });

class ReadSideLengthTest : public testing::TestWithParam<LengthCase>
{
};

TEST_P(ReadSideLengthTest, Reads)
{
    // The length is read against a side count, because the limit applies to the product N·L and
    // not to the length alone.
    const auto read = polygon::readSideLength(GetParam().text, GetParam().n);
    EXPECT_EQ(read.value, GetParam().value);
    if (GetParam().corrected)
        EXPECT_EQ(read.correctedText, std::string(GetParam().corrected));
    else
        EXPECT_EQ(read.correctedText, std::nullopt);
}

// The limit of 1600 is inclusive: 400·4 = 1600 stands, while 400·4.01 = 1604 is replaced. A length
// that is too long becomes 1, not the longest one that would fit. The sign is kept in the
// comparison, so -400·999 is simply below the limit and stands. Unlike a count, a length may have
// a trailing space.
INSTANTIATE_TEST_SUITE_P(
        Table, ReadSideLengthTest,
        testing::Values(LengthCase{ "Blank", "", 3, 1, "1" },
                        LengthCase{ "LeadingSpace", " 2", 3, 1, "1" },
                        LengthCase{ "TrailingSpace", "2 ", 3, 2, nullptr },
                        LengthCase{ "PerimeterExactly1600Stands", "4", 400, 4, nullptr },
                        LengthCase{ "PerimeterAbove1600", "4.01", 400, 1, "1" },
                        LengthCase{ "Gon999TwiceTooLong", "2", 999, 1, "1" },
                        LengthCase{ "Gon999At1600", "1.6", 999, 1.6, nullptr },
                        LengthCase{ "NegativeNeverResets", "-400", 999, -400, nullptr },
                        LengthCase{ "Zero", "0", 5, 0, nullptr },
                        LengthCase{ "Exponent", "1e-99", 5, 1e-99, nullptr }),
        [](const auto &info) { return std::string(info.param.name); });

TEST(ReadInputs, TextsThatAreNoNumbers)
{
    // These texts throw instead of being corrected, unlike blank or oversized input, and the
    // message quotes the text exactly, trailing space included.
    EXPECT_THROW_MSG(polygon::readSideCount("abc"), core::ConversionError,
                     "'abc' is not a valid integer value");
    EXPECT_THROW_MSG(polygon::readSideCount("7 "), core::ConversionError,
                     "'7 ' is not a valid integer value");
    EXPECT_THROW_MSG(polygon::readSideCount("-"), core::ConversionError,
                     "'-' is not a valid integer value");
    EXPECT_THROW_MSG(polygon::readSideCount("1.5"), core::ConversionError,
                     "'1.5' is not a valid integer value");
    // Depends on the decimal separator being a point; with a comma set, this text could be a valid
    // length.
    EXPECT_THROW_MSG(polygon::readSideLength("1,5", 3), core::ConversionError,
                     "'1,5' is not a valid floating point value");
    EXPECT_THROW_MSG(polygon::readSideLength("-", 3), core::ConversionError,
                     "'-' is not a valid floating point value");
    // 1e400 is a well-formed number but beyond the largest double, about 1.8e308, so it gives a
    // different error type from text that cannot be read.
    EXPECT_THROW_MSG(polygon::readSideLength("1e400", 3), core::FloatingPointError,
                     "Floating point overflow");
}

} // namespace
