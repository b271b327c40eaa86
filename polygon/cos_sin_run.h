#pragma once

#include <vector>

// The cosines and sines of a run of angles that climb by small steps, as the corners of a
// many-sided polygon do, for a fraction of the cost of a library call per angle.
namespace polygon {

struct CosSin
{
    double cos;
    double sin;
};

// An angle with its cosine and sine.
struct Direction
{
    double angle;
    CosSin values;
};

// The longest step that a run takes by turning.
inline constexpr double kLongestTurn = 0.25;

// The most steps that a run takes by turning from one library call.
inline constexpr int kMostTurns = 64;

// The cosine and sine of a turn d with |d| <= kLongestTurn, from their Taylor polynomials;
// each within kTurnError of the true value.
//   turnBy(0.25).sin == 0.24740395925452294
inline constexpr double kTurnError = 0x1p-53;
CosSin turnBy(double d);

// Sets the values of each direction from its angle, each within kRunError of the true cosine
// and sine: the library's at a seed angle; after it, while the step from the angle before is
// no longer than kLongestTurn, the values before turned by turnBy(step), up to kMostTurns
// times; any other angle is the next seed. Angles that climb by small steps thus need a
// library call once in kMostTurns.
inline constexpr double kRunError = 0x1p-45;
void setCosSins(std::vector<Direction> &directions);

} // namespace polygon
