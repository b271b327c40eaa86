#include "polygon/polygon_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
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

class NothingDrawnTest : public testing::TestWithParam<const char *>
{
};

// The drawing never fails: a text that is no number, a count of zero or below, and a count
// above the most sides the page takes draw nothing at all, circles included.
TEST_P(NothingDrawnTest, EmptyFigure)
{
    core::Figure figure;
    ASSERT_NO_THROW(figure = polygonFigure(GetParam(), kWidth, kHeight, true, true));
    EXPECT_TRUE(figure.paths.empty());
    EXPECT_TRUE(figure.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, NothingDrawnTest,
                         testing::Values("", " ", "abc", "-", "+", "12-.5", "1e400", "0", "-0",
                                         "-3", "-0.5", "999.5", "1000", "99999999999"));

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
};

INSTANTIATE_TEST_SUITE_P(Counts, DescriptionTest, testing::ValuesIn(kDescriptionCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
