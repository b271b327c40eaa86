#include "parse_reference.h"

#include "core/isolated_text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <clocale>
#include <vector>

namespace reference {

namespace {

constexpr std::size_t kCharactersRead = 63;

// The first `count` characters of a UTF-8 text: a character starts at every byte that is not a
// continuation byte (10xxxxxx), and at the very first byte whatever it is.
std::string_view firstCharacters(std::string_view text, std::size_t count)
{
    std::size_t started = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool continuation = (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
        if (at == 0 || !continuation) {
            if (started == count)
                return text.substr(0, at);
            ++started;
        }
    }
    return text;
}

enum Class { Space, Sign, Digit, Separator, ExponentMark, Other, ClassCount };

// States of the number grammar; Reject is the sink.
enum State {
    Start,
    AfterSign,
    WholeDigits,
    FractionDigits,
    AfterMark,
    AfterExponentSign,
    ExponentDigits,
    Trailing,
    Reject,
    StateCount
};

// kNext[state][class], the classes in the order Space, Sign, Digit, Separator, ExponentMark,
// Other.
constexpr std::array<std::array<State, ClassCount>, StateCount> kNext{ {
        { { Start, AfterSign, WholeDigits, FractionDigits, Reject, Reject } }, // Start
        { { Reject, Reject, WholeDigits, FractionDigits, Reject, Reject } }, // AfterSign
        { { Trailing, Reject, WholeDigits, FractionDigits, AfterMark, Reject } }, // WholeDigits
        { { Trailing, Reject, FractionDigits, Reject, AfterMark, Reject } }, // FractionDigits
        { { Reject, AfterExponentSign, ExponentDigits, Reject, Reject, Reject } }, // AfterMark
        { { Reject, Reject, ExponentDigits, Reject, Reject, Reject } }, // AfterExponentSign
        { { Trailing, Reject, ExponentDigits, Reject, Reject, Reject } }, // ExponentDigits
        { { Trailing, Reject, Reject, Reject, Reject, Reject } }, // Trailing
        { { Reject, Reject, Reject, Reject, Reject, Reject } }, // Reject
} };

bool accepting(State s)
{
    return s == WholeDigits || s == FractionDigits || s == ExponentDigits || s == Trailing;
}

Class classOf(char c)
{
    switch (c) {
    case ' ':
        return Space;
    case '+':
    case '-':
        return Sign;
    case 'e':
    case 'E':
        return ExponentMark;
    default:
        return c >= '0' && c <= '9' ? Digit : Other;
    }
}

locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

} // namespace

NumberOutcome number(std::string_view text, std::string_view separator)
{
    const std::string_view s = firstCharacters(text, kCharactersRead);

    // The pieces of the accepted form, in C syntax: "-", "12", "5", "-", "7" for -12.5e-7.
    std::string sign, whole, fraction, exponentSign, exponent;
    State state = Start;
    for (std::size_t at = 0; at < s.size() && state != Reject;) {
        Class c;
        std::size_t width = 1;
        if (!separator.empty() && s.substr(at, separator.size()) == separator) {
            c = Separator;
            width = separator.size();
        } else {
            c = classOf(s[at]);
        }
        const State next = kNext[state][c];
        if (c == Sign)
            (state == Start ? sign : exponentSign) = s[at] == '-' ? "-" : "";
        if (c == Digit)
            (next == WholeDigits ? whole : next == FractionDigits ? fraction : exponent) += s[at];
        state = next;
        at += width;
    }
    if (!accepting(state))
        return { NumberOutcome::Kind::NotANumber };

    // A lone separator stands for 0. An exponent of more than seven digits (after its leading
    // zeros) puts any mantissa of at most 63 digits far beyond both ranges, one way or the other.
    const std::size_t firstNonZero = exponent.find_first_not_of('0');
    exponent = firstNonZero == std::string::npos ? "0" : exponent.substr(firstNonZero);
    if (exponent.size() > 7)
        exponent = "99999999";
    const std::string c =
            sign + (whole.empty() ? "0" : whole) + "." + fraction + "e" + exponentSign + exponent;

    const double d = strtod_l(c.c_str(), nullptr, cLocale());
    if (!std::isinf(d))
        return { NumberOutcome::Kind::Value, d };
    const long double wide = strtold_l(c.c_str(), nullptr, cLocale());
    if (std::isinf(wide))
        return { NumberOutcome::Kind::NotANumber };
    return { NumberOutcome::Kind::Overflow };
}

std::optional<std::int32_t> integer(std::string_view text)
{
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return std::nullopt;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-')
        negative = text[at++] == '-';
    int base = 10;
    const char *allowed = "0123456789";
    if (at < text.size() && text[at] == '$') {
        base = 16;
        allowed = "0123456789abcdefABCDEF";
        ++at;
    }
    const std::string_view digits = text.substr(at);
    if (digits.empty() || digits.find_first_not_of(allowed) != std::string_view::npos)
        return std::nullopt;

    // At most 10 decimal or 8 hexadecimal significant digits can fit 32 bits.
    std::string significant(digits.substr(std::min(digits.find_first_not_of('0'), digits.size())));
    if (significant.size() > (base == 10 ? 10u : 8u))
        return std::nullopt;
    long long value = significant.empty() ? 0 : std::strtoll(significant.c_str(), nullptr, base);
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string notANumberMessage(std::string_view text)
{
    return "'" + core::isolatedText(text) + "' is not a valid floating point value";
}

std::string notAnIntegerMessage(std::string_view text)
{
    return "'" + core::isolatedText(text) + "' is not a valid integer value";
}

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

} // namespace reference
