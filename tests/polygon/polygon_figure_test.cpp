#include "polygon/polygon_figure.h"
#include "polygon/polygon_values.h"

#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace core {
void PrintTo(Point p, std::ostream *os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}
} // namespace core

namespace {

using polygon::Path;
using polygon::Point;
using polygon::polygonFigure;

// The polygon's outline, and each circle or an empty path when the figure has none.
struct Paths
{
    Path polygon;
    Path circumscribed;
    Path inscribed;
};

Paths pathsOf(const char *count, int width, int height, bool circumscribed, bool inscribed)
{
    const core::Figure figure = polygonFigure(count, width, height, circumscribed, inscribed);
    EXPECT_EQ(figure.width, width);
    EXPECT_EQ(figure.height, height);
    Paths paths;
    auto next = figure.paths.begin();
    const auto take = [&](bool wanted, Path &path) {
        if (wanted && next != figure.paths.end())
            path = *next++;
    };
    take(true, paths.polygon);
    take(circumscribed, paths.circumscribed);
    take(inscribed, paths.inscribed);
    EXPECT_TRUE(next == figure.paths.end()) << "no other paths";
    EXPECT_TRUE(figure.texts.empty());
    return paths;
}

// The paint box as designed.
constexpr int kWidth = 282;
constexpr int kHeight = 275;

struct OutlineCase
{
    const char *name;
    const char *count;
    Path path; // the move, then every line's end
    friend std::ostream &operator<<(std::ostream &os, const OutlineCase &c) { return os << c.name; }
};

class OutlineTest : public testing::TestWithParam<OutlineCase>
{
};

TEST_P(OutlineTest, PointsInOrder)
{
    const Paths figure = pathsOf(GetParam().count, kWidth, kHeight, false, false);
    EXPECT_EQ(figure.polygon, GetParam().path);
    EXPECT_TRUE(figure.circumscribed.empty());
    EXPECT_TRUE(figure.inscribed.empty());
}

// The centre is (141, 137) and the corners lie 91 pixels from it. The first line ends where
// the pen stands; the last closes the outline.
INSTANTIATE_TEST_SUITE_P(
        Designed, OutlineTest,
        testing::Values(OutlineCase{ "Square",
                                     "4",
                                     { { 205, 73 },
                                       { 205, 73 },
                                       { 77, 73 },
                                       { 77, 201 },
                                       { 205, 201 },
                                       { 205, 73 } } },
                        OutlineCase{ "Pentagon",
                                     "5",
                                     { { 141, 46 },
                                       { 141, 46 },
                                       { 54, 109 },
                                       { 88, 211 },
                                       { 194, 211 },
                                       { 228, 109 },
                                       { 141, 46 } } },
                        OutlineCase{ "OneSide", "1", { { 141, 46 }, { 141, 46 }, { 141, 46 } } },
                        OutlineCase{ "TwoSides",
                                     "2",
                                     { { 232, 137 }, { 232, 137 }, { 50, 137 }, { 232, 137 } } }),
        [](const auto &info) { return std::string(info.param.name); });

// The lower corners lie 45.5 pixels below the centre, up to the last bits of the angles:
// 91 sin(7 pi / 6) comes out at -45.4999999999997 and 91 sin(11 pi / 6) at -45.5000000000004,
// so the two round apart and the base is not quite level.
TEST(PolygonFigure, TriangleWithACornerAtTheTop)
{
    EXPECT_EQ(pathsOf("3", kWidth, kHeight, false, false).polygon,
              (Path{ { 141, 46 }, { 141, 46 }, { 62, 182 }, { 220, 183 }, { 141, 46 } }));
}

TEST(PolygonFigure, TheLargestPolygonClosesAfterAThousandLines)
{
    const Path path = pathsOf("999", kWidth, kHeight, false, false).polygon;
    ASSERT_EQ(path.size(), 1001u);
    EXPECT_EQ(path.front(), (Point{ 141, 46 }));
    EXPECT_EQ(path.back(), (Point{ 141, 46 })) << "the accumulated angle comes round again";
}

// Both circles start at angle 0 on the right and run 64 points, from t = 0 by additions of
// 0.1; the 64th, just below 6.3, is past a full turn and closes the circle.
TEST(PolygonFigure, CirclesHave64PointsTheLastJustBelow6Point3)
{
    const Paths figure = pathsOf("4", kWidth, kHeight, true, true);
    const double innerRadius = std::cos(3.14159265358979 / 4) * 91;
    ASSERT_NEAR(innerRadius, 64.35, 0.005);
    for (const auto &[path, radius] :
         { std::pair{ figure.circumscribed, 91.0 }, std::pair{ figure.inscribed, innerRadius } }) {
        ASSERT_EQ(path.size(), 65u) << radius;
        EXPECT_EQ(path[0], (Point{ 141 + static_cast<int>(std::lround(radius)), 137 }));
        for (int k = 0; k < 64; ++k) {
            const double t = k < 63 ? k / 10.0 : 6.3 - 1e-12;
            const Point expected{ 141 + static_cast<int>(std::lround(std::cos(t) * radius)),
                                  137 - static_cast<int>(std::lround(std::sin(t) * radius)) };
            EXPECT_EQ(path[k + 1], expected) << "point " << k << " of radius " << radius;
        }
    }
    EXPECT_EQ(figure.circumscribed[0], (Point{ 232, 137 }));
    EXPECT_EQ(figure.inscribed[0], (Point{ 205, 137 }));
    EXPECT_EQ(figure.circumscribed[63], (Point{ 232, 145 })) << "t = 6.2";
    EXPECT_EQ(figure.circumscribed[64], (Point{ 232, 135 })) << "t just below 6.3";
}

TEST(PolygonFigure, EachCircleOnlyWhenItsFlagIsSet)
{
    // The circles start on the right: the circumscribed one at x 232, the inscribed at 205.
    const auto starts = [](bool circumscribed, bool inscribed) {
        std::vector<int> xs;
        for (const Path &path : polygonFigure("4", kWidth, kHeight, circumscribed, inscribed).paths)
            xs.push_back(path.front().x);
        return xs;
    };
    EXPECT_EQ(starts(false, false), (std::vector<int>{ 205 }));
    EXPECT_EQ(starts(true, false), (std::vector<int>{ 205, 232 }));
    EXPECT_EQ(starts(false, true), (std::vector<int>{ 205, 205 }));
    EXPECT_EQ(starts(true, true), (std::vector<int>{ 205, 232, 205 }));
}

// The size follows the height alone: centre (w / 2, h / 2), corners h / 3 from it.
TEST(PolygonFigure, OtherPaintBoxSizes)
{
    EXPECT_EQ(pathsOf("4", 100, 60, false, false).polygon.front(), (Point{ 64, 16 }));
    EXPECT_EQ(pathsOf("4", 50, 300, false, false).polygon.front(), (Point{ 96, 79 }))
            << "width does not limit the size";
    EXPECT_EQ(pathsOf("4", 101, 61, true, false).circumscribed.front(), (Point{ 70, 30 }));
}

// The oracle: the figure's paths as they were computed with a library cosine and sine for
// every point, kept here to hold the cheaper computation to the same pixels.
namespace oracle {

using Extended = long double;

bool clearPixel(double product, double radius, int &pixel)
{
    constexpr double kRoundingShift = 0x1.8p52;
    const double whole = (product + kRoundingShift) - kRoundingShift;
    if (!(0.5 - std::fabs(product - whole) > std::fabs(radius) * 0x1p-46))
        return false;
    pixel = static_cast<int>(whole);
    return true;
}

double addStored(double a, Extended b)
{
    return static_cast<double>(a + b);
}

struct Tracer
{
    int cx;
    int cy;

