/*
 * Checks the numeric helpers on which the geometry rests: rounding to decimals and to 32-bit
 * integers, powers, inverse sine and cosine, the triangle laws and the faults they raise. Results
 * are compared exactly where the last bit matters and within a few units of it elsewhere. Invalid
 * operations, divisions by zero and overflows must come out as a FloatingPointError with a fixed
 * message, while underflow quietly gives zero or a denormal value.
 */
#include "core/errors.h"
#include "core/numeric.h"

#include "expect_throw_msg.h"

#include <ostream>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

using namespace core;

namespace {

// Copies the bytes, since reading a double through an integer pointer is undefined behaviour in
// C++.
std::uint64_t bitsOf(double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

} // namespace

TEST(PiValue, HasTheProgramsBitPattern)
{
    EXPECT_EQ(bitsOf(PiValue), 0x400921FB54442D11u);
    // For two positive doubles the difference of the bit patterns counts the representable steps
    // between them: PiValue lies seven steps below M_PI. Replacing it by M_PI would break the
    // exact expectations further down.
    EXPECT_EQ(bitsOf(M_PI) - bitsOf(PiValue), 7u);
}

TEST(Power, GivesExactPowersOfTenForTheDecimalsInUse)
{
    for (int n = 0; n <= 5; ++n)
        EXPECT_EQ(Power(10, n), std::pow(10.0, n)) << n;
    // The overflow must be raised as an error and not returned as infinity.
    EXPECT_THROW_MSG(Power(10, 400), FloatingPointError, "Floating point overflow");
    EXPECT_EQ(Power(10, -400), 0.0); // underflow is no fault
}

// One rounding with its exact result; the name serves as the test's suffix and in failure output.
struct RoundCase
{
    const char *name;
    double x;
    std::int16_t decimals;
    double expected;
    friend std::ostream &operator<<(std::ostream &os, const RoundCase &c) { return os << c.name; }
};

class RoundToDecimalsTest : public testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundToDecimalsTest, Rounds)
{
    const RoundCase &c = GetParam();
    const double rounded = RoundToDecimals(c.x, c.decimals);
    EXPECT_EQ(rounded, c.expected);
    // EXPECT_EQ holds -0.0 and 0 equal, so the sign needs its own check. The row with -0.0001 and
    // 3 decimals is the one at risk: -0.1 rounds to zero from below.
    EXPECT_FALSE(std::signbit(rounded) && rounded == 0) << "negative zero";
}

// Halves go to the even neighbour: 0.125 gives 12.5, then 12 and 0.12, while 0.375 gives 37.5,
// then 38 and 0.38. The scaled value must fit 32 bits: 2147483 with three decimals becomes
// 2147483000, still below 2147483647.
INSTANTIATE_TEST_SUITE_P(Table, RoundToDecimalsTest,
                         testing::Values(RoundCase{ "HalfDownToEven", 0.125, 2, 0.12 },
                                         RoundCase{ "HalfUpToEven", 0.375, 2, 0.38 },
                                         RoundCase{ "TwoPointFive", 2.5, 0, 2 },
                                         RoundCase{ "MinusTwoPointFive", -2.5, 0, -2 },
                                         RoundCase{ "ThreePointFive", 3.5, 0, 4 },
                                         RoundCase{ "TinyNegativeIsPlainZero", -0.0001, 3, 0 },
                                         RoundCase{ "LargestWithThreeDecimals", 2147483, 3,
                                                    2147483 },
                                         RoundCase{ "AngleInDegrees", 128.571428571, 2, 128.57 },
                                         RoundCase{ "Radians", 0.6435011087932844, 3, 0.644 }),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RoundToDecimals, FailsBeyondThe32BitRange)
{
    EXPECT_THROW_MSG(RoundToDecimals(2147484, 3), FloatingPointError,
                     "Invalid floating point operation");
    EXPECT_THROW_MSG(RoundToDecimals(-2147484, 3), FloatingPointError,
                     "Invalid floating point operation");
    // Scaled by 100 this is 2147483648, one past the largest 32-bit integer.
    EXPECT_THROW_MSG(RoundToDecimals(21474836.48, 2), FloatingPointError,
                     "Invalid floating point operation");
}

TEST(RoundToDecimals, InRangeTellsWhetherRoundingSucceeds)
{
    struct Row
    {
        double x;
        std::int16_t decimals;
        bool inRange;
    };
    // The limits apply to the scaled value and aren't symmetric: 2147483647 is the largest, but
    // -2147483648 is still in range, so -21474836.48 passes and -21474836.49 doesn't.
    const Row rows[] = {
        { 21474836.47, 2, true },   { 21474836.48, 2, false },
        { -21474836.48, 2, true },  { -21474836.49, 2, false },
        { 2147483, 3, true },       { 2147484, 3, false },
        { -2147483.649, 3, false }, { 0, 2, true },
        { 1e300, 2, false },        { 0.5, 400, false }, // Power(10, 400) overflows
        { 0.5, -400, false }, // Power(10, -400) is zero, and 0 / 0 is invalid
    };
    for (const Row &row : rows) {
        EXPECT_EQ(roundToDecimalsInRange(row.x, row.decimals), row.inRange)
                << row.x << " to " << row.decimals << " decimals";
        // RoundToDecimals itself is the measure: the prediction must be true exactly when the call
        // doesn't throw. The result is of no interest here.
        bool rounded = true;
        try {
            RoundToDecimals(row.x, row.decimals);
        } catch (const FloatingPointError &) {
            rounded = false;
        }
        EXPECT_EQ(rounded, row.inRange)
                << "RoundToDecimals(" << row.x << ", " << row.decimals << ") disagrees";
    }
}

