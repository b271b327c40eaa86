/*
 * Turns the record of one triangle calculation into written working: headed sections of steps,
 * each with a text, a formula and a result. A Calculation is first flattened into a
 * CalculationRecord, which a short-lived Writer then walks through in order: what was given, how
 * the case was solved, the other measures, and the line under the drawing. Results are taken from
 * the record and not solved again; what lies between them, such as a cosine or a height, is
 * recomputed in extended precision, and the rules' own comparisons are repeated so that the words
 * match the branch the rule took. A section must be opened before any step is added, and the SSA
 * walkthrough must run before the other measures, which read the flag it leaves.
 */
#include "working.h"

#include "figure.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "core/numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace triangle {

using core::Extended;
using core::PiValue;
using core::Working;
using core::workingNumber;
using core::WorkingSection;
using core::WorkingStep;

namespace {

// Index 6 is reached through the default, so an index outside 1 to 6 also comes out as "B".
const char *letter(int index)
{
    switch (index) {
    case kSidea:
        return "a";
    case kAngleC:
        return "C";
    case kSideb:
        return "b";
    case kAngleA:
        return "A";
    case kSidec:
        return "c";
    default:
        return "B";
    }
}

// For example index 2 gives "angle C" and index 5 gives "side c".
std::string fullName(int index)
{
    return std::string(isAngle(index) ? "angle " : "side ") + letter(index);
}

// SSA is the default branch, so a rule added to the enum would be described as SSA until it gets a
// case of its own.
const char *caseName(Rule rule)
{
    switch (rule) {
    case Rule::SAS:
        return "SAS: two sides and the angle between them";
    case Rule::AAS:
        return "AAS: two angles and a side opposite one of them";
    case Rule::SSS:
        return "SSS: three sides";
    case Rule::ASA:
        return "ASA: two angles and the side between them";
    default:
        return "SSA: two sides and an angle opposite one of them";
    }
}

// Two values, or angles of a right triangle, that differ by no more than their rounding: the
// inverse sine near a right angle alone leaves an angle some 1e-8 off, and a side found from it
// as much.
constexpr Extended kSameWithin = 1e-7L;

// The tolerance is relative to the larger size: 3 and 3.0000002 differ by 2e-7, within 3e-7, and
// count as the same. Two zeros are the same, but a zero and any other value are not, however small
// that value is.
bool sameValue(Extended x, Extended y)
{
    return std::fabs(x - y) <= kSameWithin * std::max(std::fabs(x), std::fabs(y));
}

// Whether a value can be stored as a double, as the calculation stores every value it finds.
bool storable(Extended x)
{
    // A value past the double range narrows to infinity, which fails the test, as NaN does. A
    // value too small for a double becomes 0 and still counts as storable.
    return std::isfinite(static_cast<double>(x));
}

// Values in increasing order, written so that their texts show that order: six significant
// digits, fifteen where six make two look alike, and the difference where even fifteen do.
std::vector<std::string> orderedTexts(const std::vector<Extended> &values)
{
    // Looking at neighbours is enough because the values come in increasing order, so equal texts
    // stand side by side. Callers must therefore pass them sorted.
    const auto alike = [](const std::vector<std::string> &texts) {
        return std::adjacent_find(texts.begin(), texts.end()) != texts.end();
    };
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const Extended value : values)
        texts.push_back(workingNumber(value));
    if (!alike(texts))
        return texts;
    texts.clear();
    for (const Extended value : values)
        texts.push_back(core::NumberText(value));
    // Runs from the end so that texts[i - 1] is still bare when it is compared. Going forwards,
    // the second of three equal texts would already carry its "more" part and no longer match the
    // third. An empty list has returned above, so size() - 1 cannot wrap round.
    for (std::size_t i = texts.size() - 1; i > 0; --i) {
        if (texts[i] == texts[i - 1])
            texts[i] += " (" + core::NumberText(values[i] - values[i - 1]) + " more)";
    }
    return texts;
}

// Counts the set bits, one for each given value: a mask of 21, binary 10101, gives 3. The mask
// must not be negative, as shifting a negative number right keeps its sign bit and the loop would
// not reach 0.
int givenCount(std::int16_t mask)
{
    int count = 0;
    for (int bits = mask; bits != 0; bits >>= 1)
        count += bits & 1;
    return count;
}

// Writes the working of one record: numbers in the record's unit, six significant digits for
// everything on the way and the drawing's own text for every result.
class Writer
{
public:
    // Keeps references into the record and copies nothing, so the record must outlive the writer.
    // m_in is what was read from the edits and m_out is what stood after solving, so a typed value
    // that the rule replaced can still be quoted.
    explicit Writer(const CalculationRecord &record)
        : m_record(record), m_in(record.read), m_out(record.solved)
    {
    }

    Working write();

private:
    bool degrees() const { return m_record.degrees; }
    std::string straight() const { return degrees() ? "180°" : "π"; }
    // The number that goes with straight(): in radians a formula first says "π" and then, where
    // the numbers are put in, 3.14159. In degrees both are "180°".
    std::string straightValue() const { return degrees() ? "180°" : workingNumber(PiValue); }
    // An angle on the way: "30°" or "0.523599".
    std::string angle(Extended radians) const
    {
        // Values are held in radians in either unit, so the display factor is applied here, and in
        // extended precision so that the product is not rounded before it is formatted.
        if (degrees())
            return workingNumber(radians * static_cast<Extended>(m_record.angleDisplayFactor))
                    + "°";
        return workingNumber(radians);
    }
    std::string side(double value) const { return workingNumber(value); }
    std::string number(int index, const Values &values) const
    {
        return isAngle(index) ? angle(values[index]) : side(values[index]);
    }
    // A result as the drawing labels it.
    std::string result(int index) const
    {
        // Formatted by the same functions as the drawing's labels, unlike the numbers on the way,
        // so that a result in the working reads the same as the label beside the triangle.
        const std::string name = letter(index);
        if (isAngle(index))
            return name + " = " + shownAngle(m_record, m_out[index]);
        return name + " = " + figureValueText(m_out[index]);
    }