    Point at(double angle, double radius) const
    {
        Point p;
        if (clearPixel(std::cos(angle) * radius, radius, p.x)
            && clearPixel(std::sin(angle) * radius, radius, p.y))
            return { cx + p.x, cy - p.y };
        const Extended a = angle;
        return { cx + static_cast<int>(std::rint(std::cos(a) * radius)),
                 cy - static_cast<int>(std::rint(std::sin(a) * radius)) };
    }

    Path circle(double radius) const
    {
        Path path{ { cx + static_cast<int>(std::rint(static_cast<Extended>(radius))), cy } };
        for (double t = 0; t < 6.3; t = addStored(t, 0.1L))
            path.push_back(at(t, radius));
        return path;
    }
};

std::vector<Path> paths(const char *sideCountText, int width, int height)
{
    const std::optional<double> count = core::tryParseNumber(sideCountText);
    if (!count || !(*count > 0) || *count > polygon::kMostSides)
        return {};
    const double n = *count;
    const Tracer tracer{ width / 2, height / 2 };
    const int wholePixels = height / 3;
    const double rho = wholePixels;
    const double step = static_cast<double>(2 / static_cast<Extended>(n) * core::PiValue);
    const bool even = n / 2 == std::trunc(n / 2);
    const double start = even
            ? static_cast<double>(core::PiValue / 2 - static_cast<Extended>(step) / 2)
            : core::PiValue / 2;
    const int lines = static_cast<int>(std::rint(n)) + 1;
    Path outline{ tracer.at(start, rho) };
    double a = start;
    for (int i = 0; i < lines; ++i) {
        outline.push_back(tracer.at(a, rho));
        a = addStored(a, step);
    }
    return { outline, tracer.circle(rho),
             tracer.circle(static_cast<double>(std::cos(static_cast<Extended>(step) / 2) * rho)) };
}

} // namespace oracle

// Whether the figure's paths are the oracle's, point for point; the first differing point
// otherwise.
testing::AssertionResult sameAsOracle(const char *count, int width, int height)
{
    const std::vector<Path> expected = oracle::paths(count, width, height);
    const std::vector<Path> actual = polygonFigure(count, width, height, true, true).paths;
    const auto where = [&] {
        return testing::AssertionFailure()
                << "count " << count << " in " << width << " x " << height << ": ";
    };
    if (actual.size() != expected.size())
        return where() << actual.size() << " paths, not " << expected.size();
    for (std::size_t k = 0; k < expected.size(); ++k) {
        if (actual[k].size() != expected[k].size())
            return where() << "path " << k << " has " << actual[k].size() << " points";
        for (std::size_t i = 0; i < expected[k].size(); ++i)
            if (actual[k][i] != expected[k][i])
                return where() << "path " << k << " point " << i << " is (" << actual[k][i].x
                               << ", " << actual[k][i].y << "), not (" << expected[k][i].x << ", "
                               << expected[k][i].y << ")";
    }
    return testing::AssertionSuccess();
}

// Every count the page draws, whole and fractional, in the window's paint box (which the
// window's and a PNG's scales only magnify) and in boxes 1.5 to 8 times its size and tiny ones:
// the same points as the oracle's, circles included.
TEST(PolygonFigure, EveryPointAsWithALibraryCallPerPoint)
{
    const std::pair<int, int> sizes[]{ { 282, 275 }, { 423, 413 },   { 564, 550 },
                                       { 846, 825 }, { 1128, 1100 }, { 2256, 2200 },
                                       { 1, 1 },     { 3, 3 },       { 7, 5 } };
    std::vector<std::string> counts;
    for (int n = 1; n <= 999; ++n)
        counts.push_back(std::to_string(n));
    for (const char *fraction :
         { "0.4", "1.5", "2.5", "3.3", "25.2", "25.3", "50.5", "100.25", "333.3", "500.7", "998.5",
           "998.9999", "999.0", "7e0", " 12", "0.001" })
        counts.emplace_back(fraction);
    for (const auto &[width, height] : sizes)
        for (const std::string &count : counts)
            ASSERT_TRUE(sameAsOracle(count.c_str(), width, height));
    // Every radius up to 400 pixels, for a few counts.
    for (int height = 1; height <= 1200; ++height)
        for (const char *count : { "999", "998", "640", "26" })
            ASSERT_TRUE(sameAsOracle(count, height + 7, height));
}

class NothingDrawnTest : public testing::TestWithParam<const char *>
{
};

// The drawing never fails: a text that is no number, a count of zero or below, a count above
// the most sides the page takes, and a count so small that the angle step 2 / n x pi is beyond
// the double range (its cosine a NaN, as is the start of an even count's outline) draw nothing
// at all, circles included.
TEST_P(NothingDrawnTest, EmptyFigure)
{
    core::Figure figure;
    ASSERT_NO_THROW(figure = polygonFigure(GetParam(), kWidth, kHeight, true, true));
    EXPECT_TRUE(figure.paths.empty());
    EXPECT_TRUE(figure.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, NothingDrawnTest,
                         testing::Values("", " ", "abc", "-", "+", "12-.5", "1e400", "0", "-0",
                                         "-3", "-0.5", "999.5", "1000", "99999999999", "1e308",
                                         "3.4e-308", "1e-308", "2.2250738585072014e-308", "1e-320",
                                         "4e-324", "-1e-308", "$0", "-$5", "$3E8"));

// The smallest counts whose angle step is still a double draw as any count below a half: the
// corner at the top, and both circles, every point within the box.
TEST(PolygonFigure, TheSmallestCountsThatHaveAStep)
{
    for (const char *count : { "3.6e-308", "1e-300", "1e-5" }) {
        const Paths figure = pathsOf(count, kWidth, kHeight, true, true);
        EXPECT_EQ(figure.polygon, (Path{ { 141, 46 }, { 141, 46 } })) << count;
        for (const Path *circle : { &figure.circumscribed, &figure.inscribed }) {
            ASSERT_EQ(circle->size(), 65u) << count;
            for (const Point p : *circle)
                EXPECT_TRUE(p.x >= 141 - 91 && p.x <= 141 + 91 && p.y >= 137 - 91
                            && p.y <= 137 + 91)
                        << count << ": (" << p.x << ", " << p.y << ")";
        }
    }
}

// A count the update reads as a whole number in the integer syntax, though it is no number, is
// drawn as that whole number.
TEST(PolygonFigure, AHexadecimalCountIsDrawnAsTheUpdateReadsIt)
{
    for (const auto &[hex, decimal] : { std::pair{ "$1F", "31" }, std::pair{ "$3E7", "999" },
                                        std::pair{ " $3", "3" }, std::pair{ "+$a", "10" } }) {
        const core::Figure drawn = polygonFigure(hex, kWidth, kHeight, true, true);
        ASSERT_EQ(drawn.paths.size(), 3u) << hex;
        EXPECT_EQ(drawn.paths, polygonFigure(decimal, kWidth, kHeight, true, true).paths) << hex;
        EXPECT_EQ(polygon::figureDescription(hex, true, false),
                  polygon::figureDescription(decimal, true, false));
    }
    EXPECT_EQ(pathsOf("$1F", kWidth, kHeight, false, false).polygon.size(), 33u);
}

// Any number the count's text holds is drawn, not only a whole one.
TEST(PolygonFigure, AFractionalCountIsDrawnAsRead)
{
    // 1.5 counts as odd and rounds to 2: a move and three lines, the first to the top.
    const Path path = pathsOf("1.5", kWidth, kHeight, false, false).polygon;
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[0], (Point{ 141, 46 }));
    EXPECT_EQ(pathsOf("0.4", kWidth, kHeight, false, false).polygon.size(), 2u)
            << "rounds to no sides: the move and the one line to where the pen stands";
    EXPECT_EQ(pathsOf(" 4", kWidth, kHeight, false, false).polygon.size(), 6u)
            << "leading spaces are read";
}

// What the figure shows, in words, for a reader who cannot see it.

struct DescriptionCase
{
    const char *name;
    const char *count;
    bool circumscribed;
    bool inscribed;
    const char *description;
    friend std::ostream &operator<<(std::ostream &os, const DescriptionCase &c)
    {
        return os << c.name;
    }
};

class DescriptionTest : public testing::TestWithParam<DescriptionCase>
{
};

TEST_P(DescriptionTest, NamesTheShapeAndItsCircles)
{
    const DescriptionCase &c = GetParam();
    EXPECT_EQ(polygon::figureDescription(c.count, c.circumscribed, c.inscribed), c.description);
}

const DescriptionCase kDescriptionCases[]{
    { "Triangle", "3", false, false, "TRIANGLE, a regular polygon of 3 sides" },
    { "BothCircles", "7", true, true,
      "HEPTAGON, a regular polygon of 7 sides, with its inscribed and circumscribed circles" },
    { "InscribedOnly", "4", false, true,
      "SQUARE, a regular polygon of 4 sides, with its inscribed circle" },
    { "CircumscribedOnly", "120", true, false,
      "HECTOICOSIGON, a regular polygon of 120 sides, with its circumscribed circle" },
    { "Largest", "999", false, false, "999-GON, a regular polygon of 999 sides" },
    { "OneSide", "1", false, false, "POINT: 1 side makes no polygon, drawn as a dot" },
    { "TwoSides", "2", true, false,
      "LINE: 2 sides make no polygon, drawn as a line, with its circumscribed circle" },
    { "Fraction", "3.5", false, false, "An open figure for 3.5 sides, which is no whole number" },
    { "NoNumber", "-", true, true, "Nothing drawn: enter a number of sides from 3 to 999" },
    { "Zero", "0", false, false, "Nothing drawn: enter a number of sides from 3 to 999" },
    { "AboveTheMost", "1000", false, false,
      "Nothing drawn: enter a number of sides from 3 to 999" },
    { "Hexadecimal", "$1F", true, false,
      "TRICONTAMONOGON, a regular polygon of 31 sides, with its circumscribed circle" },
    { "TooSmallForAStep", "1e-308", false, true,
      "Nothing drawn: enter a number of sides from 3 to 999" },
    { "SmallestWithAStep", "3.6e-308", false, false,
      "An open figure for 3.6E-308 sides, which is no whole number" },
};

INSTANTIATE_TEST_SUITE_P(Counts, DescriptionTest, testing::ValuesIn(kDescriptionCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
