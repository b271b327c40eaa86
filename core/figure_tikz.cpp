/*
 * Writes a figure as TikZ text in one pass: header and bounding box, then the line segments, then
 * the texts. Box corners and text anchors lie on pixel edges, while line ends are shifted to pixel
 * centres. Fonts, colours and text contents become TeX commands through small helpers that share
 * no state.
 */
#include "figure_tikz.h"

#include <string_view>

namespace core {

namespace {

std::string point(const Figure &figure, Point p)
{
    return "(" + std::to_string(p.x) + "," + std::to_string(figure.height - p.y) + ")";
}

// A line runs through the middle of the pixels it covers, as in the other vector files: half a
// pixel right of and below the point.
std::string pixelCentre(const Figure &figure, Point p)
{
    // k + 0.5 for a whole k, exactly; below zero -(-k - 1 + 0.5).
    const auto half = [](long long k) {
        return k >= 0 ? std::to_string(k) + ".5" : "-" + std::to_string(-k - 1) + ".5";
    };
    // Widened before subtracting, so that a y far outside the box cannot overflow int.
    return "(" + half(p.x) + "," + half(static_cast<long long>(figure.height) - p.y - 1) + ")";
}

std::string colour(Colour c)
{
    return "{rgb,255:red," + std::to_string(c.red) + ";green," + std::to_string(c.green) + ";blue,"
            + std::to_string(c.blue) + "}";
}

// Points to two decimals, from a whole number of pixels: 3/4 pt each.
std::string points(int pixels)
{
    // Integer arithmetic keeps the result exact: 13 pixels give 975 hundredths, written "9.75pt",
    // and 12 give "9pt".
    const int hundredths = pixels * 75;
    std::string text = std::to_string(hundredths / 100);
    if (const int rest = hundredths % 100)
        text += (rest < 10 ? ".0" : ".") + std::to_string(rest);
    return text + "pt";
}

std::string fontCommands(const Font &font)
{
    const auto has = [&font](std::string_view name) {
        return font.family.find(name) != std::string::npos;
    };
    // The second size is the line spacing, cut to whole pixels: 13 * 6 / 5 is 15, so
    // "\fontsize{9.75pt}{11.25pt}".
    std::string commands =
            "\\fontsize{" + points(font.pixelSize) + "}{" + points(font.pixelSize * 6 / 5) + "}";
    // A case-sensitive substring decides, so "Times New Roman" counts as Times.
    commands += has("Times") ? "\\rmfamily" : has("Courier") ? "\\ttfamily" : "\\sffamily";
    if (font.bold)
        commands += "\\bfseries";
    if (font.italic)
        commands += "\\itshape";
    return commands + "\\selectfont";
}

std::string escaped(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // An empty or all-space text must leave here, as there is no first or last character to cut at
    // below.
    if (first == std::string_view::npos)
        return std::string(text.size(), '~');
    const std::size_t last = text.find_last_not_of(' ');
    std::string out(first, '~');
    for (char c : text.substr(first, last - first + 1)) {
        switch (c) {
        case '\\':
            // The empty braces end the command name, which would otherwise absorb a following
            // letter or space.
            out += "\\textbackslash{}";
            break;
        case '~':
            out += "\\textasciitilde{}";
            break;
        case '^':
            out += "\\textasciicircum{}";
            break;
        case '{':
        case '}':
        case '$':
        case '&':
        case '#':
        case '_':
        case '%':
            out += '\\';
            out += c;
            break;
        default:
            out += c;
        }
    }
    // For "  a " last is 2, so 4 - 2 - 1 = 1 tie follows and the result is "~~a~".
    return out + std::string(text.size() - last - 1, '~');
}

} // namespace

std::string tikzPicture(const Figure &figure)
{
    std::string out = "% " + std::to_string(figure.width) + " x " + std::to_string(figure.height)
            + " pixels at 96 per inch\n";
    // With these units a coordinate counts pixels. The rect caps lengthen each segment by half a
    // pixel at both ends, so separately drawn segments leave no notch at a square corner.
    out += "\\begin{tikzpicture}[x=0.75pt, y=0.75pt, line width=0.75pt, line cap=rect]\n";
    out += "\\useasboundingbox " + point(figure, { 0, 0 }) + " rectangle "
            + point(figure, { figure.width, figure.height }) + ";\n";
    // Skipping repeated points keeps the number of \draw lines equal to segmentCount().
    for (const Path &path : figure.paths)
        for (std::size_t i = 1; i < path.size(); ++i)
            if (path[i] != path[i - 1])
                out += "\\draw " + pixelCentre(figure, path[i - 1]) + " -- "
                        + pixelCentre(figure, path[i]) + ";\n";
    for (const PlacedText &text : figure.texts)
        out += "\\node[anchor=north west, inner sep=0pt, fill=" + colour(text.background)
                + ", font=" + fontCommands(text.font) + "] at " + point(figure, text.at) + " {"
                + escaped(text.text) + "};\n";
    out += "\\end{tikzpicture}\n";
    return out;
}

} // namespace core
