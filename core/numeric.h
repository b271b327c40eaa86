#pragma once

#include <cstdint>

// The numeric building blocks every page shares.
//
// Every stored quantity is a double. Arithmetic inside one expression or helper runs in
// Extended (the 80-bit x87 type on this target) and is rounded to double where a value is
// stored, passed as a double or returned. Angles are in radians.
//
// Faults throw core::FloatingPointError at the operation that causes them:
//   invalid operation   - square root of a negative, 0 / 0, a whole-number conversion
//                         outside the signed 32-bit range;
//   division by zero    - a non-zero value divided by zero;
//   overflow            - a result beyond the double range when it is stored.
namespace core {

using Extended = long double;

// The program's only value of pi: the double nearest to 3.14159265358979, bit pattern
// 400921FB54442D11, seven units in the last place below the double nearest to pi.
inline constexpr double PiValue = 3.14159265358979;

// Exp(Ln(a) * b). Power(10, 3) == 1000.
double Power(double a, double b);

// RoundToInteger(x * Power(10, n)) / Power(10, n); halves go to the even neighbour.
// RoundToDecimals(0.125, 2) == 0.12, RoundToDecimals(0.375, 2) == 0.38.
// Throws InvalidOperation when x * 10^n leaves the signed 32-bit range:
// RoundToDecimals(2147484, 3) throws, RoundToDecimals(2147483, 3) == 2147483.
double RoundToDecimals(double x, std::int16_t n);

// Whether RoundToDecimals(x, n) gives a value rather than a fault; never throws itself.
// roundToDecimalsInRange(21474836.47, 2) is true, roundToDecimalsInRange(21474836.48, 2) false.
bool roundToDecimalsInRange(double x, std::int16_t n);

// Nearest whole number, halves to even: RoundToInteger(2.5) == 2, RoundToInteger(3.5) == 4.
// Throws InvalidOperation outside the signed 32-bit range.
std::int32_t RoundToInteger(Extended x);

// Rounds toward zero: TruncToInteger(-1.9) == -1. Throws InvalidOperation outside 32 bits.
std::int32_t TruncToInteger(Extended x);

// ArcSin(1) == PiValue / 2 exactly; otherwise ArcTan(x / Sqrt(1 - x * x)), so the result
// lies in [-PiValue / 2, PiValue / 2]. ArcSin(-1) divides by zero; |x| > 1 is invalid.
double ArcSin(double x);

// ArcCos(0) == PiValue / 2 exactly; otherwise ArcTan(Sqrt(1 - x * x) / x). A negative x gives
// the true inverse cosine minus pi: ArcCos(-0.5) == -1.0471975511966 (about), and ArcCos(-1)
// is a negative zero. |x| > 1 is invalid.
double ArcCos(double x);

// Law of cosines: the side opposite the angle that lies between sides p and q.
// CosineRuleSide(3, 4, PiValue / 2) == 4.9999999999999964 (PiValue / 2 is not quite square).
double CosineRuleSide(double p, double q, double angle);

// Law of sines: the side opposite targetAngle, knowing knownSide opposite knownAngle.
// Divides by Sin(knownAngle).
double SineRuleSide(double knownSide, double knownAngle, double targetAngle);

// Law of sines: the angle opposite targetSide, as ArcSin of a quotient stored as a double.
double SineRuleAngle(double knownSide, double knownAngle, double targetSide);

// The quotient SineRuleAngle hands ArcSin, (Sin(knownAngle) * targetSide) / knownSide stored as a
// double, for a caller that knows better than ArcSin what a value just past 1 means.
double sineRuleQuotient(double knownSide, double knownAngle, double targetSide);

// Checked extended operations for the pages' own formulas.

// a / b; 0 / 0 is an invalid operation, any other x / 0 a division by zero.
Extended divide(Extended a, Extended b);

// Square root; a negative argument is an invalid operation (a negative zero is not negative).
Extended squareRoot(Extended x);

// Rounds an extended value to the double it is stored as; beyond the double range overflows.
double storeDouble(Extended x);

} // namespace core
