#pragma once

// The shape of the program's window as plain data: every control with the kind of plain Qt
// widget that stands for it and the settings the window gives it. The build reads it off a
// freshly constructed TTabBook (blueprint_main.cpp) into floor_blueprint.inc, and the floor
// window is built from it, so the floor always has the same widgets as the program.
namespace bench {

enum class Kind {
    Page, // a notebook page: its text is the tab's title
    Plain, // a widget that only paints: picture, bevel, panel, paint box
    Label,
    LineEdit,
    SpinBox,
    PlainTextEdit,
    PushButton,
    CheckBox,
};

struct FontLook
{
    const char *family; // null: the widget keeps the font it inherits
    int pixelSize;
    bool bold;
    bool italic;
};

struct WidgetLook
{
    Kind kind;
    int parent; // index of the page or panel it lies on
    const char *name;
    int x, y, width, height;
    const char *text; // UTF-8
    const char *toolTip; // UTF-8
    FontLook font;
    bool hasPalette; // the window sets the two colours below
    unsigned textColour, backgroundColour; // QRgb
    bool autoFillBackground;
    bool hidden;
    int focusPolicy; // Qt::FocusPolicy
    int alignment; // labels: Qt::Alignment
    bool wordWrap; // labels
    int minimum, maximum; // spin boxes
    int maxLength; // line edits
    int frameStyle, lineWrapMode, verticalPolicy, horizontalPolicy; // plain text edits
    bool autoDefault; // push buttons
};

struct WindowLook
{
    const char *title;
    const char *name;
    int width, height;
    int flags; // Qt::WindowFlags
    FontLook font;
    const char *notebookName;
    FontLook tabFont;
};

extern const WindowLook kWindow;
extern const WidgetLook kWidgets[];
extern const int kWidgetCount;
// The window's Tab order through the widgets that take the focus, as indices into kWidgets;
// -1 is the notebook's tab row.
extern const int kTabOrder[];
extern const int kTabOrderCount;

} // namespace bench
