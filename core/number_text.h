#pragma once

#include "numeric.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversions between numbers and the texts of controls. Texts are UTF-8.
//
// The decimal separator is the user's regional decimal symbol, set once at start-up
// (setDecimalSeparator) and "." until then. NumberText writes it and ParseNumber reads it;
// neither depends on the C library's locale.
namespace core {

void setDecimalSeparator(std::string_view separator);
const std::string &decimalSeparator();

// General format with at most 15 significant digits, no trailing zeros, no thousands
// separator and never a trailing decimal separator. Fixed notation from 0.0001 up to, but not
// including, 10^15; scientific otherwise, with an upper-case E and a bare exponent.
// The exact value is rounded once to 15 significant digits, an exact half away from zero:
// 1.136150888215684995... gives "1.13615088821568", 1000000000000005 gives "1.00000000000001E15".
//   NumberText(2.0L / 3) == "0.666666666666667"   NumberText(-0.25) == "-0.25"
//   NumberText(0.00001) == "1E-5"                  NumberText(1e15) == "1E15"
//   NumberText(0.5) == "0,5" when the separator is ","
std::string NumberText(Extended x);

// The text of x rounded to n decimals, NumberText(RoundToDecimals(x, n)), as captions and
// result lines show a value; throws as RoundToDecimals does.
//   roundedText(2.0 / 3, 3) == "0.667"   roundedText(2.5, 0) == "2"
std::string roundedText(double x, std::int16_t n);

// The number a control's text denotes. Only the first 63 characters take part. Accepted:
// leading spaces, an optional sign, digits with an optional decimal separator and more digits
// (a lone separator reads as 0), an optional exponent (E or e, optional sign, digits), trailing
// spaces. ParseNumber("1e3  ") == 1000.
// Throws ConversionError "'<text>' is not a valid floating point value" for any other form or a
// value beyond the extended range (the text as isolatedText gives it), and FloatingPointError
// (overflow) for a value that fits the extended range but not a double.
double ParseNumber(std::string_view text);

// ParseNumber's grammar without the errors: no value when the text is not a number or its
// value lies beyond the double range. tryParseNumber("1e3") == 1000.
std::optional<double> tryParseNumber(std::string_view text);

// The whole number a control's text denotes: leading spaces, an optional sign, then decimal
// digits or '$' and hexadecimal digits; nothing may follow. ParseInteger("$1F") == 31.
// Throws ConversionError "'<text>' is not a valid integer value" for any other form or a value
// outside the signed 32-bit range (the text as isolatedText gives it).
std::int32_t ParseInteger(std::string_view text);

// ParseInteger's grammar without the error: no value when the text is not a whole number.
std::optional<std::int32_t> tryParseInteger(std::string_view text);

// A text that is empty or begins with a space is blank: it is not converted, and the reader
// uses its page's default instead and writes that default back into the control.
bool isBlank(std::string_view text);

} // namespace core
