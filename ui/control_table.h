#pragma once

// Every control of the window as plain data, written once: the window is built from it, the
// benchmarks' floor window is built from it with plain Qt widgets, and the inventory test checks
// the built window against it. No Qt here, so that anything can read it.

#include <cstdint>
#include <string_view>
#include <vector>

namespace ui {

enum class ControlKind {
    Picture,
    Bevel,
    Panel,
    PaintBox,
    Label,
    Edit,
    SpinEdit,
    CheckBox,
    Button,
    Memo
};

enum class FontStyle { Regular, Bold, BoldItalic };

// A font by family and height in pixels; a null family leaves the font the control inherits.
struct FontSpec
{
    const char *family = nullptr;
    int pixelSize = 0;
    FontStyle style = FontStyle::Regular;
};

// A colour given as 0xRRGGBB, or one of the platform's colours as the container's palette has it.
enum class ColourSource { None, Rgb, ButtonFace, Light };

struct ColourSpec
{
    ColourSource source = ColourSource::None;
    std::uint32_t rgb = 0;
};

// A place in the container, as the container's children are placed.
struct Place
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ControlSpec
{
    const char *name = nullptr;
    ControlKind kind = ControlKind::Bevel;
    const char *container = nullptr; // the object name of a page or a panel
    Place place;
    const char *caption = nullptr; // UTF-8: a caption, or an edit's first text; null: none
    FontSpec font;
    // Set together on labels and panels; a paint box's background is the colour behind its texts.
    ColourSpec textColour;
    ColourSpec background;
    bool visible = true;
    const char *hint = nullptr;
    bool tabStop = false;
    const char *accessibleName = nullptr; // what the control holds, for assistive tools
    const char *accessibleDescription = nullptr;
    // Labels: a box of fixed size, wrapped at word boundaries, centred.
    bool fixedSize = false;
    bool wordWrap = false;
    bool centred = false;
    int minimum = 0; // spin edits
    int maximum = 0;
    int maxLength = 0; // edits; 0 leaves the default

    // The row with one more setting, for a table that reads row by row.
    template<typename Field>
    constexpr ControlSpec with(Field ControlSpec::*field, Field value) const
    {
        ControlSpec c = *this;
        c.*field = value;
        return c;
    }
    constexpr ControlSpec hidden() const { return with(&ControlSpec::visible, false); }
    constexpr ControlSpec withHint(const char *text) const
    {
        return with(&ControlSpec::hint, text);
    }
    constexpr ControlSpec tabbed(bool stop = true) const
    {
        return with(&ControlSpec::tabStop, stop);
    }
    constexpr ControlSpec fixed() const { return with(&ControlSpec::fixedSize, true); }
    constexpr ControlSpec wrapped() const { return with(&ControlSpec::wordWrap, true); }
    constexpr ControlSpec inCentre() const { return with(&ControlSpec::centred, true); }
    constexpr ControlSpec colours(ColourSpec text, ColourSpec back) const
    {
        return with(&ControlSpec::textColour, text).with(&ControlSpec::background, back);
    }
    constexpr ControlSpec named(const char *accessible, const char *description = nullptr) const
    {
        return with(&ControlSpec::accessibleName, accessible)
                .with(&ControlSpec::accessibleDescription, description);
    }
};

struct PageSpec
{
    const char *title;
    const char *name;
};

struct WindowSpec
{
    const char *title;
    const char *name;
    int width;
    int height;
    FontSpec font;
    const char *notebookName;
    FontSpec tabFont;
    const char *tabsAccessibleName;
    FontSpec pageFont; // the pages' font, set once they hold their controls
};

inline constexpr WindowSpec kWindowSpec{ "Figurama",
                                         "TabBook",
                                         602,
                                         388,
                                         { "System", 13, FontStyle::Regular },
                                         "Figurama",
                                         { "Arial", 12, FontStyle::Regular },
                                         "Pages",
                                         { "Arial", 13, FontStyle::Regular } };

// The pages in the notebook's order.
const std::vector<PageSpec> &pageTable();

// The controls in the order they are made, which is their painting order within a container:
// later ones cover earlier ones.
const std::vector<ControlSpec> &controlTable();

// One Tab chain through the whole window after the notebook's tab row, by control name; the
// controls of hidden pages and those that are no Tab stop are passed by.
const std::vector<const char *> &tabChain();

// The row of the control of that name; null when there is none.
const ControlSpec *findControlSpec(std::string_view name);

} // namespace ui
