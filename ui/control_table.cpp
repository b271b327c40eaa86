/*
 * Holds the window as static data: the notebook's pages, the controls on them and the order in
 * which Tab visits them. Small constexpr helpers, one for each kind of control, fill in a row, and
 * chained setters return changed copies of it, so the whole array is built at compile time. The
 * accessors hand out const vectors that are filled on first use and then live until the program
 * ends. Pages, containers, controls and the Tab chain are tied together by name strings alone, so
 * a renamed control or page has to be renamed wherever its string occurs.
 */
#include "control_table.h"

#include <algorithm>
#include <iterator>

namespace ui {

namespace {

// The size is a height in pixels, not points, as FontSpec has it: arial(13, kBold) gives {
// "Arial", 13, Bold }. Being constexpr, it can stand in the rows of kControls and in a default
// argument.
constexpr FontSpec arial(int pixels, FontStyle style = FontStyle::Regular)
{
    return { "Arial", pixels, style };
}

constexpr FontStyle kBold = FontStyle::Bold;

// The value reads 0xRRGGBB, so rgb(0xffff00) is full red and full green, a yellow. It is kept as a
// plain number because the table must stay free of Qt.
constexpr ColourSpec rgb(std::uint32_t value)
{
    return { ColourSource::Rgb, value };
}

// Named by source instead of by number, so that the colour follows the palette of the container
// and changes with the platform's look.
constexpr ColourSpec kButtonFace{ ColourSource::ButtonFace, 0 };
constexpr ColourSpec kLight{ ColourSource::Light, 0 };
// Black has the value 0, the same number a ColourSpec holds when nothing was set. What tells the
// two apart is the source: Rgb here, None in a row without colours.
constexpr ColourSpec kBlack = rgb(0x000000);

// Places inside the Save Text page's panel count from the inside of its single-line border.
constexpr int kPanelBorder = 1;

// The common base of the helpers below. Without a caption the row keeps a null one, and without a
// font it gets a FontSpec with a null family, which leaves the control the font it inherits. Place
// is relative to the container, so a control inside BackgroundPanel is measured from the panel and
// not from the page.
constexpr ControlSpec control(ControlKind kind, const char *name, const char *container,
                              Place place, const char *caption = nullptr, FontSpec font = {})
{
    // Starts from the member defaults of ControlSpec: visible, no Tab stop, no hint, no colours,
    // no accessible texts and limits of 0. A helper or a chained setter therefore has to state
    // only what differs.
    ControlSpec c;
    c.kind = kind;
    c.name = name;
    c.container = container;
    c.place = place;
    c.caption = caption;
    c.font = font;
    return c;
}

constexpr ControlSpec picture(const char *name, const char *container, Place place)
{
    return control(ControlKind::Picture, name, container, place);
}

constexpr ControlSpec bevel(const char *name, const char *container, Place place)
{
    return control(ControlKind::Bevel, name, container, place);
}

// A panel is a control and a container at once: its name serves as the container of later rows.
// Rows are made in table order, so the panel's row has to come before the rows that lie on it.
constexpr ControlSpec panel(const char *name, const char *container, Place place)
{
    return control(ControlKind::Panel, name, container, place);
}

// The background is a required argument here because it is the colour behind the texts drawn in
// the box. The text colour stays None, unlike in rows that use colours(), which sets both.
constexpr ControlSpec paintBox(const char *name, const char *container, Place place, FontSpec font,
                               ColourSpec background)
{
    ControlSpec c = control(ControlKind::PaintBox, name, container, place, nullptr, font);
    c.background = background;
    return c;
}

// Gives a plain label: fixed size, wrapping and centring are all off until fixed(), wrapped() or
// inCentre() is chained on. Those setters return a new row and leave the old one as it was, so
// their result has to be used.
constexpr ControlSpec label(const char *name, const char *container, Place place,
                            const char *caption, FontSpec font)
{
    return control(ControlKind::Label, name, container, place, caption, font);
}

// The text goes into the caption field, which for an edit is its first content. A maxLength of 0
// leaves the widget's default limit. SideLength, for example, passes "1" and 5: it starts with 1
// and takes at most five characters.
constexpr ControlSpec edit(const char *name, const char *container, Place place, const char *text,
                           FontSpec font, int maxLength = 0)
{
    ControlSpec c = control(ControlKind::Edit, name, container, place, text, font);
    c.maxLength = maxLength;
    // Marks the row as a Tab stop. A setter chained on later wins, so a row may still take this
    // back with tabbed(false).
    return c.tabbed();
}

// The caption stays null, so the row carries no first value. Both limits are required arguments,
// since leaving them at their defaults would give the range 0 to 0. NumSide uses 3 to 999, as a
// polygon needs at least three sides; the two generators start at 1.
constexpr ControlSpec spinEdit(const char *name, const char *container, Place place, FontSpec font,
                               int minimum, int maximum)
{
    ControlSpec c = control(ControlKind::SpinEdit, name, container, place, nullptr, font);
    c.minimum = minimum;
    c.maximum = maximum;
    return c.tabbed();
}

// A Tab stop unless the row says otherwise. CSoln2 keeps that, while DegRad, FlagOut and FlagIn
// end up with tabStop false through tabbed(false).
constexpr ControlSpec checkBox(const char *name, const char *container, Place place,
                               const char *caption, FontSpec font)
{
    return control(ControlKind::CheckBox, name, container, place, caption, font).tabbed();
}

// The hint comes before the font, so a row can leave the font out and get bold Arial of 13 pixels;
// BSaveAll passes its own with 11. BCalculate, BReset and BTriToMemo undo the Tab stop set here.
constexpr ControlSpec button(const char *name, const char *container, Place place,
                             const char *caption, const char *hint,
                             FontSpec font = arial(13, kBold))
{
    return control(ControlKind::Button, name, container, place, caption, font)
            .withHint(hint)
            .tabbed();
}

// Unlike edit, this sets no Tab stop, so Memo1 stays out of the Tab order although tabChain lists
// it. It also has no first text.
constexpr ControlSpec memo(const char *name, const char *container, Place place, FontSpec font)
{
    return control(ControlKind::Memo, name, container, place, nullptr, font);
}

// The page names are shared by pageTable and the container fields below, so that a page and its
// controls cannot drift apart by a typing slip. They are object names, not titles: the page named
// PythTriples has the title "Pyth. Triples".
constexpr const char *kWelcome = "Welcome";
constexpr const char *kTriangles = "Triangles";
constexpr const char *kPolygons = "Polygons";
constexpr const char *kPythTriples = "PythTriples";
constexpr const char *kSaveText = "SaveText";
// Used both as the panel's own name and as the container of the controls on it. Those add
// kPanelBorder to their places: LPressToSave, with 3 and 27, lands at x 4 and y 28 of the panel.
constexpr const char *kBackgroundPanel = "BackgroundPanel";

constexpr const char *kSaveToBitmap = "Save to Bitmap";
// The caption of three buttons, one on each drawing page. The accessible description of Memo1
// quotes these words as literal text, so a new caption has to be carried over there by hand.
constexpr const char *kSendToLastPage = "Send to Last Page";
// Shared by the three buttons captioned with kSaveToBitmap. The file name here is just wording
// shown to the user; changing it does not change what is written to disk.
constexpr const char *kScreenShotHint =
        "In the current directory, a screen shot is saved as FIGURAMA.BMP";

} // namespace

const std::vector<PageSpec> &pageTable()
{
    // A function-local static is built on the first call, so the table is ready even when another
    // static object asks for it during start-up. Later calls return the same vector.
    static const std::vector<PageSpec> pages{
        { "Welcome", kWelcome },           { "Triangles", kTriangles }, { "Polygons", kPolygons },
        { "Pyth. Triples", kPythTriples }, { "Save Text", kSaveText },
    };
    return pages;
}

namespace {

// Within a page, the controls without a window of their own first, in painting order; the
// controls with a window of their own lie above all of those.
constexpr ControlSpec kControls[] = {
    picture("Image1", kWelcome, { 8, 8, 409, 417 })
            .named("Welcome picture",
                   "The name Figurama over a triangle, a hexagon between its two circles "
                   "and a right triangle with sides 3, 4 and 5"),

    bevel("BvTriangles", kTriangles, { 0, 0, 209, 355 }),
    paintBox("PBTriangle", kTriangles, { 216, 32, 369, 308 }, arial(11), kButtonFace)
            .named("Triangle drawing"),
    label("LValues", kTriangles, { 240, 332, 6, 14 }, "  ", arial(11, kBold)),
    label("LHeader1", kTriangles, { 38, 32, 88, 17 }, "Enter 3 sides, ", arial(13, kBold)).fixed(),
    label("LHeader2", kTriangles, { 38, 48, 128, 17 }, "or 2 sides && 1 angle,", arial(13, kBold))
            .fixed(),
    label("LHeader3", kTriangles, { 38, 64, 128, 17 }, "or 2 angles && 1 side.", arial(13, kBold))
            .fixed(),
    label("LAngWarn", kTriangles, { 336, 194, 121, 42 },
          "Please enter angles measuring less than 180 degrees or  pi radians", arial(11))
            .inCentre()
            .wrapped()
            .colours(kBlack, rgb(0x00ff00))
            .hidden(),
    label("LaA", kTriangles, { 280, 43, 14, 13 }, " A ", arial(11, kBold))
            .colours(kBlack, kButtonFace)
            .hidden(),
    label("LaB", kTriangles, { 320, 43, 13, 13 }, " B ", arial(11, kBold))
            .colours(kBlack, kButtonFace)
            .hidden(),
    label("LaC", kTriangles, { 360, 43, 14, 13 }, " C ", arial(11, kBold))
            .colours(kBlack, kButtonFace)
            .hidden(),
    label("LsA", kTriangles, { 400, 43, 12, 13 }, " a ", arial(11, kBold))
            .colours(kBlack, kButtonFace)
            .hidden(),
    label("LsB", kTriangles, { 448, 43, 13, 13 }, " b ", arial(11, kBold))
            .colours(kBlack, kButtonFace)
            .hidden(),
    label("LsC", kTriangles, { 488, 43, 12, 13 }, " c ", arial(11, kBold))
            .colours(kBlack, kButtonFace)
            .hidden(),
    label("Lwarning", kTriangles, { 208, 0, 384, 24 }, "INPUT THREE VALUES", arial(20, kBold))
            .fixed()
            .inCentre()
            .wrapped()
            .colours(rgb(0xff0000), rgb(0xffffff)),
    edit("EAngleA", kTriangles, { 496, 273, 33, 21 }, "0", arial(11)).named("Angle A, radians"),
    edit("EAngleB", kTriangles, { 397, 81, 33, 21 }, "0", arial(11)).named("Angle B, radians"),
    edit("EAngleC", kTriangles, { 280, 273, 33, 21 }, "0", arial(11)).named("Angle C, radians"),
    edit("ESidea", kTriangles, { 320, 174, 33, 21 }, "0", arial(11)).named("Side a"),
    edit("ESideb", kTriangles, { 387, 250, 33, 21 }, "0", arial(11)).named("Side b"),
    edit("ESidec", kTriangles, { 448, 174, 33, 21 }, "0", arial(11)).named("Side c"),
    button("BCalculate", kTriangles, { 40, 144, 129, 40 }, "Calculate Triangle",
           "Use the entered information to calculate the triangle")
            .tabbed(false),
    button("BReset", kTriangles, { 40, 192, 129, 40 }, "Reset Values", "Set angles and sides to 0.")
            .tabbed(false),
    checkBox("CSoln2", kTriangles, { 40, 112, 145, 25 }, "Click: 2nd solution.", arial(13, kBold))
            .hidden()
            .named("Second solution",
                   "Two triangles fit the values: ticked, the one with the obtuse angle. "
                   "Shortcut: Alt+2."),
    // Its caption names the unit in use, while ticked means degrees.
    checkBox("DegRad", kTriangles, { 40, 94, 89, 17 }, "Radians", arial(16, kBold))
            .tabbed(false)
            .named("Angles in degrees",
                   "Ticked: angles are typed and shown in degrees. Not ticked: in "
                   "radians. Shortcut: Alt+D."),
    button("BTriToMemo", kTriangles, { 40, 240, 129, 40 }, kSendToLastPage,
           "Sides and angles are added to the memo on the last page.")
            .tabbed(false),
    button("BPrint", kTriangles, { 40, 288, 129, 40 }, kSaveToBitmap, kScreenShotHint),

    paintBox("PBPoly", kPolygons, { 272, 80, 282, 275 }, arial(13), rgb(0xffffff))
            .named("Polygon drawing"),
    bevel("Header", kPolygons, { 0, 0, 225, 355 }),
    label("LInnerA", kPolygons, { 32, 152, 51, 14 }, "Inner Area", arial(11)),
    label("LNumber", kPolygons, { 232, 8, 65, 33 }, "Number of sides", arial(11)).inCentre(),
    label("LLength", kPolygons, { 304, 8, 57, 33 }, "Length of side", arial(11))
            .inCentre()
            .wrapped(),
    label("LExtAng", kPolygons, { 32, 24, 66, 14 }, "Exterior angle", arial(11)),
    label("LArea", kPolygons, { 32, 56, 24, 14 }, "Area", arial(11)),
    label("LName", kPolygons, { 240, 96, 83, 20 }, "TRIANGLE",
          { "Times New Roman", 17, FontStyle::BoldItalic })
            .colours(kBlack, kLight),
    label("LPolygon", kPolygons, { 16, 8, 52, 16 }, "Polygon", arial(13, kBold)),
    label("LOuterA", kPolygons, { 32, 184, 54, 14 }, "Outer Area", arial(11)),
    label("LCircles", kPolygons, { 16, 88, 89, 17 }, "The Circles", arial(13, kBold)).wrapped(),
    label("LPlyDirections", kPolygons, { 376, 16, 190, 32 },
          "Spin the number of sides and enter the length of each side", arial(13, kBold))
            .inCentre()
            .wrapped(),
    label("LIntAng", kPolygons, { 32, 40, 62, 14 }, "Interior angle", arial(11)),
    label("LInnerR", kPolygons, { 32, 136, 60, 14 }, "Inner Radius", arial(11)),
    label("LOuterR", kPolygons, { 32, 168, 63, 14 }, "Outer Radius", arial(11)),
    label("LPiDer", kPolygons, { 16, 200, 145, 17 }, "Approximation of Pi", arial(13, kBold))
            .wrapped(),
    label("LBigPi", kPolygons, { 32, 216, 63, 14 }, "Upper Bound", arial(11)),
    label("LSmallPi", kPolygons, { 32, 232, 66, 14 }, "Lower Bound", arial(11)),
    label("LTotAng", kPolygons, { 32, 72, 107, 14 }, "Sum of Interior Angles", arial(11)),
    label("LpolyWarn", kPolygons, { 360, 48, 223, 16 }, " If  N*L > 1600, length will reset to 1",
          arial(13, kBold)),
    spinEdit("NumSide", kPolygons, { 240, 42, 49, 26 }, arial(13, kBold), 3, 999)
            .named("Number of sides"),
    edit("SideLength", kPolygons, { 316, 40, 33, 19 }, "1", arial(11), 5).named("Length of side"),
    checkBox("FlagOut", kPolygons, { 32, 120, 161, 17 }, "Show Circumscribed circles", arial(11))
            .tabbed(false)
            .named("Show circumscribed circle"),
    checkBox("FlagIn", kPolygons, { 32, 104, 137, 17 }, "Show Inscribed circles", arial(11))
            .tabbed(false)
            .named("Show inscribed circle"),
    button("BPlyToMemo", kPolygons, { 16, 256, 137, 41 }, kSendToLastPage,
           "Sides, angles, and areas are added to the memo on the last page."),
    button("Button1", kPolygons, { 16, 304, 137, 41 }, kSaveToBitmap, kScreenShotHint),

    bevel("BvPyth", kPythTriples, { 0, 0, 193, 355 }),
    paintBox("PBTriple", kPythTriples, { 222, 90, 300, 220 }, arial(13), kButtonFace)
            .named("Right triangle drawing"),
    label("LExp1", kPythTriples, { 330, 48, 193, 33 },
          "Change the generators to find your pythagorean triples.", arial(13, kBold))
            .inCentre()
            .wrapped(),
    label("LExp2", kPythTriples, { 298, 328, 153, 16 }, "This drawing is in scale.",
          arial(13, kBold))
            .inCentre(),
    label("LExp4", kPythTriples, { 8, 64, 169, 57 },
          "Note that matching generators will produce a triangle with zero height.",
          arial(13, kBold))
            .inCentre(),
    label("LExp3", kPythTriples, { 8, 128, 177, 49 },
          "All integer pythagorean triples can be found using this method.", arial(13, kBold))
            .inCentre(),
    spinEdit("SpinU", kPythTriples, { 216, 53, 41, 23 }, arial(11), 1, 999).named("Generator u"),
    spinEdit("SpinV", kPythTriples, { 272, 53, 41, 23 }, arial(11), 1, 999).named("Generator v"),
    button("BPythToMemo", kPythTriples, { 32, 216, 129, 41 }, kSendToLastPage,
           "Pythagorean triple and the generators are added to the memo on the last "
           "page."),
    button("Button2", kPythTriples, { 32, 272, 129, 40 }, kSaveToBitmap, kScreenShotHint),

    panel(kBackgroundPanel, kSaveText, { 0, 0, 592, 355 }).colours(kBlack, rgb(0xffff00)),
    label("LPressToSave", kBackgroundPanel, { kPanelBorder + 3, kPanelBorder + 27, 584, 23 },
          "Press the SAVE button to save this file to disk.", arial(20))
            .fixed()
            .inCentre()
            .wrapped()
            .colours(rgb(0xffffff), kBlack),
    memo("Memo1", kBackgroundPanel, { kPanelBorder + 59, kPanelBorder + 56, 473, 233 },
         { "Courier New", 11, FontStyle::Regular })
            .named("Results to save",
                   "The text the Send to Last Page buttons add, saved by the button "
                   "below it. Alt+M comes into it from anywhere on this page, Escape "
                   "leaves it for the button."),
    button("BSaveAll", kBackgroundPanel, { kPanelBorder + 179, kPanelBorder + 296, 209, 33 },
           "Save information to FIGURAMA.TXT",
           "In the current directory, the above text is saved as FIGURAMA.TXT", arial(11, kBold)),
};

} // namespace

const std::vector<ControlSpec> &controlTable()
{
    // Copies the rows from the constexpr array once. The copy is shallow, yet its text pointers
    // stay good, because they point to string literals, which last as long as the program.
    static const std::vector<ControlSpec> controls(std::begin(kControls), std::end(kControls));
    return controls;
}

// Lists the edits, spin edits, check boxes, buttons and the memo, 24 names in all, including those
// whose row has tabStop false. The order is independent of controlTable: the sides come before the
// angles here, while the table makes the angles first. A misspelt name still compiles, so a new or
// renamed control needs its entry checked by hand.
const std::vector<const char *> &tabChain()
{
    static const std::vector<const char *> chain{
        "ESidea",  "ESideb", "ESidec",      "EAngleA",    "EAngleB",    "EAngleC",
        "CSoln2",  "DegRad", "BCalculate",  "BReset",     "BTriToMemo", "BPrint",
        "FlagOut", "FlagIn", "NumSide",     "SideLength", "BPlyToMemo", "Button1",
        "SpinU",   "SpinV",  "BPythToMemo", "Button2",    "Memo1",      "BSaveAll",
    };
    return chain;
}

// Searches row by row and gives the first match, so names must stay unique across the whole
// window, not just within a page. Case counts, and an empty name finds nothing, since no row has
// one. The pointer is into the static vector, which is const and never reallocates, so callers may
// keep it and must not delete it.
const ControlSpec *findControlSpec(std::string_view name)
{
    const std::vector<ControlSpec> &controls = controlTable();
    // Comparing a string_view with a const char pointer compares the characters, not the
    // addresses, so the caller's text may come from anywhere and needs no terminating zero. It
    // does require a non-null name in every row, which the helpers ensure by taking the name as a
    // required argument that the rows fill with a literal or a constant.
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [name](const ControlSpec &c) { return c.name == name; });
    // The end iterator must not be dereferenced, so the miss is sorted out first; otherwise
    // &*found turns the iterator into a plain pointer to the row.
    return found == controls.end() ? nullptr : &*found;
}

} // namespace ui
