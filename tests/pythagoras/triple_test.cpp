/*
 * Checks how two whole numbers become a triple, and how the triple becomes a scaled drawing, a
 * spoken description and an exact integer form. One table of rows feeds two independent tests: the
 * first computes the triple from u and v, the second draws the row's own expected triple, so a
 * fault in the arithmetic does not also show up as a drawing failure. Further tests cover the
 * wording, the 64-bit extremes, a grid of awkward pairs and the reading of typed text. The
 * printers at the top serve only failure messages.
 */
#include "pythagoras/triple.h"
#include "pythagoras/triple_figure.h"

#include "core/errors.h"
#include "expect_throw_msg.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace core {

// The test framework finds this printer by argument-dependent lookup, so it has to stay in the
// namespace of Point; moved elsewhere, failures would no longer use it.
void PrintTo(const Point &p, std::ostream *os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

// Prints only the words and the place, the two properties that the tests compare through Text.
void PrintTo(const PlacedText &t, std::ostream *os)
{
    *os << '"' << t.text << "\" at ";
    PrintTo(t.at, os);
}

} // namespace core

using namespace pythagoras;

namespace {

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();

using Outline = core::Path;
// A text as the tests expect it: its place and its words, in the figure's default style.
struct Text
{
    Point at;
    std::string text;
    friend bool operator==(const Text &a, const Text &b)
    {
        return a.at == b.at && a.text == b.text;
    }
    friend std::ostream &operator<<(std::ostream &os, const Text &t)
    {
        return os << '"' << t.text << "\" at (" << t.at.x << ", " << t.at.y << ")";
    }
};
using Texts = std::vector<Text>;

// Reduces the placed texts to what the rows state. Font and background are checked here and then
// dropped, so a row need not repeat them; a wrong style still fails the calling test, but without
// stopping it.
Texts textsOf(const core::Figure &figure)
{
    Texts texts;
    for (const PlacedText &placed : figure.texts) {
        EXPECT_EQ(placed.font, core::Font());
        EXPECT_EQ(placed.background, core::Colour());
        texts.push_back({ placed.at, placed.text });
    }
    return texts;
}

// The drawing uses 200 pixels in each direction inside this area: x runs from 50 to 250, and the
// tallest triangle spans y from 0 to 200.
constexpr int kWidth = 300;
constexpr int kHeight = 220;

// The outline of a figure that lies flat on y = 100.
const Outline kFlat{ Point{ 250, 100 }, Point{ 50, 100 }, Point{ 50, 100 }, Point{ 250, 100 } };

// Texts of a flat figure: short leg, long leg, hypotenuse.
Texts flatTexts(const char *shortLeg, const char *longLeg, const char *hypotenuse)
{
    // Two of the three places are fixed. The long leg's text sits 5 pixels below the base line,
    // here 100 + 5 = 105, so rows with a rise need a different y.
    return { Text{ { 25, 100 }, shortLeg }, Text{ { 130, 105 }, longLeg },
             Text{ { 150, 80 }, hypotenuse } };
}

// One row for both table tests. The triple is given as TwoUV, DiffSquares, SumSquares, so 2 and 1
// give 4, 3, 5 whichever leg is shorter, while the texts put the shorter leg first.
struct GeneratorCase
{
    const char *name;
    std::int32_t u;
    std::int32_t v;
    Triple triple;
    // Height of the triangle in pixels: 200 times the shorter leg over the longer, with the
    // fraction cut off. For legs 3 and 4 that is 600 / 4 = 150.
    int rise;
    // The y of the base line, half the rise below 100 and cut to a whole pixel: 100 + 150 / 2 =
    // 175. The top corner is then at 175 - 150 = 25.
    int yBase;
    Outline outline;
    Texts texts;
    friend std::ostream &operator<<(std::ostream &os, const GeneratorCase &c)
    {
        return os << c.name;
    }
};

// clang-format off
const Outline kTwoAndOneOutline {Point {250, 175}, Point {50, 175}, Point {50, 25},
                                 Point {250, 175}};
// The long leg's text lies at 175 + 5 = 180. The outlines and texts shared by several rows must
// stay above the table, because objects in one file are initialised in the order of their
// definition.
const Texts kTwoAndOneTexts {Text {{25, 100}, "3"}, Text {{130, 180}, "4"},
                             Text {{150, 80}, "5"}};
const Outline kThreeAndTwoOutline {Point {250, 141}, Point {50, 141}, Point {50, 58},
                                   Point {250, 141}};
const Texts kThreeAndTwoTexts {Text {{25, 100}, "5"}, Text {{130, 146}, "12"},
                               Text {{150, 80}, "13"}};

// Names become parts of test names, so they must be unique and hold only letters, digits and
// underscores. Signs have no effect on the result, hence the shared outlines for the negative
// rows. In WideScaleOfTwoAndOne u is 2^30 and v is 2^29, which gives legs of 4 and 3 times 2^58:
// the ratio, and so the outline, is that of 2 and 1.
const GeneratorCase kGeneratorCases[] = {
    {"TwoAndOne", 2, 1, {4, 3, 5}, 150, 175, kTwoAndOneOutline, kTwoAndOneTexts},
    {"OneAndTwo", 1, 2, {4, 3, 5}, 150, 175, kTwoAndOneOutline, kTwoAndOneTexts},
    // rise Trunc(1000 / 12) = 83, and yBase Trunc(41.5 + 100) = 141.
    {"ThreeAndTwo", 3, 2, {12, 5, 13}, 83, 141, kThreeAndTwoOutline, kThreeAndTwoTexts},
    // The difference of squares is the longer leg: rise Trunc(1600 / 15) = 106.
    {"FourAndOneLongLegIsTheDifference", 4, 1, {8, 15, 17}, 106, 153,
        {Point {250, 153}, Point {50, 153}, Point {50, 47}, Point {250, 153}},
        {Text {{25, 100}, "8"}, Text {{130, 158}, "15"}, Text {{150, 80}, "17"}}},
    {"StartValuesOneAndOne", 1, 1, {2, 0, 2}, 0, 100, kFlat, flatTexts("0", "2", "2")},
    {"EqualSevens", 7, 7, {98, 0, 98}, 0, 100, kFlat, flatTexts("0", "98", "98")},
    // Trunc(200 * 1998 / 998000) = Trunc(0.4004) = 0.
    {"NineNineNineAndOne", 999, 1, {1998, 998000, 998002}, 0, 100, kFlat,
        flatTexts("1998", "998000", "998002")},
    {"NineNineNineTwice", 999, 999, {1996002, 0, 1996002}, 0, 100, kFlat,
        flatTexts("0", "1996002", "1996002")},
    {"NegativeU", -2, 1, {4, 3, 5}, 150, 175, kTwoAndOneOutline, kTwoAndOneTexts},
    {"NegativeV", 3, -2, {12, 5, 13}, 83, 141, kThreeAndTwoOutline, kThreeAndTwoTexts},
    {"BothNegative", -3, -2, {12, 5, 13}, 83, 141, kThreeAndTwoOutline, kThreeAndTwoTexts},
    // Both legs zero: no division, a flat figure.
    {"BothZero", 0, 0, {0, 0, 0}, 0, 100, kFlat, flatTexts("0", "0", "0")},

    // Typed values beyond the spin range: squares past 32 bits, past 2^53 and up to 2^63.
    {"SquareBeyond32Bits", 46341, 1, {92682, 2147488280, 2147488282}, 0, 100, kFlat,
        flatTexts("92682", "2147488280", "2147488282")},
    // Squares of 2^54 and more: in doubles the 1 of 2^28 + 1 would be lost.
    {"DifferenceExactBeyondDoubles", 134217729, 134217728,
        {36028797287399424.0, 268435457, 36028797287399424.0}, 0, 100, kFlat,
        flatTexts("268435457", "3.60287972873994E16", "3.60287972873994E16")},
    {"WideScaleOfTwoAndOne", 1073741824, 536870912,
        {1152921504606846976.0, 864691128455135232.0, 1441151880758558720.0}, 150, 175,
        kTwoAndOneOutline,
        {Text {{25, 100}, "8.64691128455135E17"},
         Text {{130, 180}, "1.15292150460685E18"},
         Text {{150, 80}, "1.44115188075856E18"}}},
    {"LargestMagnitudes", kMost, kLeast,
        {9223372032559808512.0, 4294967295, 9223372032559808512.0}, 0, 100, kFlat,
        flatTexts("4294967295", "9.22337203255981E18", "9.22337203255981E18")},
    {"MostNegativeTwice", kLeast, kLeast,
        {9223372036854775808.0, 0, 9223372036854775808.0}, 0, 100, kFlat,
        flatTexts("0", "9.22337203685478E18", "9.22337203685478E18")},
};
// clang-format on

class GeneratorTest : public testing::TestWithParam<GeneratorCase>
{
};

// The doubles are compared exactly, with no tolerance, because the wide rows exist to catch a
// difference in the last place.
TEST_P(GeneratorTest, GivesTheTriple)
{
    const GeneratorCase &c = GetParam();
    const Triple triple = tripleFromGenerators(c.u, c.v);
    EXPECT_EQ(triple.TwoUV, c.triple.TwoUV);
    EXPECT_EQ(triple.DiffSquares, c.triple.DiffSquares);
    EXPECT_EQ(triple.SumSquares, c.triple.SumSquares);
}

// Takes the triple from the row instead of calling tripleFromGenerators, which keeps the drawing
// test apart from the arithmetic. The path count is asserted first because the lines below index
// into the path.
TEST_P(GeneratorTest, DrawsTheTriangleToScale)
{
    const GeneratorCase &c = GetParam();
    const core::Figure figure = tripleFigure(c.triple, kWidth, kHeight);
    EXPECT_EQ(figure.width, kWidth);
    EXPECT_EQ(figure.height, kHeight);
    ASSERT_EQ(figure.paths.size(), 1u);
    const core::Path &outline = figure.paths[0];
    EXPECT_EQ(outline, c.outline);
    // The outline runs from the lower right corner to the right angle at the lower left, up to the
    // top and back to its start. As y grows downwards, point 0 minus point 2 gives a positive
    // rise. These two checks also hold the row's rise and yBase to its written outline.
    EXPECT_EQ(outline[0].y, c.yBase);
    EXPECT_EQ(outline[0].y - outline[2].y, c.rise);
    EXPECT_EQ(textsOf(figure), c.texts);
}

INSTANTIATE_TEST_SUITE_P(Table, GeneratorTest, testing::ValuesIn(kGeneratorCases),
                         [](const auto &info) { return std::string(info.param.name); });

// What the figure shows, in words and its numbers, for a reader who cannot see it.
TEST(TripleDescription, NamesTheLegsShortFirstAndTheHypotenuse)
{
    EXPECT_EQ(tripleDescription(tripleFromGenerators(2, 1)),
              "Right triangle with legs 3 and 4 and hypotenuse 5, drawn to scale");
    EXPECT_EQ(tripleDescription(tripleFromGenerators(3, 2)),
              "Right triangle with legs 5 and 12 and hypotenuse 13, drawn to scale");
    EXPECT_EQ(tripleDescription(tripleFromGenerators(4, 1)),
              "Right triangle with legs 8 and 15 and hypotenuse 17, drawn to scale")
            << "the difference of the squares is the longer leg";
    // The wording for a line depends on a leg of zero: 3 and 3 give a difference of 0, while both
    // 2uv and the sum of the squares are 18.
    EXPECT_EQ(tripleDescription(tripleFromGenerators(3, 3)),
              "Right triangle of zero height, drawn as a line: legs 0 and 18 and hypotenuse 18");
    EXPECT_EQ(tripleDescription(Triple()),
              "Right triangle of zero height, drawn as a line: legs 0 and 0 and hypotenuse 0")
            << "before the first update";
    // The rise here is 200 * 1997 / 1994004, about 0.2, which cuts to 0 pixels, yet the text still
    // speaks of a triangle: the leg itself, not the drawn height, decides the wording.
    EXPECT_EQ(tripleDescription(tripleFromGenerators(999, 998)),
              "Right triangle with legs 1997 and 1994004 and hypotenuse 1994005, drawn to scale");
}

// The whole numbers before rounding to doubles: exact where a double is not.
TEST(ExactTriple, IsExactForEvery32BitPair)
{
    // With u = 2^31 - 1 and v = -2^31 the sum is 2^63 - 2^32 + 1. Its final 1 is what a double
    // drops, which is why the table above expects a value ending in 512 and this test one ending
    // in 513.
    const ExactTriple widest = exactTriple(kMost, kLeast);
    EXPECT_EQ(widest.twoUV, 9223372032559808512u);
    EXPECT_EQ(widest.diffSquares, 4294967295u);
    EXPECT_EQ(widest.sumSquares, 9223372032559808513u);

    // Both magnitudes are 2^31, so 2uv is exactly 2^63. That is one more than a signed 64-bit
    // number can hold, so the fields have to be unsigned.
    const ExactTriple largest = exactTriple(kLeast, kLeast);
    EXPECT_EQ(largest.twoUV, 9223372036854775808u);
    EXPECT_EQ(largest.diffSquares, 0u);
    EXPECT_EQ(largest.sumSquares, 9223372036854775808u);

    const ExactTriple fine = exactTriple(134217729, -134217728);
    EXPECT_EQ(fine.twoUV, 36028797287399424u);
    EXPECT_EQ(fine.diffSquares, 268435457u);
    EXPECT_EQ(fine.sumSquares, 36028797287399425u);
}

// Whatever the user types, the drawing stays on its 200-pixel scale and never fails.
TEST(TripleFigure, StaysInScaleForEveryGeneratorPair)
{
    // Seventeen values are paired with each other, 289 pairs in all. They include both ends of the
    // 32-bit range and 46341, the smallest number whose square no longer fits a signed 32-bit
    // integer.
    const std::int32_t generators[] = { kLeast, kLeast + 1, -46341,   -999,      -2,   -1,
                                        0,      1,          2,        3,         999,  1000,
                                        46341,  65536,      67108865, kMost - 1, kMost };
    for (const std::int32_t u : generators) {
        for (const std::int32_t v : generators) {
            // Adds the pair to any failure below, which would otherwise not tell which of the 289
            // pairs it came from.
            SCOPED_TRACE(testing::Message() << "u = " << u << ", v = " << v);
            core::Figure figure;
            ASSERT_NO_THROW(figure = tripleFigure(tripleFromGenerators(u, v), kWidth, kHeight));
            ASSERT_EQ(figure.paths.size(), 1u);
            const int yBase = figure.paths[0][0].y;
            const int rise = yBase - figure.paths[0][2].y;
            EXPECT_GE(rise, 0);
            EXPECT_LE(rise, 200);
            // Whole-number division agrees with cutting 100 + rise / 2 because the rise is not
            // negative: 83 / 2 gives 41 and the base 141.
            EXPECT_EQ(yBase, 100 + rise / 2);
            ASSERT_EQ(figure.texts.size(), 3u);
            EXPECT_EQ(figure.texts[0].at, (Point{ 25, 100 }));
            // The second text is left out of the place checks because its y follows the base line,
            // while the first and third stay where they are.
            EXPECT_EQ(figure.texts[2].at, (Point{ 150, 80 }));
        }
    }
}

} // namespace

// A leading blank makes the whole text count as blank, so " 7" reads as 1 and not 7. The
// replacement text is given only in that case; a number that could be read leaves the typed text
// alone, even "$10", which is hexadecimal for 16.
TEST(ReadGenerator, BlankReadsAsOneAndOtherTextsAsWholeNumbers)
{
    struct Row
    {
        const char *text;
        std::int32_t value;
        std::optional<std::string> corrected;
    };
    const Row rows[] = { { "12", 12, std::nullopt },
                         { "", 1, "1" },
                         { " 7", 1, "1" },
                         { "-3", -3, std::nullopt },
                         { "$10", 16, std::nullopt } };
    for (const Row &row : rows) {
        const GeneratorReading reading = readGenerator(row.text);
        EXPECT_EQ(reading.value, row.value) << row.text;
        EXPECT_EQ(reading.correctedText, row.corrected) << row.text;
    }
    // A fraction is refused with an exception, not cut to 7, and the message quotes the text as
    // typed.
    EXPECT_THROW_MSG(readGenerator("7.5"), core::ConversionError,
                     "'7.5' is not a valid integer value");
}
