/*
 * Checks the written working of a triangle calculation against the values that calculation stored
 * and the labels the drawing gives them. Six input texts go through calculate, which yields a
 * CalculationRecord; triangleWorking turns the record into a core::Working, and the tests read
 * that either as one plain text, searched for phrases, or as a list of separate results, compared
 * whole. Tables of rows feed the parameterised tests, and the shorter tests use numbers that can
 * be checked by hand. The decimal separator is state shared by the tests, so the one test that
 * changes it has to put it back.
 */
#include "triangle/working.h"
#include "working_results.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "triangle/calculation.h"
#include "triangle/figure.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

using core::PiValue;
using namespace triangle;

namespace {

const double kDegree = core::storeDouble(static_cast<core::Extended>(PiValue) / 180);

// A calculation as the page runs it, from the six texts in reading order (a, C, b, A, c, B).
CalculationRecord calculate(const std::array<const char *, 6> &texts, bool degrees,
                            bool secondSolution = false)
{
    // The texts are copied slot by slot, so callers must keep the order a, C, b, A, c, B; a
    // quantity that is not given is passed as "0". The angles among them are read in degrees or
    // radians according to the flag.
    CalculationInput input;
    for (int i = 0; i < 6; ++i)
        input.texts[i] = texts[i];
    input.degrees = degrees;
    input.secondSolution = secondSolution;
    const Calculation done = calculate(input);
    // The record is built before the error is looked at, so a failed calculation still brings
    // along whatever it had stored up to that point. Only the message has to be added afterwards.
    CalculationRecord record = calculationRecord(done);
    if (done.error) {
        // What the page's guard adds: the message of the error box.
        try {
            // A failure arrives as a stored exception, and rethrowing it is the way to reach its
            // message. Only core::Error is caught here: an exception of another type leaves this
            // function and fails the test that called it.
            std::rethrow_exception(done.error);
        } catch (const core::Error &error) {
            record.error = error.what();
        }
    }
    return record;
}

std::string text(const CalculationRecord &record)
{
    return core::workingText(triangleWorking(record));
}

bool hasResult(const core::Working &working, const std::string &result)
{
    // The comparison below is for a whole entry, not for a part of one. "B = 53.13°" is found only
    // if the working gives exactly that as a result; the same words inside a longer sentence do
    // not count, and for those the tests search the plain text instead.
    const std::vector<std::string> all = workingResults(working);
    return std::find(all.begin(), all.end(), result) != all.end();
}

const char *letterOf(int index)
{
    // Quantities are numbered from 1 in the order of the six texts, so texts[0] is quantity 1,
    // side a, and texts[5] is quantity 6, angle B. The empty entry fills slot 0. The index is not
    // checked, so callers must stay within 0 to 6.
    static const char *const letters[] = { "", "a", "C", "b", "A", "c", "B" };
    return letters[index];
}

// The value the drawing labels the quantity with, as the working is to give it.
std::string shownOnDrawing(const CalculationRecord &record, int index)
{
    // The value comes from the record and not from the working, which keeps the expected label
    // independent of the text under test.
    const double value = record.solved[index];
    if (!isAngle(index))
        return figureValueText(value);
    // Angles are scaled by the record's display factor first, in core::Extended, and only then
    // turned into text. The unit is part of the label: the degree sign follows the number
    // directly, while " rad" brings its own space, as in "C = 1.57 rad".
    return figureValueText(value * static_cast<core::Extended>(record.angleDisplayFactor))
            + (record.degrees ? "°" : " rad");
}

// Rows are filled by position, so a new field in the middle shifts the meaning of those after it.
// The two flags are written out in the table because the phrases come after them; solved is left
// at its default except where the calculation must refuse, which is the final false in those rows.
// In the names that start with mask, the number has one bit for each given value, a = 32, C = 16,
// b = 8, A = 4, c = 2 and B = 1: mask26 is C, b and c.
struct Row
{
    // Also becomes the last part of the test's name, so it must be unique within the table and
    // made of letters, digits and underscores only.
    const char *name;
    std::array<const char *, 6> texts; // a, C, b, A, c, B
    bool degrees = true;
    bool secondSolution = false;
    // Each must appear in the working's plain text.
    std::vector<std::string> says;
    // The working gives a result for each computed quantity, equal to the drawing's label.
    bool solved = true;
    // GoogleTest uses this to print the parameter when a test fails; without it the row would be
    // shown as raw bytes.
    friend std::ostream &operator<<(std::ostream &os, const Row &row) { return os << row.name; }
};

// Angles 80, 50 and 40 degrees and sides 7, 6 and 5, given as each mask needs them; every rule
// accepts its share of them, whether or not the whole set is one triangle.
const Row kRows[] = {
    { "mask7_ASA",
      { "0", "0", "0", "80", "5", "50" },
      true,
      false,
      { "The case is ASA", "law of sines", "C = 180° − A − B = 180° − 80° − 50° = 50°" } },
    { "mask11_SSA_one",
      { "0", "0", "6", "0", "5", "50" },
      true,
      false,
      { "The case is SSA", "h = c·sin B = 5·sin 50°", "exactly one triangle fits",
        "law of cosines" } },
    { "mask13_AAS",
      { "0", "0", "6", "80", "0", "50" },
      true,
      false,
      { "The case is AAS", "a = b·sin A / sin B = 6·sin 80° / sin 50°" } },
    { "mask14_SAS",
      { "0", "0", "6", "80", "5", "0" },
      true,
      false,
      { "The case is SAS", "a² = b² + c² − 2·b·c·cos A = 6² + 5² − 2·6·5·cos 80°",
        "law of sines" } },
    { "mask19_AAS", { "0", "40", "0", "0", "5", "50" }, true, false, { "The case is AAS" } },
    { "mask22_AAS", { "0", "40", "0", "80", "5", "0" }, true, false, { "The case is AAS" } },
    { "mask23_AAS_replaces_B",
      { "0", "40", "0", "80", "5", "50" },
      true,
      false,
      { "The case is AAS", "the typed B = 50° is replaced" } },
    { "mask25_AAS", { "0", "40", "6", "0", "0", "50" }, true, false, { "The case is AAS" } },
    { "mask26_SSA_two",
      { "0", "40", "6", "0", "5", "0" },
      true,
      false,
      { "The case is SSA", "two triangles fit", "\"Click: 2nd solution.\"",
        "not ticked, so this is the acute one" } },
    { "mask26_SSA_second",
      { "0", "40", "6", "0", "5", "0" },
      true,
      true,
      { "ticked, so this is the obtuse one", "the second solution is its supplement" } },
    { "mask28_ASA", { "0", "40", "6", "80", "0", "0" }, true, false, { "The case is ASA" } },
    { "mask29_AAS_replaces_A",
      { "0", "40", "6", "80", "0", "50" },
      true,
      false,
      { "the typed A = 80° is replaced" } },
    { "mask35_SAS", { "7", "0", "0", "0", "5", "50" }, true, false, { "The case is SAS" } },
    { "mask37_AAS", { "7", "0", "0", "80", "0", "50" }, true, false, { "The case is AAS" } },
    { "mask38_SSA",
      { "7", "0", "0", "80", "5", "0" },
      true,
      false,
      { "The case is SSA", "exactly one triangle fits" } },
    { "mask41_SSA_two", { "7", "0", "6", "0", "0", "50" }, true, false, { "two triangles fit" } },
    { "mask42_SSS",
      { "7", "0", "6", "0", "5", "0" },
      true,
      false,
      { "The case is SSS", "cos C = (b² + a² − c²) / (2·a·b) = (6² + 7² − 5²) / (2·7·6)" } },
    { "mask44_SSA",
      { "7", "0", "6", "80", "0", "0" },
      true,
      false,
      { "The case is SSA", "exactly one triangle fits" } },
    { "mask49_ASA", { "7", "40", "0", "0", "0", "50" }, true, false, { "The case is ASA" } },
    { "mask50_SSA_two", { "7", "40", "0", "0", "5", "0" }, true, false, { "two triangles fit" } },
    { "mask52_AAS", { "7", "40", "0", "80", "0", "0" }, true, false, { "The case is AAS" } },
    { "mask53_AAS_replaces_C",
      { "7", "40", "0", "80", "0", "50" },
      true,
      false,
      { "the typed C = 40° is replaced" } },
    { "mask56_SAS", { "7", "40", "6", "0", "0", "0" }, true, false, { "The case is SAS" } },
    { "radians_SAS",
      { "3", "1.5707963267949", "4", "0", "0", "0" },
      false,
      false,
      { "Angles are read in radians", "cos 1.5708",
        "A = π − C − B = 3.14159 − 1.5708 − 0.927295" } },
    // The program's own rules where a textbook shortcut would go wrong.
    { "SAS_obtuse_angle",
      { "0", "0", "1", "30", "10", "0" },
      true,
      false,
      { "c² = 100 is more than", "so C is obtuse", "compares the squares of the sides first" } },
    // A sine of 1 is the right angle, whichever way rounding tipped the squares of the sides.
    { "SAS_right_angle_by_its_sine",
      { "1", "45", "1.4142135623731", "0", "0", "0" },
      true,
      false,
      { "so the angle is the right angle 90°",
        "A sine of 1 belongs to the right angle alone, so B is a right angle." } },
    { "SSS_flat",
      { "1", "0", "2", "0", "3", "0" },
      true,
      false,
      { "add up exactly to the third", "accepts this flat triangle", "The triangle is flat" } },
    // Refusals: what is wrong, in words, and no results.
    { "SSA_below_height",
      { "4", "0", "10", "30", "0", "0" },
      true,
      false,
      { "a = 4 is shorter than h = 5", "no triangle exists", "Second side too short: RESET" },
      false },
    { "SSA_obtuse_shorter",
      { "5", "0", "4.5", "0", "0", "120" },
      true,
      false,
      { "B is a right or obtuse angle", "b = 4.5 is not longer than a = 5",
        "The height test alone would let this through" },
      false },
    { "SSA_right_angle_shorter",
      { "5", "0", "4", "0", "0", "90" },
      true,
      false,
      { "B is a right or obtuse angle", "b = 4 is not longer than a = 5" },
      false },
    // The flat limit: the side facing a right or obtuse angle as long as the one beside it.
    { "SSA_obtuse_equal",
      { "10", "0", "10", "0", "0", "120" },
      true,
      false,
      { "B is a right or obtuse angle and b = 10 is only as long as a", "comes out as 0", "C = 0°",
        "c = 0", "The triangle is flat" } },
    { "SSA_right_equal",
      { "5", "0", "5", "0", "0", "90" },
      true,
      false,
      { "only as long as a", "A = 90°", "The triangle is flat" } },
    { "SSA_obtuse_longer",
      { "4", "0", "6", "0", "0", "120" },
      true,
      false,
      { "B is a right or obtuse angle and b = 6 is longer than a = 4: exactly one "
        "triangle" } },
    { "angle_above_straight",
      { "0", "0", "0", "200", "2", "10" },
      true,
      false,
      { "An angle of more than 180° was typed", "more than 180°: two angles" },
      false },
    { "SSS_refused",
      { "1", "0", "2", "0", "4", "0" },
      true,
      false,
      { "longer than the other two together", "Sum of 2 sides > third side" },
      false },
    { "AAS_refused",
      { "1", "0", "0", "100", "0", "90" },
      true,
      false,
      { "A + B = 100° + 90° = 190°", "\"2 angles > 180 degrees(pi radians)\"" },
      false },
    { "ASA_refused",
      { "0", "0", "0", "100", "2", "90" },
      true,
      false,
      { "\"2 angles > 180 degrees(pi radians): RESET\"" },
      false },
    { "ASA_zero_third_angle",
      { "0", "0", "0", "90", "1", "90" },
      true,
      false,
      { "C = 180° − A − B = 180° − 90° − 90° = 0°", "would divide by sin 0 = 0",
        "\"Floating point division by zero.\"" },
      false },
    { "three_angles_wrong_sum",
      { "0", "60", "0", "60", "0", "61" },
      true,
      false,
      { "rounded 3.159", "no triangle has these three angles" },
      false },
    { "three_angles_no_side",
      { "0", "60", "0", "60", "0", "60" },
      true,
      false,
      { "angles fix only the shape", "Give one side as well" },
      false },
    { "too_many",
      { "3", "0", "4", "30", "5", "0" },
      true,
      false,
      { "4 values are given", "Too many values", "\"Reset Values\"" },
      false },
    { "too_few",
      { "3", "0", "4", "0", "0", "0" },
      true,
      false,
      { "2 values are given", "give 1 more", "at least one of the three must be a side" },
      false },
    { "not_a_number",
      { "3", "0", "x4", "0", "5", "0" },
      true,
      false,
      { "The text of side b is not a number", "'x4' is not a valid floating point value" },
      false },
    { "too_large_to_hold",
      { "1e400", "0", "4", "0", "5", "0" },
      true,
      false,
      { "The text of side a is a number too large to hold", "Floating point overflow" },
      false },
    { "too_large_for_the_line",
      { "3000000", "0", "3000000", "0", "3000000", "0" },
      true,
      false,
      { "It was not rewritten: a value is too large", "Invalid floating point operation" } },
};

// Carries no state of its own; it only ties the Row type to the test body, which runs once for
// each entry of kRows.
class TriangleWorkingTest : public testing::TestWithParam<Row>
{
};

TEST_P(TriangleWorkingTest, NamesTheCaseAndLawAndGivesTheShownValues)
{
    const Row &row = GetParam();
    const CalculationRecord record = calculate(row.texts, row.degrees, row.secondSolution);
    const core::Working working = triangleWorking(record);
    const std::string plain = core::workingText(working);
    // The phrases are matched byte for byte, including the degree sign, the long minus sign and
    // the middle dot. Typing an ordinary hyphen for the minus makes a phrase fail although it
    // looks the same.
    for (const std::string &phrase : row.says)
        EXPECT_NE(plain.find(phrase), std::string::npos) << "missing: " << phrase << "\n" << plain;

    // Any value the working gives as a result is the one the drawing labels: also the values a
    // rule stored before an error ended it.
    for (const std::string &result : workingResults(working)) {
        // The name is compared with the start of the result, spaces and equals sign included, so
        // "A = 36.87°" belongs to angle A while "Area = 6" does not, its second character being r.
        // Case matters too, as it separates side a from angle A.
        for (int index = 1; index <= 6; ++index) {
            const std::string name = std::string(letterOf(index)) + " = ";
            if (result.compare(0, name.size(), name) == 0) {
                EXPECT_EQ(result, name + shownOnDrawing(record, index)) << plain;
            }
        }
    }
    // A refused row ends here, because the checks below demand a completed solution. The loop
    // above has already run for it, so a value stored before the refusal was still compared with
    // its label.
    if (!row.solved) {
        EXPECT_EQ(plain.find("Other measures"), std::string::npos) << plain;
        return;
    }
    // An assertion and not an expectation: if the entry was not one to solve, its list of results
    // says nothing useful, and the loop below should not run on it.
    ASSERT_EQ(record.entry.action, Action::Solve);
    // This is the other direction of the first loop. That one shows that no given result is wrong,
    // but would pass if the working gave none; this one requires a result for each quantity the
    // calculation lists as computed.
    for (int index : record.entry.results) {
        EXPECT_TRUE(hasResult(working,
                              std::string(letterOf(index)) + " = " + shownOnDrawing(record, index)))
                << letterOf(index) << " = " << shownOnDrawing(record, index) << "\n"
                << plain;
    }
    // The result line is optional. When the record holds none, only this check is skipped, and the
    // results above have still been compared.
    if (record.resultLine) {
        EXPECT_NE(plain.find(*record.resultLine), std::string::npos) << plain;
    }
}

// The generator names each instance after its row, so a failure reads as mask14_SAS and not as a
// bare number, and a single row can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Cases, TriangleWorkingTest, testing::ValuesIn(kRows),
                         [](const auto &info) { return std::string(info.param.name); });

