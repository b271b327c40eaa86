#include "triple_figure.h"

#include "core/number_text.h"
#include "core/numeric.h"

namespace pythagoras {

namespace {

struct Legs
{
    double longLeg;
    double shortLeg;
};

Legs legsOf(const Triple &triple)
{
    const bool diffIsLonger = triple.DiffSquares > triple.TwoUV;
    return diffIsLonger ? Legs{ triple.DiffSquares, triple.TwoUV }
                        : Legs{ triple.TwoUV, triple.DiffSquares };
}

} // namespace

core::Figure tripleFigure(const Triple &triple, int width, int height,
                          const core::FigureStyle &style)
{
    const auto [longLeg, shortLeg] = legsOf(triple);

    // 200 * S is formed first, in extended precision, so the scale loses nothing before the
    // division; S <= L keeps the quotient within 0 to 200.
    const int rise = longLeg > 0
            ? core::TruncToInteger(static_cast<core::Extended>(200) * shortLeg / longLeg)
            : 0;
    const int yBase = core::TruncToInteger(static_cast<core::Extended>(rise) / 2 + 100);

    const int right = 250;
    const int left = 50;
    const int top = yBase - rise;
    core::Figure figure = core::emptyFigure(width, height, style);
    figure.paths.push_back({ { right, yBase }, { left, yBase }, { left, top }, { right, yBase } });

    // yBase - rise div 2 is the middle of the short leg, always 100.
    const int middle = yBase - rise / 2;
    figure.texts = { core::placedText({ 25, middle }, core::NumberText(shortLeg), style),
                     core::placedText({ 130, yBase + 5 }, core::NumberText(longLeg), style),
                     core::placedText({ 150, middle - 20 }, core::NumberText(triple.SumSquares),
                                      style) };
    return figure;
}

std::string tripleDescription(const Triple &triple)
{
    // The numbers as the figure writes them: the short leg, the long leg, the hypotenuse.
    const auto [longLeg, shortLeg] = legsOf(triple);
    const std::string numbers = "legs " + core::NumberText(shortLeg) + " and "
            + core::NumberText(longLeg) + " and hypotenuse " + core::NumberText(triple.SumSquares);
    if (shortLeg == 0)
        return "Right triangle of zero height, drawn as a line: " + numbers;
    return "Right triangle with " + numbers + ", drawn to scale";
}

} // namespace pythagoras