    void given();
    void solving();
    void sas();
    void aas();
    void sss();
    void asa();
    void ssa();
    void otherMeasures();
    bool solvedByRule() const;
    // Appends to the section opened last, so section() must have been called first. The formula
    // and the result may stay empty.
    void add(const std::string &text, const std::string &formula = {},
             const std::string &resultText = {})
    {
        m_section->steps.push_back({ text, formula, resultText });
    }
    void section(const std::string &heading)
    {
        m_working.sections.push_back({ heading, {} });
        // Taken anew after every push_back, since a growing vector may move its sections and leave
        // the old pointer dangling.
        m_section = &m_working.sections.back();
    }
    // A rule writes its caption last, so an error without a caption arose while solving. An error
    // with a caption arose later, when the line under the drawing was made, and write() explains
    // that one.
    bool faultedHere() const { return !m_record.error.empty() && !m_record.caption; }
    // The record keeps an error as text alone, so its kind is recognised by comparing with the
    // message of a fresh error of that kind. This works as long as the recorded text is that
    // message unchanged.
    bool faultWas(core::FloatingPointError::Kind kind) const
    {
        return m_record.error == core::FloatingPointError(kind).what();
    }
    // Why a step of a rule had no value, in words, from the fault that ended the calculation.
    std::string faultReason() const;
    // Tells why the calculation ended and closes the account of the solving; callers add no
    // further steps after it.
    void fault(const std::string &why);

    const CalculationRecord &m_record;
    const Values &m_in;
    const Values &m_out;
    Working m_working;
    // Null until the first section() call, then the last element of m_working.sections.
    WorkingSection *m_section = nullptr;
    // Two equal sides facing and beside a right or obtuse angle: the flat limit of that case.
    bool m_flatLimit = false;
};

// The three early returns cover the states in which nothing was solved: no calculation yet, a
// reset, and an edit that could not be read. Past them the mask and the entry can be used.
// solving() has to come before otherMeasures(), because ssa() sets m_flatLimit there.
Working Writer::write()
{
    m_working.title = "Working — Triangles";
    if (m_record.event == CalculationRecord::Event::None) {
        section("Nothing calculated yet");
        add("Type three of the six values (sides a, b, c; angles A, B, C) and leave the edit, or "
            "press \"Calculate Triangle\".");
        return m_working;
    }
    if (m_record.event == CalculationRecord::Event::Reset) {
        section("Reset");
        add("All six values are 0 again, and none counts as given. Enter three values: three "
            "sides, two sides and an angle, or two angles and a side.");
        return m_working;
    }
    // allRead is false when the calculation ended without a mask, that is, while still reading.
    // The message tells the two causes apart: one containing "valid" is reported as text that is
    // not a number, any other as a number too large to hold.
    if (!m_record.allRead) {
        section("A value that is no number");
        // A text in number form whose value no double holds ends the reading too.
        const bool tooLarge = m_record.error.find("valid") == std::string::npos;
        add("The text of " + fullName(m_record.readingIndex)
                    + (tooLarge ? " is a number too large to hold" : " is not a number")
                    + ", so the calculation stopped there and nothing was solved. "
                      "The error box said: "
                    + m_record.error + ".",
            {}, {});
        add("Type a number such as 3 or 2" + core::decimalSeparator()
            + "5 (a 0 or an empty edit means the value is not given).");
        return m_working;
    }
    given();
    solving();
    // Left out after a rejection or an error, since the result slots then hold no complete
    // triangle or the calculation did not run to its end.
    if (solvedByRule())
        otherMeasures();
    // A result line means that the rounding to three decimals succeeded. A caption together with
    // an error means that solving finished and this rounding did not. An error without a caption
    // gets no section here, as solving() has already explained it.
    if (m_record.resultLine) {
        section("The line under the drawing");
        add("It shows all six values with three decimals, the angles always in radians:",
            *m_record.resultLine);
    } else if (m_record.caption && !m_record.error.empty()) {
        section("The line under the drawing");
        add("It was not rewritten: a value is too large to be rounded to three decimals (its "
            "size reaches about 2147483.6). The error box said: "
            + m_record.error + ".");
    }
    return m_working;
}

void Writer::given()
{
    section("Given");
    std::string list;
    // Sides first, then angles, for the reader; the indices themselves run in reading order, a, C,
    // b, A, c, B.
    for (int index : { kSidea, kSideb, kSidec, kAngleA, kAngleB, kAngleC }) {
        // A stored 0 means the value was not given, so it is left out of the list. The count in
        // the sentence comes from the mask.
        if (m_in[index] == 0)
            continue;
        if (!list.empty())
            list += ", ";
        list += std::string(letter(index)) + " = " + number(index, m_in);
    }
    const int count = givenCount(m_record.mask);
    if (count == 0)
        list = "none";
    add(std::to_string(count) + (count == 1 ? " value is given: " : " values are given: ") + list
        + ". Angles are read in " + (degrees() ? "degrees" : "radians") + ".");
    if (m_record.angleWarning)
        add("An angle of more than " + straight()
            + " was typed, and no triangle has one: the page asks for angles below it (its edit "
              "turns green), but goes on with the value as typed.");
    // The rule in the entry is meaningful for Action::Solve alone; the other actions chose none.
    if (m_record.entry.action == Action::Solve)
        add(std::string("The case is ") + caseName(m_record.entry.rule) + ".");
}

// A caption is not enough, since a rejection is written to the same place: "SSS: Side Side Side"
// passes, "Sum of 2 sides > third side" does not. The texts must match those in rules.cpp letter
// for letter, or the other measures would silently disappear for that rule.
bool Writer::solvedByRule() const
{
    if (m_record.entry.action != Action::Solve || !m_record.caption || !m_record.error.empty())
        return false;
    static const std::array<std::string, 5> solvedCaptions{
        "SAS: Side Angle Side", "AAS: Angle Angle Side", "SSS: Side Side Side",
        "ASA: Angle Side Angle", "SSA: Side Side Angle"
    };
    return std::find(solvedCaptions.begin(), solvedCaptions.end(), *m_record.caption)
            != solvedCaptions.end();
}

// Needs an open section and a recorded error. The values found earlier stay because a rule writes
// each result slot as soon as its value is known.
void Writer::fault(const std::string &why)
{
    add(why + " The calculation stopped here with the error box \"" + m_record.error
        + ".\", and the values found before it stay.");
}

