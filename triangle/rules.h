#pragma once

#include <string>

// The five rules that solve a triangle from three of its quantities. Angles are in radians,
// pi is core::PiValue throughout.
//
// Each rule takes its three inputs, then three result slots, which it writes one by one as soon
// as each value is known. It then writes its case caption, or instead a rejection message, in
// which case no slot changes. A floating-point fault (core::FloatingPointError) ends a rule
// where it happens: the slots written before stay written and no caption is written.
namespace triangle {

// Where a rule writes its case caption or its rejection message.
class CaptionTarget
{
public:
    virtual ~CaptionTarget() = default;
    virtual void setCaption(const std::string &caption) = 0;
};

// The box that chooses the second solution of two sides and an angle opposite one of them.
class SecondSolutionBox
{
public:
    virtual ~SecondSolutionBox() = default;
    virtual bool isChecked() const = 0;
    virtual void setVisible(bool visible) = 0;
};

// Two sides and the angle between them: "SAS: Side Angle Side". Never rejects.
// The angle opposite s2 is obtuse when s2 * s2 > s1 * s1 + s3 * s3. With positive sides and an
// angle between 0 and pi, a sine of that angle that rounding carries past 1 counts as 1 (a right
// angle); other inputs can still fault in ArcSin.
// SolveSAS(3, PiValue / 2, 4, ...) gives s3 == 4.9999999999999964.
void SolveSAS(double s1, double included, double s2, double &angle1, double &s3, double &angle2,
              CaptionTarget &caption);

// Two angles and the side opposite the first: "AAS: Angle Angle Side".
// Rejects a sum of the angles above pi with "2 angles > 180 degrees(pi radians)".
void SolveAAS(double oppAngle, double otherAngle, double side, double &third, double &sideOther,
              double &sideThird, CaptionTarget &caption);

// Three sides: "SSS: Side Side Side". Rejects one side longer than the sum of the other two with
// "Sum of 2 sides > third side"; a degenerate triangle passes, its straight angle being pi.
// SolveSSS(1, 2, 3, ...) gives angle3 == PiValue and angle1 == angle2 == 0.
void SolveSSS(double s1, double s2, double s3, double &angle1, double &angle2, double &angle3,
              CaptionTarget &caption);

// Two angles and the side between them: "ASA: Angle Side Angle".
// Rejects a sum of the angles above pi with "2 angles > 180 degrees(pi radians): RESET".
// A sum of exactly pi passes and then divides by the sine of the zero third angle.
void SolveASA(double angle1, double side, double angle2, double &side1, double &third,
              double &side2, CaptionTarget &caption);

// An angle, the side next to it and the side facing it: "SSA: Side Side Angle". When the
// opposite side is the shorter one, two triangles fit: the box is shown and, when checked,
// chooses the obtuse angleAdj; otherwise the box is hidden. Rejected with "Second side too
// short: RESET", box untouched, when the opposite side is shorter than the height over the
// adjacent side, or when the angle is a right or obtuse one and the opposite side shorter than
// the adjacent side. With the two sides equal there, the triangle is flat: the third side is 0
// and the third angle 0 but for the rounding of PiValue.
// SolveSSA(30 degrees, 10, 6, ...) gives angleAdj 0.985, thirdSide 11.977, thirdAngle 1.633.
void SolveSSA(double angle, double adjacent, double opposite, double &angleAdj, double &thirdSide,
              double &thirdAngle, CaptionTarget &caption, SecondSolutionBox &secondSolution);

} // namespace triangle
