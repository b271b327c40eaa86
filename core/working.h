#pragma once

#include "numeric.h"

#include <string>
#include <string_view>
#include <vector>

// How a page found its values, written out step by step for a reader: the shared shape of the
// working of every page, its plain-text and HTML forms, and the one rounding that every
// intermediate number in it is shown with.
namespace core {

// One step: a sentence, the formula with the numbers put in, and the value it gives. Each part
// may be empty.
//   {"The third side from the law of cosines.", "a² = b² + c² − 2·b·c·cos A = ...", "a = 5"}
struct WorkingStep
{
    std::string text;
    std::string formula;
    std::string result;
};

struct WorkingSection
{
    std::string heading;
    std::vector<WorkingStep> steps;
};

struct Working
{
    std::string title;
    std::vector<WorkingSection> sections;
};

// An intermediate value: 6 significant digits, written by NumberText with the current decimal
// separator. workingNumber(2.0 / 3) == "0.666667", workingNumber(1234567) == "1234570",
// workingNumber(0.5) == "0,5" when the separator is ",". A value that is not finite is "∞",
// "−∞" or "no number".
std::string workingNumber(Extended value);

// The working as plain text, UTF-8, lines ending in "\n": the title, then each section's
// heading after an empty line, its steps' sentences indented by two spaces, formulas by four,
// and results by four after "so ".
std::string workingText(const Working &working);

// The same as an HTML fragment, every text escaped: headings in <h3>, each step a <p> keeping its
// spaces, with the formula in <code> and the result in <b>. Never interprets a text, so a caption
// typed by the user stays text.
std::string workingHtml(const Working &working);

// "<a & b>" becomes "&lt;a &amp; b&gt;"; quotes too.
std::string escapeHtml(std::string_view text);

} // namespace core
