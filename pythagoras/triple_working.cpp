/*
 * Writes out, step by step, how two generators give a triple, from the record of one page update.
 * Two early returns handle a record with no update and one whose reading stopped at a text.
 * Otherwise the sections follow in order: the generators, the three numbers, the check by squares,
 * and whether the numbers share a factor. All arithmetic is on whole numbers, in 64 bits for the
 * triple and in 128 bits for its squares, so the figures shown are exact.
 */
#include "triple_working.h"

#include "triple.h"

#include "core/isolated_text.h"

#include <numeric>

namespace pythagoras {

namespace {

// Squares of the triple's numbers need up to 126 bits.
__extension__ using Wide = unsigned __int128;

// std::to_string takes no 128-bit number, so the digits are taken from the right by remainder and
// each is put in front: 345 gives "5", "45", "345".
std::string wideText(Wide x)
{
    // The loop below writes nothing for 0, and the check does pass 0 here: equal generators make
    // one leg 0.
    if (x == 0)
        return "0";
    std::string digits;
    for (; x != 0; x /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(x % 10)));
    return digits;
}

std::string text(std::uint64_t x)
{
    return std::to_string(x);
}

// Widened before the sign is turned, since 2^31 does not fit a signed 32-bit number. The minus is
// the typographic one used in the formulas, not the ASCII hyphen that std::to_string would write.
std::string signedText(std::int32_t x)
{
    return x < 0 ? "−" + std::to_string(-static_cast<std::int64_t>(x)) : std::to_string(x);
}

} // namespace

