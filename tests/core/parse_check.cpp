/*
 * Runs the production parsers on a text and compares them with the reference parsers, giving an
 * empty string when they agree and a description of the difference otherwise. Each check covers
 * the throwing form and the form that returns an optional, so the two can't drift apart unnoticed.
 * Doubles are compared by their bits, and conversion errors by their message too.
 */
#include "parse_check.h"

#include "parse_reference.h"

#include "core/errors.h"
#include "core/number_text.h"

#include <cstdio>
#include <cstdint>
#include <cstring>

namespace reference {

namespace {

// An error's message as what() gives it: up to the first zero byte of the text.
std::string asShown(const std::string &message)
{
    // Without a zero byte find gives npos, and substr then takes the whole message.
    return message.substr(0, message.find('\0'));
}

std::uint64_t bitsOf(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// The same bits: a negative zero is not a zero, and a NaN is itself.
bool sameDouble(double a, double b)
{
    return bitsOf(a) == bitsOf(b);
}

} // namespace

// Why the production reading of the text differs from the reference, or empty when it does not.
std::string numberMismatch(const std::string &text)
{
    // The reference is handed the symbol now in force, so both sides read the text by the same
    // one.
    const NumberOutcome expected = number(text, core::decimalSeparator());
    // Stays empty as long as ParseNumber does what the reference expects; each branch below fills
    // it only on a difference.
    std::string got;
    try {
        const double value = core::ParseNumber(text);
        if (expected.kind == NumberOutcome::Kind::Value && sameDouble(value, expected.value))
            got.clear();
        else
            got = "the value " + std::to_string(value);
    } catch (const core::ConversionError &e) {
        if (expected.kind != NumberOutcome::Kind::NotANumber)
            got = "a conversion error";
        else if (e.what() != asShown(notANumberMessage(text)))
            got = std::string("the message ") + e.what();
    } catch (const core::FloatingPointError &e) {
        // Only the kind of fault is compared; its message merely goes into the report.
        if (expected.kind != NumberOutcome::Kind::Overflow
            || e.kind() != core::FloatingPointError::Kind::Overflow)
            got = std::string("the fault ") + e.what();
    }
    const std::optional<double> tried = core::tryParseNumber(text);
    // An overflow and a malformed text both have to give an empty optional.
    const bool tryAgrees = expected.kind == NumberOutcome::Kind::Value
            ? tried && sameDouble(*tried, expected.value)
            : !tried;
    if (got.empty() && tryAgrees)
        return {};
    char value[64];
    // 17 significant digits are enough to tell any two doubles apart.
    std::snprintf(value, sizeof value, "%.17g", expected.value);
    // Indexed by the outcome's kind, so the order must follow the enumerators of
    // NumberOutcome::Kind.
    const char *kinds[] = { "the value ", "a conversion error", "an overflow" };
    return "ParseNumber gave " + (got.empty() ? "the expected" : got) + ", TryParseNumber "
            + (tryAgrees ? "agreed" : "did not") + "; expected "
            + kinds[static_cast<int>(expected.kind)]
            + (expected.kind == NumberOutcome::Kind::Value ? value : "");
}

std::string integerMismatch(const std::string &text)
{
    const std::optional<std::int32_t> expected = integer(text);
    std::string got;
    try {
        const std::int32_t value = core::ParseInteger(text);
        // An empty optional differs from every number, so a value read from a text that should be
        // refused is reported here as well.
        if (value != expected)
            got = "the value " + std::to_string(value);
    } catch (const core::ConversionError &e) {
        if (expected)
            got = "a conversion error";
        else if (e.what() != asShown(notAnIntegerMessage(text)))
            got = std::string("the message ") + e.what();
    }
    // Two optionals are equal when both are empty or both hold the same number.
    if (got.empty() && core::tryParseInteger(text) == expected)
        return {};
    return "ParseInteger gave " + (got.empty() ? "the expected" : got) + ", TryParseInteger "
            + (core::tryParseInteger(text) == expected ? "agreed" : "did not") + "; expected "
            + (expected ? std::to_string(*expected) : "a conversion error");
}

} // namespace reference
