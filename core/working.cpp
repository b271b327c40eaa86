#include "working.h"

#include "number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace core {

std::string workingNumber(Extended value)
{
    if (std::isnan(value))
        return "no number";
    if (std::isinf(value))
        return value > 0 ? "∞" : "−∞";
    // Rounded once to 6 significant digits in the C locale's notation, then written the way
    // every number on the pages is, so the separator and the exponent form match them.
    char digits[32];
    if (std::isinf(static_cast<double>(value))) {
        // Beyond the double range, as a sum of two huge values is before it is stored: rounded
        // as the extended value it is, so that the working shows it rather than a fault.
        const auto written = std::to_chars(std::begin(digits), std::end(digits), value,
                                           std::chars_format::general, 6);
        Extended rounded = 0;
        std::from_chars(digits, written.ptr, rounded);
        return NumberText(rounded);
    }
    const auto written = std::to_chars(std::begin(digits), std::end(digits),
                                       static_cast<double>(value), std::chars_format::general, 6);
    double rounded = 0;
    std::from_chars(digits, written.ptr, rounded);
    return NumberText(rounded);
}

std::string workingText(const Working &working)
{
    std::string text = working.title + "\n";
    for (const WorkingSection &section : working.sections) {
        text += "\n" + section.heading + "\n";
        for (const WorkingStep &step : section.steps) {
            if (!step.text.empty())
                text += "  " + step.text + "\n";
            if (!step.formula.empty())
                text += "    " + step.formula + "\n";
            if (!step.result.empty())
                text += "    so " + step.result + "\n";
        }
    }
    return text;
}

std::string escapeHtml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string workingHtml(const Working &working)
{
    std::string html = "<h2>" + escapeHtml(working.title) + "</h2>\n";
    for (const WorkingSection &section : working.sections) {
        html += "<h3>" + escapeHtml(section.heading) + "</h3>\n";
        for (const WorkingStep &step : section.steps) {
            // Spaces are kept as typed: the result line has runs of them.
            html += "<p style=\"white-space: pre-wrap\">";
            std::string separator;
            if (!step.text.empty()) {
                html += escapeHtml(step.text);
                separator = "<br>";
            }
            if (!step.formula.empty()) {
                html += separator + "<code>" + escapeHtml(step.formula) + "</code>";
                separator = "<br>";
            }
            if (!step.result.empty())
                html += separator + "so <b>" + escapeHtml(step.result) + "</b>";
            html += "</p>\n";
        }
    }
    return html;
}

} // namespace core
