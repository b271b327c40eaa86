// NumberText against a reference built from the exact decimal expansion of each value, on a
// million seeded doubles and a quarter of a million extended values: any bit pattern, values of
// moderate size, and the neighbours of the values that lie half-way between two texts. Its
// seed is fixed; FIGURAMA_SEED replays another, FIGURAMA_SEED=fresh takes a new one (seeds.h);
// FIGURAMA_NUMBER_TEXTS changes the number of doubles.

#include "core/number_text.h"

#include "seeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

// More digits after the first than any double has (767 at most), and than any extended value of
// the sizes drawn below has (under 200).
constexpr int kDoubleExpansion = 800;
constexpr int kExtendedExpansion = 220;

// "d.ddd...e+NN", every digit exact: the expansion ends in zeros.
template<typename T>
std::string exactExpansion(T magnitude, int precision)
{
    std::vector<char> buf(static_cast<std::size_t>(precision) + 32);
    const auto written = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                       std::chars_format::scientific, precision);
    return std::string(buf.data(), written.ptr);
}

// The text the rules give: the exact expansion cut after 15 significant digits, one up when the
// rest is half a unit or more, trailing zeros dropped, then fixed notation for a decimal exponent
// (of 0.d1d2...) from -3 to 15 and scientific notation otherwise.
std::string referenceText(const std::string &exact, bool negative)
{
    const std::size_t e = exact.find('e');
    const std::string all = exact.substr(0, 1) + exact.substr(2, e - 2);
    int exponent = std::stoi(exact.substr(e + 1)) + 1;
    std::string digits = all.substr(0, 15);
    if (all[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits = "1" + digits.substr(0, 14);
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int count = static_cast<int>(digits.size());

    std::string text = negative ? "-" : "";
    if (exponent > 0 && exponent <= 15) {
        text += digits.substr(0, std::min(count, exponent));
        text += std::string(std::max(0, exponent - count), '0');
        if (count > exponent)
            text += "." + digits.substr(exponent);
    } else if (exponent <= 0 && exponent >= -3) {
        text += "0." + std::string(-exponent, '0') + digits;
    } else {
        text += digits.substr(0, 1);
        if (count > 1)
            text += "." + digits.substr(1);
        text += "E" + std::to_string(exponent - 1);
    }
    return text;
}

// A value half-way between two 15-digit texts, N5 * 10^k with N of 15 digits, as the nearest
// value of type T; then that value or one of its two neighbours.
template<typename T>
T nearAHalf(std::mt19937_64 &random, int smallestExponent, int largestExponent)
{
    const std::uint64_t n = 100000000000000u + random() % 900000000000000u;
    const int k = smallestExponent
            + static_cast<int>(random()
                               % static_cast<unsigned>(largestExponent - smallestExponent + 1));
    const std::string half = std::to_string(n) + "5e" + std::to_string(k);
    T value = 0;
    std::from_chars(half.data(), half.data() + half.size(), value);
    switch (random() % 3) {
    case 0:
        return std::nextafter(value, T(0));
    case 1:
        return std::nextafter(value, T(2) * value);
    default:
        return value;
    }
}

double anyDouble(std::mt19937_64 &random)
{
    for (;;) {
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value) && value != 0)
            return std::fabs(value);
    }
}

struct Mismatch
{
    std::string exact;
    std::string text;
    std::string expected;
};

class Mismatches
{
public:
    template<typename T>
    void check(T magnitude, bool negative, int precision)
    {
        ++m_checked;
        const T value = negative ? -magnitude : magnitude;
        const std::string text = core::NumberText(value);
        const std::string exact = exactExpansion(magnitude, precision);
        const std::string expected = referenceText(exact, negative);
        if (text != expected && m_found.size() < 10)
            m_found.push_back({ exact.substr(0, 40), text, expected });
        m_count += text != expected;
    }

    void expectNone(const char *what) const
    {
        EXPECT_EQ(m_count, 0u) << m_count << " of " << m_checked << " " << what << " differ";
        for (const Mismatch &m : m_found)
            ADD_FAILURE() << m.exact << "...: \"" << m.text << "\", the rules give \"" << m.expected
                          << "\"";
    }

private:
    unsigned long m_checked = 0;
    unsigned long m_count = 0;
    std::vector<Mismatch> m_found;
};

TEST(NumberTextAgainstExactExpansion, AMillionSeededDoubles)
{
    const unsigned long seed = testSeed();
    const unsigned long count = fromEnvironment("FIGURAMA_NUMBER_TEXTS", 1000000);
    std::cout << "doubles: " << count << ", FIGURAMA_SEED=" << seed << std::endl;
    std::mt19937_64 random(seed);
    Mismatches mismatches;
    for (unsigned long i = 0; i < count; ++i) {
        const bool negative = random() % 2 == 0;
        double magnitude = 0;
        switch (i % 3) {
        case 0:
            magnitude = anyDouble(random);
            break;
        case 1: // 2^-60 to 2^60 with a random mantissa
            magnitude = std::ldexp(1 + static_cast<double>(random() >> 11) * 0x1p-53,
                                   static_cast<int>(random() % 121) - 60);
            break;
        default:
            magnitude = nearAHalf<double>(random, -40, 20);
            break;
        }
        mismatches.check(magnitude, negative, kDoubleExpansion);
    }
    mismatches.expectNone("doubles");
}

TEST(NumberTextAgainstExactExpansion, SeededExtendedValues)
{
    const unsigned long seed = testSeed();
    std::cout << "FIGURAMA_SEED=" << seed << std::endl;
    std::mt19937_64 random(seed);
    Mismatches mismatches;
    for (int i = 0; i < 250000; ++i) {
        const bool negative = random() % 2 == 0;
        long double magnitude = 0;
        if (i % 2 == 0) { // 2^-60 to 2^60 with all 64 bits of the mantissa random
            const std::uint64_t mantissa = random() | (std::uint64_t(1) << 63);
            magnitude = std::ldexp(static_cast<long double>(mantissa),
                                   static_cast<int>(random() % 121) - 60 - 63);
        } else {
            magnitude = nearAHalf<long double>(random, -20, 20);
        }
        mismatches.check(magnitude, negative, kExtendedExpansion);
    }
    mismatches.expectNone("extended values");
}

// The reference itself on values whose texts are known.
TEST(NumberTextAgainstExactExpansion, ReferenceGivesTheKnownTexts)
{
    const auto reference = [](double x) {
        return referenceText(exactExpansion(std::fabs(x), kDoubleExpansion), x < 0);
    };
    EXPECT_EQ(reference(1.136150888215684995330435), "1.13615088821568");
    EXPECT_EQ(reference(1000000000000005.0), "1.00000000000001E15");
    EXPECT_EQ(reference(-0.25), "-0.25");
    EXPECT_EQ(reference(0.0001), "0.0001");
    EXPECT_EQ(reference(0.00001), "1E-5");
    EXPECT_EQ(reference(1e15), "1E15");
    EXPECT_EQ(reference(1600), "1600");
    EXPECT_EQ(reference(9.9999999999999999), "10");
}

} // namespace
