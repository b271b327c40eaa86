/*
 * Checks the written working that explains how the values for a polygon were reached. The tests
 * build an UpdateRecord, either directly or by passing typed texts through recordSideCount and
 * then recordSideLength, hand it to polygonWorking, and look at the outcome as a list of results
 * or as plain text. The results are held against polygonCaptions, so that working and captions
 * cannot drift apart. Further tests cover the reasons given when there is no polygon, the account
 * of corrected input and the quoting of text that is no number.
 */
#include "polygon/polygon_working.h"
#include "working_results.h"

#include "core/errors.h"
#include "polygon/polygon_values.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace polygon;

namespace {

// Builds the record of an update that went through without corrections, setting the numbers
// directly instead of reading them from the texts.
UpdateRecord updated(std::int32_t n, double l)
{
    UpdateRecord record;
    record.updated = true;
    record.countText = std::to_string(n);
    // std::to_string writes six fixed decimals, so 1e-20 becomes 0.000000 here while l keeps the
    // exact value. Tests that depend on the text set it themselves.
    record.lengthText = std::to_string(l);
    record.n = n;
    record.l = l;
    return record;
}

// The number after a caption's "= ", without " degrees".
std::string shown(std::string caption)
{
    // Needs a caption that contains "= "; the name has none and is therefore compared without this
    // helper.
    caption = caption.substr(caption.find("= ") + 2);
    const std::size_t degrees = caption.find(" degrees");
    // The working writes the degree sign where the caption has the word: "Interior angle = 128.57
    // degrees" becomes "128.57°", and "Radius, Outer Circle = 1.152" becomes "1.152".
    return degrees == std::string::npos ? caption : caption.substr(0, degrees) + "°";
}

struct Row
{
    std::int32_t n;
    double l;
    const char *formula; // one formula with N and L put in
    friend std::ostream &operator<<(std::ostream &os, const Row &r)
    {
        return os << "N = " << r.n << ", L = " << r.l;
    }
};

class PolygonWorkingTest : public testing::TestWithParam<Row>
{
};

// Every value the page shows appears as a result, digit for digit as its caption shows it.
TEST_P(PolygonWorkingTest, GivesEveryCaptionsValue)
{
    const Row &row = GetParam();
    const core::Working working = polygonWorking(updated(row.n, row.l));
    const Captions c = polygonCaptions(row.n, row.l);
    // The vectors are compared as wholes, so order and number matter too: the working gives the
    // bounds last, after the radii they are computed from, and an extra result would also fail.
    const std::vector<std::string> expected = { c.name,
                                                "interior angle = " + shown(c.interiorAngle),
                                                "exterior angle = " + shown(c.exteriorAngle),
                                                "sum of interior angles = " + shown(c.angleSum),
                                                "R = " + shown(c.outerRadius),
                                                "outer area = " + shown(c.outerArea),
                                                "r = " + shown(c.innerRadius),
                                                "inner area = " + shown(c.innerArea),
                                                "Area = " + shown(c.area),
                                                "upper bound = " + shown(c.upperBound),
                                                "lower bound = " + shown(c.lowerBound) };
    EXPECT_EQ(workingResults(working), expected);
    const std::string plain = core::workingText(working);
    EXPECT_NE(plain.find(row.formula), std::string::npos) << plain;
    EXPECT_NE(plain.find("lies above and below π"), std::string::npos);
}

// The formulas must show the numbers put in, such as 999·1.6 = 1598.4 for the perimeter. Negative
// numbers get brackets where they are squared or divided by, as in (-1)² and / (-5), but not at
// the start of a bracketed difference, as in (-5 − 2).
INSTANTIATE_TEST_SUITE_P(
        Polygons, PolygonWorkingTest,
        testing::Values(Row{ 3, 1, "interior angle = (N − 2)·180° / N = (3 − 2)·180° / 3" },
                        Row{ 7, 1, "R = L / (2·sin(π/N)) = 1 / (2·sin 0.448799)" },
                        Row{ 999, 1.6, "upper = N·L / (2·r) = 1598.4 / (2·254.392)" },
                        // No polygon, yet every value finite: the page shows them all.
                        Row{ 4, -1, "Area = N·L² / (4·tan(π/N)) = 4·(-1)² / (4·tan 0.785398)" },
                        Row{ -5, 1, "interior angle = (N − 2)·180° / N = (-5 − 2)·180° / (-5)" }));

// Only the counts the tables of prefixes cover are said to be named from them.
TEST(PolygonWorking, SaysHowTheNameIsMade)
{
    // The rows sit on the seams of the naming rule: the table of names up to 20, prefixes from 21
    // to 199, and digits from 200 on and for negative counts. The row for 1 also checks the
    // singular "side".
    const struct
    {
        std::int32_t n;
        const char *step;
    } rows[]{
        { 1, "Named from the table of names for 1 to 20 sides: 1 side." },
        { 7, "Named from the table of names for 1 to 20 sides: 7 sides." },
        { 21, "Named from Greek number prefixes for 21 sides." },
        { 199, "Named from Greek number prefixes for 199 sides." },
        { 200,
          "Greek number prefixes name 21 to 199 sides; 200 sides are named by the count in "
          "digits before -GON." },
        { -5,
          "Greek number prefixes name 21 to 199 sides; -5 sides are named by the count in "
          "digits before -GON." },
    };
    for (const auto &row : rows) {
        // One side shows values only for a length short enough to keep them in range.
        const double length = row.n == 1 ? 1e-20 : 1;
        const std::string plain = core::workingText(polygonWorking(updated(row.n, length)));
        EXPECT_NE(plain.find(row.step), std::string::npos) << plain;
    }
}

TEST(PolygonWorking, KnownValuesOfTheHeptagon)
{
    // These values are written out rather than taken from polygonCaptions, so an error shared by
    // captions and working would still be noticed.
    const std::vector<std::string> found = workingResults(polygonWorking(updated(7, 1)));
    for (const char *result : { "HEPTAGON", "interior angle = 128.57°", "upper bound = 3.37102",
                                "lower bound = 3.03719", "Area = 3.6339" })
        EXPECT_NE(std::find(found.begin(), found.end(), result), found.end()) << result;
    // The difference is taken before rounding: the displayed bounds would give 3.37102 − 3.03719 =
    // 0.33383, one digit short of the 0.333836 expected here.
    EXPECT_NE(core::workingText(polygonWorking(updated(7, 1))).find("upper − lower = 0.333836"),
              std::string::npos);
}

TEST(PolygonWorking, SaysWhyThereIsNoPolygon)
{
    const std::string twoSides = core::workingText(polygonWorking(updated(2, 1)));
    EXPECT_NE(twoSides.find("at least three sides"), std::string::npos) << twoSides;
    EXPECT_NE(twoSides.find("NO POLYGON"), std::string::npos);
    // With no values to show, the working still explains itself in text but must not list any
    // results.
    EXPECT_TRUE(workingResults(polygonWorking(updated(2, 1))).empty());
    const std::string noLength = core::workingText(polygonWorking(updated(5, 0)));
    EXPECT_NE(noLength.find("A side must be longer than 0"), std::string::npos) << noLength;
    EXPECT_TRUE(workingResults(polygonWorking(updated(5, -1000))).empty())
            << "the areas are too large to show";
    const std::string negative = core::workingText(polygonWorking(updated(5, -1)));
    EXPECT_NE(negative.find("A side of negative length makes no polygon, but every value below "
                            "is finite"),
              std::string::npos)
            << negative;

    // The state after a length failed to read: the count is known, l stays unset and error holds
    // the message, which the working has to repeat.
    UpdateRecord badLength;
    badLength.updated = true;
    badLength.n = 5;
    badLength.lengthText = "1x";
    badLength.error = "'1x' is not a valid floating point value";
    const std::string plain = core::workingText(polygonWorking(badLength));
    EXPECT_NE(plain.find("The length of a side \"1x\" is not a number"), std::string::npos)
            << plain;
    EXPECT_NE(plain.find(badLength.error), std::string::npos);

    // A typed direction control cannot turn the rest of the step around.
    badLength.lengthText = "\u202e1x";
    // U+202E would make the text after it run right to left. The working encloses the quoted text
    // in U+2068 and U+2069, which confine that effect to the quotation; the plain "1x" above is
    // expected without them.
    EXPECT_NE(core::workingText(polygonWorking(badLength))
                      .find("The length of a side \"\u2068\u202e1x\u2069\" is not a number"),
              std::string::npos);
    UpdateRecord badCount;
    badCount.updated = true;
    badCount.countText = "\u202e9";
    EXPECT_NE(core::workingText(polygonWorking(badCount))
                      .find("The number of sides \"\u2068\u202e9\u2069\" is not a whole number"),
              std::string::npos);
}

// The record of the texts an update began with, read as the window and the command line read
// them, and the working's account of each correction.
TEST(PolygonWorking, RecordsAndNamesEveryCorrectionOfTheTypedTexts)
{
    // Hides the outer Row within this test; this one holds typed texts and the numbers and steps
    // expected from them.
    struct Row
    {
        const char *count, *length;
        std::int32_t n;
        double l;
        std::vector<std::string> given; // the steps under "Given"
    };
    const std::string most = "At most 999 sides are drawn, so N became 999.";
    // The first step states the final numbers, followed by the count's correction and then the
    // length's. In the second row the length is judged against the corrected count: 999·2 = 1998
    // is over 1600, so L becomes 1. Blank input and input over a limit each have their own
    // wording.
    const Row rows[] = {
        { "7", "1.5", 7, 1.5, { "N = 7 sides of length L = 1.5." } },
        { "1000",
          "2",
          999,
          1,
          { "N = 999 sides of length L = 1.", most,
            "N·L = 999·2 is more than 1600, the limit the page sets on N·L, so L became 1." } },
        { "1000", "1", 999, 1, { "N = 999 sides of length L = 1.", most } },
        { "",
          "",
          3,
          1,
          { "N = 3 sides of length L = 1.", "The number of sides was blank, so it is 3.",
            "The length was blank, so it is 1." } },
        { "400", "4", 400, 4, { "N = 400 sides of length L = 4." } },
    };
    for (const Row &row : rows) {
        UpdateRecord record;
        record.updated = true;
        record.countText = row.count;
        record.lengthText = row.length;
        // The count has to be recorded first, because the limit on the length depends on the N
        // stored in the record.
        recordSideCount(record);
        recordSideLength(record);
        EXPECT_EQ(record.n, row.n) << row.count;
        EXPECT_EQ(record.l, row.l) << row.length;
        const core::Working working = polygonWorking(record);
        // Stops the test if the first section is not the expected one, before its steps are read
        // as the given values.
        ASSERT_EQ(working.sections.at(0).heading, "Given");
        std::vector<std::string> given;
        for (const core::WorkingStep &step : working.sections[0].steps)
            given.push_back(step.text);
        EXPECT_EQ(given, row.given) << row.count << " / " << row.length;
    }

    // A length that is no number leaves the count and its correction in the record.
    UpdateRecord failed;
    // The count is recorded before the length throws, so N = 999 and its correction flag must
    // survive, with l left empty.
    failed.countText = "1000";
    failed.lengthText = "x";
    recordSideCount(failed);
    EXPECT_THROW(recordSideLength(failed), core::ConversionError);
    EXPECT_EQ(failed.n, 999);
    EXPECT_TRUE(failed.countCorrected);
    EXPECT_FALSE(failed.l);
    // ... and the working names both: the count stays corrected on the page.
    failed.updated = true;
    // The test fills in the message and the updated flag itself, then asks for the working of the
    // half-filled record.
    failed.error = "'x' is not a valid floating point value";
    const std::string plain = core::workingText(polygonWorking(failed));
    EXPECT_NE(plain.find("At most 999 sides are drawn, so N became 999."), std::string::npos)
            << plain;
    EXPECT_NE(plain.find("\"x\" is not a number"), std::string::npos) << plain;
}

// Written from the record whatever it holds: a text that is no number is quoted, not read.
TEST(PolygonWorking, QuotesALengthThatIsNoNumber)
{
    // A deliberately inconsistent record: the length is marked as corrected, yet its text is no
    // number. Explaining the correction means putting the typed length into N·L, so the text must
    // appear there in quotes, as 999·"2x", without an attempt to convert it that could throw.
    UpdateRecord record = updated(999, 1);
    record.lengthText = "2x";
    record.lengthCorrected = true;
    std::string quoted;
    ASSERT_NO_THROW(quoted = core::workingText(polygonWorking(record)));
    EXPECT_NE(quoted.find("N·L = 999·\"2x\" is more than 1600"), std::string::npos) << quoted;
}

} // namespace
