/*
 * Does checked arithmetic in extended precision, turning results that would be infinite or
 * undefined into thrown faults. The rounding, power, sine-rule and cosine-rule functions are built
 * on a few small helpers: one narrows to a 32-bit integer, one divides, one takes roots and one
 * stores as a double. Intermediate values stay extended until that last helper narrows them, so a
 * large intermediate may exceed the double range as long as the stored result fits. No state is
 * kept between calls.
 */
#include "numeric.h"

#include "errors.h"

#include <cmath>

namespace core {

namespace {

constexpr Extended kInt32Min = -2147483648.0L;
constexpr Extended kInt32Max = 2147483647.0L;

std::int32_t toInt32(Extended whole)
{
    // Written as a negated range test so that NaN, which fails both comparisons, throws too;
    // casting NaN or an out-of-range value would be undefined behaviour.
    if (!(whole >= kInt32Min && whole <= kInt32Max))
        throwInvalidOperation();
    return static_cast<std::int32_t>(whole);
}

} // namespace

Extended divide(Extended a, Extended b)
{
    if (b == 0) {
        // Zero over zero must be told apart first, since it counts as an invalid operation and not
        // as a division by zero.
        if (a == 0)
            throwInvalidOperation();
        throwDivisionByZero();
    }
    const Extended q = a / b;
    if (std::isinf(q))
        throwOverflow();
    return q;
}

Extended squareRoot(Extended x)
{
    if (x < 0)
        throwInvalidOperation();
    return std::sqrt(x);
}

double storeDouble(Extended x)
{
    const double d = static_cast<double>(x);
    if (std::isinf(d))
        throwOverflow();
    return d;
}

double Power(double a, double b)
{
    // Ln of zero is minus infinity and of a negative number undefined, as on the x87.
    if (a == 0)
        throwDivisionByZero();
    if (a < 0)
        throwInvalidOperation();
    const Extended p = std::exp(std::log(static_cast<Extended>(a)) * b);
    if (std::isinf(p))
        throwOverflow();
    return storeDouble(p);
}

std::int32_t RoundToInteger(Extended x)
{
    // rint rounds in the current mode, which is to nearest with ties to even.
    return toInt32(std::rint(x));
}

std::int32_t TruncToInteger(Extended x)
{
    return toInt32(std::trunc(x));
}

double RoundToDecimals(double x, std::int16_t n)
{
    // For x = 2.0 / 3 and n = 3, 666.67 rounds to 667, and 667 / 1000 gives 0.667.
    const std::int32_t m = RoundToInteger(static_cast<Extended>(x) * Power(10, n));
    return storeDouble(divide(m, Power(10, n)));
}

bool roundToDecimalsInRange(double x, std::int16_t n)
{
    // The steps of RoundToDecimals and Power, each fault answered by false.
    const double scale = static_cast<double>(std::exp(std::log(static_cast<Extended>(10)) * n));
    // A very negative n, such as -400, makes the scale underflow to zero, where RoundToDecimals
    // would end in 0 / 0.
    if (std::isinf(scale) || scale == 0)
        return false;
    const Extended whole = std::rint(static_cast<Extended>(x) * scale);
    if (!(whole >= kInt32Min && whole <= kInt32Max))
        return false;
    return !std::isinf(static_cast<double>(whole / scale));
}

double ArcSin(double x)
{
    // Here the root would be zero and the quotient 1 / 0, which throws.
    if (x == 1)
        return PiValue / 2;
    const Extended e = x;
    return storeDouble(std::atan(divide(e, squareRoot(1 - e * e))));
}

double ArcCos(double x)
{
    if (x == 0)
        return PiValue / 2;
    const Extended e = x;
    return storeDouble(std::atan(divide(squareRoot(1 - e * e), e)));
}

double CosineRuleSide(double p, double q, double angle)
{
    const Extended ep = p;
    const Extended eq = q;
    return storeDouble(squareRoot((ep * ep + eq * eq)
                                  - (2 * ep * eq) * std::cos(static_cast<Extended>(angle))));
}

double SineRuleSide(double knownSide, double knownAngle, double targetAngle)
{
    return storeDouble(divide(knownSide * std::sin(static_cast<Extended>(targetAngle)),
                              std::sin(static_cast<Extended>(knownAngle))));
}

double sineRuleQuotient(double knownSide, double knownAngle, double targetSide)
{
    return storeDouble(divide(std::sin(static_cast<Extended>(knownAngle)) * targetSide, knownSide));
}

double SineRuleAngle(double knownSide, double knownAngle, double targetSide)
{
    return ArcSin(sineRuleQuotient(knownSide, knownAngle, targetSide));
}

} // namespace core
