/*
 * Checks the written working that accompanies a triple, starting from a hand-filled UpdateRecord.
 * The table test compares the result of each step in order and then looks for one telling phrase
 * in the plain text. The last test covers generators that could not be read, where the working has
 * to name the right one and quote its text without letting that text disturb the sentence around
 * it.
 */
#include "pythagoras/triple_working.h"
#include "working_results.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace pythagoras;

namespace {

// Builds the record of a successful update. The error stays unset, so the working is formed from
// the two numbers; the typed texts are not filled in.
core::Working workingFor(std::int32_t u, std::int32_t v)
{
    UpdateRecord record;
    record.updated = true;
    record.u = u;
    record.v = v;
    return tripleWorking(record);
}

// The results stand in step order: difference of the squares, 2uv, hypotenuse, the check, the
// classification. So 3 and 1 give leg 8 before leg 6, with no sorting by length.
struct Row
{
    std::int32_t u, v;
    std::vector<std::string> results;
    // A fragment that must occur somewhere in the full text. It pins the explanation particular to
    // this row without fixing all the wording.
    const char *check;
    friend std::ostream &operator<<(std::ostream &os, const Row &r)
    {
        return os << r.u << "/" << r.v;
    }
};

class TripleWorkingTest : public testing::TestWithParam<Row>
{
};

TEST_P(TripleWorkingTest, FormsChecksAndClassifiesTheTriple)
{
    const Row &row = GetParam();
    const core::Working working = workingFor(row.u, row.v);
    EXPECT_EQ(workingResults(working), row.results);
    // Searches the plain text and prints all of it on failure, since a missing fragment alone
    // would not show what was written instead.
    EXPECT_NE(core::workingText(working).find(row.check), std::string::npos)
            << core::workingText(working);
}

// The rows differ in why a triple is or is not primitive. For 6 and 2 the shared factor 2 puts 4
// into each number, and what remains, 3 and 1, are both odd and add another 2: 32, 24, 40 is 8
// times 4, 3, 5 with the legs swapped. The row with 999 has squares near 10^12, beyond 32 bits.
INSTANTIATE_TEST_SUITE_P(
        Triples, TripleWorkingTest,
        testing::Values(
                Row{ 2,
                     1,
                     { "leg = 3", "leg = 4", "hypotenuse = 5", "it holds", "primitive: (3, 4, 5)" },
                     "3² + 4² = 9 + 16 = 25, and 5² = 25" },
                Row{ 3,
                     1,
                     { "leg = 8", "leg = 6", "hypotenuse = 10", "it holds",
                       "not primitive: 2 × (3, 4, 5)" },
                     "u and v are both odd, so all three numbers are even" },
                Row{ 6,
                     2,
                     { "leg = 32", "leg = 24", "hypotenuse = 40", "it holds",
                       "not primitive: 8 × (3, 4, 5)" },
                     "u and v share the factor 2, so each number shares 4." },
                Row{ 999,
                     1,
                     { "leg = 998000", "leg = 1998", "hypotenuse = 998002", "it holds",
                       "not primitive: 2 × (999, 499000, 499001)" },
                     "998000² + 1998² = 996004000000 + 3992004 = 996007992004, and 998002² = "
                     "996007992004" },
                Row{ 4,
                     4,
                     { "leg = 0", "leg = 32", "hypotenuse = 32", "it holds",
                       "no triangle, and no primitive triple" },
                     "With u = v the difference of the squares is 0" },
                Row{ -2,
                     1,
                     { "leg = 3", "leg = 4", "hypotenuse = 5", "it holds", "primitive: (3, 4, 5)" },
                     "A minus sign changes nothing" }));

// Here u was read and v was not, so the working has to quote v's text and also carry the error
// message from the record.
TEST(TripleWorking, AGeneratorThatIsNoWholeNumber)
{
    UpdateRecord record;
    record.updated = true;
    record.uText = "3";
    record.vText = "-";
    record.u = 3;
    record.error = "'-' is not a valid integer value";
    const std::string plain = core::workingText(tripleWorking(record));
    EXPECT_NE(plain.find("The generator v \"-\" is not a whole number"), std::string::npos)
            << plain;
    EXPECT_NE(plain.find(record.error), std::string::npos);

    // The text named is that of the generator that failed, whichever the other holds.
    UpdateRecord failedU;
    // No error message and no numbers are set in this record; only the typed texts tell which
    // generator failed.
    failedU.updated = true;
    failedU.uText = "x";
    failedU.vText = "5";
    EXPECT_NE(core::workingText(tripleWorking(failedU))
                      .find("The generator u \"x\" is not a whole number"),
              std::string::npos);

    // A typed direction control cannot turn the rest of the step around.
    record.vText = "9\u202e<b>";
    // The quoted text is expected between U+2068 and U+2069, which confine the effect of the
    // U+202E inside. An escape of this form takes exactly four digits, so the 9 after 2068 is the
    // typed digit. The plain quotes expected for "-" and "x" above have no such marks.
    EXPECT_NE(core::workingText(tripleWorking(record))
                      .find("The generator v \"\u20689\u202e<b>\u2069\" is not a whole number"),
              std::string::npos);
}

} // namespace