// Worked by hand: the results a reader checks against the drawing.
TEST(TriangleWorking, ResultsAreTheDrawingsLabels)
{
    // With sides 3, 4 and 5, cos C = (9 + 16 − 25) / 24 = 0 gives 90°, cos B = (25 + 9 − 16) / 30
    // = 0.6 gives 53.13°, and A is the remaining 36.87°.
    const core::Working sss = triangleWorking(calculate({ "3", "0", "4", "0", "5", "0" }, true));
    EXPECT_TRUE(hasResult(sss, "C = 90°"));
    EXPECT_TRUE(hasResult(sss, "B = 53.13°"));
    EXPECT_TRUE(hasResult(sss, "A = 36.87°"));

    // Two sides and an angle that fit two triangles: h = 10·sin 30° = 5 is less than a = 6, which
    // is less than b = 10. From sin B = 10·0.5 / 6 = 0.8333 the acute solution is B = 56.44°,
    // leaving C = 93.56° and c = 12·sin 93.56° = 11.98.
    const core::Working ssa = triangleWorking(calculate({ "6", "0", "10", "30", "0", "0" }, true));
    EXPECT_TRUE(hasResult(ssa, "B = 56.44°"));
    EXPECT_TRUE(hasResult(ssa, "c = 11.98"));
    // The same input with the box ticked takes the supplement, B = 180° − 56.44° = 123.56°. That
    // leaves C = 26.44° and c = 12·sin 26.44° = 5.34.
    const core::Working second =
            triangleWorking(calculate({ "6", "0", "10", "30", "0", "0" }, true, true));
    EXPECT_TRUE(hasResult(second, "B = 123.56°"));
    EXPECT_TRUE(hasResult(second, "c = 5.34"));

    const core::Working radians =
            triangleWorking(calculate({ "3", "0", "4", "0", "5", "0" }, false));
    EXPECT_TRUE(hasResult(radians, "C = 1.57 rad"));
}

