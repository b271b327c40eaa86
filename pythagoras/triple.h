#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The Pythagorean triple of two whole-number generators u and v: the legs |2uv| and |u² - v²|
// and the hypotenuse u² + v².
//
// Generators are any signed 32-bit numbers: the spin edits admit 1 to 999, but while the user
// types they can hold anything ParseInteger reads. The triple is formed in unsigned 64-bit
// arithmetic on the magnitudes, which is exact for every such pair (the largest value, 2uv or
// u² + v² at u = v = -2^31, is 2^63), and only then rounded to the doubles it is stored as.
namespace pythagoras {

// The triple in whole numbers, exact for every pair of 32-bit generators.
struct ExactTriple
{
    std::uint64_t twoUV = 0;
    std::uint64_t diffSquares = 0;
    std::uint64_t sumSquares = 0;
};

// The triple as the page stores it, each field the nearest double to the exact whole number
// (exact up to 2^53, so for every generator of up to 26 bits). Zero before the first update.
struct Triple
{
    double TwoUV = 0;
    double DiffSquares = 0;
    double SumSquares = 0;
};

// exactTriple(2, 1) == {4, 3, 5}; exactTriple(-2, 1) gives the same;
// exactTriple(2147483647, -2147483648).sumSquares == 9223372032559808513.
ExactTriple exactTriple(std::int32_t u, std::int32_t v);

// tripleFromGenerators(3, 2) == {12, 5, 13}; tripleFromGenerators(999, 999) == {1996002, 0,
// 1996002}. Never throws.
Triple tripleFromGenerators(std::int32_t u, std::int32_t v);

// A generator as its spin edit's text gives it, and the text the edit is to be given when the
// reading corrected it: a blank text (empty, or beginning with a space) reads as 1 and is
// corrected to "1". readGenerator("12") == {12, none}, readGenerator("") == {1, "1"}.
// Throws core::ConversionError "'<text>' is not a valid integer value".
struct GeneratorReading
{
    std::int32_t value = 1;
    std::optional<std::string> correctedText;
};

GeneratorReading readGenerator(std::string_view text);

} // namespace pythagoras
