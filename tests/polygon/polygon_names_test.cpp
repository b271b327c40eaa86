/*
 * Compares the words polygon::PolyName gives for a count of sides with names written out by hand.
 * A table of counts runs through one parameterized test, with each row becoming a test named after
 * its count. A plain loop then walks the counts 1 to 20 in order, so that a swapped or shifted
 * name shows up. The two share no state and can run in either order.
 */
#include "polygon/polygon_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct NameCase
{
    int n;
    const char *name;
    // GoogleTest prints the row through this operator when a test fails, instead of dumping its
    // bytes.
    friend std::ostream &operator<<(std::ostream &os, const NameCase &c) { return os << c.n; }
};

class PolyNameTest : public testing::TestWithParam<NameCase>
{
};

TEST_P(PolyNameTest, Name)
{
    EXPECT_EQ(polygon::PolyName(GetParam().n), GetParam().name);
}

// Every seam of the rule, each prefix of the tables, and the counts that only typing reaches.
INSTANTIATE_TEST_SUITE_P(
        Names, PolyNameTest,
        testing::Values(NameCase{ 1, "POINT" }, NameCase{ 2, "LINE" }, NameCase{ 3, "TRIANGLE" },
                        NameCase{ 4, "SQUARE" }, NameCase{ 11, "UNDECAGON" },
                        NameCase{ 13, "TRISKADECAGON" }, NameCase{ 19, "NONAKADECAGON" },
                        NameCase{ 20, "ICOSAGON" }, NameCase{ 21, "ICOSIMONOGON" },
                        NameCase{ 22, "ICOSIDIGON" }, NameCase{ 30, "TRICONTAGON" },
                        NameCase{ 35, "TRICONTAPENTAGON" }, NameCase{ 42, "TETRACONTADIGON" },
                        NameCase{ 56, "PENTACONTAHEXAGON" }, NameCase{ 67, "HEXACONTAHEPTAGON" },
                        NameCase{ 78, "HEPTACONTAOCTAGON" }, NameCase{ 89, "OCTACONTANONAGON" },
                        NameCase{ 93, "NONACONTATRIGON" }, NameCase{ 94, "NONACONTATETRAGON" },
                        NameCase{ 99, "NONACONTANONAGON" }, NameCase{ 100, "HECTOGON" },
                        NameCase{ 101, "HECTOMONOGON" }, NameCase{ 110, "HECTODECAGON" },
                        NameCase{ 111, "HECTODECAMONOGON" }, NameCase{ 120, "HECTOICOSIGON" },
                        NameCase{ 150, "HECTOPENTACONTAGON" },
                        NameCase{ 199, "HECTONONACONTANONAGON" }, NameCase{ 200, "200-GON" },
                        NameCase{ 999, "999-GON" }, NameCase{ 1000, "1000-GON" },
                        NameCase{ 0, "0-GON" }, NameCase{ -5, "-5-GON" }),
        [](const auto &info) {
            // GoogleTest takes only ASCII letters, digits and underscores in a parameter name and
            // needs each to be unique, so the minus sign is spelled out: -5 gives Minus5, 200
            // gives 200.
            const int n = info.param.n;
            return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n);
        });

TEST(PolyNames, TheFirstTwentyInOrder)
{
    // Entry n - 1 holds the name for n sides: expected[0] is POINT and expected[19] is ICOSAGON.
    // The loop's bound of 20 has to match the length of this list.
    const char *expected[] = {
        "POINT",         "LINE",           "TRIANGLE",      "SQUARE",         "PENTAGON",
        "HEXAGON",       "HEPTAGON",       "OCTAGON",       "NONAGON",        "DECAGON",
        "UNDECAGON",     "DODECAGON",      "TRISKADECAGON", "TETRAKADECAGON", "PENTAKADECAGON",
        "HEXAKADECAGON", "HEPTAKADECAGON", "OCTAKADECAGON", "NONAKADECAGON",  "ICOSAGON"
    };
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(polygon::PolyName(n), expected[n - 1]) << n;
}

} // namespace