TEST(TriangleWorking, NumbersUseThePagesDecimalSymbol)
{
    // The text has to be built between the two calls, since the separator is read while the
    // numbers are written. It is set back before the expectations, so a failing one cannot leave
    // the comma in force for the tests that follow.
    core::setDecimalSeparator(",");
    const std::string plain = text(calculate({ "3", "0", "4", "0", "5", "0" }, true));
    core::setDecimalSeparator(".");
    EXPECT_NE(plain.find("B = 53,13°"), std::string::npos) << plain;
    EXPECT_NE(plain.find("cos B = (c² + a² − b²) / (2·a·c) = (5² + 3² − 4²) / (2·3·5) = 0,6"),
              std::string::npos)
            << plain;
    // One number written with the point would mean that some part of the working formats its
    // values without the page's separator.
    EXPECT_EQ(plain.find("53.13"), std::string::npos);
}

TEST(TriangleWorking, ResetAndNothingYet)
{
    // Both records are made directly, without a calculation, so the working has to cope with a
    // record that holds no solved values. They differ only in the event, which alone decides
    // between the two sentences.
    CalculationRecord none;
    EXPECT_NE(text(none).find("Nothing calculated yet"), std::string::npos);
    CalculationRecord reset;
    reset.event = CalculationRecord::Event::Reset;
    EXPECT_NE(text(reset).find("All six values are 0 again"), std::string::npos);
}

