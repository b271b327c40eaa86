#include "calculation.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "core/numeric.h"

namespace triangle {

using core::Extended;

namespace {

constexpr Entry none()
{
    return {};
}

constexpr Entry tooMany()
{
    return { Action::TooManyValues, Rule::SAS, {}, {} };
}

constexpr Entry threeAngles()
{
    return { Action::ThreeAngles, Rule::SAS, {}, {} };
}

constexpr Entry solve(Rule rule, std::array<int, 3> inputs, std::array<int, 3> results)
{
    return { Action::Solve, rule, inputs, results };
}

// Keeps what the rule writes to the status line and the second-solution box.
class RuleRecord final : public CaptionTarget, public SecondSolutionBox
{
public:
    explicit RuleRecord(Calculation &calculation) : m_calculation(calculation) { }

    void setCaption(const std::string &caption) override { m_calculation.caption = caption; }
    bool isChecked() const override { return m_calculation.secondSolutionChecked; }
    void setVisible(bool visible) override { m_calculation.secondSolutionShown = visible; }

private:
    Calculation &m_calculation;
};

} // namespace

EditColour colourAfter(const Reading &reading, int index)
{
    if (reading.blank || !isAngle(index))
        return EditColour::Unchanged;
    return reading.aboveStraightAngle ? EditColour::Lime : EditColour::White;
}

Reading readInput(std::string_view text, int index, double angleFactor)
{
    Reading reading;
    if (core::isBlank(text)) {
        reading.blank = true;
        return reading;
    }
    if (!isAngle(index)) {
        reading.value = core::ParseNumber(text);
        return reading;
    }
    reading.value = core::storeDouble(static_cast<Extended>(core::ParseNumber(text)) * angleFactor);
    reading.aboveStraightAngle = reading.value > core::PiValue;
    return reading;
}

std::int16_t InputMask(const Values &values)
{
    std::int16_t mask = 0;
    for (int index = 1; index <= 6; ++index)
        mask = static_cast<std::int16_t>(2 * mask + (values[index] != 0 ? 1 : 0));
    return mask;
}

// The comment of each row names the mask and the quantities given.
const std::array<Entry, 64> kDispatchTable = {
    none(), // 0: nothing
    none(), // 1: B
    none(), // 2: c
    none(), // 3: c B
    none(), // 4: A
    none(), // 5: A B
    none(), // 6: A c
    solve(Rule::ASA, { kAngleA, kSidec, kAngleB }, { kSidea, kAngleC, kSideb }), // 7: A c B
    none(), // 8: b
    none(), // 9: b B
    none(), // 10: b c
    solve(Rule::SSA, { kAngleB, kSidec, kSideb }, { kAngleC, kSidea, kAngleA }), // 11: b c B
    none(), // 12: b A
    solve(Rule::AAS, { kAngleB, kAngleA, kSideb }, { kAngleC, kSidea, kSidec }), // 13: b A B
    solve(Rule::SAS, { kSideb, kAngleA, kSidec }, { kAngleB, kSidea, kAngleC }), // 14: b A c
    tooMany(), // 15: b A c B
    none(), // 16: C
    none(), // 17: C B
    none(), // 18: C c
    solve(Rule::AAS, { kAngleC, kAngleB, kSidec }, { kAngleA, kSideb, kSidea }), // 19: C c B
    none(), // 20: C A
    threeAngles(), // 21: C A B
    solve(Rule::AAS, { kAngleC, kAngleA, kSidec }, { kAngleB, kSidea, kSideb }), // 22: C A c
    solve(Rule::AAS, { kAngleC, kAngleA, kSidec }, { kAngleB, kSidea, kSideb }), // 23: C A c B
    none(), // 24: C b
    solve(Rule::AAS, { kAngleB, kAngleC, kSideb }, { kAngleA, kSidec, kSidea }), // 25: C b B
    solve(Rule::SSA, { kAngleC, kSideb, kSidec }, { kAngleB, kSidea, kAngleA }), // 26: C b c
    tooMany(), // 27: C b c B
    solve(Rule::ASA, { kAngleC, kSideb, kAngleA }, { kSidec, kAngleB, kSidea }), // 28: C b A
    solve(Rule::AAS, { kAngleB, kAngleC, kSideb }, { kAngleA, kSidec, kSidea }), // 29: C b A B
    tooMany(), // 30: C b A c
    tooMany(), // 31: C b A c B
    none(), // 32: a
    none(), // 33: a B
    none(), // 34: a c
    solve(Rule::SAS, { kSidec, kAngleB, kSidea }, { kAngleC, kSideb, kAngleA }), // 35: a c B
    none(), // 36: a A
    solve(Rule::AAS, { kAngleA, kAngleB, kSidea }, { kAngleC, kSideb, kSidec }), // 37: a A B
    solve(Rule::SSA, { kAngleA, kSidec, kSidea }, { kAngleC, kSideb, kAngleB }), // 38: a A c
    tooMany(), // 39: a A c B
    none(), // 40: a b
    solve(Rule::SSA, { kAngleB, kSidea, kSideb }, { kAngleA, kSidec, kAngleC }), // 41: a b B
    solve(Rule::SSS, { kSidea, kSideb, kSidec }, { kAngleA, kAngleB, kAngleC }), // 42: a b c
    tooMany(), // 43: a b c B
    solve(Rule::SSA, { kAngleA, kSideb, kSidea }, { kAngleB, kSidec, kAngleC }), // 44: a b A
    tooMany(), // 45: a b A B
    tooMany(), // 46: a b A c
    tooMany(), // 47: a b A c B
    none(), // 48: a C
    solve(Rule::ASA, { kAngleB, kSidea, kAngleC }, { kSideb, kAngleA, kSidec }), // 49: a C B
    solve(Rule::SSA, { kAngleC, kSidea, kSidec }, { kAngleA, kSideb, kAngleB }), // 50: a C c
    tooMany(), // 51: a C c B
    solve(Rule::AAS, { kAngleA, kAngleC, kSidea }, { kAngleB, kSidec, kSideb }), // 52: a C A
    solve(Rule::AAS, { kAngleA, kAngleB, kSidea }, { kAngleC, kSideb, kSidec }), // 53: a C A B
    tooMany(), // 54: a C A c
    tooMany(), // 55: a C A c B
    solve(Rule::SAS, { kSidea, kAngleC, kSideb }, { kAngleA, kSidec, kAngleB }), // 56: a C b
    tooMany(), // 57: a C b B
    tooMany(), // 58: a C b c
    tooMany(), // 59: a C b c B
    tooMany(), // 60: a C b A
    tooMany(), // 61: a C b A B
    tooMany(), // 62: a C b A c
    tooMany(), // 63: a C b A c B
};

void carryOut(const Entry &entry, Values &values, CaptionTarget &caption,
              SecondSolutionBox &secondSolution)
{
    switch (entry.action) {
    case Action::None:
        return;
    case Action::TooManyValues:
        caption.setCaption("Too many values, please RESET");
        return;
    case Action::ThreeAngles: {
        const double sum = core::storeDouble(static_cast<Extended>(values[kAngleC])
                                             + values[kAngleA] + values[kAngleB]);
        if (core::RoundToDecimals(sum, 3) != core::RoundToDecimals(core::PiValue, 3))
            caption.setCaption("Sum of 3 angles = 180 deg/pi radians: RESET");
        return;
    }
    case Action::Solve:
        break;
    }
    const auto &in = entry.inputs;
    const auto &out = entry.results;
    switch (entry.rule) {
    case Rule::SAS:
        SolveSAS(values[in[0]], values[in[1]], values[in[2]], values[out[0]], values[out[1]],
                 values[out[2]], caption);
        break;
    case Rule::AAS:
        SolveAAS(values[in[0]], values[in[1]], values[in[2]], values[out[0]], values[out[1]],
                 values[out[2]], caption);
        break;
    case Rule::SSS:
        SolveSSS(values[in[0]], values[in[1]], values[in[2]], values[out[0]], values[out[1]],
                 values[out[2]], caption);
        break;
    case Rule::ASA:
        SolveASA(values[in[0]], values[in[1]], values[in[2]], values[out[0]], values[out[1]],
                 values[out[2]], caption);
        break;
    case Rule::SSA:
        SolveSSA(values[in[0]], values[in[1]], values[in[2]], values[out[0]], values[out[1]],
                 values[out[2]], caption, secondSolution);
        break;
    }
}

bool marksSolved(std::int16_t mask)
{
    if (mask < 0 || mask >= 64 || kDispatchTable[mask].action != Action::Solve)
        return false;
    int given = 0;
    for (int bits = mask; bits != 0; bits >>= 1)
        given += bits & 1;
    return given == 3;
}

std::string resultLine(const Values &values)
{
    // Rounded in the order they are shown, so the first value too large to round is the one
    // that fails.
    std::string line = "Sides:  a= " + core::roundedText(values[kSidea], 3);
    line += ", b= " + core::roundedText(values[kSideb], 3);
    line += ", c= " + core::roundedText(values[kSidec], 3);
    line += "   Angles: A= " + core::roundedText(values[kAngleA], 3);
    line += ", B= " + core::roundedText(values[kAngleB], 3);
    line += ", C= " + core::roundedText(values[kAngleC], 3);
    return line;
}

Calculation calculate(const CalculationInput &input)
{
    Calculation c;
    c.degrees = input.degrees;
    c.secondSolutionChecked = input.secondSolution;
    c.values = input.values;
    c.read = input.values;
    c.solved = input.solved;
    try {
        c.angleFactor =
                input.degrees ? core::storeDouble(static_cast<Extended>(core::PiValue) / 180) : 1;
        c.unitCaption = input.degrees ? "Degrees" : "Radians";
        c.angleDisplayFactor = core::storeDouble(core::divide(1, c.angleFactor));

        for (int index = 1; index <= 6; ++index) {
            const Reading &reading = c.readings[index - 1].emplace(
                    readInput(input.texts[index - 1], index, c.angleFactor));
            c.values[index] = reading.value;
            c.read[index] = reading.value;
            c.angleWarning = c.angleWarning || reading.aboveStraightAngle;
        }

        const std::int16_t mask = InputMask(c.values);
        c.mask = mask;
        c.entry = kDispatchTable[mask];
        RuleRecord record(c);
        carryOut(*c.entry, c.values, record, record);
        if (c.entry->action == Action::TooManyValues)
            c.solved = false;

        c.resultLine = resultLine(c.values);
        if (marksSolved(mask)) {
            c.repaint = true;
            c.solved = true;
        }
    } catch (const core::Error &) {
        c.error = std::current_exception();
    }
    return c;
}

} // namespace triangle
