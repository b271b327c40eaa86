/*
 * Checks what the triangle page draws, where it puts its controls and what it says, for given
 * sides and angles. The values come either from texts solved by calculate or from a Values filled
 * by hand, for states that solving would not leave behind. triangleDrawing turns them into a
 * Drawing, whose figure expectFigure compares point by point and describe hands on to
 * figureDescription. Stored angles are in radians, and the display factor turns them into the unit
 * shown. The expected pixels hold for one canvas, kWidth by kHeight.
 */
#include "triangle/figure.h"

#include "core/numeric.h"
#include "triangle/calculation.h"

#include <gtest/gtest.h>

#include <ostream>

using core::PiValue;
using namespace triangle;
using core::PlacedText;
using core::Point;

namespace core {
// GoogleTest finds PrintTo by argument-dependent lookup, which is why it sits in namespace core
// beside Point. A failed comparison then reads like (74, 239) instead of a dump of bytes.
void PrintTo(const Point &p, std::ostream *os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}
} // namespace core

namespace triangle {
void PrintTo(const ControlPlace &p, std::ostream *os)
{
    *os << "Left " << p.left << ", Top " << p.top;
}
} // namespace triangle

namespace {

constexpr int kWidth = 369;
constexpr int kHeight = 308;
// Radians in one degree. It must stay above kDegreesShown, which is computed from it, since
// variables of one source are initialized from top to bottom.
const double kDegree = core::storeDouble(static_cast<core::Extended>(PiValue) / 180);
// The display factor for degrees, about 57.2958, by which a stored angle of 1 is labelled 57.3.
// Tests that want radians pass a factor of 1 instead.
const double kDegreesShown = core::storeDouble(1 / static_cast<core::Extended>(kDegree));

// The triangle solved from texts typed in degrees, as the page does it.
Values solvedFrom(const char *a, const char *C, const char *b, const char *A, const char *c,
                  const char *B)
{
    CalculationInput input;
    // Sides and angles alternate here, each side followed by the angle that lies next in the row:
    // a, C, b, A, c, B. A text of "0" counts as not given, so "3", "0", "4", "0", "5", "0" is a
    // triangle known by its three sides.
    input.texts = { a, C, b, A, c, B };
    input.degrees = true;
    const Calculation done = calculate(input);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one. A refusal such as sides 1, 2, 4 still passes both checks: it
    // sets a caption but no error.
    EXPECT_TRUE(done.caption.has_value());
    EXPECT_FALSE(done.error);
    return done.values;
}

// The description of the figure drawn from the same values.
std::string describe(const Values &v, bool solved, double displayFactor)
{
    // The description depends on the figure as well as on the values, since an empty picture is
    // worded differently. Both calls must get the same values, flag and factor, or the words would
    // belong to another picture.
    return figureDescription(v, solved, displayFactor,
                             triangleDrawing(v, solved, displayFactor, kWidth, kHeight).figure);
}

// Filled by position in the tests, the point first and then the text. Blanks around a side label,
// as in " a = 3 ", are part of the comparison.
struct ExpectedText
{
    Point at;
    std::string text;
};

// Corners are listed as C, B, A, the order in which the outline runs, and not alphabetically. The
// texts follow as sides a, c, b and then angles C, B, A.
struct Expected
{
    Point C, B, A;
    std::vector<ExpectedText> texts;
};

void expectFigure(const Drawing &drawing, const Expected &expected)
{
    const core::Figure &figure = drawing.figure;
    // The size checks are fatal because the lines after them index into the vectors. They end only
    // this helper, so the calling test carries on with its next statement.
    ASSERT_EQ(figure.paths.size(), 1u);
    // The outline is closed by repeating its first corner, so a triangle has four points.
    EXPECT_EQ(figure.paths[0], (core::Path{ expected.C, expected.B, expected.A, expected.C }));
    ASSERT_EQ(figure.texts.size(), expected.texts.size());
    for (std::size_t i = 0; i < expected.texts.size(); ++i) {
        EXPECT_EQ(figure.texts[i].text, expected.texts[i].text) << "text " << i;
        EXPECT_EQ(figure.texts[i].at, expected.texts[i].at) << expected.texts[i].text;
    }
}

TEST(TriangleFigure, DefaultTriangleNamesItsQuantities)
{
    // 150 * 600 / 450 lies just below 200 and truncates to 199, so x0 = 75.
    const Expected expected{ { 75, 250 },
                             { 175, 76 },
                             { 274, 250 },
                             { { { 105, 153 }, "side a" },
                               { { 234, 153 }, "side c" },
                               { { 174, 265 }, "side b" },
                               { { 60, 250 }, "Angle C" },
                               { { 175, 61 }, "Angle B" },
                               { { 274, 250 }, "Angle A" } } };
    // The base is 199 pixels wide, which puts A at 75 + 199 = 274. Empty values and a display
    // factor of 0 do no harm here, as no number is shown while not solved.
    expectFigure(triangleDrawing(Values(), false, 0, kWidth, kHeight), expected);
    // Whatever the stored values, the picture is the default one while not solved.
    expectFigure(triangleDrawing(solvedFrom("3", "0", "4", "0", "5", "0"), false, kDegreesShown,
                                 kWidth, kHeight),
                 expected);
}

TEST(TriangleFigure, RightTriangleInDegrees)
{
    // The sides are scaled to add up to 600 pixels: 3 + 4 + 5 = 12 gives 50 pixels a unit, hence
    // 150 and 200. Ten times the sides give 5 pixels a unit and the same corners. A side label
    // hangs on the middle of its side: for a that is (74, 164), moved 30 left and 6 up to (44,
    // 158).
    const Values v = solvedFrom("3", "0", "4", "0", "5", "0");
    // Legs of 150 and 200 pixels, B straight above C.
    expectFigure(triangleDrawing(v, true, kDegreesShown, kWidth, kHeight),
                 { { 74, 239 },
                   { 74, 89 },
                   { 274, 239 },
                   { { { 44, 158 }, " a = 3 " },
                     { { 194, 158 }, " c = 5 " },
                     { { 174, 257 }, " b = 4 " },
                     { { 59, 245 }, "C = 90" },
                     { { 74, 74 }, "B = 53.13" },
                     { { 279, 245 }, "A = 36.87" } } });
    // Ten times the size, the same outline.
    expectFigure(triangleDrawing(solvedFrom("30", "0", "40", "0", "50", "0"), true, kDegreesShown,
                                 kWidth, kHeight),
                 { { 74, 239 },
                   { 74, 89 },
                   { 274, 239 },
                   { { { 44, 158 }, " a = 30 " },
                     { { 194, 158 }, " c = 50 " },
                     { { 174, 257 }, " b = 40 " },
                     { { 59, 245 }, "C = 90" },
                     { { 74, 74 }, "B = 53.13" },
                     { { 279, 245 }, "A = 36.87" } } });
}

TEST(TriangleFigure, AnglesInRadiansShowTwoDecimals)
{
    // With a factor of 1 the stored radians are shown as they are, so 90 degrees appears as 1.57.
    const core::Figure figure =
            triangleDrawing(solvedFrom("3", "0", "4", "0", "5", "0"), true, 1, kWidth, kHeight)
                    .figure;
    // Fatal, since the angle labels are read by index: three sides come first, then C, B and A at
    // 3, 4 and 5.
    ASSERT_EQ(figure.texts.size(), 6u);
    EXPECT_EQ(figure.texts[3].text, "C = 1.57");
    EXPECT_EQ(figure.texts[4].text, "B = 0.93");
    EXPECT_EQ(figure.texts[5].text, "A = 0.64");
}

TEST(TriangleFigure, ObtuseAngleAtC)
{
    // a = 1, C = 120, b = 1: B is the leftmost point.
    expectFigure(triangleDrawing(solvedFrom("1", "120", "1", "0", "0", "0"), true, kDegreesShown,
                                 kWidth, kHeight),
                 { { 134, 233 },
                   { 54, 93 },
                   { 295, 233 },
                   { { { 64, 157 }, " a = 1 " },
                     { { 194, 157 }, " c = 1.73 " },
                     { { 214, 251 }, " b = 1 " },
                     { { 119, 239 }, "C = 120" },
                     { { 54, 78 }, "B = 30" },
                     { { 300, 239 }, "A = 30" } } });
}

TEST(TriangleFigure, ObtuseAngleAtA)
{
    // b = 1, A = 120, c = 1: C stays leftmost and B lies right of A.
    expectFigure(triangleDrawing(solvedFrom("0", "0", "1", "120", "1", "0"), true, kDegreesShown,
                                 kWidth, kHeight),
                 { { 54, 233 },
                   { 295, 93 },
                   { 214, 233 },
                   { { { 144, 157 }, " a = 1.73 " },
                     { { 274, 157 }, " c = 1 " },
                     { { 134, 251 }, " b = 1 " },
                     { { 39, 239 }, "C = 30" },
                     { { 295, 78 }, "B = 30" },
                     { { 219, 239 }, "A = 120" } } });
}

TEST(TriangleFigure, RefusedInputDrawsWhatIsStored)
{
    // Sides 1, 2, 4 are refused; the angles stay 0 and the figure lies flat on the base line.
    Values v;
    // Filled by hand to match what a refusal leaves: the sides as typed and no angles. With C at
    // 0, corner B gets no height above the base.
    v[kSidea] = 1;
    v[kSideb] = 2;
    v[kSidec] = 4;
    const core::Figure figure = triangleDrawing(v, true, 1, kWidth, kHeight).figure;
    ASSERT_EQ(figure.paths.size(), 1u);
    const core::Path &outline = figure.paths[0]; // C, B, A, C
    EXPECT_EQ(outline[1].y, outline[0].y);
    EXPECT_EQ(outline[2].y, outline[0].y);
}

TEST(TriangleFigure, ControlPlacesInBothModes)
{
    const Drawing unsolved = triangleDrawing(Values(), false, 0, kWidth, kHeight);
    // The places go round the default picture: left slope, base and right slope, then the lower
    // right, top and lower left corners.
    const std::array<ControlPlace, 6> underNames{
        { { 318, 200 }, { 385, 276 }, { 446, 200 }, { 494, 299 }, { 395, 107 }, { 278, 299 } }
    };
    EXPECT_EQ(unsolved.edits, underNames);
    EXPECT_FALSE(unsolved.letterLefts);
    EXPECT_TRUE(unsolved.resetsSendCaption);

    // Three quite different states, the last with nothing to draw, must give the same row, so the
    // places depend on the solved flag and not on the values.
    for (const Values &v : { solvedFrom("3", "0", "4", "0", "5", "0"),
                             solvedFrom("1", "120", "1", "0", "0", "0"), Values() }) {
        const Drawing solved = triangleDrawing(v, true, kDegreesShown, kWidth, kHeight);
        const std::array<ControlPlace, 6> inARow{
            { { 250, 40 }, { 300, 40 }, { 350, 40 }, { 400, 40 }, { 450, 40 }, { 500, 40 } }
        };
        EXPECT_EQ(solved.edits, inARow);
        // Fatal, because the next line dereferences the optional, which is empty while not solved.
        // Each letter stands 14 pixels left of its edit: 250 - 14 = 236.
        ASSERT_TRUE(solved.letterLefts);
        EXPECT_EQ(*solved.letterLefts, (std::array<int, 6>{ 236, 286, 336, 386, 436, 486 }));
        EXPECT_FALSE(solved.resetsSendCaption);
    }
}

// The drawing runs on every repaint and must never fail.

TEST(TriangleFigure, SidesAddingUpToZeroDrawNothing)
{
    // The scale divides by the sum of the sides, and 1 + 1 - 2 is 0. The nonzero angle shows that
    // the sum alone is enough to leave the picture empty.
    Values v;
    v[kSidea] = 1;
    v[kSideb] = 1;
    v[kSidec] = -2;
    v[kAngleC] = 1;
    // Declared outside the macro, which runs its statement in a scope of its own, so that the
    // result can still be examined afterwards.
    Drawing drawing;
    EXPECT_NO_THROW(drawing = triangleDrawing(v, true, 1, kWidth, kHeight));
    EXPECT_TRUE(drawing.figure.paths.empty());
    EXPECT_TRUE(drawing.figure.texts.empty());
    EXPECT_TRUE(drawing.letterLefts) << "the edits still move into their row";
    core::Figure figure;
    // An empty solved state, as after a refusal with nothing stored, is the same.
    EXPECT_NO_THROW(figure = triangleDrawing(Values(), true, 1, kWidth, kHeight).figure);
    EXPECT_TRUE(figure.paths.empty());
}

TEST(TriangleFigure, ValuesTooLargeToRoundShowUnrounded)
{
    Values v;
    // Rounding to 2 decimals goes through a 32-bit whole number: 21474836.48 * 100 is 2147483648,
    // one more than the largest such number, while 21474836.47 * 100 is exactly that largest one.
    v[kSidea] = 21474836.48; // just beyond rounding to 2 decimals
    v[kSideb] = 21474836.47; // just within
    v[kSidec] = 3e7;
    v[kAngleC] = 1;
    v[kAngleA] = 1e300; // beyond the double range once shown in degrees
    v[kAngleB] = -25000000;
    core::Figure figure;
    EXPECT_NO_THROW(figure = triangleDrawing(v, true, kDegreesShown, kWidth, kHeight).figure);
    ASSERT_EQ(figure.texts.size(), 6u);
    EXPECT_EQ(figure.texts[0].text, " a = 21474836.48 ");
    EXPECT_EQ(figure.texts[1].text, " c = 30000000 ");
    EXPECT_EQ(figure.texts[2].text, " b = 21474836.47 ");
    // An angle of 1 is 57.2958 degrees, rounded to 57.30 and shown without the trailing zero. The
    // two angles after it are too large to round and appear with 15 significant digits.
    EXPECT_EQ(figure.texts[3].text, "C = 57.3");
    // 180 / PiValue is 57.29577951308237..., a little above 180 / pi.
    EXPECT_EQ(figure.texts[4].text, "B = -1432394487.82706");
    EXPECT_EQ(figure.texts[5].text, "A = 5.72957795130824E301");
}

TEST(TriangleFigure, PixelsBeyond32BitsAreLeftOut)
{
    // Sides adding up to 1.5 with one of them a thousand million: corner B lands far outside
    // the 32-bit range, so does everything placed by it; the rest is still drawn.
    Values v;
    // The sum of 1.5 gives 400 pixels a unit, so side a is 4e11 pixels long, against a 32-bit
    // limit of about 2.1e9. The tiny angle C keeps the height of B at 4e11 * 1e-12 = 0.4 pixels,
    // so that B is out of range only sideways.
    v[kSidea] = 1e9;
    v[kSideb] = 1;
    v[kSidec] = -1e9 + 0.5;
    v[kAngleC] = 1e-12;
    v[kAngleA] = 0.5;
    v[kAngleB] = 0.5;
    core::Figure figure;
    EXPECT_NO_THROW(figure = triangleDrawing(v, true, 1, kWidth, kHeight).figure);
    // One corner out of range drops the whole outline, whereas texts are dropped one by one. The
    // remaining three keep their order but move up to indexes 0 to 2.
    EXPECT_TRUE(figure.paths.empty());
    ASSERT_EQ(figure.texts.size(), 3u);
    EXPECT_EQ(figure.texts[0].text, " b = 1 ");
    EXPECT_EQ(figure.texts[1].text, "C = 0");
    EXPECT_EQ(figure.texts[2].text, "A = 0.5");

    // Everything beyond reach, and a sum so small that the scale leaves the double range.
    v[kAngleC] = 1;
    // With C at 1 the height of B is out of range too, about 3.4e11 pixels, and now even the texts
    // that do not hang on B disappear.
    EXPECT_NO_THROW(figure = triangleDrawing(v, true, 1, kWidth, kHeight).figure);
    EXPECT_TRUE(figure.paths.empty());
    EXPECT_TRUE(figure.texts.empty());
    Values tiny;
    // The smallest positive double: the sum is not 0, yet 600 divided by it exceeds the largest
    // double, about 1.8e308.
    tiny[kSidea] = 4.9e-324;
    EXPECT_NO_THROW(figure = triangleDrawing(tiny, true, 1, kWidth, kHeight).figure);
    EXPECT_TRUE(figure.paths.empty());
    EXPECT_TRUE(figure.texts.empty());
}

// What the figure shows, in words, for a reader who cannot see it.

struct DescriptionCase
{
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    std::array<const char *, 6> typed; // a, C, b, A, c, B in degrees, as the page reads them
    double displayFactor;
    const char *description;
};

void PrintTo(const DescriptionCase &c, std::ostream *os)
{
    *os << c.name;
}

class FigureDescriptionTest : public testing::TestWithParam<DescriptionCase>
{
};

TEST_P(FigureDescriptionTest, SaysTheKindAndTheValuesAsLabelled)
{
    const DescriptionCase &c = GetParam();
    const auto &t = c.typed;
    // typed is already in the argument order of solvedFrom, whereas the expected sentence lists a,
    // b, c and then A, B, C.
    const Values v = solvedFrom(t[0], t[1], t[2], t[3], t[4], t[5]);
    EXPECT_EQ(describe(v, true, c.displayFactor), c.description);
}

// In StraightAngle side b equals a + c, so the angle facing it is 180. RefusedSides is just as
// flat, but because its angles were never solved and stay 0.
const DescriptionCase kDescriptionCases[]{
    { "RightInDegrees",
      { "3", "0", "4", "0", "5", "0" },
      kDegreesShown,
      "Right triangle with sides a = 3, b = 4, c = 5 and angles A = 36.87, B = 53.13, "
      "C = 90 degrees" },
    { "RightInRadians",
      { "3", "0", "4", "0", "5", "0" },
      1,
      "Right triangle with sides a = 3, b = 4, c = 5 and angles A = 0.64, B = 0.93, "
      "C = 1.57 radians" },
    { "ObtuseAtC",
      { "1", "120", "1", "0", "0", "0" },
      kDegreesShown,
      "Obtuse triangle with sides a = 1, b = 1, c = 1.73 and angles A = 30, B = 30, "
      "C = 120 degrees" },
    { "ObtuseAtA",
      { "0", "0", "1", "120", "1", "0" },
      kDegreesShown,
      "Obtuse triangle with sides a = 1.73, b = 1, c = 1 and angles A = 120, B = 30, "
      "C = 30 degrees" },
    { "Acute",
      { "2", "0", "2", "0", "2", "0" },
      kDegreesShown,
      "Acute triangle with sides a = 2, b = 2, c = 2 and angles A = 60, B = 60, "
      "C = 60 degrees" },
    { "StraightAngle",
      { "1", "0", "3", "0", "2", "0" },
      kDegreesShown,
      "Flat figure on one line, with sides a = 1, b = 3, c = 2 and angles A = 0, B = 180, "
      "C = 0 degrees" },
    { "RefusedSides",
      { "1", "0", "2", "0", "4", "0" },
      kDegreesShown,
      "Flat figure on one line, with sides a = 1, b = 2, c = 4 and angles A = 0, B = 0, "
      "C = 0 degrees" },
};

INSTANTIATE_TEST_SUITE_P(Cases, FigureDescriptionTest, testing::ValuesIn(kDescriptionCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The suite name differs from FigureDescriptionTest because GoogleTest does not allow plain tests
// and tests of a fixture class in one suite.
TEST(FigureDescription, DefaultTriangleAsksForValues)
{
    EXPECT_EQ(describe(Values(), false, 0), "Default triangle: enter three values");
    EXPECT_EQ(describe(solvedFrom("3", "0", "4", "0", "5", "0"), false, kDegreesShown),
              "Default triangle: enter three values")
            << "not solved, the default picture is drawn whatever is stored";
}

TEST(FigureDescription, WhatIsStoredWhenNoTriangleCanBeNamed)
{
    // An angle of 0 left by a fault part-way through solving: the outline still rises.
    Values partial = solvedFrom("3", "0", "4", "0", "5", "0");
    // The angles now add up to 126.87 instead of 180, so no kind of triangle fits. C is still 90
    // and lifts B off the base, so it is not called flat either.
    partial[kAngleB] = 0;
    EXPECT_EQ(describe(partial, true, kDegreesShown),
              "Figure with sides a = 3, b = 4, c = 5 and angles A = 36.87, B = 0, C = 90 degrees");

    Values zeroSum;
    zeroSum[kSidea] = 1;
    zeroSum[kSideb] = 1;
    zeroSum[kSidec] = -2;
    zeroSum[kAngleC] = 1;
    // The picture is empty here, but the sentence still lists the sides, which are the reason for
    // it.
    EXPECT_EQ(describe(zeroSum, true, 1),
              "Nothing drawn: the sides a = 1, b = 1, c = -2 cannot be drawn to scale");

    Values huge;
    huge[kSidea] = 21474836.48;
    huge[kSideb] = 21474836.47;
    huge[kSidec] = 3e7;
    huge[kAngleC] = 1;
    huge[kAngleA] = 1e300;
    huge[kAngleB] = -25000000;
    std::string text;
    // The sentence uses the same number texts as the labels, including the unrounded ones, and
    // must not throw on them either.
    EXPECT_NO_THROW(text = describe(huge, true, kDegreesShown));
    EXPECT_EQ(text,
              "Figure with sides a = 21474836.48, b = 21474836.47, c = 30000000 and angles "
              "A = 5.72957795130824E301, B = -1432394487.82706, C = 57.3 degrees");
}

} // namespace

// What a screen reader says after a calculation: the status, the values only once solved, and
// the angle warning while it shows.
TEST(ResultAnnouncement, TheStatusThenTheValuesAsLabelledThenTheWarning)
{
    const Values right = solvedFrom("3", "0", "4", "0", "5", "0");
    // An empty warning adds nothing, not even a separator. The unit word follows the display
    // factor: degrees here, radians for the factor of 1 below.
    EXPECT_EQ(resultAnnouncement("SSS: Side Side Side", right, true, kDegreesShown, ""),
              "SSS: Side Side Side. Sides a 3, b 4, c 5; angles A 36.87, B 53.13, C 90 degrees");
    EXPECT_EQ(resultAnnouncement("SSS: Side Side Side", right, true, 1, ""),
              "SSS: Side Side Side. Sides a 3, b 4, c 5; angles A 0.64, B 0.93, C 1.57 radians");
    // Not solved: the values on the page are what was typed, not a triangle.
    EXPECT_EQ(resultAnnouncement("INPUT THREE VALUES", right, false, 1, ""), "INPUT THREE VALUES");
    // The values are left out while not solved, so the warning comes directly after the status,
    // joined by a full stop and a blank.
    EXPECT_EQ(resultAnnouncement("Too many values", Values(), false, 1,
                                 "Please enter angles measuring less than 180 degrees"),
              "Too many values. Please enter angles measuring less than 180 degrees");
}