// Overflow and division by zero are recognised by their messages; every other error gets the last
// text, about a sine above 1 or the root of a negative number.
std::string Writer::faultReason() const
{
    using Kind = core::FloatingPointError::Kind;
    if (faultWas(Kind::Overflow))
        return "With these values a step of the rule finds a value larger than a double holds "
               "(about 1"
                + core::decimalSeparator()
                + "8E308), so it cannot be stored. Sides or angles this large make no triangle "
                  "the page can show.";
    if (faultWas(Kind::DivisionByZero))
        return "With these values a step of the rule divides by zero: a side it finds comes out "
               "as 0, or the sine of an angle it finds is −1, whose inverse sine the program "
               "forms by dividing by √(1 − 1) = 0. Values like these make no triangle.";
    return "With these values a step of the rule has no value: the law of sines would need "
           "the sine of an angle above 1, or the law of cosines the root of a negative "
           "number. Values like these, a negative side for one, make no triangle.";
}

void Writer::solving()
{
    const Entry &entry = m_record.entry;
    const int count = givenCount(m_record.mask);
    // The actions that solve nothing write their own section and return from inside the switch.
    // Solve breaks out of it and goes on below.
    switch (entry.action) {
    case Action::None:
        section("Too few values");
        add(count == 0 ? "No value is given yet."
                       : "A triangle needs three values, and with fewer many triangles fit: "
                         "give "
                            + std::to_string(3 - count) + " more.");
        add("Three angles alone are not enough either: they fix the shape but not the size, so "
            "at least one of the three must be a side.");
        return;
    case Action::TooManyValues:
        section("Too many values");
        add(std::to_string(count)
            + " values are given, but three already fix a triangle and more can contradict "
              "them, so the page solves nothing. The status line asks you to press \"Reset "
              "Values\" and give three.");
        return;
    case Action::ThreeAngles: {
        section("Three angles, no side");
        // The sum is stored and rounded as the calculation did it; where either step has no
        // value, that is said instead of taking it again.
        const Extended exactSum =
                static_cast<Extended>(m_in[kAngleC]) + m_in[kAngleA] + m_in[kAngleB];
        // A sum that no double holds must not reach the rounding test; the && below stops there,
        // so rounded implies stored.
        const bool stored = storable(exactSum);
        const double sum = static_cast<double>(exactSum);
        const bool rounded = stored && core::roundToDecimalsInRange(sum, 3);
        // Three outcomes, tried from best to worst: the sum with its rounded form, a sum that is
        // stored but past the rounding's limit (3000000 is above 2147483.6), and a sum past the
        // double range. The last is printed from the extended value, because the double would be
        // infinite.
        const std::string sumText = rounded
                ? workingNumber(sum) + ", rounded " + core::roundedText(sum, 3)
                : stored ? core::NumberText(sum) + ", which cannot be rounded to three decimals"
                         : core::NumberText(exactSum) + ", more than a double holds";
        add("The three angles of a triangle make " + straight()
                    + ". Their sum, in radians and "
                      "rounded to three decimals, is compared with π rounded the same way, 3"
                    + core::decimalSeparator() + "142.",
            "C + A + B = " + workingNumber(m_in[kAngleC]) + " + " + workingNumber(m_in[kAngleA])
                    + " + " + workingNumber(m_in[kAngleB]) + " = " + sumText);
        // Both reasons are chosen by the same two flags as the text of the sum, so the step and
        // its explanation agree. A sum that could be rounded falls back on the general reason.
        if (faultedHere()) {
            fault(rounded          ? faultReason()
                          : stored ? "Rounding to three decimals needs a value whose size stays "
                                     "below about 2147483"
                                  + core::decimalSeparator()
                                  + "6, so the sum cannot be compared with π."
                                   : "The sum cannot even be stored, so it cannot be compared "
                                     "with π.");
            return;
        }
        // Takes the calculation's own verdict from its caption and does not compare again. An
        // absent caption also differs from the rejection text and so counts as a fit: the status
        // line then keeps what it had.
        const bool fits = m_record.caption
                != std::optional<std::string>("Sum of 3 angles = 180 deg/pi radians: RESET");
        if (fits)
            add("The sum fits, but angles fix only the shape: every size of this triangle has "
                "them. Give one side as well, so nothing is solved and the status line keeps "
                "its caption.");
        else
            add("The sum is not " + straight()
                + ", so no triangle has these three angles: the status line says so.");
        return;
    }
    case Action::Solve:
        break;
    }
    section("Solving");
    // Relies on the first result slot being the replaced angle, as it is in SolveAAS, which writes
    // the third angle first. The typed angle is quoted from m_in, since m_out may hold the one
    // found in its place.
    if (count == 4) {
        const int replaced = entry.results[0];
        add("All three angles and a side are given. The page takes two angles and the side, "
            "and finds the third angle, "
            + std::string(letter(replaced)) + ", from them: the typed " + letter(replaced) + " = "
            + angle(m_in[replaced])
            + " is replaced. This avoids three angles that do "
              "not quite make "
            + straight() + ".");
    }
    // Only two angles of exactly a straight angle between them have their own explanation.
    if (faultedHere() && entry.rule != Rule::ASA) {
        // A rule that ended part-way leaves later result slots unwritten, so a walkthrough would
        // present values that were never found. asa() is let through because it checks for itself,
        // step by step, how far the rule came.
        fault(faultReason());
        return;
    }
    switch (entry.rule) {
    case Rule::SAS:
        sas();
        break;
    case Rule::AAS:
        aas();
        break;
    case Rule::SSS:
        sss();
        break;
    case Rule::ASA:
        asa();
        break;
    case Rule::SSA:
        ssa();
        break;
    }
}