// The other measures against the textbook formulas, computed here from the three sides.
struct Measures
{
    const char *name;
    std::array<const char *, 6> texts;
    // The complete result, article included, since it is compared as a whole entry and not
    // searched for.
    const char *kind;
    friend std::ostream &operator<<(std::ostream &os, const Measures &m) { return os << m.name; }
};

class OtherMeasuresTest : public testing::TestWithParam<Measures>
{
};

TEST_P(OtherMeasuresTest, AgreeWithIndependentFormulas)
{
    const CalculationRecord record = calculate(GetParam().texts, true);
    const core::Working working = triangleWorking(record);
    // The sides are taken from the solved record, not from the texts, so a row may give angles as
    // well. For obtuse_SAS only b = 1 and c = 10 are typed, and a comes from the calculation.
    const double a = record.solved[kSidea], b = record.solved[kSideb], c = record.solved[kSidec];
    // Heron's formula from half the perimeter. For 3, 4 and 5, s = 6 and the area is the root of
    // 6·3·2·1 = 36, which is 6; then R = 60 / 24 = 2.5 and r = 6 / 6 = 1. Both the radius and the
    // heights below divide by a value that is 0 for a degenerate triangle, so a flat one must not
    // be added to this table.
    const double s = (a + b + c) / 2;
    const double area = std::sqrt(s * (s - a) * (s - b) * (s - c));
    const double circumradius = a * b * c / (4 * area);
    // Expected values are compared as formatted text, so a difference in the last bits between
    // these formulas and the program's matters only if it changes the printed digits.
    EXPECT_TRUE(hasResult(working, "P = " + core::workingNumber(a + b + c)));
    EXPECT_TRUE(hasResult(working, "Area = " + core::workingNumber(area)));
    EXPECT_TRUE(hasResult(working, "it agrees"));
    EXPECT_TRUE(hasResult(working, "r = " + core::workingNumber(area / s)));
    EXPECT_TRUE(hasResult(working, "R = " + core::workingNumber(circumradius)));
    // The three heights are expected as one piece of text, in the order a, b, c and with these
    // separators, so this also fixes the layout of the line.
    const std::string heights = "h(a) = 2·Area / a = " + core::workingNumber(2 * area / a)
            + "; h(b) = 2·Area / b = " + core::workingNumber(2 * area / b)
            + "; h(c) = 2·Area / c = " + core::workingNumber(2 * area / c);
    EXPECT_NE(core::workingText(working).find(heights), std::string::npos)
            << heights << "\n"
            << core::workingText(working);
    EXPECT_TRUE(hasResult(working, GetParam().kind)) << core::workingText(working);
}

