/*
 * Checks the triangle calculation from typed text to result line. Six texts are read into values,
 * the values that are not zero form a 6-bit mask, the mask picks an entry of kDispatchTable, and
 * carryOut runs that entry on the values and reports to the controls. The early tests take these
 * stages singly, with RecordingControls noting captions and the second-solution box; the later
 * ones run calculate as a whole and check how far it got when an error stops it. Slots are
 * numbered from 1 in the order a, C, b, A, c, B throughout.
 */
#include "triangle/calculation.h"

#include "core/errors.h"
#include "core/numeric.h"

#include "expect_throw_msg.h"
#include "triangle/recording_controls.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <optional>
#include <set>

using core::PiValue;
using namespace triangle;

namespace {

// Divided in the wider type and rounded to a double once. Several tests compare angles exactly, so
// the factor has to be formed in this way here too.
const double kDegree = core::storeDouble(static_cast<core::Extended>(PiValue) / 180);

// The factor applies to angles only. The flag needs a value strictly above pi: 180 degrees
// converts to exactly PiValue and passes, 180.001 does not. With factor 1 the text is in radians,
// so an angle of 4 is flagged while a side of 4 is not.
TEST(ReadInput, ConvertsAnglesAndFlagsThoseAbovePi)
{
    EXPECT_EQ(readInput("30", kAngleA, kDegree).value, 0.5235987755982984);
    EXPECT_EQ(readInput("30", kSidea, kDegree).value, 30) << "sides are not converted";
    EXPECT_EQ(readInput("180", kAngleB, kDegree).value, PiValue);
    EXPECT_FALSE(readInput("180", kAngleB, kDegree).aboveStraightAngle);
    EXPECT_TRUE(readInput("180.001", kAngleB, kDegree).aboveStraightAngle);
    EXPECT_TRUE(readInput("4", kAngleC, 1).aboveStraightAngle);
    EXPECT_FALSE(readInput("4", kSidec, 1).aboveStraightAngle);
    EXPECT_EQ(readInput("-5", kSideb, 1).value, -5);
    // Trailing blanks are ignored, unlike a leading blank, which the next test shows to blank out
    // the whole text.
    EXPECT_EQ(readInput("12  ", kSideb, 1).value, 12);
}

// The first character decides: " 5" and even "  abc" read as a blank 0 and raise no error, while
// "abc" fails. A typed "0" has the same value but is not blank, and a decimal comma is refused.
TEST(ReadInput, BlankTextReadsAsZero)
{
    for (const char *text : { "", " ", " 5", "  abc" }) {
        const Reading r = readInput(text, kAngleA, kDegree);
        EXPECT_TRUE(r.blank) << '"' << text << '"';
        EXPECT_EQ(r.value, 0);
        EXPECT_FALSE(r.aboveStraightAngle);
    }
    EXPECT_FALSE(readInput("0", kSidea, 1).blank);
    EXPECT_THROW_MSG(readInput("abc", kSidea, 1), core::ConversionError,
                     "'abc' is not a valid floating point value");
    EXPECT_THROW_MSG(readInput("1,5", kAngleA, kDegree), core::ConversionError,
                     "'1,5' is not a valid floating point value");
}

// Slot i has the weight 2^(6 - i), so side a counts 32 and angle B counts 1. Sides a, b and c
// together give 32 + 8 + 2 = 42. A value counts as given when it is not zero, whatever its sign.
TEST(InputMask, OneBitPerGivenValueSideAFirst)
{
    Values v;
    EXPECT_EQ(InputMask(v), 0);
    // Entry 0 is only a filler, since the slots start at 1.
    const int weight[7] = { 0, 32, 16, 8, 4, 2, 1 };
    for (int index = 1; index <= 6; ++index) {
        Values one;
        one[index] = -0.5; // a negative value is given too
        EXPECT_EQ(InputMask(one), weight[index]) << index;
    }
    v[kSidea] = 3;
    v[kSideb] = 4;
    v[kSidec] = 5;
    EXPECT_EQ(InputMask(v), 42);
    v[kAngleA] = 0; // a typed 0 is not given
    EXPECT_EQ(InputMask(v), 42);
}

// The groups of the table, as listed for the page.
const std::set<int> kNoAction = { 0,  1,  2,  3,  4,  5,  6,  8,  9,  10, 12,
                                  16, 17, 18, 20, 24, 32, 33, 34, 36, 40, 48 };
// Four or more values, except masks 23, 29 and 53. Those hold three angles and one side, and they
// are solved by computing one of the angles again.
const std::set<int> kTooMany = { 15, 27, 30, 31, 39, 43, 45, 46, 47, 51,
                                 54, 55, 57, 58, 59, 60, 61, 62, 63 };
// The three-value masks other than 21, which has angles only, plus 23, 29 and 53: 19 + 3 = 22
// entries.
const std::set<int> kSolved = { 7,  11, 13, 14, 19, 22, 23, 25, 26, 28, 29,
                                35, 37, 38, 41, 42, 44, 49, 50, 52, 53, 56 };
// The solved masks without 23, 29 and 53: those three compute a triangle but do not mark it as
// solved.
const std::set<int> kMarkedSolved = { 7,  11, 13, 14, 19, 22, 25, 26, 28, 35,
                                      37, 38, 41, 42, 44, 49, 50, 52, 56 };

// The four groups have to cover the 64 masks without overlap: 22 with no action, 19 with too many
// values, 22 solved, and 21 alone.
TEST(DispatchTable, EveryMaskFallsInItsGroup)
{
    for (int mask = 0; mask < 64; ++mask) {
        const Action expected = kNoAction.count(mask) ? Action::None
                : kTooMany.count(mask)                ? Action::TooManyValues
                : kSolved.count(mask)                 ? Action::Solve
                : mask == 21                          ? Action::ThreeAngles
                                                      : Action::None;
        // Needed because the chain above falls back to None: a mask left out of the lists, or put
        // in two of them, would otherwise get an expected action without notice.
        EXPECT_TRUE(kNoAction.count(mask) + kTooMany.count(mask) + kSolved.count(mask)
                            + (mask == 21)
                    == 1)
                << mask;
        EXPECT_EQ(kDispatchTable[mask].action, expected) << "mask " << mask;
        EXPECT_EQ(marksSolved(static_cast<std::int16_t>(mask)), kMarkedSolved.count(mask) == 1)
                << "mask " << mask;
    }
}

// A scalene acute triangle with every quantity known: sides 5, 6, 7.
struct Known
{
    // An acute triangle suits the SSA rows: where two solutions exist, the first has the acute
    // angle, as the test of mask 44 below shows.
    double a = 5, b = 6, c = 7;
    // From the law of cosines, (b² + c² - a²) / 2bc = 60 / 84, which gives an angle of about
    // 0.775.
    double A = std::acos((36.0 + 49 - 25) / 84);
    double B = std::acos((25.0 + 49 - 36) / 70);
    // Uses A and B, so it must stay declared after them: members are initialised in declaration
    // order. Taking it from PiValue keeps the sum of the angles consistent with the constant used
    // elsewhere in these tests.
    double C = PiValue - A - B;

