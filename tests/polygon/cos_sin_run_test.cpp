#include "polygon/cos_sin_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using polygon::CosSin;
using polygon::Direction;
using polygon::kLongestTurn;
using polygon::kRunError;
using polygon::kTurnError;
using polygon::setCosSins;
using polygon::turnBy;

using Extended = long double;

// The extended cosine and sine lie within 2^-64 of the true ones: a value within a bound of
// the truth lies within the bound and this of them.
constexpr Extended kExtendedError = 0x1p-64L;

// How far the values lie from the extended cosine and sine of angle.
Extended errorOf(CosSin values, double angle)
{
    const Extended a = angle;
    return std::max(std::fabs(values.cos - std::cos(a)), std::fabs(values.sin - std::sin(a)));
}

TEST(TurnBy, WorkedExample)
{
    EXPECT_EQ(turnBy(0.25).sin, 0.24740395925452294);
    EXPECT_EQ(turnBy(0).cos, 1.0);
    EXPECT_EQ(turnBy(0).sin, 0.0);
}

// Every turn up to the longest either way, the ends and the tiniest included.
TEST(TurnBy, WithinItsBound)
{
    std::mt19937_64 random(20261222);
    std::uniform_real_distribution<double> turns(-kLongestTurn, kLongestTurn);
    Extended worst = 0;
    for (int i = 0; i < 200000; ++i) {
        const double d = i < 4 ? (i % 2 ? 1 : -1) * (i < 2 ? kLongestTurn : 1e-300) : turns(random);
        const Extended error = errorOf(turnBy(d), d);
        ASSERT_LE(error, kTurnError + kExtendedError) << "turn " << d;
        worst = std::max(worst, error);
    }
    EXPECT_GT(worst, 0x1p-56L) << "a bound so loose that no error comes near it checks little";
}

// Angles climbing by the polygons' steps, from the corners' start and from 0 as the circles
// do, steps too long to turn by, and angles that jump back or far ahead: each within the
// bound.
TEST(SetCosSins, EveryAngleWithinTheBound)
{
    std::vector<std::vector<Direction>> runs;
    for (const double step : { 0.1, 0.00628947, 0.00629578, 0.0251327, 0.24, 0.26, 1.3, 7.0 }) {
        for (const double start : { 0.0, 1e-3, 1.5676, 3.14159265358979 / 2 }) {
            std::vector<Direction> run;
            for (double a = start; a < 9; a = static_cast<double>(a + static_cast<Extended>(step)))
                run.push_back({ a, { 0, 0 } });
            runs.push_back(run);
        }
    }
    runs.emplace_back();
    for (const double a : { 2.0, 2.0, 2.1, 1.9, 1.0, 2.0, 1e-300, 0.2, 6.0, 6.25, -1.0, -0.8 })
        runs.back().push_back({ a, { 0, 0 } });
    Extended worst = 0;
    for (std::vector<Direction> &run : runs) {
        setCosSins(run);
        for (const Direction &direction : run) {
            const Extended error = errorOf(direction.values, direction.angle);
            ASSERT_LE(error, kRunError + kExtendedError) << "angle " << direction.angle;
            worst = std::max(worst, error);
        }
    }
    EXPECT_GT(worst, 0x1p-54L) << "the angles are turned to, not each the library's values";
}

} // namespace
