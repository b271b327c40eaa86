// The two parsers against the reference on a million seeded texts: random runs of an alphabet
// that mixes what the grammars accept with what they must refuse, numbers built by the
// grammars and then mutated, texts that cross the 63-character limit, and the edges of the
// ranges. Its seed is fixed; FIGURAMA_SEED replays another, FIGURAMA_SEED=fresh takes a new one
// (seeds.h); FIGURAMA_PARSE_TEXTS changes the length.

#include "core/number_text.h"

#include "parse_check.h"
#include "parse_reference.h"
#include "seeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using reference::NumberOutcome;

// Pieces a text is built from: ASCII that the grammars know, letters they do not, other
// separators, characters of two to four bytes (digits of other scripts among them), bytes that
// are no UTF-8 at all, a tab and a zero byte.
const std::vector<std::string> kPieces = {
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "0",
    "1",
    "9",
    "+",
    "-",
    ".",
    ",",
    "e",
    "E",
    " ",
    " ",
    "$",
    "a",
    "b",
    "c",
    "d",
    "f",
    "A",
    "B",
    "C",
    "D",
    "F",
    "x",
    "X",
    "i",
    "n",
    "I",
    "N",
    "\t",
    std::string(1, '\0'),
    "\xc3\xa9",
    "\xd9\xab",
    "\xd9\xa1",
    "\xe2\x82\xac",
    "\xef\xbc\x91",
    "\xc2\xa0",
    "\xf0\x9f\x98\x80",
    "\x80",
    "\xbf",
    "\xc0",
    "\xff",
    "\xd9",
    "0x",
    "e+",
    "E-",
    "$7FFFFFFF",
    "2147483648",
    "1e308",
    "1e4932",
};

const std::vector<std::string> kSeparators = { ".", ",", "\xd9\xab" };

// Texts at the edges of the ranges, each also tried with a sign and with spaces around it.
const std::vector<std::string> kEdges = {
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "$7FFFFFFF",
    "$80000000",
    "-$80000000",
    "-$80000001",
    "$FFFFFFFF",
    "$0",
    "00000000000000000002147483647",
    "1.7976931348623157e308",
    "1.7976931348623158e308",
    "1.797693134862315807e308",
    "1.7976931348623159e308",
    "1e309",
    "1.18973149535723176502e4932",
    "1.2e4932",
    "4.9406564584124654e-324",
    "2.4703282292062327e-324",
    "2.4703282292062328e-324",
    "2.2250738585072011e-308",
    "2.2250738585072014e-308",
    "1e-4951",
    "1e-5000",
    "3.6e-4951",
    "0e999999999999",
    "1e-999999999999",
    "1e999999999999",
    ".",
    "-.",
    "+.e7",
    ".e",
    "e5",
    "9007199254740993",
    "0.1",
    "123456789012345678901234567890",
    "1E+0",
    "00.00e-00",
};

class Texts
{
public:
    explicit Texts(unsigned long seed) : m_random(seed) { }

    // The separator a text is read with, chosen with it.
    const std::string &separator() const { return *m_separator; }