    // Maps a slot number to the known quantity, with the cases in slot order. Angle B is the
    // default, so an index outside 1 to 6 would also return B.
    double of(int index) const
    {
        switch (index) {
        case kSidea:
            return a;
        case kAngleC:
            return C;
        case kSideb:
            return b;
        case kAngleA:
            return A;
        case kSidec:
            return c;
        default:
            return B;
        }
    }
};

// In the replaced field 0 means that no typed angle is recomputed, which works because no slot has
// the number 0.
struct SolvingRow
{
    int mask;
    const char *caption;
    int replaced = 0; // a typed angle the rule computes again
    friend std::ostream &operator<<(std::ostream &os, const SolvingRow &r)
    {
        return os << "mask " << r.mask;
    }
};

class SolvingRowTest : public testing::TestWithParam<SolvingRow>
{
};

// Given only the quantities of its mask, each row solves the whole known triangle: the right
// rule ran with the right inputs and wrote the right slots.
TEST_P(SolvingRowTest, SolvesTheKnownTriangle)
{
    const SolvingRow &row = GetParam();
    const Known known;
    Values v;
    for (int index = 1; index <= 6; ++index) {
        // Tests the bit of this slot: index 1 looks at 32, index 6 at 1. Slots whose bit is clear
        // stay 0, which means not given.
        if (row.mask & (1 << (6 - index)))
            v[index] = known.of(index);
    }
    // An angle that is wrong by 0.25 shows that the rule ignores it: if it entered the
    // calculation, the other results would miss the known triangle.
    if (row.replaced)
        v[row.replaced] += 0.25; // typed wrong, and overwritten
    // Guards the setup. Should a value come out as zero, its bit would be missing and the row
    // would no longer test the entry it names.
    ASSERT_EQ(InputMask(v), row.mask);

    RecordingControls controls;
    // The same recorder is passed twice because carryOut takes two separate control arguments.
    carryOut(kDispatchTable[row.mask], v, controls, controls);
    EXPECT_EQ(controls.captions, std::vector<std::string>{ row.caption });
    // Computed slots pass through sines, cosines and roots, so they are compared with a small
    // tolerance.
    for (int index = 1; index <= 6; ++index)
        EXPECT_NEAR(v[index], known.of(index), 1e-12) << "index " << index;
    for (int index = 1; index <= 6; ++index) {
        // Given values must come back bit for bit, except the replaced angle. The tolerance above
        // would let a recomputed input pass.
        if ((row.mask & (1 << (6 - index))) && index != row.replaced) {
            EXPECT_EQ(v[index], known.of(index)) << "input " << index << " changed";
        }
    }
}

// The caption texts are compared whole, so any change of wording in the calculation has to be made
// here as well.
const char *const kSAS = "SAS: Side Angle Side";
const char *const kAAS = "AAS: Angle Angle Side";
const char *const kSSS = "SSS: Side Side Side";
const char *const kASA = "ASA: Angle Side Angle";
const char *const kSSA = "SSA: Side Side Angle";

// The third field appears for masks 23, 29 and 53, where it names the angle that gets overwritten:
// B, A and C in that order. The mask forms the test name, so a mask may occur only once.
INSTANTIATE_TEST_SUITE_P(Rows, SolvingRowTest,
                         testing::Values(SolvingRow{ 7, kASA }, SolvingRow{ 11, kSSA },
                                         SolvingRow{ 13, kAAS }, SolvingRow{ 14, kSAS },
                                         SolvingRow{ 19, kAAS }, SolvingRow{ 22, kAAS },
                                         SolvingRow{ 23, kAAS, kAngleB }, SolvingRow{ 25, kAAS },
                                         SolvingRow{ 26, kSSA }, SolvingRow{ 28, kASA },
                                         SolvingRow{ 29, kAAS, kAngleA }, SolvingRow{ 35, kSAS },
                                         SolvingRow{ 37, kAAS }, SolvingRow{ 38, kSSA },
                                         SolvingRow{ 41, kSSA }, SolvingRow{ 42, kSSS },
                                         SolvingRow{ 44, kSSA }, SolvingRow{ 49, kASA },
                                         SolvingRow{ 50, kSSA }, SolvingRow{ 52, kAAS },
                                         SolvingRow{ 53, kAAS, kAngleC }, SolvingRow{ 56, kSAS }),
                         [](const auto &info) { return "Mask" + std::to_string(info.param.mask); });

TEST(DispatchTable, EveryMaskIsCoveredBySolvingRowTests)
{
    // Keeps the row list above in step with the table.
    std::set<int> solving;
    for (int mask = 0; mask < 64; ++mask)
        if (kDispatchTable[mask].action == Action::Solve)
            solving.insert(mask);
    EXPECT_EQ(solving, kSolved);
}

// The page's input for texts typed in degrees, in reading order.
CalculationInput inDegrees(const char *a, const char *C, const char *b, const char *A,
                           const char *c, const char *B)
{
    // The parameters follow the slot order, so texts[0] belongs to slot 1. The second-solution
    // choice, the solved flag and the earlier values keep their defaults; the small helpers
    // further down change the choice, the flag and the unit.
    CalculationInput input;
    input.texts = { a, C, b, A, c, B };
    input.degrees = true;
    return input;
}

// Values read from texts as the page reads its edits, in degrees.
Values typed(const char *a, const char *C, const char *b, const char *A, const char *c,
             const char *B)
{
    // Runs the whole calculation but returns the values as they were before the rule worked on
    // them. A test can therefore call carryOut on fresh input, even for texts whose rule ends in
    // an error.
    return calculate(inDegrees(a, C, b, A, c, B)).read;
}

TEST(CarryOut, TooManyValuesLeavesTheValues)
{
    // The slot number serves as the value: it is not zero, and it differs from slot to slot, so a
    // swap of two values would be noticed. The values need not form a triangle.
    for (int mask : kTooMany) {
        Values v;
        for (int index = 1; index <= 6; ++index) {
            if (mask & (1 << (6 - index)))
                v[index] = index;
        }
        const Values before = v;
        RecordingControls controls;
        carryOut(kDispatchTable[mask], v, controls, controls);
        EXPECT_EQ(controls.captions, std::vector<std::string>{ "Too many values, please RESET" })
                << mask;
        for (int index = 1; index <= 6; ++index)
            EXPECT_EQ(v[index], before[index]) << mask;
        // An empty optional means that the second-solution box was not touched at all, which is
        // different from being hidden.
        EXPECT_FALSE(controls.visible);
    }
}

TEST(CarryOut, FewerThanThreeValuesDoNothing)
{
    // Sides a and b give mask 32 + 8 = 40, whose entry has no action: no caption is written and
    // side c stays 0.
    Values v = typed("3", "0", "4", "0", "0", "0");
    RecordingControls controls;
    carryOut(kDispatchTable[InputMask(v)], v, controls, controls);
    EXPECT_TRUE(controls.captions.empty());
    EXPECT_EQ(v[kSidec], 0);
}

// The accepted range is not centred on 180. A sum of 180.05 degrees passes although 179.99 is
// refused; in radians, to three decimals, these are 3.142 and 3.141, and 180 itself is 3.142. The
// sum 180.054 comes to 3.143 and is refused as well.
TEST(CarryOut, ThreeAnglesOnlyCheckTheirSum)
{
    struct Row
    {
        const char *C, *A, *B;
        bool refused;
    };
    const Row rows[] = { { "60", "60", "60", false },    { "60", "60", "61", true },
                         { "60", "60", "60.05", false }, { "60", "60", "59.99", true },
                         { "60", "60", "60.054", true }, { "90", "45", "45", false } };
    for (const Row &row : rows) {
        Values v = typed("0", row.C, "0", row.A, "0", row.B);
        // The angles C, A and B weigh 16 + 4 + 1 = 21. The sides are typed as 0 and so do not
        // count.
        ASSERT_EQ(InputMask(v), 21);
        const Values before = v;
        RecordingControls controls;
        carryOut(kDispatchTable[21], v, controls, controls);
        // A fitting sum writes no caption at all, so the expected list is empty and not a list
        // holding an empty text.
        const std::vector<std::string> expected = row.refused
                ? std::vector<std::string>{ "Sum of 3 angles = 180 deg/pi radians: RESET" }
                : std::vector<std::string>{};
        EXPECT_EQ(controls.captions, expected) << row.B;
        for (int index = 1; index <= 6; ++index)
            EXPECT_EQ(v[index], before[index]);
    }
}

TEST(CarryOut, ThreeAnglesAndASideReplaceTheThirdAngle)
{
    // a = 5, A = 60, B = 60, C = 70 degrees: C becomes 60 degrees.
    Values v = typed("5", "70", "0", "60", "0", "60");
    const std::int16_t mask = InputMask(v);
    ASSERT_EQ(mask, 53);
    RecordingControls controls;
    carryOut(kDispatchTable[mask], v, controls, controls);
    EXPECT_EQ(controls.captions, std::vector<std::string>{ "AAS: Angle Angle Side" });
    EXPECT_EQ(resultLine(v), "Sides:  a= 5, b= 5, c= 5   Angles: A= 1.047, B= 1.047, C= 1.047");
    // Turned back into degrees and rounded, since the division need not give exactly 60. The typed
    // 70 is gone from the slot.
    EXPECT_EQ(core::RoundToDecimals(v[kAngleC] / kDegree, 3), 60);
    // Mask 53 solves the triangle without marking it as solved, so the page does not draw it.
    EXPECT_FALSE(marksSolved(mask));
}

TEST(CarryOut, RuleFaultsEscapeWithTheEarlierSlotsWritten)
{
    // A = 90, c = 1, B = 90 degrees (mask 7): C is stored as 0, then a divides by its sine.
    Values v = typed("0", "0", "0", "90", "1", "90");
    RecordingControls controls;
    EXPECT_THROW_MSG(carryOut(kDispatchTable[InputMask(v)], v, controls, controls),
                     core::FloatingPointError, "Floating point division by zero");
    // The caption is written only after the rule has finished, so a fault inside the rule leaves
    // none behind.
    EXPECT_TRUE(controls.captions.empty());
    EXPECT_EQ(v[kAngleC], 0);
    EXPECT_EQ(v[kSidea], 0);
    EXPECT_EQ(v[kSideb], 0);
}

// The sine of B is 10 * 0.5 / 6 = 0.833, which fits both 0.985 and pi - 0.985 = 2.156. Angle C
// takes up the rest, 1.633 or 0.462, and side c follows as 11.977 or 5.344.
TEST(CarryOut, SecondSolutionOfMask44)
{
    // A = 30, b = 10, a = 6 degrees.
    for (const bool second : { false, true }) {
        Values v = typed("6", "0", "10", "30", "0", "0");
        RecordingControls controls;
        // Plays the part of the ticked second-solution box. The box is shown in both passes, since
        // the two solutions exist whichever is chosen.
        controls.checked = second;
        carryOut(kDispatchTable[InputMask(v)], v, controls, controls);
        EXPECT_EQ(controls.visible, true);
        EXPECT_EQ(resultLine(v),
                  second ? "Sides:  a= 6, b= 10, c= 5.344   Angles: A= 0.524, B= 2.156, C= 0.462"
                         : "Sides:  a= 6, b= 10, c= 11.977   Angles: A= 0.524, B= 0.985, C= 1.633");
    }
}

// The two inputs fail for different reasons. With A = 30 and b = 10 the side a would have to reach
// 10 * 0.5 = 5, and 4 does not. With the obtuse B = 120 the opposite side b must be longer than a,
// and 4.5 is not longer than 5, although it exceeds the height of 4.33.
TEST(CarryOut, SSARejectionsLeaveTheBoxAlone)
{
    // A = 30, b = 10, a = 4 (mask 44); B = 120, a = 5, b = 4.5 (mask 41).
    for (Values v :
         { typed("4", "0", "10", "30", "0", "0"), typed("5", "0", "4.5", "0", "0", "120") }) {
        const Values before = v;
        RecordingControls controls;
        carryOut(kDispatchTable[InputMask(v)], v, controls, controls);
        EXPECT_EQ(controls.captions, std::vector<std::string>{ "Second side too short: RESET" });
        // A rejected input neither shows nor hides the box, so it keeps the state of the previous
        // calculation.
        EXPECT_FALSE(controls.visible.has_value());
        for (int index = 1; index <= 6; ++index)
            EXPECT_EQ(v[index], before[index]);
    }
}

// Angles appear in radians even when they were typed in degrees: 30 shows as 0.524. Numbers have
// at most three decimals and no trailing zeros.
TEST(ResultLine, ShowsAllSixValuesInRadians)
{
    Values v = typed("3", "0", "4", "0", "5", "0");
    RecordingControls controls;
    carryOut(kDispatchTable[InputMask(v)], v, controls, controls);
    EXPECT_EQ(controls.captions, std::vector<std::string>{ "SSS: Side Side Side" });
    EXPECT_EQ(resultLine(v), "Sides:  a= 3, b= 4, c= 5   Angles: A= 0.644, B= 0.927, C= 1.571");
    EXPECT_EQ(resultLine(Values()), "Sides:  a= 0, b= 0, c= 0   Angles: A= 0, B= 0, C= 0");

    Values degrees = typed("0", "0", "0", "30", "0", "0");
    EXPECT_EQ(resultLine(degrees), "Sides:  a= 0, b= 0, c= 0   Angles: A= 0.524, B= 0, C= 0");
}

// The limit lies between these two values. Scaled by 1000 for three decimals, 2147483 becomes
// 2147483000, which fits a signed 32-bit integer, and 2147484 becomes 2147484000, which does not.
TEST(ResultLine, FailsForAValueTooLargeToRound)
{
    Values v;
    v[kSidea] = 2147483;
    EXPECT_EQ(resultLine(v), "Sides:  a= 2147483, b= 0, c= 0   Angles: A= 0, B= 0, C= 0");
    v[kAngleB] = 2147484;
    EXPECT_THROW_MSG(resultLine(v), core::FloatingPointError, "Invalid floating point operation");
}

// The whole calculation, as the Calculate button runs it: what it reads, the entry it takes,
// what it writes, and where an error stops it.
struct CalculateRow
{
    const char *name;
    CalculationInput input;
    int mask; // -1: the dispatch was not reached
    std::optional<std::string> caption;
    std::optional<bool> secondSolutionShown;
    std::optional<std::string> resultLine;
    bool solved;
    std::optional<std::string> error;
    friend std::ostream &operator<<(std::ostream &os, const CalculateRow &r)
    {
        return os << r.name;
    }
};

// Takes its argument by value and returns the changed copy, as do the next two helpers, so calls
// can be nested around inDegrees within a table row.
CalculationInput withSecondSolution(CalculationInput input)
{
    input.secondSolution = true;
    return input;
}

// Stands for a triangle solved by an earlier calculation, which lets a row show whether the flag
// is kept or cleared.
CalculationInput alreadySolved(CalculationInput input)
{
    input.solved = true;
    return input;
}

// Changes the unit only; the texts stay as they are. An angle of 30 would then mean 30 radians.
CalculationInput inRadians(CalculationInput input)
{
    input.degrees = false;
    return input;
}

class CalculateTest : public testing::TestWithParam<CalculateRow>
{
};

// Compares the record that calculate returns step by step, so a row shows both the outcome and the
// point at which an error ended the run.
TEST_P(CalculateTest, ReadsDispatchesAndReportsEachStep)
{
    const CalculateRow &row = GetParam();
    const Calculation done = calculate(row.input);
    EXPECT_EQ(done.degrees, row.input.degrees);
    EXPECT_EQ(done.unitCaption, row.input.degrees ? "Degrees" : "Radians");
    EXPECT_EQ(done.angleFactor, row.input.degrees ? kDegree : 1.0);
    // When a text could not be read, there must be neither a mask nor an entry, and the table must
    // not be indexed with -1.
    if (row.mask < 0) {
        EXPECT_FALSE(done.mask.has_value());
        EXPECT_FALSE(done.entry.has_value());
    } else {
        EXPECT_EQ(done.mask, row.mask);
        ASSERT_TRUE(done.entry.has_value());
        EXPECT_EQ(done.entry->action, kDispatchTable[row.mask].action);
        EXPECT_EQ(done.entry->inputs, kDispatchTable[row.mask].inputs);
    }
    EXPECT_EQ(done.caption, row.caption);
    EXPECT_EQ(done.secondSolutionChecked, row.input.secondSolution);
    EXPECT_EQ(done.secondSolutionShown, row.secondSolutionShown);
    EXPECT_EQ(done.resultLine, row.resultLine);
    EXPECT_EQ(done.solved, row.solved);
    // A repaint needs a finished result line and a mask that marks the triangle as solved. The
    // line is tested first, so marksSolved is not called with -1. In the row with two values the
    // flag stays set from before, yet nothing is repainted.
    EXPECT_EQ(done.repaint, row.resultLine && marksSolved(static_cast<std::int16_t>(row.mask)));
    if (row.error) {
        // Has to be an assertion, because rethrowing an empty exception pointer is undefined. An
        // exception of another type than core::Error leaves the catch below and fails the test.
        ASSERT_TRUE(done.error);
        try {
            std::rethrow_exception(done.error);
        } catch (const core::Error &error) {
            EXPECT_EQ(error.what(), *row.error);
        }
    } else {
        EXPECT_FALSE(done.error);
    }
}

const std::string kZeros = "Sides:  a= 0, b= 0, c= 0   Angles: A= 0, B= 0, C= 0";

// The rows trace the solved flag. Two values keep it, too many clear it, and a rejected rule still
// sets it. It is cleared before the result line is formed, so it stays false when 3000000 proves
// too large for that line. In FaultAfterTheBoxWasShown b * sin A is -5, below a = -4, but the sine
// of B would be 1.25, for which no angle exists: the fault comes once the box is already visible.
INSTANTIATE_TEST_SUITE_P(
        Rows, CalculateTest,
        testing::Values(
                CalculateRow{ "SSSInRadians",
                              inRadians(inDegrees("3", "0", "4", "0", "5", "0")),
                              42,
                              kSSS,
                              {},
                              "Sides:  a= 3, b= 4, c= 5   Angles: A= 0.644, B= 0.927, C= 1.571",
                              true,
                              {} },
                CalculateRow{ "TwoValuesKeepTheFlag",
                              alreadySolved(inDegrees("3", "0", "4", "0", "0", "0")),
                              40,
                              {},
                              {},
                              "Sides:  a= 3, b= 4, c= 0   Angles: A= 0, B= 0, C= 0",
                              true,
                              {} },
                CalculateRow{ "TooManyValuesClearTheFlag",
                              alreadySolved(inDegrees("3", "0", "4", "30", "5", "0")),
                              46,
                              "Too many values, please RESET",
                              {},
                              "Sides:  a= 3, b= 4, c= 5   Angles: A= 0.524, B= 0, C= 0",
                              false,
                              {} },
                CalculateRow{ "ThreeFittingAnglesWriteNoCaption",
                              inDegrees("0", "60", "0", "60", "0", "60"),
                              21,
                              {},
                              {},
                              "Sides:  a= 0, b= 0, c= 0   Angles: A= 1.047, B= 1.047, C= 1.047",
                              false,
                              {} },
                CalculateRow{ "AASWithThreeAnglesIsNotDrawn",
                              inDegrees("5", "70", "0", "60", "0", "60"),
                              53,
                              kAAS,
                              {},
                              "Sides:  a= 5, b= 5, c= 5   Angles: A= 1.047, B= 1.047, C= 1.047",
                              false,
                              {} },
                CalculateRow{ "RejectedRuleStillMarksSolved",
                              inDegrees("1", "0", "2", "0", "4", "0"),
                              42,
                              "Sum of 2 sides > third side",
                              {},
                              "Sides:  a= 1, b= 2, c= 4   Angles: A= 0, B= 0, C= 0",
                              true,
                              {} },
                CalculateRow{
                        "SSAAcute",
                        inDegrees("6", "0", "10", "30", "0", "0"),
                        44,
                        kSSA,
                        true,
                        "Sides:  a= 6, b= 10, c= 11.977   Angles: A= 0.524, B= 0.985, C= 1.633",
                        true,
                        {} },
                CalculateRow{
                        "SSAObtuse",
                        withSecondSolution(inDegrees("6", "0", "10", "30", "0", "0")),
                        44,
                        kSSA,
                        true,
                        "Sides:  a= 6, b= 10, c= 5.344   Angles: A= 0.524, B= 2.156, C= 0.462",
                        true,
                        {} },
                CalculateRow{
                        "SSAWithOneSolutionHidesTheBox",
                        withSecondSolution(inDegrees("12", "0", "10", "30", "0", "0")),
                        44,
                        kSSA,
                        false,
                        "Sides:  a= 12, b= 10, c= 19.569   Angles: A= 0.524, B= 0.43, C= 2.188",
                        true,
                        {} },
                CalculateRow{ "SSARejectedLeavesTheBox",
                              inDegrees("4", "0", "10", "30", "0", "0"),
                              44,
                              "Second side too short: RESET",
                              {},
                              "Sides:  a= 4, b= 10, c= 0   Angles: A= 0.524, B= 0, C= 0",
                              true,
                              {} },
                CalculateRow{ "ConversionErrorStopsTheReading",
                              alreadySolved(inDegrees("3", "0", "x4", "0", "5", "0")),
                              -1,
                              {},
                              {},
                              {},
                              true,
                              "'x4' is not a valid floating point value" },
                CalculateRow{ "FaultInARuleSkipsCaptionLineAndFlag",
                              inDegrees("0", "0", "0", "90", "1", "90"),
                              7,
                              {},
                              {},
                              {},
                              false,
                              "Floating point division by zero" },
                CalculateRow{ "FaultAfterTheBoxWasShown",
                              inDegrees("-4", "0", "10", "-30", "0", "0"),
                              44,
                              {},
                              true,
                              {},
                              false,
                              "Invalid floating point operation" },
                CalculateRow{ "ResultLineFaultAfterTooManyValues",
                              alreadySolved(inDegrees("3000000", "0", "4", "30", "5", "0")),
                              46,
                              "Too many values, please RESET",
                              {},
                              {},
                              false,
                              "Invalid floating point operation" }),
        [](const auto &info) { return std::string(info.param.name); });

// Texts are read in slot order and the first failure ends the reading. Slots before it have their
// new values; the failing slot and those after it keep what the input brought along.
TEST(Calculate, ReadingsBeforeAConversionErrorStayDone)
{
    // Side a blank, angle C above pi, then a text that is no number at side b.
    CalculationInput input = inDegrees("", "181", "4,5", "30", "5", "0");
    // Values unlike anything typed below, so that a kept slot can be told from one that was read.
    input.values[kSideb] = 7; // from an earlier calculation
    input.values[kSidec] = 8;
    const Calculation done = calculate(input);
    // Asserted because the readings are dereferenced next. They count from 0 while the slots count
    // from 1, so readings[1] belongs to angle C.
    ASSERT_TRUE(done.readings[0] && done.readings[1]);
    EXPECT_TRUE(done.readings[0]->blank);
    EXPECT_EQ(colourAfter(*done.readings[0], kSidea), EditColour::Unchanged);
    // 181 degrees is above pi, which colours the edit and raises the warning, but the value is
    // stored all the same.
    EXPECT_EQ(colourAfter(*done.readings[1], kAngleC), EditColour::Lime);
    EXPECT_TRUE(done.angleWarning);
    for (int i = 2; i < 6; ++i)
        EXPECT_FALSE(done.readings[i]) << "edit " << i + 1 << " was not reached";
    EXPECT_EQ(done.values[kSidea], 0);
    // Multiplied in the wider type and rounded once, as the exact comparison requires.
    EXPECT_EQ(done.values[kAngleC], core::storeDouble(181 * static_cast<core::Extended>(kDegree)));
    EXPECT_EQ(done.values[kSideb], 7) << "the failing edit stores nothing";
    // The text "5" was typed for this side, but the reading stopped at side b, so the earlier 8
    // remains.
    EXPECT_EQ(done.values[kSidec], 8);
    // The copy of the values as read is filled even though the reading broke off, with the earlier
    // values in the slots not reached.
    EXPECT_EQ(done.read[kSidec], 8);
    EXPECT_FALSE(done.caption);
}

// The copy in read is taken before the rule runs. It still holds the typed 70 degrees for C and 0
// for side b, while values holds the solved triangle.
TEST(Calculate, KeepsTheValuesAsReadApartFromTheSolvedOnes)
{
    // Three angles and a side: the rule replaces the typed angle C.
    const Calculation done = calculate(inDegrees("5", "70", "0", "60", "0", "60"));
    EXPECT_EQ(done.read[kAngleC], core::storeDouble(70 * static_cast<core::Extended>(kDegree)));
    EXPECT_EQ(core::RoundToDecimals(done.values[kAngleC] / kDegree, 3), 60);
    EXPECT_EQ(done.read[kSideb], 0);
    EXPECT_NE(done.values[kSideb], 0);
    // The factor for showing angles is the reciprocal of the stored degree factor, again formed in
    // the wider type before rounding.
    EXPECT_EQ(done.angleDisplayFactor, core::storeDouble(1 / static_cast<core::Extended>(kDegree)));
    for (int index = 1; index <= 6; ++index) {
        ASSERT_TRUE(done.readings[index - 1]);
        // An angle within range sets its edit to white, which also removes a colour left by an
        // earlier warning. Sides have no such check and keep their colour.
        EXPECT_EQ(colourAfter(*done.readings[index - 1], index),
                  isAngle(index) ? EditColour::White : EditColour::Unchanged);
    }
}

} // namespace
