#include "triple_figure.h"

#include "core/number_text.h"
#include "core/numeric.h"

namespace pythagoras {

TripleFigure tripleFigure(const Triple &triple)
{
    const bool diffIsLonger = triple.DiffSquares > triple.TwoUV;
    const double longLeg = diffIsLonger ? triple.DiffSquares : triple.TwoUV;
    const double shortLeg = diffIsLonger ? triple.TwoUV : triple.DiffSquares;

    TripleFigure figure;
    // 200 * S is formed first, in extended precision, so the scale loses nothing before the
    // division; S <= L keeps the quotient within 0 to 200.
    figure.rise = longLeg > 0
            ? core::TruncToInteger(static_cast<core::Extended>(200) * shortLeg / longLeg)
            : 0;
    figure.yBase = core::TruncToInteger(static_cast<core::Extended>(figure.rise) / 2 + 100);

    const int right = 250;
    const int left = 50;
    const int top = figure.yBase - figure.rise;
    figure.outline = {Point {right, figure.yBase}, Point {left, figure.yBase}, Point {left, top},
                      Point {right, figure.yBase}};

    // yBase - rise div 2 is the middle of the short leg, always 100.
    const int middle = figure.yBase - figure.rise / 2;
    figure.texts = {PlacedText {Point {25, middle}, core::NumberText(shortLeg)},
                    PlacedText {Point {130, figure.yBase + 5}, core::NumberText(longLeg)},
                    PlacedText {Point {150, middle - 20}, core::NumberText(triple.SumSquares)}};
    return figure;
}

std::string tripleDescription(const Triple &triple)
{
    // The numbers as the figure writes them: the short leg, the long leg, the hypotenuse.
    const TripleFigure figure = tripleFigure(triple);
    const std::string numbers = "legs " + figure.texts[0].text + " and " + figure.texts[1].text
            + " and hypotenuse " + figure.texts[2].text;
    const bool diffIsLonger = triple.DiffSquares > triple.TwoUV;
    const double shortLeg = diffIsLonger ? triple.TwoUV : triple.DiffSquares;
    if (shortLeg == 0)
        return "Right triangle of zero height, drawn as a line: " + numbers;
    return "Right triangle with " + numbers + ", drawn to scale";
}

} // namespace pythagoras