TEST(WholeNumbers, RoundAndTruncateWithin32Bits)
{
    EXPECT_EQ(RoundToInteger(2.5L), 2);
    EXPECT_EQ(RoundToInteger(-3.5L), -4);
    // The range is tested after rounding: .4 comes back to the limit, while the half below goes to
    // the even 2147483648 and fails.
    EXPECT_EQ(RoundToInteger(2147483647.4L), 2147483647);
    EXPECT_EQ(RoundToInteger(-2147483648.4L), -2147483647 - 1);
    EXPECT_THROW_MSG(RoundToInteger(2147483647.5L), FloatingPointError,
                     "Invalid floating point operation");
    EXPECT_EQ(TruncToInteger(-1.9L), -1);
    // The L matters: as a double this literal would round to 200, and the truncation would give
    // 200.
    EXPECT_EQ(TruncToInteger(199.99999999999999L), 199);
    EXPECT_EQ(TruncToInteger(2147483647.9L), 2147483647);
    EXPECT_THROW_MSG(TruncToInteger(2147483648.0L), FloatingPointError,
                     "Invalid floating point operation");
}

TEST(InverseSine, ValuesAndRange)
{
    EXPECT_EQ(ArcSin(1), PiValue / 2);
    // The nearest double to this literal is half of PiValue, not half of M_PI.
    EXPECT_EQ(ArcSin(1), 1.570796326794895);
    EXPECT_EQ(ArcSin(0), 0);
    EXPECT_DOUBLE_EQ(ArcSin(0.5), M_PI / 6);
    EXPECT_DOUBLE_EQ(ArcSin(-0.5), -M_PI / 6);
}

TEST(InverseCosine, NegativeArgumentsGiveTheAngleMinusPi)
{
    EXPECT_EQ(ArcCos(0), PiValue / 2);
    // The usual angle would be 2.0944; less pi it is -1.0472.
    EXPECT_NEAR(ArcCos(-0.5), -1.0471975511966, 1e-13);
    EXPECT_EQ(ArcCos(1), 0);
    EXPECT_FALSE(std::signbit(ArcCos(1)));
    EXPECT_EQ(ArcCos(-1), 0);
    // EXPECT_EQ above can't see the sign of a zero, so it is checked apart.
    EXPECT_TRUE(std::signbit(ArcCos(-1))) << "a negative zero, not pi";
    EXPECT_DOUBLE_EQ(ArcCos(0.5), M_PI / 3);
}

struct FaultCase
{
    const char *name;
    // A std::function lets one table hold calls to functions with different signatures; whatever
    // the call returns is dropped.
    std::function<void()> call;
    const char *message;
    friend std::ostream &operator<<(std::ostream &os, const FaultCase &c) { return os << c.name; }
};

class FaultTest : public testing::TestWithParam<FaultCase>
{
};

TEST_P(FaultTest, RaisesItsMessage)
{
    EXPECT_THROW_MSG(GetParam().call(), FloatingPointError, GetParam().message);
}

// ArcSin(-1) is a division by zero although ArcSin(1) has a value. The sine rule row with side 2
// asks for an angle whose sine is 2. In the last row the side would be about 1.995e308, above the
// largest double of about 1.798e308.
INSTANTIATE_TEST_SUITE_P(
        Table, FaultTest,
        testing::Values(FaultCase{ "ArcSinOfMinusOne", [] { ArcSin(-1); },
                                   "Floating point division by zero" },
                        FaultCase{ "ArcSinBeyondOne", [] { ArcSin(1.5); },
                                   "Invalid floating point operation" },
                        FaultCase{ "ArcCosBeyondMinusOne", [] { ArcCos(-1.0000001); },
                                   "Invalid floating point operation" },
                        FaultCase{ "SineRuleOverAZeroAngle", [] { SineRuleSide(1, 0, 1); },
                                   "Floating point division by zero" },
                        FaultCase{ "SineRuleAngleBeyondOne",
                                   [] { SineRuleAngle(1, PiValue / 2, 2); },
                                   "Invalid floating point operation" },
                        FaultCase{ "ZeroOverZero", [] { divide(0, 0); },
                                   "Invalid floating point operation" },
                        FaultCase{ "RootOfNegative", [] { squareRoot(-1e-300L); },
                                   "Invalid floating point operation" },
                        FaultCase{ "StoreBeyondDouble", [] { storeDouble(1e309L); },
                                   "Floating point overflow" },
                        FaultCase{ "LawOfCosinesBeyondDouble",
                                   [] { CosineRuleSide(1e308, 1e308, 3); },
                                   "Floating point overflow" }),
        [](const auto &info) { return std::string(info.param.name); });

TEST(TriangleLaws, RightTriangle)
{
    // Half of PiValue is slightly less than a right angle, so its cosine is a tiny positive number
    // and the side falls just short of 5.
    EXPECT_EQ(CosineRuleSide(3, 4, PiValue / 2), 4.9999999999999964);
    EXPECT_DOUBLE_EQ(SineRuleSide(1, PiValue / 6, PiValue / 2), 2);
    EXPECT_DOUBLE_EQ(SineRuleAngle(2, PiValue / 2, 1), M_PI / 6);
    EXPECT_EQ(SineRuleAngle(1, PiValue / 2, 1), PiValue / 2) << "ArcSin(1) exactly";
}

TEST(Underflow, IsNoFault)
{
    EXPECT_EQ(storeDouble(1e-400L), 0.0);
    // The value is below the smallest normal double but still has a denormal one, which must not
    // be flushed to zero.
    EXPECT_GT(storeDouble(1e-310L), 0.0);
}
