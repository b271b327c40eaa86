#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A drawing as data, the same for every page: polylines and placed texts in the pixels of a
// box of width x height layout pixels, origin top left, y downward. Computed once when what it
// shows changes, then painted, exported and described from that one copy.
namespace core {

struct Point
{
    int x = 0;
    int y = 0;
    friend bool operator==(Point p, Point q) { return p.x == q.x && p.y == q.y; }
    friend bool operator!=(Point p, Point q) { return !(p == q); }
};

// A polyline drawn with a solid black line one layout pixel wide: the pen moves to the first
// point, then draws a line to each of the others in turn. A path of one point draws nothing.
using Path = std::vector<Point>;

struct Colour
{
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    friend bool operator==(Colour a, Colour b)
    {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
};

struct Font
{
    std::string family = "Arial";
    int pixelSize = 13;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const Font &a, const Font &b)
    {
        return a.family == b.family && a.pixelSize == b.pixelSize && a.bold == b.bold
                && a.italic == b.italic;
    }
};

// A text in black, its top-left corner at a point, on an opaque background of its own colour
// as tall as the font's ascent and descent and as wide as the text's advance.
struct PlacedText
{
    Point at;
    std::string text;
    Font font;
    Colour background;
    friend bool operator==(const PlacedText &a, const PlacedText &b)
    {
        return a.at == b.at && a.text == b.text && a.font == b.font && a.background == b.background;
    }
};

// How a page's paint box sets its figure: the font and background of its texts, and the colour
// that lies behind the whole drawing.
struct FigureStyle
{
    Font font;
    Colour textBackground;
    Colour background;
};

struct Figure
{
    int width = 0;
    int height = 0;
    Colour background;
    // Drawn in this order: the paths, then the texts, each over what lies beneath it.
    std::vector<Path> paths;
    std::vector<PlacedText> texts;

    // The number of line segments in the paths between two different points: what a vector
    // file draws. A point repeated in a path adds a segment of no length, which draws only the
    // pixel that the segments on either side of it draw already.
    std::size_t segmentCount() const
    {
        std::size_t count = 0;
        for (const Path &path : paths)
            for (std::size_t i = 1; i < path.size(); ++i)
                count += path[i] != path[i - 1] ? 1 : 0;
        return count;
    }
};

// An empty figure of the given size and style, ready for paths and texts.
inline Figure emptyFigure(int width, int height, const FigureStyle &style)
{
    Figure figure;
    figure.width = width;
    figure.height = height;
    figure.background = style.background;
    return figure;
}

// A text placed in the style's font on its text background.
inline PlacedText placedText(Point at, std::string text, const FigureStyle &style)
{
    return { at, std::move(text), style.font, style.textBackground };
}

} // namespace core