// The rows cover right, acute and obtuse triangles with three, two and no equal sides. The thin
// one has 1.999² = 3.996 against 1 + 1 = 2, so it is clearly obtuse although its area is only
// about 0.03.
INSTANTIATE_TEST_SUITE_P(Triangles, OtherMeasuresTest,
                         testing::Values(Measures{ "right_3_4_5",
                                                   { "3", "0", "4", "0", "5", "0" },
                                                   "a right, scalene triangle" },
                                         Measures{ "equilateral",
                                                   { "2", "0", "2", "0", "2", "0" },
                                                   "an acute, equilateral triangle" },
                                         Measures{ "obtuse_SAS",
                                                   { "0", "0", "1", "30", "10", "0" },
                                                   "an obtuse, scalene triangle" },
                                         Measures{ "isosceles_SAS",
                                                   { "5", "40", "5", "0", "0", "0" },
                                                   "an acute, isosceles triangle" },
                                         Measures{ "thin",
                                                   { "1", "0", "1", "0", "1.999", "0" },
                                                   "an obtuse, isosceles triangle" }),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(OtherMeasures, KnownValuesOfTheRightTriangle)
{
    const core::Working working =
            triangleWorking(calculate({ "3", "0", "4", "0", "5", "0" }, true));
    // Fixed numbers in place of computed ones, so an error shared by the formulas above and the
    // program would still show here.
    for (const char *result : { "P = 12", "Area = 6", "r = 1", "R = 2.5" })
        EXPECT_TRUE(hasResult(working, result)) << result;
    EXPECT_NE(core::workingText(working).find("h(a) = 2·Area / a = 4; h(b) = 2·Area / b = 3; "
                                              "h(c) = 2·Area / c = 2.4"),
              std::string::npos);
}

// Values whose calculation faults, or whose sums leave the double range on the way: the working
// describes what the calculation found, the fault included, and never takes the failing step
// again.
struct FaultRow
{
    const char *name;
    std::array<const char *, 6> texts; // a, C, b, A, c, B
    bool degrees;
    std::vector<std::string> says;
    // Phrases of a neighbouring branch that must not appear, for example "The sum fits" when the
    // sum could not even be rounded. An empty list means that only the expected phrases are
    // checked.
    std::vector<std::string> neverSays;
    friend std::ostream &operator<<(std::ostream &os, const FaultRow &row)
    {
        return os << row.name;
    }
};

// Some rows overflow while adding: three angles of 1E308 make 3E308, above the largest double of
// about 1.798E308. ASA_side_beyond_doubles overflows in a division instead, with C = π − 3 =
// 0.141593 and a = 1E308·0.997495 / 0.14112 = 7.06842E308. In SAS_side_of_zero the cosine of
// 1E-300 rounds to 1, so a² = 1 + 1 − 2 = 0 and a later step divides by that side.
// SSA_sine_above_one has sin B = −5·(−0.5) / 1 = 2.5.
const FaultRow kFaultRows[] = {
    { "three_angles_too_large_to_round",
      { "0", "3000000", "0", "1", "0", "1" },
      false,
      { "= 3000002, which cannot be rounded to three decimals",
        "error box \"Invalid floating point operation.\"" },
      { "The sum fits" } },
    { "three_angles_in_degrees_too_large_to_round",
      { "0", "60", "0", "60", "0", "1e300" },
      true,
      { "which cannot be rounded to three decimals",
        "error box \"Invalid floating point operation.\"" },
      { "The sum fits" } },
    { "three_angles_sum_beyond_doubles",
      { "0", "1e308", "0", "1e308", "0", "1e308" },
      false,
      { "= 3E308, more than a double holds", "error box \"Floating point overflow.\"" },
      { "The sum fits" } },
    { "ASA_sum_beyond_doubles",
      { "0", "0", "0", "1e308", "4", "1.7976931348623157e308" },
      false,
      { "A + B = 1E308 + 1.79769E308 = 2.79769E308",
        "\"2 angles > 180 degrees(pi radians): RESET\"" },
      {} },
    { "ASA_sum_beyond_doubles_in_degrees",
      { "0", "0", "0", "1.7e308", "4", "1.7e308" },
      true,
      { "A + B = 1.7E308° + 1.7E308° = 3.4E308°" },
      {} },
    { "AAS_sum_beyond_doubles",
      { "4", "0", "0", "1e308", "0", "1.7976931348623157e308" },
      false,
      { "A + B = 1E308 + 1.79769E308 = 2.79769E308", "\"2 angles > 180 degrees(pi radians)\"" },
      {} },
    { "ASA_third_angle_beyond_doubles",
      { "0", "0", "0", "-1e308", "4", "-1.7976931348623157e308" },
      false,
      { "= 2.79769E308, more than a double holds", "The third angle cannot be stored",
        "error box \"Floating point overflow.\"" },
      { "make exactly" } },
    { "ASA_side_beyond_doubles",
      { "0", "0", "0", "1.5", "1e308", "1.5" },
      false,
      { "a = c·sin A / sin C = 1E308·sin 1.5 / sin 0.141593 = 7.06842E308, more than a double "
        "holds",
        "error box \"Floating point overflow.\"" },
      { "make exactly" } },
    { "AAS_third_angle_beyond_doubles",
      { "4", "0", "0", "-1e308", "0", "-1.7976931348623157e308" },
      false,
      { "larger than a double holds", "error box \"Floating point overflow.\"" },
      { "the sine of an angle above 1" } },
    { "SAS_side_beyond_doubles",
      { "0", "0", "1e308", "2", "1.7e308", "0" },
      false,
      { "larger than a double holds", "error box \"Floating point overflow.\"" },
      { "the sine of an angle above 1" } },
    { "SAS_side_of_zero",
      { "0", "0", "1", "1e-300", "1", "0" },
      false,
      { "divides by zero", "error box \"Floating point division by zero.\"" },
      { "the sine of an angle above 1" } },
    { "SSA_inverse_sine_of_minus_one",
      { "5", "0", "5", "-90", "0", "0" },
      true,
      { "divides by zero", "error box \"Floating point division by zero.\"" },
      { "the sine of an angle above 1" } },
    { "SSA_sine_above_one",
      { "1", "0", "-5", "-30", "0", "0" },
      true,
      { "the sine of an angle above 1", "error box \"Invalid floating point operation.\"" },
      {} },
    { "SSS_huge_sides",
      { "1e308", "0", "1e308", "0", "1e308", "0" },
      false,
      { "a + b = 2E308", "It was not rewritten",
        "The error box said: Invalid floating point operation." },
      {} },
};

class TriangleFaultWorkingTest : public testing::TestWithParam<FaultRow>
{
};

TEST_P(TriangleFaultWorkingTest, DescribesTheFaultWithoutTakingTheStepAgain)
{
    const FaultRow &row = GetParam();
    // This call may hit the fault, and calculate turns it into a message in the record. It stays
    // outside the check for exceptions below, which is about the working alone.
    const CalculationRecord record = calculate(row.texts, row.degrees);
    std::string plain;
    // An exception here would mean that writing the working ran into the fault again. The text is
    // declared beforehand because the assignment inside the macro has its own scope, and the test
    // stops on failure since there would be no text to search.
    ASSERT_NO_THROW(plain = text(record));
    for (const std::string &phrase : row.says)
        EXPECT_NE(plain.find(phrase), std::string::npos) << "missing: " << phrase << "\n" << plain;
    for (const std::string &phrase : row.neverSays)
        EXPECT_EQ(plain.find(phrase), std::string::npos) << "says: " << phrase << "\n" << plain;
    // The C library's words for what no number holds never reach the reader.
    EXPECT_FALSE(std::regex_search(plain, std::regex("INF|NAN|\\binf\\b|\\bnan\\b"))) << plain;
    // This holds for every row of the table, so an input whose triangle is still to get its other
    // measures does not belong in kFaultRows.
    EXPECT_EQ(plain.find("Other measures"), std::string::npos) << plain;
}

INSTANTIATE_TEST_SUITE_P(Faults, TriangleFaultWorkingTest, testing::ValuesIn(kFaultRows),
                         [](const auto &info) { return std::string(info.param.name); });

// Where the opposite side equals the height up to rounding, the rule's two solutions are one
// right triangle, and the working says so whether or not the box is ticked; just beside it the
// numbers keep their order in the text.
TEST(TriangleWorking, SSAKeepsTheOrderOfHeightAndSidesItStates)
{
    // In the first row h = 10·sin 30° = 5 equals a; in the second h = 14.1421·sin 45° = 10,
    // measured from side c, so the right angle is at C and not at B. The other two rows miss the
    // height by 1E-10 above and 1E-14 below and must not count as touching, so any allowance for
    // rounding has to be smaller than 1E-14 at this size.
    const struct
    {
        const char *name;
        std::array<const char *, 6> texts;
        std::vector<std::string> says;
    } rows[] = {
        { "touches",
          { "5", "0", "10", "30", "0", "0" },
          { "a = h = 5 within rounding: it just touches that line", "right angle at B",
            "both of its solutions are this same right triangle", "a right, scalene triangle" } },
        { "touches_isosceles",
          { "10", "0", "0", "45", "14.142135623730951", "0" },
          { "a = h = 10 within rounding", "right angle at C", "a right, isosceles triangle" } },
        { "just_longer",
          { "5.0000000001", "0", "10", "30", "0", "0" },
          { "h = 5 < a = 5.0000000001 < b = 10", "two triangles fit" } },
        { "just_shorter",
          { "4.99999999999999", "0", "10", "30", "0", "0" },
          { "a = 4.99999999999999 is shorter than h = 5", "no triangle exists" } },
    };
    // "x < x", "x is shorter than x", whatever the names.
    const std::regex contradiction(R"(= ([^ ]+) (<|is shorter than) [a-zA-Z]+ = \1[ :,])");
    for (const auto &row : rows) {
        // The same phrases are expected with and without the tick, so none of them may depend on
        // which solution was chosen.
        for (const bool ticked : { false, true }) {
            const CalculationRecord record = calculate(row.texts, true, ticked);
            const std::string plain = text(record);
            for (const std::string &phrase : row.says)
                EXPECT_NE(plain.find(phrase), std::string::npos)
                        << row.name << (ticked ? " ticked" : "") << ": missing " << phrase << "\n"
                        << plain;
            // The pattern remembers the first number and looks for the same text after the
            // comparison. "h = 5 < a = 5 " is caught, while "h = 5 < a = 5.0000000001" is not,
            // because a space, colon or comma must follow the repeated number. It guards against
            // rounding two different values to the same digits.
            EXPECT_FALSE(std::regex_search(plain, contradiction)) << row.name << "\n" << plain;
            // Two truth values are compared, so this checks both ways: the phrase must be there
            // for just_longer and must be absent for the other rows. The name is made a
            // std::string so that its characters are compared and not its address.
            EXPECT_EQ(plain.find("meets that line twice") != std::string::npos,
                      std::string(row.name) == "just_longer")
                    << row.name << "\n"
                    << plain;
        }
    }
}

// The kind is judged on the values, not on the drawing's two decimals, which make every side
// below 0.005 equal; ordinary triangles keep the sentence they always had.
TEST(OtherMeasures, KindFromTheValuesThemselves)
{
    // For small_obtuse, B = 180° − 5° − 10° = 165° and b = 0.001·sin 165° / sin 10° = 0.00149048,
    // so all three sides would read 0 with two decimals. In just_below_a_right_angle it is the
    // angle that misleads: 89.999° is shown as 90° although the triangle is acute.
    const struct
    {
        const char *name;
        std::array<const char *, 6> texts;
        bool degrees;
        // Compared as a whole result, while the field after it is only a fragment to be found
        // somewhere in the plain text.
        std::string kind;
        std::string says;
    } rows[] = {
        { "right_3_4_5",
          { "3", "0", "4", "0", "5", "0" },
          true,
          "a right, scalene triangle",
          "Its largest angle as shown is 90°, and its sides as shown are 3, 4 and 5:" },
        { "equilateral_1_1_1",
          { "1", "0", "1", "0", "1", "0" },
          true,
          "an acute, equilateral triangle",
          "Its largest angle as shown is 60°, and its sides as shown are 1, 1 and 1:" },
        { "isosceles_SAS",
          { "5", "40", "5", "0", "0", "0" },
          true,
          "an acute, isosceles triangle",
          "and its sides as shown are 5, 5 and 3.42:" },
        { "small_obtuse",
          { "0.001", "5", "0", "10", "0", "0" },
          true,
          "an obtuse, scalene triangle",
          "its sides as shown are 0, 0 and 0; two decimals do not show its kind, but six "
          "significant digits do: its largest angle is 165°, and its sides are 0.001, 0.00149048 "
          "and 0.00050191:" },
        { "small_right",
          { "0.003", "0", "0.004", "0", "0.005", "0" },
          true,
          "a right, scalene triangle",
          "and its sides are 0.003, 0.004 and 0.005:" },
        { "small_thin_in_radians",
          { "0.001", "0", "0.001", "0", "0.00001", "0" },
          false,
          "an acute, isosceles triangle",
          "and its sides are 0.001, 0.001 and 1E-5:" },
        { "just_below_a_right_angle",
          { "0", "0", "1", "89.999", "1", "0" },
          true,
          "an acute, isosceles triangle",
          "Its largest angle as shown is 90°, and its sides as shown are 1.41, 1 and 1; two "
          "decimals do not show its kind, but six significant digits do: its largest angle is "
          "89.999°" },
    };
    for (const auto &row : rows) {
        const core::Working working = triangleWorking(calculate(row.texts, row.degrees));
        EXPECT_TRUE(hasResult(working, row.kind)) << row.name << "\n" << core::workingText(working);
        EXPECT_NE(core::workingText(working).find(row.says), std::string::npos)
                << row.name << "\n"
                << core::workingText(working);
    }
}

} // namespace
