// Writes the floor window's blueprint (floor_blueprint.h) as C++ into the file it is given: every
// control of a freshly constructed TTabBook, with the plain Qt widget kind that stands for it.
// A control of a kind it does not know stops the build, so a new kind cannot slip past the
// floor unmatched.

#include "bench/floor_blueprint.h"
#include "ui/start_up.h"
#include "ui/tab_book.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSaveFile>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using bench::Kind;

std::string g_output;

[[gnu::format(printf, 1, 2)]] void out(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    char buffer[4096];
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0 || n >= int(sizeof buffer)) {
        std::fprintf(stderr, "figurama_blueprint: a row too long to write\n");
        std::exit(1);
    }
    g_output.append(buffer, n);
}

struct Row
{
    Kind kind;
    int parent;
    QWidget *widget;
};

std::string quoted(const QString &text)
{
    if (text.isNull())
        return "nullptr";
    // Octal escapes: they end after three digits, whatever character follows.
    std::string out = "\"";
    for (const unsigned char c : text.toUtf8()) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        }
    }
    return out + "\"";
}

std::string fontLook(const QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_SetFont))
        return "{nullptr, 0, false, false}";
    const QFont f = widget->font();
    return "{" + quoted(f.family()) + ", " + std::to_string(f.pixelSize()) + ", "
            + (f.bold() ? "true" : "false") + ", " + (f.italic() ? "true" : "false") + "}";
}

[[noreturn]] void unknownKind(const QWidget *widget)
{
    std::fprintf(stderr, "figurama_blueprint: no floor kind for %s \"%s\"\n",
                 widget->metaObject()->className(), qPrintable(widget->objectName()));
    std::exit(1);
}

// The plain Qt widget that stands for a control; containers are walked into.
Kind kindOf(QWidget *widget)
{
    const QString className = QString::fromLatin1(widget->metaObject()->className());
    if (className == "ui::Label")
        return Kind::Label;
    if (className == "ui::Edit")
        return Kind::LineEdit;
    if (className == "ui::SpinEdit")
        return Kind::SpinBox;
    if (className == "ui::Memo")
        return Kind::PlainTextEdit;
    if (className == "QPushButton")
        return Kind::PushButton;
    if (className == "QCheckBox")
        return Kind::CheckBox;
    if (className == "ui::Bevel" || className == "ui::Panel" || className == "ui::TPaintBox"
        || className == "ui::WelcomePicture")
        return Kind::Plain;
    unknownKind(widget);
}

void collect(QWidget *container, int containerIndex, std::vector<Row> &rows)
{
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue;
        rows.push_back({kindOf(widget), containerIndex, widget});
        if (QString::fromLatin1(widget->metaObject()->className()) == "ui::Panel")
            collect(widget, int(rows.size()) - 1, rows);
    }
}

bool explicitlyHidden(const QWidget *widget)
{
    return widget->testAttribute(Qt::WA_WState_ExplicitShowHide)
            && widget->testAttribute(Qt::WA_WState_Hidden);
}