// The entry's inputs and results hold positions of quantities in the order of SolveSAS's
// parameters: side, included angle, side, then angle1, s3, angle2. For a = 3, C = 90° and b = 4
// the results are A, c and B, and the first formula ends in 25.
void Writer::sas()
{
    const auto &in = m_record.entry.inputs;
    const auto &out = m_record.entry.results;
    const std::string s1 = letter(in[0]), inc = letter(in[1]), s2 = letter(in[2]);
    const std::string a1 = letter(out[0]), s3 = letter(out[1]), a2 = letter(out[2]);
    const double v1 = m_in[in[0]], vi = m_in[in[1]], v2 = m_in[in[2]];

    // The square printed is that of the stored side, so the formula leads to the result shown
    // beside it and carries its rounding.
    const double third = m_out[out[1]];
    add("The third side " + s3 + " from the law of cosines, with the angle " + inc
                + " between the two given sides:",
        s3 + "² = " + s1 + "² + " + s2 + "² − 2·" + s1 + "·" + s2 + "·cos " + inc + " = " + side(v1)
                + "² + " + side(v2) + "² − 2·" + side(v1) + "·" + side(v2) + "·cos " + angle(vi)
                + " = " + workingNumber(static_cast<Extended>(third) * third),
        result(out[1]));
    // The steps follow the order of SolveSAS: the angle opposite s2 comes before the other one,
    // which is what remains of the angle sum. The comparison of squares repeats the rule's own, so
    // the same angles count as obtuse.
    const double opposite = m_out[out[2]];
    const bool obtuse = static_cast<Extended>(v2) * v2
            > static_cast<Extended>(v1) * v1 + static_cast<Extended>(third) * third;
    // Undoes the rule's supplement to get back the angle the inverse sine gave: a result of 120°
    // came from 60°.
    const double acute =
            obtuse ? static_cast<double>(PiValue - static_cast<Extended>(opposite)) : opposite;
    // A sine of 1 (ArcSin's right angle) is a right angle, whichever way rounding tipped the
    // squares of the sides.
    const bool right = opposite == static_cast<double>(static_cast<Extended>(PiValue) / 2);
    // The sine is recomputed from the angle found, so it does not show a quotient that rounding
    // carried past 1 and the rule cut back to 1.
    add("The angle " + a2 + " opposite " + s2 + " from the law of sines:",
        "sin " + a2 + " = " + s2 + "·sin " + inc + " / " + s3 + " = " + side(v2) + "·sin "
                + angle(vi) + " / " + side(third) + " = "
                + workingNumber(std::sin(static_cast<Extended>(acute)))
                + (right ? ", so the angle is the right angle " : ", so the acute angle is ")
                + angle(acute));
    // The squares are not compared in words here: at a right angle they are equal but for
    // rounding, and a sentence about the larger one would report that rounding.
    if (right) {
        add("A sine of 1 belongs to the right angle alone, so " + a2 + " is a right angle.", {},
            result(out[2]));
    } else {
        // Written with the digits that show which is larger.
        const Extended squared = static_cast<Extended>(v2) * v2;
        const Extended others =
                static_cast<Extended>(v1) * v1 + static_cast<Extended>(third) * third;
        // orderedTexts needs increasing values, so which square goes first depends on the case,
        // and the indices below pick them out again. With s1 = 3, s3 = 5 and s2 = 7 the angle is
        // obtuse: the texts are 34 and 49, and the square of s2 is the second.
        const std::vector<std::string> texts =
                obtuse ? orderedTexts({ others, squared }) : orderedTexts({ squared, others });
        add(s2 + "² = " + texts[obtuse ? 1 : 0] + (obtuse ? " is" : " is not") + " more than " + s1
                    + "² + " + s3 + "² = " + texts[obtuse ? 0 : 1]
                    + (obtuse ? ", so " + a2 + " is obtuse: " + a2 + " = " + straight() + " − "
                                       + angle(acute) + "."
                              : ", so " + a2 + " is the acute angle."),
            {}, result(out[2]));
    }
    if (obtuse && !right)
        add("A sine belongs to an angle and to its supplement alike, so the law of sines alone "
            "cannot tell an obtuse angle; the program compares the squares of the sides first "
            "instead of taking the sine rule's angle as it is.");
    add("The last angle " + a1 + " from the angle sum:",
        a1 + " = " + straight() + " − " + inc + " − " + a2 + " = " + straightValue() + " − "
                + angle(vi) + " − " + angle(opposite) + " = " + angle(m_out[out[0]]),
        result(out[0]));
}

// Inputs are the angle facing the given side, the other angle and that side; results are the third
// angle, the side facing the other angle and the side facing the third.
void Writer::aas()
{
    const auto &in = m_record.entry.inputs;
    const auto &out = m_record.entry.results;
    const std::string o = letter(in[0]), p = letter(in[1]), s = letter(in[2]);
    const std::string t = letter(out[0]), sp = letter(out[1]), st = letter(out[2]);
    const double vo = m_in[in[0]], vp = m_in[in[1]], vs = m_in[in[2]];
    // Added in extended precision as in SolveAAS, so a sum close to the straight angle gets the
    // same verdict here as it got there.
    const Extended sum = static_cast<Extended>(vo) + vp;
    add("The two angles must leave room for a third:",
        o + " + " + p + " = " + angle(vo) + " + " + angle(vp) + " = " + angle(sum));
    // The rule writes no slot when it rejects, so this must return before the steps below read
    // m_out.
    if (sum > PiValue) {
        add("That is more than " + straight()
            + ": two angles of a triangle always make less, so no triangle has them. The status "
              "line says \"2 angles > 180 degrees(pi radians)\".");
        return;
    }
    add("The third angle from the angle sum:",
        t + " = " + straight() + " − " + o + " − " + p + " = " + straightValue() + " − " + angle(vo)
                + " − " + angle(vp) + " = " + angle(m_out[out[0]]),
        result(out[0]));
    // Two angles of PiValue / 2 get here. The rule has no trouble with them, unlike ASA: it
    // divides by the sine of the given angle, and the zero third angle stands only in a numerator.
    if (sum == PiValue)
        add("The two angles make exactly " + straight() + ", so " + t
            + " is 0: the triangle is flat and the side facing " + t + " comes out as 0.");
    add("The side " + sp + " opposite " + p + " from the law of sines, with the given side " + s
                + " opposite " + o + ":",
        sp + " = " + s + "·sin " + p + " / sin " + o + " = " + side(vs) + "·sin " + angle(vp)
                + " / sin " + angle(vo),
        result(out[1]));
    add("The side " + st + " opposite " + t + " in the same way:",
        st + " = " + s + "·sin " + t + " / sin " + o + " = " + side(vs) + "·sin "
                + angle(m_out[out[0]]) + " / sin " + angle(vo),
        result(out[2]));
}