core::Working tripleWorking(const UpdateRecord &record)
{
    core::Working working;
    working.title = "Working — Pyth. Triples";
    // Use the returned reference only until the next call, as adding a section may move the
    // earlier ones. The code below finishes each section before it opens the next.
    const auto section = [&working](const std::string &heading) -> core::WorkingSection & {
        working.sections.push_back({ heading, {} });
        return working.sections.back();
    };
    // Tested before the generators: a fresh record has neither u nor v, and would otherwise be
    // reported as a text that is no whole number.
    if (!record.updated) {
        section("Nothing calculated yet")
                .steps.push_back({ "Change the generators u and v: the page then forms the triple "
                                   "from them.",
                                   {},
                                   {} });
        return working;
    }
    // u is read before v, so a missing u means that its text failed, and a present u with no v
    // means that v's did. Past this block both can be dereferenced.
    if (!record.u || !record.v) {
        section("A generator that is no whole number")
                .steps.push_back(
                        { std::string(record.u ? "The generator v \"" : "The generator u \"")
                                  + core::isolatedText(record.u ? record.vText : record.uText)
                                  + "\" is not a whole number, so the page keeps its "
                                    "earlier triple. The error box said: "
                                  + record.error + ".",
                          {},
                          {} });
        return working;
    }

    const std::int32_t u = *record.u;
    const std::int32_t v = *record.v;
    // Formed again from the generators instead of taken from the page's doubles, which are rounded
    // above 2^53.
    const ExactTriple t = exactTriple(u, v);
    const std::string us = signedText(u), vs = signedText(v);
    // Only the sizes of the generators count: every number below is formed from |u| and |v|.
    const std::uint64_t a = static_cast<std::uint64_t>(u < 0 ? -static_cast<std::int64_t>(u) : u);
    // The negation is done in 64 bits, so v = -2^31 gives 2147483648. Each square is then at most
    // 2^62 and fits 64 bits.
    const std::uint64_t b = static_cast<std::uint64_t>(v < 0 ? -static_cast<std::int64_t>(v) : v);

    core::WorkingSection &given = section("Given");
    given.steps.push_back({ "The generators u = " + us + " and v = " + vs + ".", {}, {} });
    if (u < 0 || v < 0)
        given.steps.push_back({ "A minus sign changes nothing: the page uses the sizes of u and "
                                "v, and the lengths are never negative.",
                                {},
                                {} });

    core::WorkingSection &triple = section("The triple");
    const std::string ua = text(a), vb = text(b);
    // For u = 3 and v = 1 this shows |3² − 1²| = |9 − 1| and the leg 8.
    triple.steps.push_back({ "One leg is the difference of the squares:",
                             "|u² − v²| = |" + ua + "² − " + vb + "²| = |" + text(a * a) + " − "
                                     + text(b * b) + "|",
                             "leg = " + text(t.diffSquares) });
    triple.steps.push_back({ "The other leg is twice the product:", "2·u·v = 2·" + ua + "·" + vb,
                             "leg = " + text(t.twoUV) });
    triple.steps.push_back({ "The hypotenuse is the sum of the squares:",
                             "u² + v² = " + text(a * a) + " + " + text(b * b),
                             "hypotenuse = " + text(t.sumSquares) });

    core::WorkingSection &check = section("Check");
    // Widened before multiplying: the hypotenuse can reach 2^63, whose square, 2^126, would wrap
    // in 64 bits.
    const Wide d = t.diffSquares, e = t.twoUV, h = t.sumSquares;
    const bool holds = d * d + e * e == h * h;
    check.steps.push_back(
            { "Pythagoras: the squares of the legs add up to the square of the "
              "hypotenuse, because (u² − v²)² + (2uv)² = u⁴ + 2u²v² + v⁴ = (u² + v²)².",
              text(t.diffSquares) + "² + " + text(t.twoUV) + "² = " + wideText(d * d) + " + "
                      + wideText(e * e) + " = " + wideText(d * d + e * e) + ", and "
                      + text(t.sumSquares) + "² = " + wideText(h * h),
              holds ? "it holds" : "it does not hold" });

    core::WorkingSection &kind = section("Primitive or not");
    // Must come before the divisions by k: with both generators 0 all three numbers are 0, and so
    // would k be.
    if (t.diffSquares == 0 || t.twoUV == 0) {
        kind.steps.push_back({ a == b ? "With u = v the difference of the squares is 0, so one "
                                        "leg has length 0 and the other leg, 2uv, equals the "
                                        "hypotenuse: the triangle is flat, a line drawn twice."
                                      : "With a generator of 0 the product 2uv is 0, so one leg "
                                        "has length 0 and the other equals the hypotenuse: the "
                                        "triangle is flat.",
                               {},
                               "no triangle, and no primitive triple" });
        return working;
    }
    const std::uint64_t common = std::gcd(a, b);
    // Odd squares have an even sum and an even difference, so two odd generators give three even
    // numbers even when they have no common factor.
    const bool bothOdd = a % 2 == 1 && b % 2 == 1;
    // Taken from the three numbers, as the generators' own factor does not settle it: 6 and 2
    // share 2, so 24, 32 and 40 share 4, yet their largest common factor is 8.
    const std::uint64_t k = std::gcd(std::gcd(t.diffSquares, t.twoUV), t.sumSquares);
    // Either leg can be the shorter: 2 and 1 give 3 and 2uv = 4, while 3 and 1 give 8 and 2uv = 6.
    const std::uint64_t small = std::min(t.diffSquares, t.twoUV);
    const std::uint64_t large = std::max(t.diffSquares, t.twoUV);
    if (common == 1 && !bothOdd) {
        kind.steps.push_back({ "u and v have no common factor and are not both odd, so the three "
                               "numbers have no common factor either.",
                               {},
                               "primitive: (" + text(small) + ", " + text(large) + ", "
                                       + text(t.sumSquares) + ")" });
        return working;
    }
    // At least one reason applies here, and both may: 9 and 3 share 3 and are both odd, so 72, 54
    // and 90 have the largest common factor 9·2 = 18.
    std::string why;
    if (common > 1)
        why = "u and v share the factor " + text(common) + ", so each number shares "
                + text(common * common) + ".";
    if (bothOdd)
        why += std::string(why.empty() ? "" : " ")
                + "u and v are both odd, so all three numbers are even.";
    // k divides all three numbers, so the quotients are exact: 6, 8 and 10 with k = 2 leave (3, 4,
    // 5).
    kind.steps.push_back({ why + " The largest common factor of the three is " + text(k) + ":",
                           text(small) + " = " + text(k) + "·" + text(small / k) + ", "
                                   + text(large) + " = " + text(k) + "·" + text(large / k) + ", "
                                   + text(t.sumSquares) + " = " + text(k) + "·"
                                   + text(t.sumSquares / k),
                           "not primitive: " + text(k) + " × (" + text(small / k) + ", "
                                   + text(large / k) + ", " + text(t.sumSquares / k) + ")" });
    return working;
}

} // namespace pythagoras
