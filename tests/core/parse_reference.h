#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A second reading of the two number grammars, written apart from core/number_text.cpp so that
// the two can be checked against each other on any text: a table-driven recogniser over
// character classes, and values taken from the C library's correctly rounded conversions.
namespace reference {

struct NumberOutcome
{
    enum class Kind { Value, NotANumber, Overflow };
    Kind kind;
    double value = 0; // for Value only, the sign of a zero included
};

// What ParseNumber should give for the text with this decimal separator: the double nearest the
// value of its first 63 characters; NotANumber for any other form or a value beyond the extended
// range; Overflow for a value within the extended range but beyond the double range.
//   number("  -1,5e1 ", ",") is the value -15
NumberOutcome number(std::string_view text, std::string_view separator);

// What ParseInteger should give: the value, or nothing for a text of another form or a value
// outside the signed 32-bit range. integer("-$80000000") == INT32_MIN.
std::optional<std::int32_t> integer(std::string_view text);

// The conversion errors' messages, from the whole text (set apart by core::isolatedText, which
// has tests of its own, where it holds direction controls).
std::string notANumberMessage(std::string_view text);
std::string notAnIntegerMessage(std::string_view text);

// The text with every byte outside printable ASCII written as \xHH, to show in a failure.
std::string escaped(std::string_view text);

} // namespace reference
