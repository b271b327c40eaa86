#include "cos_sin_run.h"

#include <cmath>

namespace polygon {

// With u = 2^-53 and |d| <= 1/4, the polynomials to d^12 and d^13 leave remainders below
// d^14 / 14! < 0.001u and d^15 / 15!. Evaluated in doubles, the cosine's final x + 1 (a value
// in [0.96, 1]) rounds by at most u / 2, and x, below 1/32, carries a relative error of about
// 3u: under 0.6u in all. The sine's final x + d (below 1/4) rounds by at most u / 8, and x,
// below 1/300, carries a relative error of about 4u: under 0.15u. Both within kTurnError = u.
CosSin turnBy(double d)
{
    // Horner's rule in d^2, from the highest term down.
    const double d2 = d * d;
    double cosD = 1.0 / 479001600;
    cosD = cosD * d2 - 1.0 / 3628800;
    cosD = cosD * d2 + 1.0 / 40320;
    cosD = cosD * d2 - 1.0 / 720;
    cosD = cosD * d2 + 1.0 / 24;
    cosD = cosD * d2 - 1.0 / 2;
    cosD = cosD * d2 + 1;
    double sinD = 1.0 / 6227020800;
    sinD = sinD * d2 - 1.0 / 39916800;
    sinD = sinD * d2 + 1.0 / 362880;
    sinD = sinD * d2 - 1.0 / 5040;
    sinD = sinD * d2 + 1.0 / 120;
    sinD = sinD * d2 - 1.0 / 6;
    sinD = sinD * d2 * d + d;
    return { cosD, sinD };
}

// The bound, in the Euclidean length of the error of the pair (cos, sin), which bounds each
// one's. The library's values at a seed lie within an ulp, u = 2^-53, of the true ones: the
// pair within 1.5u. A turn by the step b - a (exact by Sterbenz's lemma when a / 2 <= b <= 2 a,
// as for every corner, and never off by more than u / 4) turns the true pair by a true
// rotation, which keeps the error's length, and adds: u / 4 for the step; 0.7u for the turn's
// own values (within 0.6u and 0.15u) times the pair's length of about 1; and for the roundings
// of the products and sums, u (|cos| + |sin| / 4 + |new cos|) in the cosine and likewise in the
// sine, under 2.3u in length. So each turn adds under 3.3u, and kMostTurns = 64 turns end
// within 1.5u + 64 x 3.3u < 256u = kRunError.
void setCosSins(std::vector<Direction> &directions)
{
    double angle = 0;
    CosSin values{ 1, 0 };
    double step = 0;
    CosSin turn{ 1, 0 };
    int turns = 0;
    for (Direction &direction : directions) {
        const double next = direction.angle;
        const double d = next - angle;
        if (std::fabs(d) <= kLongestTurn && turns < kMostTurns) {
            if (d != step) {
                step = d;
                turn = turnBy(d);
            }
            // Angle addition.
            values = { values.cos * turn.cos - values.sin * turn.sin,
                       values.sin * turn.cos + values.cos * turn.sin };
            ++turns;
        } else {
            values = { std::cos(next), std::sin(next) };
            turns = 0;
        }
        angle = next;
        direction.values = values;
    }
}

} // namespace polygon