// The results are stored as angle1, angle2, angle3 but found in the reverse order, and the steps
// follow the finding. Sides 3, 4 and 5 give cos3 = (16 + 9 − 25) / 24 = 0, a right angle, then
// cos2 = (25 + 9 − 16) / 30 = 0.6, about 53.13°, and angle1 is the rest, about 36.87°.
void Writer::sss()
{
    const auto &in = m_record.entry.inputs;
    const auto &out = m_record.entry.results;
    const std::string s1 = letter(in[0]), s2 = letter(in[1]), s3 = letter(in[2]);
    const std::string a1 = letter(out[0]), a2 = letter(out[1]), a3 = letter(out[2]);
    const Extended e1 = m_in[in[0]], e2 = m_in[in[1]], e3 = m_in[in[2]];
    const std::string n1 = side(m_in[in[0]]), n2 = side(m_in[in[1]]), n3 = side(m_in[in[2]]);
    add("No side may be longer than the other two together, or the other two cannot reach "
        "across it:",
        s1 + " + " + s2 + " = " + workingNumber(e1 + e2) + " against " + s3 + " = " + n3 + "; " + s2
                + " + " + s3 + " = " + workingNumber(e2 + e3) + " against " + s1 + " = " + n1 + "; "
                + s3 + " + " + s1 + " = " + workingNumber(e3 + e1) + " against " + s2 + " = " + n2);
    // Strictly less, as in SolveSSS: sides 1, 2 and 4 are refused because 1 + 2 < 4, while 1, 2
    // and 3 pass and are described as flat below.
    if (e1 + e2 < e3 || e2 + e3 < e1 || e3 + e1 < e2) {
        add("One side is longer than the other two together, so no triangle has these sides. "
            "The status line says \"Sum of 2 sides > third side\".");
        return;
    }
    if (e1 + e2 == e3 || e2 + e3 == e1 || e3 + e1 == e2)
        add("Two sides add up exactly to the third, so the three lie on one line. The program "
            "accepts this flat triangle, with angles of 0, 0 and "
            + straight()
            + ", where a textbook would call it no triangle, so that the limit case can be seen.");
    // Recomputed as the rule forms it but without its limit to ±1; for sides 1, 2 and 3 it is (4 +
    // 1 − 9) / 4 = −1, the straight angle.
    const Extended cos3 = ((e2 * e2 + e1 * e1) - e3 * e3) / ((2 * e1) * e2);
    add("The angle " + a3 + " from the law of cosines:",
        "cos " + a3 + " = (" + s2 + "² + " + s1 + "² − " + s3 + "²) / (2·" + s1 + "·" + s2 + ") = ("
                + n2 + "² + " + n1 + "² − " + n3 + "²) / (2·" + n1 + "·" + n2 + ") = "
                + workingNumber(cos3) + (cos3 < 0 ? ", negative, so " + a3 + " is obtuse" : ""),
        result(out[2]));
    const Extended cos2 = ((e3 * e3 + e1 * e1) - e2 * e2) / ((2 * e1) * e3);
    add("The angle " + a2 + " in the same way:",
        "cos " + a2 + " = (" + s3 + "² + " + s1 + "² − " + s2 + "²) / (2·" + s1 + "·" + s3 + ") = ("
                + n3 + "² + " + n1 + "² − " + n2 + "²) / (2·" + n1 + "·" + n3 + ") = "
                + workingNumber(cos2) + (cos2 < 0 ? ", negative, so " + a2 + " is obtuse" : ""),
        result(out[1]));
    add("The last angle from the angle sum:",
        a1 + " = " + straight() + " − " + a3 + " − " + a2 + " = " + straightValue() + " − "
                + angle(m_out[out[2]]) + " − " + angle(m_out[out[1]]) + " = "
                + angle(m_out[out[0]]),
        result(out[0]));
}

// Inputs are angle1, the side and angle2; results are side1, the third angle and side2. This
// walkthrough also runs after an error, so before presenting a result it must establish that the
// rule got as far as writing it.
void Writer::asa()
{
    const auto &in = m_record.entry.inputs;
    const auto &out = m_record.entry.results;
    const std::string g1 = letter(in[0]), s = letter(in[1]), g2 = letter(in[2]);
    const std::string t = letter(out[1]);
    const double v1 = m_in[in[0]], vs = m_in[in[1]], v2 = m_in[in[2]];
    const Extended sum = static_cast<Extended>(v1) + v2;
    add("The two angles must leave room for a third:",
        g1 + " + " + g2 + " = " + angle(v1) + " + " + angle(v2) + " = " + angle(sum));
    if (sum > PiValue) {
        add("That is more than " + straight()
            + ": two angles of a triangle always make less, so no triangle has them. The status "
              "line says \"2 angles > 180 degrees(pi radians): RESET\".");
        return;
    }
    // Each step as the rule takes it; a step whose value cannot be stored ends the rule there.
    const Extended third = static_cast<Extended>(PiValue) - v1 - v2;
    // The start of the step is the same whether the third angle could be stored or not; only the
    // ending differs.
    const std::string thirdStep = t + " = " + straight() + " − " + g1 + " − " + g2 + " = "
            + straightValue() + " − " + angle(v1) + " − " + angle(v2) + " = ";
    // Huge negative angles get this far: two of −1E308 radians pass the test of the sum, yet leave
    // a third of about 2E308, past the double range. The slot was then not written, so the angle
    // is printed from the extended value.
    if (!storable(third)) {
        add("The third angle, the one facing the given side " + s + ", from the angle sum:",
            thirdStep + angle(third) + ", more than a double holds");
        fault("The third angle cannot be stored.");
        return;
    }
    add("The third angle, the one facing the given side " + s + ", from the angle sum:",
        thirdStep + angle(m_out[out[1]]), result(out[1]));
    // A third angle that could not be stored has returned above, so a 0 in this slot is the angle
    // the rule found.
    if (faultedHere() && m_out[out[1]] == 0) {
        fault("The two angles make exactly " + straight() + ", so " + t
              + " is 0 and the law of sines would divide by sin 0 = 0: the two other sides "
                "never meet, and there is no triangle.");
        return;
    }
    // Shared by both sides. It comes after the check for a zero third angle, whose sine would make
    // both quotients meaningless.
    const Extended sinThird = std::sin(static_cast<Extended>(m_out[out[1]]));
    // The side in the result slot facing the given angle; false when it could not be stored.
    const auto sideStep = [&](int slot, double given, const std::string &why) {
        // One slot number serves both lists because the result in slot 0 faces the input in slot
        // 0, and likewise for slot 2.
        const std::string name = letter(out[slot]), facing = letter(in[slot]);
        const std::string step = name + " = " + s + "·sin " + facing + " / sin " + t + " = "
                + side(vs) + "·sin " + angle(given) + " / sin " + angle(m_out[out[1]]);
        // Recomputed in extended precision so that a side past the double range can still be
        // printed: 1E308 times a sine of 1, divided by a sine of 0.1, is 1E309.
        const Extended value = vs * std::sin(static_cast<Extended>(given)) / sinThird;
        // The side is reported as too large only when the calculation did end in an error;
        // otherwise its slot was written and is shown.
        if (faultedHere() && !storable(value)) {
            add(why, step + " = " + workingNumber(value) + ", more than a double holds");
            fault("The side cannot be stored.");
            return false;
        }
        add(why, step, result(out[slot]));
        return true;
    };
    // The || stops at the first side that could not be stored. The rule stopped there too, so the
    // second side has no value to show.
    if (!sideStep(0, v1,
                  "The side " + std::string(letter(out[0])) + " opposite " + g1
                          + " from the law of sines:")
        || !sideStep(2, v2,
                     "The side " + std::string(letter(out[2])) + " opposite " + g2
                             + " in the same way:"))
        return;
    // The error matched none of the steps above, so the general reason for its kind closes the
    // section.
    if (faultedHere())
        fault(faultReason());
}

