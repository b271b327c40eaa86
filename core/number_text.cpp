#include "number_text.h"

#include "errors.h"
#include "isolated_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace core {

namespace {

std::string g_decimalSeparator = ".";

constexpr std::size_t kParsedCharacters = 63;
constexpr int kSignificantDigits = 15;
// Digits 16 to 21 decide the rounding of all but the values next to a half (see below).
constexpr int kWorkingDigits = 21;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Byte length of the first `count` UTF-8 characters of text.
std::size_t prefixOfCharacters(std::string_view text, std::size_t count)
{
    std::size_t i = 0;
    while (i < text.size() && count > 0) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
        --count;
    }
    return i;
}

[[noreturn]] void throwNotFloat(std::string_view text)
{
    // The text as typed, set apart where it holds direction controls (see isolatedText).
    throw ConversionError("'" + isolatedText(text) + "' is not a valid floating point value");
}

[[noreturn]] void throwNotInteger(std::string_view text)
{
    throw ConversionError("'" + isolatedText(text) + "' is not a valid integer value");
}

// Enough digits after the first for the library to write magnitude exactly: one for each binary
// place after the point, and those of the integer part (767 at most for a double).
template<typename T>
int exactDigits(T magnitude)
{
    int binaryExponent = 0; // magnitude = f * 2^binaryExponent with 0.5 <= f < 1
    std::frexp(magnitude, &binaryExponent);
    const int fractionBits = std::max(0, std::numeric_limits<T>::digits - binaryExponent);
    const int integerDigits = binaryExponent > 0 ? binaryExponent * 30103 / 100000 + 1 : 0;
    return fractionBits + integerDigits + 1;
}

// Whether the exact value of magnitude reaches half a unit of its 15th significant digit. Only
// values whose digits 16 to 21 round to 500000 come here: those lie on a half or within half a
// unit of the 21st digit of one, on either side, so only the exact digits can tell.
template<typename T>
bool exactlyReachesHalf(T magnitude)
{
    const int precision = exactDigits(magnitude);
    std::vector<char> buf(static_cast<std::size_t>(precision) + 16);
    std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific,
                  precision);
    // "d.ddd...": the 16th digit follows the first, the point and 14 more. A half or more
    // rounds away from zero.
    return buf[kSignificantDigits + 1] >= '5';
}

// magnitude (positive and finite) rounded once, from its exact value, to kSignificantDigits
// digits with halves away from zero: magnitude is about 0.d1d2d3... * 10^exponent.
template<typename T>
void roundToSignificantDigits(T magnitude, std::array<char, kSignificantDigits> &digits,
                              int &exponent)
{
    // kWorkingDigits correctly rounded digits: "d.dddddddddddddddddddde+NN". They are within
    // half a unit of the last of them from the exact value, so digits 16 to 21 above 500000
    // mean the exact value lies above the half, and below 500000 that it lies below.
    std::array<char, 64> buf;
    const auto written = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                       std::chars_format::scientific, kWorkingDigits - 1);
    // buf[1] is the point; the separator the library writes there does not matter.
    digits[0] = buf[0];
    for (int i = 1; i < kSignificantDigits; ++i)
        digits[i] = buf[i + 1];
    const std::string_view rest(buf.data() + kSignificantDigits + 1,
                                kWorkingDigits - kSignificantDigits);
    const bool up = rest == "500000" ? exactlyReachesHalf(magnitude) : rest > "500000";

    // After the digits: 'e', a sign that from_chars takes only when it is '-', the exponent.
    const char *exponentText = buf.data() + kWorkingDigits + 2;
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, written.ptr, exponent);
    exponent += 1;

    if (up) {
        int i = kSignificantDigits - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
}

} // namespace

void setDecimalSeparator(std::string_view separator)
{
    g_decimalSeparator = separator.empty() ? std::string(".") : std::string(separator);
}

const std::string &decimalSeparator()
{
    return g_decimalSeparator;
}

bool isBlank(std::string_view text)
{
    return text.empty() || text.front() == ' ';
}

std::string roundedText(double x, std::int16_t n)
{
    return NumberText(RoundToDecimals(x, n));
}

std::string NumberText(Extended x)
{
    if (x == 0)
        return "0";
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";

    // Nearly every value is a stored double: its digits are those of the double, which the
    // library writes without the multi-precision arithmetic it needs for an extended value.
    std::array<char, kSignificantDigits> digits;
    int exponent = 0;
    const Extended magnitude = std::fabs(x);
    const double stored = static_cast<double>(magnitude);
    if (static_cast<Extended>(stored) == magnitude)
        roundToSignificantDigits(stored, digits, exponent);
    else
        roundToSignificantDigits(magnitude, digits, exponent);
    int count = kSignificantDigits;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    std::string text; // most texts fit without allocating
    if (x < 0)
        text += '-';
    if (exponent >= -3 && exponent <= kSignificantDigits) {
        if (exponent > 0) {
            for (int i = 0; i < exponent; ++i)
                text += i < count ? digits[i] : '0';
            if (count > exponent) {
                text += g_decimalSeparator;
                text.append(digits.data() + exponent, count - exponent);
            }
        } else {
            text += '0';
            text += g_decimalSeparator;
            text.append(-exponent, '0');
            text.append(digits.data(), count);
        }
    } else {
        text += digits[0];
        if (count > 1) {
            text += g_decimalSeparator;
            text.append(digits.data() + 1, count - 1);
        }
        text += 'E';
        text += std::to_string(exponent - 1);
    }
    return text;
}

