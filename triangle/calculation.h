#pragma once

#include "rules.h"
#include "values.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

// The calculation of the Triangles page, apart from the controls: reading one edit's text, the
// input mask, the table that maps each mask to what the calculation does, and the result line.
namespace triangle {

// What one edit's text gives. A blank text (empty, or beginning with a space) reads as 0 and is
// written back as "0"; the colour of an angle edit is then left as it is.
struct Reading
{
    double value = 0;
    bool blank = false;
    // An angle above pi: the edit turns lime and the angle warning shows; the value still counts.
    // A non-blank angle not above pi turns its edit white.
    bool aboveStraightAngle = false;
};

// The text a blank edit is given back.
inline constexpr const char *kBlankText = "0";

// The background an angle edit is left with by one reading: lime for an angle above pi, white
// for any other non-blank angle; a side, or a blank text, leaves it as it was.
enum class EditColour { Unchanged, White, Lime };

EditColour colourAfter(const Reading &reading, int index);

// Reads the text for the quantity at index; an angle is multiplied by angleFactor (PiValue / 180
// in degrees, 1 in radians). readInput("30", kAngleA, PiValue / 180).value == 0.5235987755982984.
// Throws core::ConversionError "'<text>' is not a valid floating point value".
Reading readInput(std::string_view text, int index, double angleFactor);

// Six bits, one for each given (non-zero) quantity, side a the most significant and angle B the
// least: sides 3, 4 and 5 give 42.
std::int16_t InputMask(const Values &values);

enum class Action {
    None, // fewer than three values
    TooManyValues, // "Too many values, please RESET"
    ThreeAngles, // a check of their sum only
    Solve,
};

enum class Rule { SAS, AAS, SSS, ASA, SSA };

// One entry of the table: for Solve, the rule with the indices of its three inputs and its three
// result slots, in the order of the rule's parameters.
struct Entry
{
    Action action = Action::None;
    Rule rule = Rule::SAS;
    std::array<int, 3> inputs{};
    std::array<int, 3> results{};
};

extern const std::array<Entry, 64> kDispatchTable;

// Carries out the entry: runs its rule on the values, or writes the caption of a refusal.
// Three angles whose sum, rounded to 3 decimals, is not 3.142 get
// "Sum of 3 angles = 180 deg/pi radians: RESET"; a fitting sum writes nothing.
void carryOut(const Entry &entry, Values &values, CaptionTarget &caption,
              SecondSolutionBox &secondSolution);

// The masks of exactly three given values that a rule solves: after them the triangle is drawn
// and counts as solved, even when the rule refused its input.
bool marksSolved(std::int16_t mask);

// "Sides:  a= 3, b= 4, c= 5   Angles: A= 0.644, B= 0.927, C= 1.571" for a 3-4-5 triangle:
// every value rounded to 3 decimals, angles in radians. Throws core::FloatingPointError for a
// value too large to round (a magnitude from about 2147483.6 on).
std::string resultLine(const Values &values);

// What the page holds when a calculation starts: the six edits' texts in reading order (the
// text for index i is texts[i - 1]: a, C, b, A, c, B), the two check boxes, and the state that
// a calculation which stops early leaves as it was.
struct CalculationInput
{
    std::array<std::string, 6> texts{ kBlankText, kBlankText, kBlankText,
                                      kBlankText, kBlankText, kBlankText };
    bool degrees = false;
    bool secondSolution = false; // the second-solution box is checked
    Values values;
    bool solved = false;
};

// Everything one calculation did, in the order it did it, up to its end or to the error that
// ended it. The page applies it to its controls; an explanation of the steps reads it too.
struct Calculation
{
    // The unit, set before anything is read.
    bool degrees = false;
    double angleFactor = 1; // typed angle to radians: PiValue / 180 or 1
    double angleDisplayFactor = 1; // radians to the unit shown
    std::string unitCaption; // "Degrees" or "Radians", the degrees box's caption

    // One reading per edit reached, by index - 1; a conversion error leaves the edits after the
    // failing one unread. A blank reading gets its edit kBlankText.
    std::array<std::optional<Reading>, 6> readings;
    bool angleWarning = false; // an angle above pi was read
    Values read; // the values as read, before any rule ran

    // The dispatch, once all six edits were read.
    std::optional<std::int16_t> mask;
    std::optional<Entry> entry;
    bool secondSolutionChecked = false; // the box's state as the calculation found it
    std::optional<bool> secondSolutionShown; // set when the rule showed or hid the box
    std::optional<std::string> caption; // what the entry or its rule wrote to the status line

    Values values; // the values at the end: as they came in, then as read and solved
    std::optional<std::string> resultLine;
    bool repaint = false; // the drawing is to be repainted
    bool solved = false; // the solved flag at the end

    // The conversion error or floating-point fault that ended the calculation, or null.
    std::exception_ptr error;
};

// Reads, classifies and solves, as the Calculate button does. Never throws core::Error: an
// error is recorded with everything done before it, which stays done.
//   calculate of a, b, c = "3", "4", "5" in radians: mask 42, caption "SSS: Side Side Side",
//   resultLine "Sides:  a= 3, b= 4, c= 5   Angles: A= 0.644, B= 0.927, C= 1.571", solved.
Calculation calculate(const CalculationInput &input);

} // namespace triangle