// Inputs are the angle, the side beside it and the side facing it; results are angleAdj, the third
// side and the third angle. With 30°, 10 and 6 the height is 5, and 5 < 6 < 10 means two
// triangles. The acute one has sin = 10·0.5 / 6 = 0.833333, so an angle of about 56.44°, a third
// angle of about 93.56° and a third side of about 11.98.
void Writer::ssa()
{
    const auto &in = m_record.entry.inputs;
    const auto &out = m_record.entry.results;
    const std::string g = letter(in[0]), j = letter(in[1]), o = letter(in[2]);
    const std::string gj = letter(out[0]), s3 = letter(out[1]), t = letter(out[2]);
    const double vg = m_in[in[0]], vj = m_in[in[1]], vo = m_in[in[2]];
    const Extended height = std::sin(static_cast<Extended>(vg)) * vj;
    const bool rightOrObtuse = vg >= PiValue / 2;

    add("The given angle " + g + " lies between side " + j + " and the unknown side " + s3
                + ", and " + o + " faces it. From the far end of " + j + ", side " + o
                + " must reach the line along which " + s3 + " lies; how often it meets that line "
                + "tells how many triangles exist. The shortest way to the line is the height:",
        "h = " + j + "·sin " + g + " = " + side(vj) + "·sin " + angle(vg) + " = "
                + workingNumber(height));
    // Shared by the two branches that refuse the values; SolveSSA gives both the same message.
    const std::string refused = "The status line says \"Second side too short: RESET\".";
    // The rule's own comparisons: two triangles can fit when o is shorter than j, and none
    // when o is also shorter than the height.
    const bool twoFit = vo < vj;
    // A ticked box counts only while two triangles fit, as in SolveSSA; a tick left from an
    // earlier calculation changes nothing otherwise.
    const bool second = twoFit && m_record.secondSolutionChecked;
    const double found = m_out[out[0]];
    // The second solution is stored as a supplement, so it is turned back for the law of sines:
    // about 123.56° came from 56.44°.
    const double acute =
            second ? static_cast<double>(PiValue - static_cast<Extended>(found)) : found;
    // Tested before the height, because for such an angle reaching the height is not enough. The
    // rule joins both refusals in one condition; here they are told apart to give the right
    // reason.
    if (rightOrObtuse) {
        if (vo < vj) {
            add(g + " is a right or obtuse angle, so the side " + o
                + " facing it must be the longest; " + o + " = " + side(vo) + " is not longer than "
                + j + " = " + side(vj) + ", so no triangle exists. " + refused);
            add("The height test alone would let this through whenever " + o
                + " reaches the "
                  "height; the program refuses it, as no triangle with such an angle has a longer "
                  "side beside it than facing it.");
            return;
        }
        if (vo == vj) {
            // Tells otherMeasures() to treat the triangle as flat even if its third angle comes
            // out a little below 0.
            m_flatLimit = true;
            add(g + " is a right or obtuse angle and " + o + " = " + side(vo)
                + " is only as long as " + j + ": it meets that line at the corner of " + g
                + " itself and otherwise only behind it, so the third side " + s3
                + " comes out as 0 and the triangle is flat. The program accepts this limit "
                  "case, as it accepts a flat triangle of three sides: "
                + gj + " below is the supplement of " + g + ", and " + t
                + " is 0 or off it by the rounding of π, a few units of 1E-15 radians.");
        } else {
            const std::vector<std::string> texts = orderedTexts({ vj, vo });
            add(g + " is a right or obtuse angle and " + o + " = " + texts[1] + " is longer than "
                + j + " = " + texts[0] + ": exactly one triangle.");
        }
    } else if (twoFit && height > vo) {
        // The height is the larger one in this branch, so it goes second. Both returns for refused
        // values come before any result slot is read.
        const std::vector<std::string> texts = orderedTexts({ vo, height });
        add(o + " = " + texts[0] + " is shorter than h = " + texts[1]
            + ": it cannot reach that line, so no triangle exists. " + refused);
        return;
    } else if (twoFit
               && (sameValue(acute, PiValue / 2)
                   || core::NumberText(height) == core::NumberText(vo))) {
        // The rule's two solutions are then one right triangle, up to rounding.
        add(o + " = h = " + side(vo) + (height == vo ? " exactly" : " within rounding")
            + ": it just touches that line, and the one triangle has a right angle at " + gj
            + ". As " + o + " is shorter than " + j
            + ", the box \"Click: 2nd solution.\" is shown, but both of its solutions are this "
              "same right triangle.");
    } else if (twoFit) {
        // Touching within rounding was dealt with above, so here height < vo < vj holds strictly
        // and the three values are already in the order that orderedTexts needs.
        const std::vector<std::string> texts = orderedTexts({ height, vo, vj });
        add("h = " + texts[0] + " < " + o + " = " + texts[1] + " < " + j + " = " + texts[2] + ": "
            + o + " meets that line twice, so two triangles fit, one with " + gj
            + " acute and one with " + gj + " obtuse. The box \"Click: 2nd solution.\" "
            + "chooses between them; it is " + (m_record.secondSolutionChecked ? "" : "not ")
            + "ticked, so this is the " + (m_record.secondSolutionChecked ? "obtuse" : "acute")
            + " one.");
    } else {
        // Left over is an acute angle faced by a side at least as long as the one beside it, for
        // example 30° with 10 beside it and 12 facing it.
        add(o + " = " + side(vo) + " is at least " + j + " = " + side(vj)
            + ": of the two points where it meets that line, only one lies on the arm of the angle "
            + g + " (the other lies behind its corner), so exactly one triangle fits.");
    }

    // The steps follow SolveSSA: this angle, then the third angle, then the third side, although
    // the third side has the earlier slot. The sine is taken from the acute angle, which has the
    // same sine as its supplement.
    add("The angle " + gj + " opposite " + j + " from the law of sines:",
        "sin " + gj + " = " + j + "·sin " + g + " / " + o + " = " + side(vj) + "·sin " + angle(vg)
                + " / " + side(vo) + " = " + workingNumber(std::sin(static_cast<Extended>(acute)))
                + ", so " + gj + " = " + angle(acute)
                + (second ? "; the second solution is its supplement, " + straight() + " − "
                                   + angle(acute)
                          : ""),
        result(out[0]));
    // Uses the angle as stored and not the acute one, so with the second solution the angle sum
    // runs on from the obtuse angle.
    add("The third angle from the angle sum:",
        t + " = " + straight() + " − " + g + " − " + gj + " = " + straightValue() + " − "
                + angle(vg) + " − " + angle(found) + " = " + angle(m_out[out[2]]),
        result(out[2]));
    const double vt = m_out[out[2]];
    const double third = m_out[out[1]];
    add("The third side from the law of cosines:",
        s3 + "² = " + o + "² + " + j + "² − 2·" + o + "·" + j + "·cos " + t + " = " + side(vo)
                + "² + " + side(vj) + "² − 2·" + side(vo) + "·" + side(vj) + "·cos " + angle(vt)
                + " = " + workingNumber(static_cast<Extended>(third) * third),
        result(out[1]));
}

