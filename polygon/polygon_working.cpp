/*
 * Rebuilds, as steps to read, the calculation behind the values on the Polygons page. An update
 * passes its record through recordSideCount and then recordSideLength, which store what was read
 * and whether it was corrected; the length is judged against the stored count, so the order
 * matters. polygonWorking later turns that record into sections, ending early where the update
 * gave no values, and otherwise computes values and captions again from the stored N and L.
 * Formulas are filled in from the values, results are cut out of the captions, so they match the
 * page.
 */
#include "polygon_working.h"

#include "polygon_names.h"
#include "polygon_values.h"

#include "core/isolated_text.h"
#include "core/number_text.h"
#include "core/numeric.h"

#include <cmath>

namespace polygon {

using core::Extended;
using core::workingNumber;

namespace {

// The number a caption shows, the text after its "= ".
std::string shownPart(const std::string &caption)
{
    // "Interior angle = 128.57 degrees" comes out as "128.57", since the steps add their own
    // degree sign. A caption without "= " is taken whole.
    const std::size_t at = caption.find("= ");
    std::string value = at == std::string::npos ? caption : caption.substr(at + 2);
    const std::string degrees = " degrees";
    // The size test comes first because the subtraction is unsigned and would wrap round on a
    // value shorter than the unit.
    if (value.size() > degrees.size()
        && value.compare(value.size() - degrees.size(), degrees.size(), degrees) == 0)
        value.resize(value.size() - degrees.size());
    return value;
}

// A number as a factor, a divisor or a base: a negative one in parentheses, so that "4·(-1)²"
// does not read as minus the square.
std::string operand(const std::string &number)
{
    return !number.empty() && number[0] == '-' ? "(" + number + ")" : number;
}

// The length as typed, in the page's notation; the text itself should it be no number, as the
// working is written from the record whatever it holds.
std::string typedLength(const std::string &text)
{
    // Parsed afresh because record.l already holds the corrected 1 when this text is wanted.
    const std::optional<double> length = core::tryParseNumber(text);
    return length ? core::NumberText(*length) : "\"" + core::isolatedText(text) + "\"";
}

// What the reading made of a count it corrected.
std::string countCorrection(const UpdateRecord &record)
{
    // countText is the text from before the correction, so it still tells the two causes apart: a
    // blank, or else a count above 999. The test has to agree with what readSideCount takes as
    // blank.
    return record.countText.empty() || record.countText[0] == ' '
            ? "The number of sides was blank, so it is 3."
            : "At most 999 sides are drawn, so N became 999.";
}

} // namespace

// When readSideCount throws, nothing below it runs and record.n stays empty; polygonWorking takes
// that as the sign of a count that could not be read.
Reading<std::int32_t> recordSideCount(UpdateRecord &record)
{
    Reading<std::int32_t> count = readSideCount(record.countText);
    record.n = count.value;
    record.countCorrected = count.correctedText.has_value();
    return count;
}

// Needs recordSideCount to have succeeded on the same record, as value() throws on an empty count.
// The count used is the corrected one: "1000" is stored as 999, and a length of 2 then makes 1998,
// above 1600, and becomes 1. A throw leaves record.l empty.
Reading<double> recordSideLength(UpdateRecord &record)
{
    Reading<double> length = readSideLength(record.lengthText, record.n.value());
    record.l = length.value;
    record.lengthCorrected = length.correctedText.has_value();
    return length;
}

core::Working polygonWorking(const UpdateRecord &record)
{
    core::Working working;
    working.title = "Working — Polygons";
    // The reference returned is to the last section, and adding another may move it, so each
    // section is filled before the next is opened.
    const auto section = [&working](const std::string &heading) -> core::WorkingSection & {
        working.sections.push_back({ heading, {} });
        return working.sections.back();
    };

    if (!record.updated) {
        section("Nothing calculated yet")
                .steps.push_back({ "Spin the number of sides N or type the length L of a side: "
                                   "the page then computes every value of the polygon.",
                                   {},
                                   {} });
        return working;
    }
    // The count is read first, so an empty n means the count failed and the length was never
    // reached; with n present, it was the length that failed.
    if (!record.n || !record.l) {
        const bool count = !record.n;
        core::WorkingSection &failed = section("A value that is no number");
        // A count corrected before the length failed stays corrected on the page.
        if (!count && record.countCorrected)
            failed.steps.push_back({ countCorrection(record), {}, {} });
        // The two failures of a length are told apart by the word "valid", which readSideLength's
        // conversion error contains; a message without it is reported as a number too large.
        failed.steps.push_back(
                { std::string(
                          count ? "The number of sides \"" + core::isolatedText(record.countText)
                                          + "\" is not a whole number"
                                : "The length of a side \"" + core::isolatedText(record.lengthText)
                                          + (record.error.find("valid") == std::string::npos
                                                     ? "\" is a number too large to hold"
                                                     : "\" is not a number"))
                          + ", so the update stopped there and the page keeps "
                            "its earlier values. The error box said: "
                          + record.error + ".",
                  {},
                  {} });
        return working;
    }

    const std::int32_t n = *record.n;
    const double l = *record.l;
    const std::string N = std::to_string(n);
    const std::string L = core::NumberText(l);

    core::WorkingSection &given = section("Given");
    given.steps.push_back({ "N = " + N + " sides of length L = " + L + ".", {}, {} });
    if (record.countCorrected)
        given.steps.push_back({ countCorrection(record), {}, {} });
    // N here is the count after its own correction, L the length as typed: 400 sides and "4.01"
    // make 1604, so the step reads 400·4.01. Two negative inputs can pass the limit too, as
    // -400·(-5) = 2000 does.
    if (record.lengthCorrected)
        given.steps.push_back(
                { record.lengthText.empty() || record.lengthText[0] == ' '
                          ? "The length was blank, so it is 1."
                          : "N·L = " + N + "·" + operand(typedLength(record.lengthText))
                                  + " is more than 1600, the limit the page sets on N·L, so L "
                                    "became 1.",
                  {},
                  {} });

    const bool polygon = isPolygon(n, l);
    // Has to return before polygonValues is called, which throws where a formula has no value. A
    // true polygon always shows values, so with three sides or more the length must be the cause;
    // when both are wrong, the count is named.
    if (!showsValues(n, l)) {
        section("No polygon")
                .steps.push_back(
                        { std::string(n < 3 ? "A polygon needs at least three sides"
                                            : "A side must be longer than 0")
                                  + ", and with N = " + N + " and L = " + L
                                  + " a value has no finite value or one too large to show, "
                                    "so the page shows NO POLYGON and no values.",
                          {},
                          {} });
        return working;
    }
    // A length of 0 cannot get this far, because the perimeter over the diameter is then 0 / 0. N
    // = 4 with L = -1 does: R is -0.707 and the area 1.
    if (!polygon)
        given.steps.push_back({ std::string(n < 3 ? "Fewer than three sides make"
                                                  : "A side of negative length makes")
                                        + " no polygon, but every value below is "
                                          "finite, so the page shows each as its formula gives "
                                          "it.",
                                {},
                                {} });
    // Both inputs were read, yet the update ended in an error. The calls below start from the same
    // n and l and could throw just as it did.
    if (!record.error.empty()) {
        section("No values")
                .steps.push_back({ "A value of this polygon is too large to be shown, so the page "
                                   "keeps its earlier values. The error box said: "
                                           + record.error + ".",
                                   {},
                                   {} });
        return working;
    }

    const Values v = polygonValues(n, l);
    const Captions c = polygonCaptions(n, l);
    const std::string pi = workingNumber(core::PiValue);
    // N is not 0 here, as 0 sides show no values. The angle is in radians: a square gives about
    // 0.785.
    const std::string half = "π/N = " + pi + " / " + operand(N) + " = "
            + workingNumber(core::PiValue / static_cast<Extended>(n));
    const std::string halfAngle = operand(workingNumber(core::PiValue / static_cast<Extended>(n)));

    core::WorkingSection &name = section("Name");
    // As PolyName names them: 1 to 20 sides from a table of names, 21 to 199 from prefixes,
    // any other count by its digits.
    const std::string sides = N + (n == 1 ? " side" : " sides");
    // Holds for counts outside 1 to 199, such as 200 or -5, and is replaced below for the two
    // named ranges. These limits must stay in step with those in PolyName.
    std::string named = "Greek number prefixes name 21 to 199 sides; " + sides
            + " are named by the count in digits before -GON.";
    if (n >= 1 && n <= 20)
        named = "Named from the table of names for 1 to 20 sides: " + sides + ".";
    else if (n >= 21 && n <= 199)
        named = "Named from Greek number prefixes for " + sides + ".";
    name.steps.push_back({ named, {}, c.name });

    core::WorkingSection &angles = section("Angles");
    // For 7 sides this is (7 − 2)·180° / 7, shown as 128.57°.
    angles.steps.push_back(
            { "Walking round the polygon turns through 360° in N equal turns; the "
              "interior angle is what is left of a straight angle.",
              "interior angle = (N − 2)·180° / N = (" + N + " − 2)·180° / " + operand(N),
              "interior angle = " + shownPart(c.interiorAngle) + "°" });
    angles.steps.push_back({ "",
                             "exterior angle = 360° / N = 180° − interior angle = 180° − "
                                     + operand(workingNumber(v.interiorAngle)) + "°",
                             "exterior angle = " + shownPart(c.exteriorAngle) + "°" });
    // Uses the stored angle, not the caption's: 7 times 128.5714… is 900, whereas 7 times the
    // rounded 128.57 would be 899.99.
    angles.steps.push_back({ "",
                             "angle sum = N·interior angle = " + N + "·"
                                     + operand(workingNumber(v.interiorAngle)) + "° = (N − 2)·180°",
                             "sum of interior angles = " + shownPart(c.angleSum) + "°" });

    core::WorkingSection &circles = section("The circles");
    // A square of side 2 has half a side of 1 over sin(π/4) = 0.7071, so R = 1.414. L opens the
    // expression and needs no parentheses when negative; the angle after "sin" does.
    circles.steps.push_back({ "Each side subtends the angle 2π/N at the centre; half a side over "
                              "the sine of half that angle is the radius through the corners. "
                              "Here " + half
                                      + ".",
                              "R = L / (2·sin(π/N)) = " + L + " / (2·sin " + halfAngle + ")",
                              "R = " + shownPart(c.outerRadius) });
    circles.steps.push_back({ "",
                              "area of the outer circle = π·R² = " + pi + "·"
                                      + operand(workingNumber(v.outerRadius)) + "²",
                              "outer area = " + shownPart(c.outerArea) });
    circles.steps.push_back(
            { "The inner circle touches the middle of each side:",
              "r = R·cos(π/N) = " + workingNumber(v.outerRadius) + "·cos " + halfAngle,
              "r = " + shownPart(c.innerRadius) });
    circles.steps.push_back({ "",
                              "area of the inner circle = π·r² = " + pi + "·"
                                      + operand(workingNumber(v.innerRadius)) + "²",
                              "inner area = " + shownPart(c.innerArea) });

    core::WorkingSection &area = section("Area");
    // With side 2 and four sides, r = 1 and N·L·r / 2 = 4. The formula with the tangent gives the
    // same, 4·2² / (4·1), and equals the cotangent form polygonValues computes.
    area.steps.push_back(
            { "N triangles from the centre, each of base L and height r = L / (2·tan(π/N)), "
              "so N·L·r / 2:",
              "Area = N·L² / (4·tan(π/N)) = " + N + "·" + operand(L) + "² / (4·tan " + halfAngle
                      + ")",
              "Area = " + shownPart(c.area) });

    core::WorkingSection &bounds = section("Bounds on pi");
    // Widened before multiplying, as polygonValues does, so the product printed is the one the
    // bounds were divided from.
    const Extended perimeter = static_cast<Extended>(n) * l;
    // The inner circle has the smaller diameter and so gives the larger quotient. For a square of
    // side 2 the perimeter 8 over 2 is 4, and over 2.828 it is 2.828, with π between them.
    bounds.steps.push_back({ "The perimeter N·L = " + workingNumber(perimeter)
                                     + " over the diameter of each circle:",
                             "upper = N·L / (2·r) = " + workingNumber(perimeter) + " / (2·"
                                     + operand(workingNumber(v.innerRadius)) + ")",
                             "upper bound = " + shownPart(c.upperBound) });
    bounds.steps.push_back({ "",
                             "lower = N·L / (2·R) = " + workingNumber(perimeter) + " / (2·"
                                     + operand(workingNumber(v.outerRadius)) + ")",
                             "lower bound = " + shownPart(c.lowerBound) });
    // Taken from the stored bounds, because rounding hides much of a small gap: at 999 sides the
    // bounds rounded to five decimals differ by 0.00001, the stored ones by about 0.0000155. The
    // page has no caption for this difference, so the result is left empty.
    bounds.steps.push_back(
            { polygon ? "The polygon lies inside the outer circle and around the inner one, "
                        "so its perimeter is longer than the inner circle's circumference "
                        "and shorter than the outer one's: the perimeter over each diameter "
                        "lies above and below π."
                      : "For a polygon the perimeter over each diameter lies above and below "
                        "π; with no polygon, nothing holds these two values there.",
              "upper − lower = "
                      + workingNumber(static_cast<Extended>(v.upperBound) - v.lowerBound),
              {} });
    return working;
}

} // namespace polygon
