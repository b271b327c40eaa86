#include "rules.h"

#include "core/numeric.h"

#include <algorithm>
#include <cmath>

namespace triangle {

using core::Extended;
using core::PiValue;
using core::storeDouble;

namespace {

// PiValue - x - y, left to right in extended precision, as the double it is stored as.
double remainingAngle(double x, double y)
{
    return storeDouble(static_cast<Extended>(PiValue) - x - y);
}

// The angle of a triangle from its cosine, between 0 and pi. ArcCos gives the angle minus pi
// for a negative cosine, and a negative zero for a cosine of -1: that is the straight angle.
// Rounding can carry the cosine of an accepted triangle just past +-1; it is taken as +-1.
double angleFromCosine(Extended numerator, Extended denominator)
{
    const double cosine = std::clamp(storeDouble(core::divide(numerator, denominator)), -1.0, 1.0);
    const double angle = core::ArcCos(cosine);
    return std::signbit(angle) ? storeDouble(angle + static_cast<Extended>(PiValue)) : angle;
}

} // namespace

void SolveSAS(double s1, double included, double s2, double &angle1, double &s3, double &angle2,
              CaptionTarget &caption)
{
    s3 = core::CosineRuleSide(s1, s2, included);
    double quotient = core::sineRuleQuotient(s3, included, s2);
    // Two positive sides with an angle between 0 and pi between them always make a triangle, so
    // the sine rule's quotient, the sine of the angle opposite s2, lies in [0, 1]: past 1 it is
    // rounding, near a right angle, and ArcSin gets 1. Other inputs fault in ArcSin as they may.
    if (s1 > 0 && s2 > 0 && included > 0 && included < PiValue)
        quotient = std::min(quotient, 1.0);
    // The sine rule gives the acute angle; the one opposite s2 is obtuse when s2 is longer than
    // the hypotenuse of a right triangle on the other two sides.
    const double acute = core::ArcSin(quotient);
    const bool obtuse = static_cast<Extended>(s2) * s2
            > static_cast<Extended>(s1) * s1 + static_cast<Extended>(s3) * s3;
    angle2 = obtuse ? storeDouble(static_cast<Extended>(PiValue) - acute) : acute;
    angle1 = remainingAngle(included, angle2);
    caption.setCaption("SAS: Side Angle Side");
}

void SolveAAS(double oppAngle, double otherAngle, double side, double &third, double &sideOther,
              double &sideThird, CaptionTarget &caption)
{
    if (static_cast<Extended>(oppAngle) + otherAngle > PiValue) {
        caption.setCaption("2 angles > 180 degrees(pi radians)");
        return;
    }
    third = remainingAngle(oppAngle, otherAngle);
    sideOther = core::SineRuleSide(side, oppAngle, otherAngle);
    sideThird = core::SineRuleSide(side, oppAngle, third);
    caption.setCaption("AAS: Angle Angle Side");
}

void SolveSSS(double s1, double s2, double s3, double &angle1, double &angle2, double &angle3,
              CaptionTarget &caption)
{
    const Extended e1 = s1;
    const Extended e2 = s2;
    const Extended e3 = s3;
    if (e1 + s2 < s3 || e2 + s3 < s1 || e3 + s1 < s2) {
        caption.setCaption("Sum of 2 sides > third side");
        return;
    }
    // Law of cosines, solved for the angle.
    angle3 = angleFromCosine((e2 * s2 + e1 * s1) - e3 * s3, (2 * e1) * s2);
    angle2 = angleFromCosine((e3 * s3 + e1 * s1) - e2 * s2, (2 * e1) * s3);
    angle1 = remainingAngle(angle3, angle2);
    caption.setCaption("SSS: Side Side Side");
}

void SolveASA(double angle1, double side, double angle2, double &side1, double &third,
              double &side2, CaptionTarget &caption)
{
    if (static_cast<Extended>(angle1) + angle2 > PiValue) {
        caption.setCaption("2 angles > 180 degrees(pi radians): RESET");
        return;
    }
    third = remainingAngle(angle1, angle2);
    // The known side faces the third angle.
    side1 = core::SineRuleSide(side, third, angle1);
    side2 = core::SineRuleSide(side, third, angle2);
    caption.setCaption("ASA: Angle Side Angle");
}

void SolveSSA(double angle, double adjacent, double opposite, double &angleAdj, double &thirdSide,
              double &thirdAngle, CaptionTarget &caption, SecondSolutionBox &secondSolution)
{
    const bool twoFit = opposite < adjacent;
    // Too short to reach the line of the adjacent side: shorter than the height over it.
    const bool belowHeight = twoFit && std::sin(static_cast<Extended>(angle)) * adjacent > opposite;
    // Facing a right or obtuse angle, the opposite side must be the longest. One equal to the
    // adjacent side passes: the third side and angle come out as about 0, a flat triangle.
    const bool notLongest = angle >= PiValue / 2 && opposite < adjacent;
    if (belowHeight || notLongest) {
        caption.setCaption("Second side too short: RESET");
        return;
    }
    secondSolution.setVisible(twoFit);
    angleAdj = core::SineRuleAngle(opposite, angle, adjacent);
    if (twoFit && secondSolution.isChecked())
        angleAdj = storeDouble(static_cast<Extended>(PiValue) - angleAdj);
    thirdAngle = remainingAngle(angle, angleAdj);
    thirdSide = core::CosineRuleSide(opposite, adjacent, thirdAngle);
    caption.setCaption("SSA: Side Side Angle");
}

} // namespace triangle