// Runs only after a rule finished with its own caption and without an error, so all six values are
// present. For sides 3, 4 and 5 it gives perimeter 12, area 6, heights 4, 3 and 2.4, inscribed
// radius 1 and circumscribed radius 2.5.
void Writer::otherMeasures()
{
    const double a = m_out[kSidea], b = m_out[kSideb], c = m_out[kSidec];
    const double A = m_out[kAngleA], B = m_out[kAngleB], C = m_out[kAngleC];
    section("Other measures");
    // Every side must be positive and every angle strictly between 0 and the straight angle. The
    // divisions further down depend on it: by each side, by the half perimeter and by sin A.
    const bool proper = a > 0 && b > 0 && c > 0 && A > 0 && B > 0 && C > 0 && A < PiValue
            && B < PiValue && C < PiValue;
    const Extended ea = a, eb = b, ec = c;
    const Extended perimeter = ea + eb + ec;
    if (!proper) {
        // The flat limit of two sides and an angle keeps the rounding of PiValue in its third
        // angle, a few units of 1E-15 below 0.
        const bool flat = m_flatLimit || (a >= 0 && b >= 0 && c >= 0 && A >= 0 && B >= 0 && C >= 0);
        // Sides 1, 2 and 3 are flat: their angles are 0, 0 and π, none negative. For a negative
        // value even the perimeter would mean nothing, so it is left out.
        add(flat ? "The triangle is flat: its corners lie on one line, so its area, heights and "
                   "inscribed radius are 0 and no circle passes through all three corners."
                 : "A side or an angle is 0 or negative, so these values make no proper "
                   "triangle and its other measures are left out.");
        if (flat)
            add("The perimeter:", "P = a + b + c = " + side(a) + " + " + side(b) + " + " + side(c),
                "P = " + workingNumber(perimeter));
        return;
    }
    add("The perimeter:", "P = a + b + c = " + side(a) + " + " + side(b) + " + " + side(c),
        "P = " + workingNumber(perimeter));
    const Extended area = eb * ec * std::sin(static_cast<Extended>(A)) / 2;
    add("The area from two sides and the angle between them:",
        "Area = ½·b·c·sin A = ½·" + side(b) + "·" + side(c) + "·sin " + angle(A),
        "Area = " + workingNumber(area));
    const Extended s = perimeter / 2;
    // In a very thin triangle rounding can push a factor such as s − c just below 0; without the
    // lower limit the square root would be NaN.
    const Extended heron = std::sqrt(std::max<Extended>(0, s * (s - ea) * (s - eb) * (s - ec)));
    // Compared as the six-digit texts the reader sees, so a difference beyond those digits counts
    // as agreement.
    const bool agrees = workingNumber(heron) == workingNumber(area);
    add("Heron's formula as a check, with the half perimeter s = " + workingNumber(s) + ":",
        "Area = √(s·(s − a)·(s − b)·(s − c)) = √(" + workingNumber(s) + "·" + workingNumber(s - ea)
                + "·" + workingNumber(s - eb) + "·" + workingNumber(s - ec)
                + ") = " + workingNumber(heron),
        agrees ? "it agrees"
               : "it differs by " + workingNumber(heron - area)
                        + " from rounding in the solved values");
    add("The three heights, each twice the area over its base:",
        "h(a) = 2·Area / a = " + workingNumber(2 * area / ea)
                + "; h(b) = 2·Area / b = " + workingNumber(2 * area / eb)
                + "; h(c) = 2·Area / c = " + workingNumber(2 * area / ec));
    add("The radius of the inscribed circle, the area over the half perimeter:",
        "r = Area / s = " + workingNumber(area) + " / " + workingNumber(s),
        "r = " + workingNumber(area / s));
    add("The radius of the circumscribed circle, from the law of sines:",
        "R = a / (2·sin A) = " + side(a) + " / (2·sin " + angle(A) + ")",
        "R = " + workingNumber(ea / (2 * std::sin(static_cast<Extended>(A)))));

    // The kind is judged on the values themselves, allowing for their rounding; the drawing's
    // two decimals would make every side below 0.005 equal to every other.
    const Extended f = m_record.angleDisplayFactor;
    const Extended right = static_cast<Extended>(PiValue) / 2;
    const double largest = std::max({ A, B, C });
    // Nearness to a right angle is tested first; otherwise an angle that rounding left slightly
    // above or below it would be called obtuse or acute.
    const std::string byAngle = sameValue(largest, right) ? "right"
            : largest > right                             ? "obtuse"
                                                          : "acute";
    // Counts the pairs that are equal within rounding. Such equality need not carry over from two
    // pairs to the third, so two pairs are possible and count as isosceles.
    const int equalPairs = sameValue(a, b) + sameValue(b, c) + sameValue(c, a);
    const std::string bySide = equalPairs == 3 ? "equilateral"
            : equalPairs > 0                   ? "isosceles"
                                               : "scalene";
    // What the drawing shows, which tells the same kind for most triangles.
    const auto shownValue = [](Extended x) {
        // A value outside the range that can be rounded to two decimals is used as stored.
        const double stored = static_cast<double>(x);
        return core::roundToDecimalsInRange(stored, 2) ? core::RoundToDecimals(stored, 2) : stored;
    };
    const double shownLargest = shownValue(largest * f);
    const double shownRight = shownValue(right * f);
    const std::string ta = figureValueText(a), tb = figureValueText(b), tc = figureValueText(c);
    const int shownPairs = (ta == tb) + (tb == tc) + (tc == ta);
    // The shown numbers tell the kind only if they give the same answer on all four points: right,
    // obtuse, all sides equal, some sides equal. A largest angle of 90.001° is obtuse but shows as
    // a right angle, and sides 0.002, 0.003 and 0.004 look equal; in either case more digits are
    // given.
    const bool shownTells = (byAngle == "right") == (shownLargest == shownRight)
            && (byAngle == "obtuse") == (shownLargest > shownRight)
            && (equalPairs == 3) == (shownPairs == 3) && (equalPairs > 0) == (shownPairs > 0);
    const std::string unit = degrees() ? "°" : " rad";
    std::string measures = "Its largest angle as shown is " + core::NumberText(shownLargest) + unit
            + ", and its sides as shown are " + ta + ", " + tb + " and " + tc;
    if (!shownTells) {
        // Six significant digits, or fifteen where six would tell the kind wrong too.
        const bool six = (workingNumber(a) == workingNumber(b)) == sameValue(a, b)
                && (workingNumber(b) == workingNumber(c)) == sameValue(b, c)
                && (workingNumber(c) == workingNumber(a)) == sameValue(c, a)
                && (workingNumber(largest * f) == workingNumber(right * f)) == (byAngle == "right");
        // The angle 90.001° is told from 90° by six digits, but 90.00002° is not and needs
        // fifteen. One choice serves the angle and all three sides.
        const auto digits = [six](Extended x) {
            return six ? workingNumber(x) : core::NumberText(x);
        };
        measures += std::string("; two decimals do not show its kind, but ")
                + (six ? "six" : "fifteen") + " significant digits do: its largest angle is "
                + digits(largest * f) + unit + ", and its sides are " + digits(a) + ", " + digits(b)
                + " and " + digits(c);
    }
    add(measures + ":", {},
        std::string(byAngle == "acute" || byAngle == "obtuse" ? "an " : "a ") + byAngle + ", "
                + bySide + " triangle");
}

} // namespace

