/*
 * Covers two ways of making text harmless to show: isolatedText, which wraps text holding
 * direction controls in an isolate, and escapedControls, which writes control characters as
 * visible codes. The first is checked directly from a table and again through the messages of the
 * number parsers, which quote the text they reject.
 */
#include "core/errors.h"
#include "core/isolated_text.h"
#include "core/number_text.h"

#include "expect_throw_msg.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Named by what the text holds; FSI and PDI are the isolate the text is set apart in.
struct IsolateCase
{
    const char *name;
    const char *text;
    const char *isolated;
    // GoogleTest prints a parameter through this operator, so a failure shows the case's name
    // instead of the struct's raw contents.
    friend std::ostream &operator<<(std::ostream &os, const IsolateCase &c) { return os << c.name; }
};

class IsolatedTextTest : public testing::TestWithParam<IsolateCase>
{
};

TEST_P(IsolatedTextTest, SetsApartOnlyTextThatSteersDirection)
{
    EXPECT_EQ(core::isolatedText(GetParam().text), GetParam().isolated);
}

// Macros, not constants, so that they join with the string literals beside them.
#define FSI "\u2068"
#define PDI "\u2069"

// Two isolates left open need two PDIs of their own before the one that ends the outer FSI, hence
// three. A PDI with no opener is dropped, since it would end the outer isolate early.
INSTANTIATE_TEST_SUITE_P(
        Table, IsolatedTextTest,
        testing::Values(
                IsolateCase{ "Plain", "12a", "12a" }, IsolateCase{ "Empty", "", "" },
                IsolateCase{ "OtherScriptsAndMarkup", "<b>\u05d0\u0661</b>&lt;\u00e9",
                             "<b>\u05d0\u0661</b>&lt;\u00e9" },
                IsolateCase{ "RightToLeftOverride", "\u202e12a", FSI "\u202e12a" PDI },
                IsolateCase{ "EveryEmbeddingAndOverride", "\u202a\u202b\u202c\u202d",
                             FSI "\u202a\u202b\u202c\u202d" PDI },
                IsolateCase{ "Marks", "a\u200eb\u200fc\u061c", FSI "a\u200eb\u200fc\u061c" PDI },
                IsolateCase{ "BalancedIsolate", "\u2067ab\u2069", FSI "\u2067ab\u2069" PDI },
                IsolateCase{ "OpenIsolatesClosed", "\u2066a\u2067b",
                             FSI "\u2066a\u2067b" PDI PDI PDI },
                IsolateCase{ "StrayCloseLeftOut", "a\u2069\u202eb", FSI "a\u202eb" PDI },
                IsolateCase{ "StrayByteKept", "\xff\u202e", FSI "\xff\u202e" PDI }),
        [](const testing::TestParamInfo<IsolateCase> &info) { return info.param.name; });

TEST(IsolatedText, IsWhatTheParsersMessagesQuote)
{
    EXPECT_THROW_MSG(core::ParseNumber("\u202e1x"), core::ConversionError,
                     "'" FSI "\u202e1x" PDI "' is not a valid floating point value");
    EXPECT_THROW_MSG(core::ParseInteger("\u20672"), core::ConversionError,
                     "'" FSI "\u20672" PDI PDI "' is not a valid integer value");
    EXPECT_THROW_MSG(core::ParseNumber("<b>x</b>"), core::ConversionError,
                     "'<b>x</b>' is not a valid floating point value");
}

} // namespace

namespace {

// Every control character a terminal could obey is written out; the line end, the tab, and
// characters of more than one byte that only look alike (U+00A0, U+2028) are kept.
TEST(EscapedControls, WritesOutWhatATerminalWouldObey)
{
    const struct
    {
        std::string text;
        std::string shown;
    } cases[] = {
        { "plain 3,5 <b>", "plain 3,5 <b>" },
        { "a\x1B[8mb", "a\\x1B[8mb" },
        { "\x1B]0;title\x07", "\\x1B]0;title\\x07" },
        { std::string("a\0b", 3), "a\\x00b" },
        { "x\ry\bz\x7F", "x\\x0Dy\\x08z\\x7F" },
        { "line\n\ttab", "line\n\ttab" },
        { "\xC2\x9B"
          "31m \xC2\x80\xC2\x9F",
          "\\u009B31m \\u0080\\u009F" },
        { "\xC2\xA0\xE2\x80\xA8\xC3\xA9", "\xC2\xA0\xE2\x80\xA8\xC3\xA9" },
        { "\xC2", "\xC2" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::escapedControls(c.text), c.shown) << c.text;
}

} // namespace