void printRow(const Row &row)
{
    QWidget *w = row.widget;
    QString text, toolTip = w->toolTip();
    int alignment = 0, minimum = 0, maximum = 0, maxLength = 0;
    int frameStyle = 0, lineWrapMode = 0, verticalPolicy = 0, horizontalPolicy = 0;
    bool wordWrap = false, autoDefault = false;
    if (auto *label = qobject_cast<ui::Label *>(w)) {
        text = label->text();
        alignment = int(label->alignment());
        wordWrap = label->wordWrap();
    } else if (auto *edit = qobject_cast<ui::Edit *>(w)) {
        text = edit->text();
        maxLength = edit->maxLength();
    } else if (auto *spin = qobject_cast<ui::SpinEdit *>(w)) {
        minimum = spin->minimum();
        maximum = spin->maximum();
    } else if (auto *memo = qobject_cast<ui::Memo *>(w)) {
        frameStyle = memo->frameStyle();
        lineWrapMode = int(memo->lineWrapMode());
        verticalPolicy = int(memo->verticalScrollBarPolicy());
        horizontalPolicy = int(memo->horizontalScrollBarPolicy());
    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
        text = button->text();
        autoDefault = button->autoDefault();
    } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
        text = check->text();
    }
    if (toolTip.isEmpty())
        toolTip = QString();

    const bool hasPalette = w->testAttribute(Qt::WA_SetPalette);
    const QPalette &palette = w->palette();
    out("    {Kind::%s, %d, %s, %d, %d, %d, %d, %s, %s, %s, %s, 0x%08xu, 0x%08xu, %s, "
        "%s, %d, %d, %s, %d, %d, %d, %d, %d, %d, %d, %s},\n",
        row.kind == Kind::Page                    ? "Page"
                : row.kind == Kind::Plain         ? "Plain"
                : row.kind == Kind::Label         ? "Label"
                : row.kind == Kind::LineEdit      ? "LineEdit"
                : row.kind == Kind::SpinBox       ? "SpinBox"
                : row.kind == Kind::PlainTextEdit ? "PlainTextEdit"
                : row.kind == Kind::PushButton    ? "PushButton"
                                                  : "CheckBox",
        row.parent, quoted(w->objectName()).c_str(), w->x(), w->y(), w->width(), w->height(),
        quoted(text).c_str(), quoted(toolTip).c_str(), fontLook(w).c_str(),
        hasPalette ? "true" : "false", hasPalette ? palette.color(QPalette::WindowText).rgba() : 0u,
        hasPalette ? palette.color(QPalette::Window).rgba() : 0u,
        w->autoFillBackground() ? "true" : "false", explicitlyHidden(w) ? "true" : "false",
        int(w->focusPolicy()), alignment, wordWrap ? "true" : "false", minimum, maximum, maxLength,
        frameStyle, lineWrapMode, verticalPolicy, horizontalPolicy, autoDefault ? "true" : "false");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: figurama_blueprint <output file>\n");
        return 2;
    }
    const QString outputPath = QString::fromLocal8Bit(argv[1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::prepareApplication(application);
    TTabBook window;

    std::vector<Row> rows;
    for (int i = 0; i < window.Figurama->count(); ++i) {
        QWidget *page = window.Figurama->page(i);
        rows.push_back({Kind::Page, -1, page});
        collect(page, int(rows.size()) - 1, rows);
    }

    out("// Generated at build time by figurama_blueprint from TTabBook. Do not edit.\n");
    out("namespace bench {\n\n");
    out("const WindowLook kWindow {%s, %s, %d, %d, %d, %s, %s, %s};\n\n",
        quoted(window.windowTitle()).c_str(), quoted(window.objectName()).c_str(), window.width(),
        window.height(), int(window.windowFlags()), fontLook(&window).c_str(),
        quoted(window.Figurama->objectName()).c_str(), fontLook(window.Figurama->tabRow()).c_str());

    out("const WidgetLook kWidgets[] = {\n");
    int pageIndex = 0;
    for (const Row &row : rows) {
        if (row.kind != Kind::Page) {
            printRow(row);
            continue;
        }
        // A page is made by the notebook; the row carries its title and font.
        QWidget *page = row.widget;
        out("    {Kind::Page, -1, %s, 0, 0, 0, 0, %s, nullptr, %s, false, 0u, 0u, %s, "
            "false, 0, 0, false, 0, 0, 0, 0, 0, 0, 0, false},\n",
            quoted(page->objectName()).c_str(),
            quoted(window.Figurama->tabRow()->tabText(pageIndex++)).c_str(), fontLook(page).c_str(),
            page->autoFillBackground() ? "true" : "false");
    }
    out("};\nconst int kWidgetCount = %zu;\n\n", rows.size());

    // The Tab chain as the window leaves it, through every widget that takes the focus.
    out("const int kTabOrder[] = {\n");
    int tabCount = 0;
    QWidget *first = window.Figurama->tabRow();
    QWidget *w = first;
    do {
        const auto found = std::find_if(rows.begin(), rows.end(), [w](const Row &r) {
            return r.widget == w && r.kind != Kind::Page;
        });
        if ((w == first || found != rows.end()) && w->focusPolicy() != Qt::NoFocus) {
            out("    %d, // %s\n", w == first ? -1 : int(found - rows.begin()),
                qPrintable(w->objectName()));
            ++tabCount;
        }
        w = w->nextInFocusChain();
    } while (w != first);
    out("};\nconst int kTabOrderCount = %d;\n\n} // namespace bench\n", tabCount);

    QSaveFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(g_output.data(), qint64(g_output.size())) != qint64(g_output.size())
        || !file.commit()) {
        std::fprintf(stderr, "figurama_blueprint: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