// Flattens the optional parts of a calculation into plain fields. When reading stopped early the
// mask becomes 0 and the entry a default one; allRead then keeps write() from using either.
CalculationRecord calculationRecord(const Calculation &calculation)
{
    CalculationRecord record;
    record.event = CalculationRecord::Event::Calculation;
    record.degrees = calculation.degrees;
    record.angleFactor = calculation.angleFactor;
    record.angleDisplayFactor = calculation.angleDisplayFactor;
    record.read = calculation.read;
    record.allRead = calculation.mask.has_value();
    // Reading stops at the edit whose text is no number: the first with no reading.
    const auto unread = std::find_if(calculation.readings.begin(), calculation.readings.end(),
                                     [](const auto &reading) { return !reading; });
    // Counted from 1 like the positions in values.h, so a stop at the third edit gives 3, side b.
    // If every edit was read the search ends past the last one, and the number is not used because
    // allRead is true.
    record.readingIndex = static_cast<int>(unread - calculation.readings.begin()) + 1;
    record.angleWarning = calculation.angleWarning;
    record.mask = calculation.mask.value_or(0);
    record.entry = calculation.entry.value_or(Entry());
    record.caption = calculation.caption;
    record.secondSolutionShown = calculation.secondSolutionShown.value_or(false);
    record.secondSolutionChecked = calculation.secondSolutionChecked;
    record.solved = calculation.values;
    record.resultLine = calculation.resultLine;
    return record;
}

// Takes unit and factor from the record, so an angle is shown in the unit of the calculation that
// found it.
std::string shownAngle(const CalculationRecord &record, double radians)
{
    const std::string text =
            figureValueText(radians * static_cast<Extended>(record.angleDisplayFactor));
    return text + (record.degrees ? "°" : " rad");
}

// Each call builds a new Writer, so no section or flat-limit flag is left over from an earlier
// record, and the writer is gone before the caller's record can be.
core::Working triangleWorking(const CalculationRecord &record)
{
    return Writer(record).write();
}

} // namespace triangle
