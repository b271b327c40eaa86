#include "triangle/rules.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "core/numeric.h"

#include "expect_throw_msg.h"
#include "triangle/recording_controls.h"

#include <array>
#include <cmath>
#include <iostream>
#include <optional>
#include <ostream>
#include <vector>

using core::PiValue;
using namespace triangle;

namespace {

// An angle typed in degrees, as the page stores it.
double degrees(double d)
{
    return core::storeDouble(d * static_cast<core::Extended>(PiValue / 180));
}

// Slots start at a value no rule gives, so that an untouched slot shows.
constexpr double kUntouched = 99;

struct Outcome
{
    std::array<double, 3> slots{ kUntouched, kUntouched, kUntouched };
    RecordingControls controls;
};

enum class Which { SAS, AAS, SSS, ASA, SSA };

void call(Which rule, const std::array<double, 3> &in, Outcome &o)
{
    auto &s = o.slots;
    switch (rule) {
    case Which::SAS:
        return SolveSAS(in[0], in[1], in[2], s[0], s[1], s[2], o.controls);
    case Which::AAS:
        return SolveAAS(in[0], in[1], in[2], s[0], s[1], s[2], o.controls);
    case Which::SSS:
        return SolveSSS(in[0], in[1], in[2], s[0], s[1], s[2], o.controls);
    case Which::ASA:
        return SolveASA(in[0], in[1], in[2], s[0], s[1], s[2], o.controls);
    case Which::SSA:
        return SolveSSA(in[0], in[1], in[2], s[0], s[1], s[2], o.controls, o.controls);
    }
}

struct RuleCase
{
    const char *name;
    Which rule;
    std::array<double, 3> inputs;
    bool secondChecked;
    // The slots as the result line shows them; null for a slot that must stay untouched.
    std::array<const char *, 3> shownSlots;
    const char *caption;
    std::optional<bool> boxVisible; // empty: the rule must not touch the box
    friend std::ostream &operator<<(std::ostream &os, const RuleCase &c) { return os << c.name; }
};

class RuleTest : public testing::TestWithParam<RuleCase>
{
};

TEST_P(RuleTest, WritesItsSlotsAndOneCaption)
{
    const RuleCase &c = GetParam();
    Outcome o;
    o.controls.checked = c.secondChecked;
    call(c.rule, c.inputs, o);
    for (int i = 0; i < 3; ++i) {
        if (c.shownSlots[i]) {
            EXPECT_EQ(core::roundedText(o.slots[i], 3), c.shownSlots[i]) << "slot " << i;
        } else {
            EXPECT_EQ(o.slots[i], kUntouched) << "slot " << i;
        }
    }
    ASSERT_EQ(o.controls.captions.size(), 1u);
    EXPECT_EQ(o.controls.captions[0], c.caption);
    EXPECT_EQ(o.controls.visible, c.boxVisible);
}

const char *const kSAS = "SAS: Side Angle Side";
const char *const kAAS = "AAS: Angle Angle Side";
const char *const kSSS = "SSS: Side Side Side";
const char *const kASA = "ASA: Angle Side Angle";
const char *const kSSA = "SSA: Side Side Angle";
const char *const kTooShort = "Second side too short: RESET";

INSTANTIATE_TEST_SUITE_P(
        Cases, RuleTest,
        testing::Values(
                // a = 3, C = 90, b = 4: A, c, B.
                RuleCase{ "SAS_RightAngle",
                          Which::SAS,
                          { 3, degrees(90), 4 },
                          false,
                          { "0.644", "5", "0.927" },
                          kSAS,
                          {} },
                // b = 1, A = 30, c = 10: B, a, C with C obtuse (146.87 and 3.13 degrees).
                RuleCase{ "SAS_ObtuseOppositeAngle",
                          Which::SAS,
                          { 1, degrees(30), 10 },
                          false,
                          { "0.055", "9.148", "2.563" },
                          kSAS,
                          {} },
                // a = 1, A = 30, B = 60: C, b, c.
                RuleCase{ "AAS_ThirtySixty",
                          Which::AAS,
                          { degrees(30), degrees(60), 1 },
                          false,
                          { "1.571", "1.732", "2" },
                          kAAS,
                          {} },
                RuleCase{ "AAS_AnglesAbovePi",
                          Which::AAS,
                          { degrees(100), degrees(90), 1 },
                          false,
                          { nullptr, nullptr, nullptr },
                          "2 angles > 180 degrees(pi radians)",
                          {} },
                // A sum of exactly pi passes and gives a zero side, no fault.
                RuleCase{ "AAS_AnglesOfPi",
                          Which::AAS,
                          { degrees(90), degrees(90), 1 },
                          false,
                          { "0", "1", "0" },
                          kAAS,
                          {} },
                // A = 30, c = 2, B = 60: a, C, b.
                RuleCase{ "ASA_ThirtySixty",
                          Which::ASA,
                          { degrees(30), 2, degrees(60) },
                          false,
                          { "1", "1.571", "1.732" },
                          kASA,
                          {} },
                RuleCase{ "ASA_AnglesAbovePi",
                          Which::ASA,
                          { degrees(100), 1, degrees(90) },
                          false,
                          { nullptr, nullptr, nullptr },
                          "2 angles > 180 degrees(pi radians): RESET",
                          {} },
                RuleCase{ "SSS_ThreeFourFive",
                          Which::SSS,
                          { 3, 4, 5 },
                          false,
                          { "0.644", "0.927", "1.571" },
                          kSSS,
                          {} },
                RuleCase{ "SSS_TooLong",
                          Which::SSS,
                          { 1, 2, 4 },
                          false,
                          { nullptr, nullptr, nullptr },
                          "Sum of 2 sides > third side",
                          {} },
                RuleCase{ "SSS_NegativeSide",
                          Which::SSS,
                          { -3, 4, 5 },
                          false,
                          { nullptr, nullptr, nullptr },
                          "Sum of 2 sides > third side",
                          {} },
                RuleCase{ "SSS_ObtuseAngle",
                          Which::SSS,
                          { 2, 2, 3 },
                          false,
                          { "0.723", "0.723", "1.696" },
                          kSSS,
                          {} },
                // A = 30, b = 10, a = 6: B, c, C.
                RuleCase{ "SSA_AcuteSolution",
                          Which::SSA,
                          { degrees(30), 10, 6 },
                          false,
                          { "0.985", "11.977", "1.633" },
                          kSSA,
                          true },
                RuleCase{ "SSA_ObtuseSolution",
                          Which::SSA,
                          { degrees(30), 10, 6 },
                          true,
                          { "2.156", "5.344", "0.462" },
                          kSSA,
                          true },
                // The box is hidden and its check ignored when the opposite side is longer.
                RuleCase{ "SSA_LongOppositeSide",
                          Which::SSA,
                          { degrees(30), 10, 12 },
                          true,
                          { "0.43", "19.569", "2.188" },
                          kSSA,
                          false },
                RuleCase{ "SSA_EqualSides",
                          Which::SSA,
                          { degrees(30), 10, 10 },
                          true,
                          { "0.524", "17.321", "2.094" },
                          kSSA,
                          false },
                RuleCase{ "SSA_ShorterThanHeight",
                          Which::SSA,
                          { degrees(30), 10, 4 },
                          false,
                          { nullptr, nullptr, nullptr },
                          kTooShort,
                          {} },
                // B = 120, a = 5, b = 4.5: no triangle has an obtuse angle facing a short side.
                RuleCase{ "SSA_ObtuseAngleFacingShorterSide",
                          Which::SSA,
                          { degrees(120), 5, 4.5 },
                          false,
                          { nullptr, nullptr, nullptr },
                          kTooShort,
                          {} },
                // Facing a right or obtuse angle, a side equal to the adjacent one gives the
                // flat limit: a third side and angle of 0, the box hidden and its check ignored.
                RuleCase{ "SSA_RightAngleFacingEqualSide",
                          Which::SSA,
                          { PiValue / 2, 5, 5 },
                          false,
                          { "1.571", "0", "0" },
                          kSSA,
                          false },
                RuleCase{ "SSA_ObtuseAngleFacingEqualSide",
                          Which::SSA,
                          { degrees(120), 10, 10 },
                          true,
                          { "1.047", "0", "0" },
                          kSSA,
                          false },
                RuleCase{ "SSA_RightAngleFacingLongestSide",
                          Which::SSA,
                          { PiValue / 2, 3, 5 },
                          false,
                          { "0.644", "4", "0.927" },
                          kSSA,
                          false }),
        [](const auto &info) { return std::string(info.param.name); });

TEST(SolveSAS, TheObtuseAngleIsNotItsAcuteSupplement)
{
    // b = 1, A = 30 degrees, c = 10: C = 146.87 and B = 3.13 degrees, not 33.13 and 116.87.
    double B = 0, a = 0, C = 0;
    RecordingControls controls;
    SolveSAS(1, degrees(30), 10, B, a, C, controls);
    const auto inDegrees = [](double v) {
        return core::NumberText(
                core::RoundToDecimals(v * (180 / static_cast<core::Extended>(PiValue)), 2));
    };
    EXPECT_EQ(inDegrees(C), "146.87");
    EXPECT_EQ(inDegrees(B), "3.13");
    EXPECT_EQ(a, core::CosineRuleSide(1, 10, degrees(30)));
}

TEST(SolveSAS, RightAngleLeavesTheHypotenuseJustShortOfFive)
{
    double A = 0, c = 0, B = 0;
    RecordingControls controls;
    SolveSAS(3, PiValue / 2, 4, A, c, B, controls);
    EXPECT_EQ(c, 4.9999999999999964);
    EXPECT_EQ(degrees(90), PiValue / 2) << "90 typed in degrees is the same angle";
}

// Two positive sides and the angle between them always make a triangle. Here the second side is
// the hypotenuse, b = a / cos C as typed with 15 digits, so the angle opposite it is right and
// rounding can carry its sine past 1.
TEST(SolveSAS, ARightAngleOppositeTheSecondSideSolves)
{
    struct Row
    {
        double s1, included, s2;
    };
    // The two found first: a = 1 with C = 1 degree, and with C = 0.01 radians.
    std::vector<Row> rows = { { 1, degrees(1), 1.00015232804391 }, { 1, 0.01, 1.00005000208342 } };
    const auto typedHypotenuse = [](double a, double C) {
        return core::ParseNumber(core::NumberText(a / std::cos(static_cast<core::Extended>(C))));
    };
    for (int a = 1; a <= 20; ++a) {
        for (int C = 1; C <= 89; ++C)
            rows.push_back({ double(a), degrees(C), typedHypotenuse(a, degrees(C)) });
        rows.push_back({ double(a), 0.01, typedHypotenuse(a, 0.01) });
    }
    int pastOne = 0;
    for (const Row &r : rows) {
        const double c = core::CosineRuleSide(r.s1, r.s2, r.included);
        pastOne += core::sineRuleQuotient(c, r.included, r.s2) > 1;
        RecordingControls controls;
        double A = kUntouched, side = kUntouched, B = kUntouched;
        ASSERT_NO_THROW(SolveSAS(r.s1, r.included, r.s2, A, side, B, controls))
                << "a = " << r.s1 << ", C = " << r.included << ", b = " << r.s2;
        EXPECT_EQ(controls.captions, std::vector<std::string>{ kSAS });
        EXPECT_EQ(side, c);
        // A quotient one unit below 1 is already an angle 1.5e-8 from a right one.
        EXPECT_NEAR(B, PiValue / 2, 1e-7) << r.s1 << " " << r.included;
        EXPECT_NEAR(A, PiValue / 2 - r.included, 1e-7) << r.s1 << " " << r.included;
    }
    // The grid must reach the rounding it is about, the two found first among it.
    EXPECT_GE(pastOne, 2);
    std::cout << pastOne << " of " << rows.size() << " quotients past 1" << std::endl;
}

// A degenerate triangle has a straight angle, pi, where ArcCos gives a negative zero.
TEST(SolveSSS, DegenerateTrianglePutsTheStraightAngleWhereItBelongs)
{
    RecordingControls controls;
    double A = kUntouched, B = kUntouched, C = kUntouched;
    SolveSSS(1, 2, 3, A, B, C, controls); // a, b, c
    EXPECT_EQ(C, PiValue);
    EXPECT_EQ(A, 0);
    EXPECT_EQ(B, 0);

    SolveSSS(2, 3, 1, A, B, C, controls);
    EXPECT_EQ(B, PiValue);
    EXPECT_EQ(A, 0);
    EXPECT_EQ(C, 0);
    EXPECT_EQ(controls.captions, (std::vector<std::string>{ kSSS, kSSS }));
}

// Sides that pass the check can give a cosine that rounding carries past -1 or 1; it counts as
// -1 or 1 instead of faulting in ArcCos.
TEST(SolveSSS, CosineJustBeyondOneIsTakenAsOne)
{
    struct Row
    {
        double s1, s2, s3;
    };
    // The first two make a cosine of -1.0000000000000158 and 1.0000000000000002.
    const Row rows[] = { { 355.26551419355826, 0.00029182373486945964, 355.26580601729313 },
                         { 355.26580601729313, 355.26551419355826, 0.00029182373486945964 },
                         { 0.1, 0.2, 0.3 } };
    for (const Row &r : rows) {
        RecordingControls controls;
        double angle1 = kUntouched, angle2 = kUntouched, angle3 = kUntouched;
        SolveSSS(r.s1, r.s2, r.s3, angle1, angle2, angle3, controls);
        EXPECT_EQ(controls.captions, std::vector<std::string>{ kSSS }) << r.s1;
        for (double angle : { angle1, angle2, angle3 }) {
            EXPECT_GE(angle, 0) << r.s1;
            EXPECT_LE(angle, PiValue) << r.s1;
        }
    }
    RecordingControls controls;
    double A = 0, B = 0, C = 0;
    SolveSSS(355.26551419355826, 0.00029182373486945964, 355.26580601729313, A, B, C, controls);
    EXPECT_EQ(C, PiValue);
    EXPECT_EQ(B, 0);
}

struct FaultCase
{
    const char *name;
    Which rule;
    std::array<double, 3> inputs;
    const char *message;
    // The slots the rule wrote before the fault, as shown; null for those it did not reach.
    std::array<const char *, 3> shownSlots;
    std::optional<bool> boxVisible;
    friend std::ostream &operator<<(std::ostream &os, const FaultCase &c) { return os << c.name; }
};

class RuleFaultTest : public testing::TestWithParam<FaultCase>
{
};

TEST_P(RuleFaultTest, KeepsTheEarlierSlotsAndWritesNoCaption)
{
    const FaultCase &c = GetParam();
    Outcome o;
    EXPECT_THROW_MSG(call(c.rule, c.inputs, o), core::FloatingPointError, c.message);
    for (int i = 0; i < 3; ++i) {
        if (c.shownSlots[i]) {
            EXPECT_EQ(core::roundedText(o.slots[i], 3), c.shownSlots[i]) << "slot " << i;
        } else {
            EXPECT_EQ(o.slots[i], kUntouched) << "slot " << i;
        }
    }
    EXPECT_TRUE(o.controls.captions.empty());
    EXPECT_EQ(o.controls.visible, c.boxVisible);
}

INSTANTIATE_TEST_SUITE_P(
        Cases, RuleFaultTest,
        testing::Values(
                // A = 90, c = 1, B = 90: the third angle is 0 and the sine rule divides by it.
                FaultCase{ "ASA_ZeroThirdAngle",
                           Which::ASA,
                           { degrees(90), 1, degrees(90) },
                           "Floating point division by zero",
                           { nullptr, "0", nullptr },
                           {} },
                // Two equal sides with no angle between them: the third side is 0.
                FaultCase{ "SAS_ZeroAngle",
                           Which::SAS,
                           { 1, 0, 1 },
                           "Invalid floating point operation",
                           { nullptr, "0", nullptr },
                           {} },
                // The near-right triangles above with both sides or the angle negative: the
                // quotient is past -1 by rounding again, and such input still faults.
                FaultCase{ "SAS_NegativeSidesNearARightAngle",
                           Which::SAS,
                           { -1, degrees(1), -1.00015232804391 },
                           "Invalid floating point operation",
                           { nullptr, "0.017", nullptr },
                           {} },
                FaultCase{ "SAS_NegativeAngleNearARightAngle",
                           Which::SAS,
                           { 1, -0.01, 1.00005000208342 },
                           "Invalid floating point operation",
                           { nullptr, "0.01", nullptr },
                           {} },
                // A negative angle passes the checks and gives ArcSin an argument below -1.
                FaultCase{ "SSA_NegativeAngle",
                           Which::SSA,
                           { degrees(-30), 10, 4 },
                           "Invalid floating point operation",
                           { nullptr, nullptr, nullptr },
                           true }),
        [](const auto &info) { return std::string(info.param.name); });

} // namespace
