/*
 * Checks the conversions between numbers and text in both directions: floating values written with
 * up to 15 significant digits, and doubles and 32-bit integers read back. Tables of named rows
 * feed parameterised tests, so a new case is usually one more row; single tests cover what depends
 * on the decimal symbol, the length limit or overflow. The decimal symbol is state outside the
 * tests: the tables expect ".", and a test that needs another symbol sets it through a scope
 * object. The last test feeds random text to both parsers and accepts only a number or the
 * expected errors.
 */
#include "core/errors.h"
#include "core/number_text.h"

#include "expect_throw_msg.h"

#include <ostream>

#include <cmath>
#include <random>
#include <string>

using namespace core;

namespace {

// Sets the regional decimal symbol for one test and restores "." afterwards.
class SeparatorScope
{
public:
    explicit SeparatorScope(const char *separator) { setDecimalSeparator(separator); }
    // Puts back "." and not the symbol that was set before, so scopes must not be nested: the end
    // of an inner one would leave the outer one with ".". As a destructor it also runs when an
    // exception leaves the test.
    ~SeparatorScope() { setDecimalSeparator("."); }
};

// One value and its expected text. The value is a long double so that one table can hold both
// kinds: a literal without L is rounded to a double first and then widened exactly, while one with
// L keeps the extra bits where long double is wider.
struct TextCase
{
    // Also becomes the suffix of the test's name, so it must be unique within its table and hold
    // only letters, digits and underscores.
    const char *name;
    long double value;
    const char *text;
    // Lets GoogleTest show the row's name in a failure; otherwise it would print the bytes of the
    // struct.
    friend std::ostream &operator<<(std::ostream &os, const TextCase &c) { return os << c.name; }
};

// Both tables below instantiate this fixture, so each of their rows runs the one Formats body.
class NumberTextTest : public testing::TestWithParam<TextCase>
{
};

TEST_P(NumberTextTest, Formats)
{
    EXPECT_EQ(NumberText(GetParam().value), GetParam().text);
}

// The last two rows: an extended value that stands at a half in its 16th digit rounds up,
// while its nearest double lies below the half and rounds down.
INSTANTIATE_TEST_SUITE_P(
        Table, NumberTextTest,
        testing::Values(TextCase{ "Integer", 60, "60" },
                        TextCase{ "TwoDecimals", RoundToDecimals(128.5714, 2), "128.57" },
                        TextCase{ "TwoThirds", 2.0L / 3, "0.666666666666667" },
                        TextCase{ "TwoThirdsOfDouble", 2.0 / 3, "0.666666666666667" },
                        TextCase{ "Negative", -0.25, "-0.25" },
                        TextCase{ "SmallestFixed", 0.0001, "0.0001" },
                        TextCase{ "LargestScientificBelowFixed", 0.00001, "1E-5" },
                        TextCase{ "TenToTheFifteen", 1e15, "1E15" },
                        TextCase{ "FifteenDigitInteger", 123456789012345.0, "123456789012345" },
                        TextCase{ "Zero", 0, "0" }, TextCase{ "NegativeZero", -0.0, "0" },
                        TextCase{ "RoundsUpIntoNextDecade", 9.9999999999999999, "10" },
                        TextCase{ "NearlyFive", 4.9999999999999964, "5" },
                        TextCase{ "SixteenDigits", 1234567890123456.0, "1.23456789012346E15" },
                        TextCase{ "TinyNegative", -1.5e-7, "-1.5E-7" },
                        TextCase{ "HugeDouble", 1.7976931348623157e308, "1.79769313486232E308" },
                        TextCase{ "Denormal", 4.9406564584124654e-324, "4.94065645841247E-324" },
                        TextCase{ "Triple", 1996002, "1996002" },
                        TextCase{ "PiValue", PiValue, "3.14159265358979" },
                        TextCase{ "OneTenth", 0.1, "0.1" },
                        TextCase{ "SumOfTenths", 0.1 + 0.2, "0.3" },
                        TextCase{ "ExtendedAtAHalf", 1.000000000791905L, "1.00000000079191" },
                        TextCase{ "ItsDoubleBelowTheHalf", 1.000000000791905, "1.0000000007919" }),
        [](const auto &info) { return std::string(info.param.name); });

// One rounding of the exact value: digits 16 on that read 4999... round down even where a
// rounding to fewer digits first would reach the half. An exact half goes away from zero.
// "NextToAHalf" rows lie within a millionth of a unit of the 16th digit of a half, below or
// above it; the extended ones are no doubles.
INSTANTIATE_TEST_SUITE_P(
        RoundingOnce, NumberTextTest,
        testing::Values(
                TextCase{ "BelowAHalf", 1.136150888215684995330435, "1.13615088821568" },
                TextCase{ "SmallBelowAHalf", 0.01473626563973394996975852, "0.0147362656397339" },
                TextCase{ "LargeBelowAHalf", 1038264929512.994995117188, "1038264929512.99" },
                TextCase{ "WholeTie", 1000000000000005.0, "1.00000000000001E15" },
                TextCase{ "NegativeTie", -1000000000000005.0, "-1.00000000000001E15" },
                TextCase{ "FractionalTie", 100000000000000.5, "100000000000001" },
                TextCase{ "TieOfATinyValue", 2.384185791015625e-7, "2.38418579101563E-7" },
                TextCase{ "JustBelowATie", 1000000000000004.875, "1E15" },
                TextCase{ "JustAboveATie", 1000000000000005.125, "1.00000000000001E15" },
                TextCase{ "NextToAHalfBelow", 3645957.244840845, "3645957.24484084" },
                TextCase{ "NegativeNextToAHalfBelow", -3645957.244840845, "-3645957.24484084" },
                TextCase{ "NextToAHalfAbove", 2167.042847143985, "2167.04284714399" },
                TextCase{ "TinyNextToAHalfAbove", 1.419469749972375e-05, "1.41946974997238E-5" },
                TextCase{ "ExtendedTie", 9007199254741005.0L, "9.00719925474101E15" },
                TextCase{ "ExtendedBelowAHalf", 1.0000000000000049999L, "1" },
                TextCase{ "LargeExtendedBelowAHalf", 1000000000000004999936.0L, "1E21" },
                TextCase{ "ExtendedNextToAHalfBelow", 1.338915636209675L, "1.33891563620967" },
                TextCase{ "ExtendedNextToAHalfAbove", 59.43271713322755L, "59.4327171332276" },
                TextCase{ "TieUpToTenToTheFifteen", 999999999999999.5, "1E15" },
                TextCase{ "BelowThatTie", 999999999999999.375, "999999999999999" },
                TextCase{ "UpToTheSmallestFixed", 9.999999999999996e-5, "0.0001" },
                TextCase{ "BelowTheSmallestFixed", 9.999999999999994e-5, "9.99999999999999E-5" }),
        [](const auto &info) { return std::string(info.param.name); });

// A value rounded, then written: the error of a value too large to round is RoundToDecimals'.
TEST(RoundedText, WritesTheRoundedValue)
{
    // 0.6666... times 1000 is 666.67, which rounds to 667 and is written as 0.667.
    EXPECT_EQ(roundedText(2.0 / 3, 3), "0.667");
    // RoundToDecimals takes a half to the even neighbour, while NumberText takes a half in its
    // 16th digit away from zero. The two rules must not be merged.
    EXPECT_EQ(roundedText(2.5, 0), "2") << "a half to the even neighbour";
    // 0.375 is exact in binary, so 37.5 is a true half, and 38 is its even neighbour.
    EXPECT_EQ(roundedText(0.375, 2), "0.38");
    EXPECT_EQ(roundedText(1e-9, 3), "0");
    // 2147484 * 1000 is 2147484000, above the 32-bit limit of 2147483647.
    EXPECT_THROW(roundedText(2147484, 3), core::Error);
}

TEST(NumberText, UsesTheRegionalDecimalSymbol)
{
    // Lives to the end of the test, so every expectation below is written with the comma.
    SeparatorScope comma(",");
    EXPECT_EQ(NumberText(0.5), "0,5");
    EXPECT_EQ(NumberText(-1234.125), "-1234,125");
    EXPECT_EQ(NumberText(1.5e20), "1,5E20");
    // A single significant digit has no fraction, so no decimal symbol appears at all.
    EXPECT_EQ(NumberText(1e20), "1E20");
    // Thirteen digits before the symbol leave room for two after it; the 16th digit is a 4, so the
    // text is cut at 99.
    EXPECT_EQ(NumberText(1038264929512.994995117188), "1038264929512,99");
    EXPECT_EQ(NumberText(-2.384185791015625e-7), "-2,38418579101563E-7");
    EXPECT_EQ(NumberText(1.338915636209675L), "1,33891563620967");
}

struct ParseCase
{
    const char *name;
    const char *text;
    double value;
    friend std::ostream &operator<<(std::ostream &os, const ParseCase &c) { return os << c.name; }
};

class ParseNumberTest : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseNumberTest, Accepts)
{
    // Exact comparison, with no tolerance. It doesn't tell -0.0 from 0, so the "-." row says
    // nothing about the sign of its zero.
    EXPECT_EQ(ParseNumber(GetParam().text), GetParam().value);
    // The optional is compared with a plain double: an empty one equals no number, so a refusal
    // here fails the test too.
    EXPECT_EQ(tryParseNumber(GetParam().text), GetParam().value) << "the same without errors";
}