namespace {

// ParseNumber's reading without its errors: no value for a text of another form or beyond the
// extended range. A value within the double range comes back as that double, exactly; a larger
// one as its extended value, which overflows when it is stored.
std::optional<Extended> readNumber(std::string_view text)
{
    const std::string_view s = text.substr(0, prefixOfCharacters(text, kParsedCharacters));
    const std::string_view sep = g_decimalSeparator;

    // The accepted form is rewritten into the C form "-123.456e-7" for the converter.
    std::array<char, kParsedCharacters + 8> c;
    std::size_t n = 0;
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (negative)
        c[n++] = '-';

    const std::size_t intStart = i;
    while (i < s.size() && isDigit(s[i]))
        c[n++] = s[i++];
    const std::size_t intDigits = i - intStart;
    bool hasSeparator = false;
    std::size_t fracDigits = 0;
    std::size_t leadingFracZeros = 0;
    if (s.substr(i, sep.size()) == sep) {
        hasSeparator = true;
        i += sep.size();
        c[n++] = '.';
        const std::size_t fracStart = i;
        while (i < s.size() && isDigit(s[i]))
            c[n++] = s[i++];
        fracDigits = i - fracStart;
        while (leadingFracZeros < fracDigits && s[fracStart + leadingFracZeros] == '0')
            ++leadingFracZeros;
    }
    if (intDigits == 0 && !hasSeparator)
        return std::nullopt;

    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        c[n++] = 'e';
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            c[n++] = s[i++];
        }
        const std::size_t expStart = i;
        while (i < s.size() && isDigit(s[i])) {
            exponent = std::min(exponent * 10 + (s[i] - '0'), 1000000L);
            c[n++] = s[i++];
        }
        if (i == expStart)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i != s.size())
        return std::nullopt;

    if (intDigits + fracDigits == 0) // a lone separator
        return Extended(negative ? -0.0 : 0.0);

    double value = 0;
    const auto parsed = std::from_chars(c.data(), c.data() + n, value);
    if (parsed.ec == std::errc())
        return Extended(value);

    // Beyond the double range: the extended range decides between overflow and no number.
    Extended wide = 0;
    if (std::from_chars(c.data(), c.data() + n, wide).ec == std::errc())
        return wide; // a magnitude too large for a double overflows when stored

    // Beyond the extended range: too large is no number, too small is an underflow to zero.
    std::size_t firstNonZero = 0;
    const std::string_view intPart = s.substr(intStart, intDigits);
    while (firstNonZero < intPart.size() && intPart[firstNonZero] == '0')
        ++firstNonZero;
    const long magnitude = firstNonZero < intPart.size()
            ? static_cast<long>(intPart.size() - firstNonZero) + exponent
            : exponent - static_cast<long>(leadingFracZeros);
    if (magnitude > 0)
        return std::nullopt;
    return Extended(negative ? -0.0 : 0.0);
}

} // namespace

double ParseNumber(std::string_view text)
{
    const std::optional<Extended> value = readNumber(text);
    if (!value)
        throwNotFloat(text);
    return storeDouble(*value);
}

std::optional<double> tryParseNumber(std::string_view text)
{
    const std::optional<Extended> value = readNumber(text);
    if (!value)
        return std::nullopt;
    const double stored = static_cast<double>(*value);
    if (std::isinf(stored))
        return std::nullopt;
    return stored;
}

std::optional<std::int32_t> tryParseInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const bool hex = i < text.size() && text[i] == '$';
    if (hex)
        ++i;

    // Saturates just above the largest magnitude any 32-bit value can have.
    constexpr std::uint64_t kLimit = std::uint64_t(1) << 32;
    std::uint64_t magnitude = 0;
    const std::size_t start = i;
    for (; i < text.size(); ++i) {
        const int d = hex ? hexValue(text[i]) : (isDigit(text[i]) ? text[i] - '0' : -1);
        if (d < 0)
            break;
        magnitude = std::min(magnitude * (hex ? 16 : 10) + d, kLimit);
    }
    if (i == start || i != text.size())
        return std::nullopt;

    const std::uint64_t maximum = negative ? std::uint64_t(1) << 31 : (std::uint64_t(1) << 31) - 1;
    if (magnitude > maximum)
        return std::nullopt;
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
}

std::int32_t ParseInteger(std::string_view text)
{
    if (const auto value = tryParseInteger(text))
        return *value;
    throwNotInteger(text);
}

} // namespace core
