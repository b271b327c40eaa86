#include "triple.h"

#include "core/number_text.h"

#include <cstdlib>

namespace pythagoras {

namespace {

// |x| of every 32-bit x, -2^31 included, fits 32 bits unsigned; widened so that products of
// two magnitudes (below 2^62) and twice them (at most 2^63) cannot wrap.
std::uint64_t magnitude(std::int32_t x)
{
    return static_cast<std::uint64_t>(std::llabs(static_cast<long long>(x)));
}

} // namespace

ExactTriple exactTriple(std::int32_t u, std::int32_t v)
{
    const std::uint64_t a = magnitude(u);
    const std::uint64_t b = magnitude(v);
    const std::uint64_t aa = a * a;
    const std::uint64_t bb = b * b;
    ExactTriple triple;
    triple.twoUV = 2 * a * b;
    triple.diffSquares = aa > bb ? aa - bb : bb - aa;
    triple.sumSquares = aa + bb;
    return triple;
}

Triple tripleFromGenerators(std::int32_t u, std::int32_t v)
{
    const ExactTriple exact = exactTriple(u, v);
    // Rounded to nearest; every value is below 2^64, so no conversion can overflow.
    Triple triple;
    triple.TwoUV = static_cast<double>(exact.twoUV);
    triple.DiffSquares = static_cast<double>(exact.diffSquares);
    triple.SumSquares = static_cast<double>(exact.sumSquares);
    return triple;
}

GeneratorReading readGenerator(std::string_view text)
{
    if (core::isBlank(text))
        return { 1, "1" };
    return { core::ParseInteger(text), std::nullopt };
}

} // namespace pythagoras