// Digits may be missing on either side of the separator, or on both, which reads as 0 even with a
// sign or an exponent. A value too small for a double becomes 0 without an error, while 1e-320
// must keep its denormal value.
INSTANTIATE_TEST_SUITE_P(
        Table, ParseNumberTest,
        testing::Values(ParseCase{ "TrailingSpaces", "12   ", 12 },
                        ParseCase{ "LeadingSpaces", "   12", 12 },
                        ParseCase{ "Exponent", "1e3", 1000 },
                        ParseCase{ "UpperExponent", "2.5E-2", 0.025 },
                        ParseCase{ "ExponentPlus", "7e+2", 700 }, ParseCase{ "Plus", "+5", 5 },
                        ParseCase{ "Minus", "-5.5", -5.5 }, ParseCase{ "LoneSeparator", ".", 0 },
                        ParseCase{ "SignedLoneSeparator", "-.", 0 },
                        ParseCase{ "LoneSeparatorWithExponent", ".e5", 0 },
                        ParseCase{ "LeadingSeparator", ".5", 0.5 },
                        ParseCase{ "TrailingSeparator", "5.", 5 }, ParseCase{ "Tenth", "0.1", 0.1 },
                        ParseCase{ "Degrees", "60.05", 60.05 },
                        ParseCase{ "UnderflowsToZero", "1e-5000", 0 },
                        ParseCase{ "Denormal", "1e-320", 1e-320 },
                        ParseCase{ "LongDigits",
                                   "000000000000000000000000000000000000000000000000000000003",
                                   3 }),
        [](const auto &info) { return std::string(info.param.name); });

