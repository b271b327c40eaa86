/*
 * Checks the TikZ text written for small figures: one test follows a path from pixels to drawing
 * coordinates, and a table of cases does the same for texts, their escaping and their fonts. Both
 * start from the same empty ten by ten figure and search the output for expected pieces.
 */
#include "core/figure_tikz.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// With a height of 10 a flipped y is 10 − y, easy to check by eye: a text at (2, 3) lands at
// (2,7).
core::Figure tenByTen()
{
    core::Figure figure;
    figure.width = 10;
    figure.height = 10;
    return figure;
}

TEST(TikzPicture, TheHeadersExampleWithYFlippedThroughPixelMiddles)
{
    core::Figure figure = tenByTen();
    // A repeated point adds no line.
    figure.paths.push_back({ { 0, 0 }, { 10, 10 }, { 10, 10 } });
    const std::string tikz = core::tikzPicture(figure);
    EXPECT_NE(tikz.find("\\begin{tikzpicture}[x=0.75pt, y=0.75pt"), std::string::npos) << tikz;
    EXPECT_NE(tikz.find("\\useasboundingbox (0,10) rectangle (10,0);\n"), std::string::npos);
    // Path points move half a pixel to the pixel's middle before the flip: (0, 0) becomes (0.5, 10
    // − 0.5). The bounding box above is not shifted.
    EXPECT_NE(tikz.find("\n\\draw (0.5,9.5) -- (10.5,-0.5);\n"), std::string::npos) << tikz;
    // Searches on from just past the first \draw. The expectation before it is what proves that
    // there is a first one.
    EXPECT_EQ(tikz.find("\\draw", tikz.find("\\draw") + 1), std::string::npos) << "one line";
    // The closing line has 18 characters with its line end, so this also shows that nothing
    // follows it.
    EXPECT_EQ(tikz.substr(tikz.size() - 18), "\\end{tikzpicture}\n");
}

struct NodeCase
{
    const char *name;
    core::PlacedText text;
    const char *node; // the node's line as written
};

class TikzNodeTest : public testing::TestWithParam<NodeCase>
{
};

TEST_P(TikzNodeTest, WritesTheTextAsANodeAtItsTopLeftCorner)
{
    core::Figure figure = tenByTen();
    figure.texts.push_back(GetParam().text);
    const std::string tikz = core::tikzPicture(figure);
    // A search for a piece, so a case may give only the part of the node it is about.
    EXPECT_NE(tikz.find(GetParam().node), std::string::npos) << tikz;
}

// Sizes are pixels times 0.75, so 11 becomes 8.25pt. Spaces at the ends are expected as ~, because
// TeX would drop or merge plain ones.
INSTANTIATE_TEST_SUITE_P(
        Texts, TikzNodeTest,
        testing::Values(
                NodeCase{ "SpacesAtTheEndsKept",
                          { { 2, 3 }, " a = 3 ", { "Arial", 11, false, false }, { 239, 239, 239 } },
                          "\\node[anchor=north west, inner sep=0pt, "
                          "fill={rgb,255:red,239;green,239;blue,239}, "
                          "font=\\fontsize{8.25pt}{9.75pt}\\sffamily\\selectfont] at (2,7) "
                          "{~a = 3~};" },
                NodeCase{ "TexSpecialsEscaped",
                          { { 0, 0 }, "50% & $x_1^2 {#} ~\\", {}, {} },
                          "{50\\% \\& \\$x\\_1\\textasciicircum{}2 \\{\\#\\} "
                          "\\textasciitilde{}\\textbackslash{}};" },
                NodeCase{ "SerifBoldItalic",
                          { { 0, 10 }, "HEPTAGON", { "Times New Roman", 17, true, true }, {} },
                          "font=\\fontsize{12.75pt}{15pt}\\rmfamily\\bfseries\\itshape"
                          "\\selectfont] at (0,0) {HEPTAGON};" },
                NodeCase{ "OnlySpaces",
                          { { 0, 0 }, "  ", { "Courier New", 4, false, false }, {} },
                          "font=\\fontsize{3pt}{3pt}\\ttfamily\\selectfont] at (0,10) {~~};" }),
        [](const auto &info) { return std::string(info.param.name); });

} // namespace
