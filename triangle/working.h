#pragma once

#include "calculation.h"
#include "values.h"

#include "core/working.h"

#include <cstdint>
#include <optional>
#include <string>

// The working of the Triangles page: how its last calculation found each value, written from
// what that calculation recorded (the values as read, the table entry it carried out, the
// caption and the second-solution box as the rule left them, the values it stored), and the
// triangle's other measures. Nothing here solves the triangle again.
namespace triangle {

// What one calculation or reset of the page did.
struct CalculationRecord
{
    enum class Event { None, Calculation, Reset };
    Event event = Event::None;

    bool degrees = false;
    double angleFactor = 1; // typed angle to radians
    double angleDisplayFactor = 1; // radians to the unit shown

    // The six values as read, before any rule ran. Reading stops at the first text that is no
    // number: allRead is then false and readingIndex names the quantity being read.
    Values read;
    bool allRead = false;
    int readingIndex = 0;
    bool angleWarning = false; // an angle above pi was read

    std::int16_t mask = 0;
    Entry entry;
    // The caption the calculation wrote on the status line, if it wrote one.
    std::optional<std::string> caption;
    // The second-solution box after the rule: shown, and checked.
    bool secondSolutionShown = false;
    bool secondSolutionChecked = false;

    // The values as stored when the calculation ended, also part-way.
    Values solved;
    std::optional<std::string> resultLine;

    // The message of the error box that ended the calculation; empty when it ran through.
    std::string error;
};

// The record of a calculation as the page ran it. Its error's message is added by the one guard
// that catches errors (CalculationRecord::error).
CalculationRecord calculationRecord(const Calculation &calculation);

// The angle to show for radians in the record's unit, as the drawing labels it: "53.13°" in
// degrees, "0.93 rad" in radians.
std::string shownAngle(const CalculationRecord &record, double radians);

// The working for a record, titled "Working — Triangles". For a solved triangle: the values
// given and their case, each computed value in the rule's order with its law and numbers, each
// result as the drawing labels it (a side "5", an angle "53.13°"), then the other measures.
// For a refusal, a warning or an error: what is wrong with the values, in words.
core::Working triangleWorking(const CalculationRecord &record);

} // namespace triangle