class ParseNumberRefusalTest : public testing::TestWithParam<const char *>
{
};

TEST_P(ParseNumberRefusalTest, RefusesWithTheWholeText)
{
    // A std::string copy, so that the expected message can be put together with + around the text.
    const std::string text = GetParam();
    EXPECT_THROW_MSG(ParseNumber(text), ConversionError,
                     "'" + text + "' is not a valid floating point value");
    EXPECT_EQ(tryParseNumber(text), std::nullopt);
}

// The comma is refused because "." is the symbol in force, and "$1F" because hexadecimal belongs
// to ParseInteger. Trailing spaces are accepted elsewhere, but a trailing tab is not. "1e99999" is
// a conversion error, unlike "1e400" and "-1e4000" below, which are overflows.
INSTANTIATE_TEST_SUITE_P(Table, ParseNumberRefusalTest,
                         testing::Values("", " ", "-", "+", "1,5", "abc", "1e", "1e+", "e5",
                                         "1.2.3", "1 2", "--1", "1-", "$1F", "0x10", "inf", "nan",
                                         "1e99999", "1\t", "\xc3\xa9"));

TEST(ParseNumber, OnlyTheFirst63CharactersTakePart)
{
    // The digit and 62 spaces fill the 63 characters, so the x is the 64th and is ignored.
    EXPECT_EQ(ParseNumber("1" + std::string(62, ' ') + "x"), 1);
    // With one space fewer the x is the 63rd character and spoils the number. The message still
    // quotes the whole text.
    const std::string counted = "1" + std::string(61, ' ') + "x";
    EXPECT_THROW_MSG(ParseNumber(counted), ConversionError,
                     "'" + counted + "' is not a valid floating point value");
    // Characters, not bytes: a two-byte decimal symbol counts once.
    SeparatorScope arabic("\xd9\xab");
    // One digit, the symbol, another digit and 60 spaces make 63 characters, so the x is left out.
    // The literal is split before the 5 because a hex escape would otherwise take that digit as
    // its own.
    EXPECT_EQ(ParseNumber("1\xd9\xab"
                          "5"
                          + std::string(60, ' ') + "x"),
              1.5);
    // This is the case that tells characters from bytes: the x is the 63rd character but the 64th
    // byte, so a count of bytes would drop it and accept the text.
    EXPECT_THROW(ParseNumber("1\xd9\xab"
                             "5"
                             + std::string(59, ' ') + "x"),
                 ConversionError);
}