    std::string next()
    {
        m_separator = &kSeparators[below(kSeparators.size() + 3) % kSeparators.size()];
        switch (below(10)) {
        case 0:
        case 1:
            return randomRun(below(4) == 0 ? below(200) : below(24));
        case 2:
        case 3:
            return mutated(number());
        case 4:
        case 5:
            return number();
        case 6:
            return mutated(integerText());
        case 7:
            return integerText();
        case 8:
            return acrossTheLimit();
        default:
            return mutated(surrounded(kEdges[below(kEdges.size())]));
        }
    }

private:
    std::size_t below(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random);
    }
    bool chance(int percent) { return below(100) < std::size_t(percent); }

    std::string digits(std::size_t count, bool hex = false)
    {
        static const char kHex[] = "0123456789abcdefABCDEF";
        std::string s;
        for (std::size_t i = 0; i < count; ++i)
            s += hex ? kHex[below(22)] : char('0' + below(10));
        return s;
    }

    std::string spaces() { return std::string(chance(70) ? 0 : below(4), ' '); }

    std::string sign() { return chance(60) ? "" : chance(50) ? "-" : "+"; }

    std::string randomRun(std::size_t pieces)
    {
        std::string s;
        for (std::size_t i = 0; i < pieces; ++i)
            s += kPieces[below(kPieces.size())];
        return s;
    }

    // A text of the number grammar: digits, the separator and more digits, an exponent.
    std::string number()
    {
        std::string s = spaces() + sign() + digits(chance(10) ? 0 : below(chance(20) ? 40 : 18));
        if (chance(50))
            s += *m_separator + digits(below(chance(20) ? 40 : 12));
        if (chance(40)) {
            s += chance(50) ? "e" : "E";
            s += sign();
            s += digits(chance(5) ? below(25) : 1 + below(chance(70) ? 3 : 5));
        }
        return s + spaces();
    }

    std::string integerText()
    {
        std::string s = spaces() + sign();
        if (chance(40))
            return s + "$" + digits(below(chance(20) ? 16 : 9), true) + (chance(90) ? "" : " ");
        return s + digits(below(chance(20) ? 24 : 11)) + (chance(90) ? "" : " ");
    }

    std::string surrounded(const std::string &edge)
    {
        std::string s = spaces() + (chance(70) ? "" : sign()) + edge;
        std::size_t dot;
        if (*m_separator != "." && (dot = s.find('.')) != std::string::npos)
            s.replace(dot, 1, *m_separator);
        return s + spaces();
    }

    // A number that the 63-character limit cuts: leading spaces, zeros or characters of
    // several bytes push its end past the limit, or a run of digits is simply very long.
    std::string acrossTheLimit()
    {
        std::string s;
        switch (below(4)) {
        case 0:
            s = std::string(50 + below(20), ' ');
            break;
        case 1:
            s = sign() + std::string(40 + below(30), '0');
            break;
        case 2:
            s = std::string(55 + below(10), ' ');
            s += sign();
            break;
        default:
            return sign() + digits(50 + below(chance(10) ? 4000 : 40))
                    + (chance(50) ? *m_separator + digits(below(30)) : "")
                    + (chance(30) ? "e" + sign() + digits(1 + below(4)) : "");
        }
        s += number();
        if (chance(50)) {
            // A character of several bytes still counts as one.
            const std::size_t at = below(s.size() + 1);
            s.insert(at, chance(50) ? "\xc3\xa9" : "\xf0\x9f\x98\x80");
        }
        return s;
    }

    std::string mutated(std::string s)
    {
        const std::size_t edits = 1 + below(3);
        for (std::size_t i = 0; i < edits; ++i) {
            const std::size_t at = below(s.size() + 1);
            switch (below(5)) {
            case 0:
                s.insert(at, kPieces[below(kPieces.size())]);
                break;
            case 1:
                if (at < s.size())
                    s.erase(at, 1 + below(3));
                break;
            case 2:
                if (at < s.size())
                    s[at] = kPieces[below(kPieces.size())][0];
                break;
            case 3:
                if (at < s.size())
                    s.insert(at, s.substr(at, 1 + below(8)));
                break;
            default:
                if (at < s.size())
                    s[at] = static_cast<char>(s[at] ^ (1 << below(8)));
                break;
            }
        }
        return s;
    }

    std::mt19937_64 m_random;
    const std::string *m_separator = &kSeparators[0];
};

TEST(ParsersAgainstReference, AMillionSeededTexts)
{
    const unsigned long seed = testSeed();
    const unsigned long count = fromEnvironment("FIGURAMA_PARSE_TEXTS", 1000000);
    std::cout << "parser texts: " << count << ", FIGURAMA_SEED=" << seed << std::endl;
    RecordProperty("seed", std::to_string(seed));

    Texts texts(seed);
    unsigned long accepted = 0;
    int failures = 0;
    for (unsigned long i = 0; i < count && failures < 20; ++i) {
        const std::string text = texts.next();
        core::setDecimalSeparator(texts.separator());
        for (const std::string &mismatch :
             { reference::numberMismatch(text), reference::integerMismatch(text) }) {
            if (!mismatch.empty()) {
                ++failures;
                ADD_FAILURE() << "text #" << i << " \"" << reference::escaped(text)
                              << "\" with separator \"" << reference::escaped(texts.separator())
                              << "\": " << mismatch << " (FIGURAMA_SEED=" << seed << ")";
            }
        }
        if (reference::number(text, texts.separator()).kind == NumberOutcome::Kind::Value)
            ++accepted;
    }
    core::setDecimalSeparator(".");
    // The mix must reach the values, not only the refusals.
    EXPECT_GT(accepted, count / 5);
}

// The reference itself, on the worked examples of the grammars.
TEST(ParsersAgainstReference, ReferenceReadsTheWorkedExamples)
{
    using Kind = NumberOutcome::Kind;
    EXPECT_EQ(reference::number("12   ", ".").value, 12);
    EXPECT_EQ(reference::number("1e3", ".").value, 1000);
    EXPECT_EQ(reference::number("+5", ".").value, 5);
    EXPECT_EQ(reference::number(".", ".").kind, Kind::Value);
    EXPECT_EQ(reference::number(".", ".").value, 0);
    EXPECT_EQ(reference::number("  -1,5e1 ", ",").value, -15);
    EXPECT_EQ(reference::number("1,5", ".").kind, Kind::NotANumber);
    EXPECT_EQ(reference::number("-", ".").kind, Kind::NotANumber);
    EXPECT_EQ(reference::number("1e400", ".").kind, Kind::Overflow);
    EXPECT_EQ(reference::number("1e5000", ".").kind, Kind::NotANumber);
    EXPECT_EQ(reference::number(std::string(62, ' ') + "12", ".").value, 1);
    EXPECT_EQ(reference::integer("$1F"), 31);
    EXPECT_EQ(reference::integer("-$80000000"), INT32_MIN);
    EXPECT_EQ(reference::integer("3.0"), std::nullopt);
    EXPECT_EQ(reference::integer("12 "), std::nullopt);
}

} // namespace
