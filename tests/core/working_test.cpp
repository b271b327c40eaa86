/*
 * Checks numbers written to six significant digits with the decimal separator now set, and one
 * small working rendered both as indented plain text and as escaped HTML.
 */
#include "core/working.h"

#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(WorkingNumber, SixSignificantDigitsInThePagesNotation)
{
    const struct
    {
        // Extended, so that the rows at 3.6e308 and -1.2e400 stay finite; as doubles they would
        // already be infinite before the call.
        long double value;
        const char *text;
    } rows[] = {
        { 2.0L / 3, "0.666667" },
        { 1234567, "1234570" },
        { 4.9999999999999964, "5" },
        { 53.130102354156, "53.1301" },
        { -0.25, "-0.25" },
        { 0.0000123456789, "1.23457E-5" },
        { 0, "0" },
        { 1e20, "1E20" },
        { std::numeric_limits<double>::infinity(), "∞" },
        // Beyond the double range, as an extended sum can be before it is stored.
        { 3.5953862697246314e308L, "3.59539E308" },
        { -1.23456789e400L, "-1.23457E400" },
        { std::nan(""), "no number" },
    };
    for (const auto &row : rows)
        EXPECT_EQ(core::workingNumber(row.value), row.text) << static_cast<double>(row.value);

    core::setDecimalSeparator(",");
    EXPECT_EQ(core::workingNumber(0.5), "0,5");
    // The separator outlives the call, so the point is put back for whatever test runs next; the
    // check above is an EXPECT, which lets this line run even when it fails.
    core::setDecimalSeparator(".");
}

TEST(Working, PlainTextAndEscapedHtml)
{
    core::Working working;
    working.title = "Working — Test";
    working.sections.push_back(
            { "Given <b>",
              { { "a < b & c", "x = \"1\"", "y = 2" }, { "", "", "only a result" } } });
    EXPECT_EQ(core::workingText(working),
              "Working — Test\n"
              "\n"
              "Given <b>\n"
              "  a < b & c\n"
              "    x = \"1\"\n"
              "    so y = 2\n"
              "    so only a result\n");
    // The same working again: only here do <, > , & and the quotes become entities, while the
    // plain text keeps them as they are.
    EXPECT_EQ(core::workingHtml(working),
              "<h2>Working — Test</h2>\n"
              "<h3>Given &lt;b&gt;</h3>\n"
              "<p style=\"white-space: pre-wrap\">a &lt; b &amp; c<br><code>x = "
              "&quot;1&quot;</code><br>so <b>y = 2</b></p>\n"
              "<p style=\"white-space: pre-wrap\">so <b>only a result</b></p>\n");
}

} // namespace