TEST(ParseNumber, BeyondTheDoubleRangeOverflows)
{
    // The text is well formed, so the failure is a FloatingPointError and not a ConversionError.
    EXPECT_THROW_MSG(ParseNumber("1e400"), FloatingPointError, "Floating point overflow");
    EXPECT_THROW_MSG(ParseNumber("-1e4000"), FloatingPointError, "Floating point overflow");
    // A caller of tryParseNumber can't tell an overflow from a malformed text: both give an empty
    // optional.
    EXPECT_EQ(tryParseNumber("1e400"), std::nullopt) << "no number, and no error either";
    EXPECT_EQ(tryParseNumber("-1e4000"), std::nullopt);
}

TEST(ParseNumber, ReadsTheRegionalDecimalSymbol)
{
    SeparatorScope comma(",");
    EXPECT_EQ(ParseNumber("1,5"), 1.5);
    EXPECT_EQ(ParseNumber(","), 0);
    // The regional symbol replaces "."; it isn't accepted beside it.
    EXPECT_THROW_MSG(ParseNumber("1.5"), ConversionError,
                     "'1.5' is not a valid floating point value");
}

TEST(ParseInteger, AcceptedForms)
{
    EXPECT_EQ(ParseInteger("$1F"), 31);
    EXPECT_EQ(ParseInteger("$1f"), 31);
    // The sign stands before the "$", and the hexadecimal digits give the magnitude: 16, then
    // negated.
    EXPECT_EQ(ParseInteger("-$10"), -16);
    // Spaces are accepted in front only; "12 " is among the refusals below, although ParseNumber
    // takes trailing spaces.
    EXPECT_EQ(ParseInteger("  42"), 42);
    EXPECT_EQ(ParseInteger("+7"), 7);
    EXPECT_EQ(ParseInteger("-2"), -2);
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 doesn't fit a 32-bit int literal.
    EXPECT_EQ(ParseInteger("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(ParseInteger("$7FFFFFFF"), 2147483647);
    EXPECT_EQ(ParseInteger("0000000000000000000000012"), 12);
}

class ParseIntegerRefusalTest : public testing::TestWithParam<const char *>
{
};

TEST_P(ParseIntegerRefusalTest, RefusesWithTheWholeText)
{
    const std::string text = GetParam();
    EXPECT_THROW_MSG(ParseInteger(text), ConversionError,
                     "'" + text + "' is not a valid integer value");
}

// Hexadecimal values above $7FFFFFFF are refused and don't wrap round to negative numbers, so
// "$FFFFFFFF" is not -1. Values just past either decimal limit are refused as well.
INSTANTIATE_TEST_SUITE_P(Table, ParseIntegerRefusalTest,
                         testing::Values("", "3.0", "-", "+", "$", "12 ", "1e3", "2147483648",
                                         "-2147483649", "$80000000", "$FFFFFFFF",
                                         "99999999999999999999", "$G", "1,000", "- 1"));

TEST(BlankInput, EmptyOrLeadingSpace)
{
    EXPECT_TRUE(isBlank(""));
    // A leading space is enough to count as blank, even with a digit after it.
    EXPECT_TRUE(isBlank(" 7"));
    EXPECT_FALSE(isBlank("7 "));
    EXPECT_FALSE(isBlank("x"));
}

// Any text gives a number or one of the two documented errors, never anything else.
TEST(Parsers, AnyTextGivesANumberOrAnError)
{
    // Characters that occur in numbers, mixed with a tab and bytes above 127. They are drawn byte
    // by byte, so the texts also hold broken UTF-8 sequences.
    const std::string alphabet = "0123456789+-.,eE$aF \t\xc3\xa9\xff";
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(20261222);
    for (int i = 0; i < 100000; ++i) {
        // Lengths run from 0 to 79, which covers the empty text and both sides of the 63-character
        // limit.
        std::string text(random() % 80, ' ');
        for (char &c : text)
            c = alphabet[random() % alphabet.size()];
        // An exception of a type not caught here escapes and fails the test.
        try {
            const double value = ParseNumber(text);
            EXPECT_FALSE(std::isnan(value) || std::isinf(value)) << text;
        } catch (const ConversionError &) {
        } catch (const FloatingPointError &e) {
            // Of the floating point faults, reading a text may raise only the overflow.
            EXPECT_EQ(e.kind(), FloatingPointError::Kind::Overflow) << text;
        }
        // ParseInteger has one error for every refusal, out-of-range values included, so a
        // FloatingPointError here would fail the test.
        try {
            ParseInteger(text);
        } catch (const ConversionError &) {
        }
    }
}

} // namespace
