// The drawings out of the window: their context menus, the clipboard, the exported files read
// back, and printing into a PDF file read back with pdftotext.

#include "window_fixture.h"

#include "core/errors.h"
#include "expect_throw_msg.h"
#include "file_faults.h"
#include "ui/figure_export.h"
#include "ui/figure_painter.h"
#include "ui/figure_print.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of a PDF file as pdftotext reads it, and its page count from pdfinfo.
QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  { QStringLiteral("-layout"), path, QStringLiteral("-") });
    EXPECT_TRUE(process.waitForFinished(20000)) << "pdftotext (poppler-utils) must be installed";
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), { path });
    EXPECT_TRUE(process.waitForFinished(20000));
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

class FigureExport : public WindowFixture
{
protected:
    FigureExport() { EXPECT_TRUE(dir.isValid()); }

    // A solved triangle, obtuse at C, in degrees: a path of three segments and six texts.
    void solveTriangle()
    {
        showPage(1);
        window.DegRad->setChecked(true);
        window.guard().writeText(window.ESidea, QStringLiteral("2"));
        window.guard().writeText(window.ESideb, QStringLiteral("3"));
        window.guard().writeText(window.ESidec, QStringLiteral("4"));
        QTest::mouseClick(window.BCalculate, Qt::LeftButton);
        settle();
        ASSERT_TRUE(window.TriangleSolved);
    }

    void showPolygon(const char *sides)
    {
        showPage(2);
        window.FlagIn->setChecked(true);
        window.FlagOut->setChecked(true);
        window.guard().writeText(window.NumSide, QString::fromLatin1(sides));
        settle();
    }

    static QAction *action(ui::TPaintBox *box, const char *name)
    {
        return box->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    // Exports through the dialog, the user choosing the name and filter.
    void exportAs(ui::TPaintBox *box, const QString &name, const QString &filter = QString())
    {
        dialogs.fileName = name.isEmpty() ? QString() : dir.filePath(name);
        dialogs.filter = filter;
        action(box, "ExportFigure")->trigger();
        settle();
    }

    int ratio() const { return static_cast<int>(std::lround(window.devicePixelRatioF())); }

    // Each of the figure's texts in the text read back, spaces aside (pdftotext sets them by
    // the glyphs' places).
    static void expectTexts(QString text, const core::Figure &figure)
    {
        text.remove(QLatin1Char(' '));
        for (const core::PlacedText &placed : figure.texts) {
            const QString expected = QString::fromStdString(placed.text).remove(QLatin1Char(' '));
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
        }
    }

    std::vector<std::string> textsOf(const core::Figure &figure) const
    {
        std::vector<std::string> texts;
        for (const core::PlacedText &text : figure.texts)
            texts.push_back(QString::fromStdString(text.text).trimmed().toStdString());
        return texts;
    }

    QTemporaryDir dir;
};

TEST_F(FigureExport, EachDrawingsMenuHasTheThreeActionsWithTheirShortcuts)
{
    for (ui::TPaintBox *box : { window.PBTriangle, window.PBPoly, window.PBTriple }) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList texts;
        for (QAction *a : box->actions())
            texts << a->text();
        EXPECT_EQ(texts.mid(0, 3),
                  (QStringList{ QStringLiteral("Copy Figure"), QStringLiteral("Export Figure…"),
                                QStringLiteral("Print Figure…") }));
        EXPECT_EQ(action(box, "CopyFigure")->shortcut(),
                  QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        EXPECT_EQ(action(box, "ExportFigure")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        EXPECT_EQ(action(box, "PrintFigure")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    }
}

// The shortcut copies the drawing of the page shown, and no other.
TEST_F(FigureExport, TheShortcutCopiesTheShownPagesDrawing)
{
    showPolygon("7");
    QApplication::clipboard()->clear();
    window.FlagIn->setFocus();
    QTest::keyClick(window.FlagIn, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
    // Seven sides and two circles of 63 lines (the first of their 64 segments has no length);
    // the triangle would have three.
    EXPECT_EQ(data->data(QStringLiteral("image/svg+xml")).count("<polyline"),
              static_cast<qsizetype>(window.polyFigure.segmentCount()));
    EXPECT_EQ(window.polyFigure.segmentCount(), 7u + 63 + 63);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(FigureExport, CopyPutsAPngOfThePaintsPixelsAndSvgOnTheClipboard)
{
    solveTriangle();
    action(window.PBTriangle, "CopyFigure")->trigger();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat(QStringLiteral("image/png")));
    ASSERT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
    const QImage png = rgb(QImage::fromData(data->data(QStringLiteral("image/png")), "PNG"));
    const int scale = 2 * ratio();
    ASSERT_EQ(png.size(), QSize(369, 308) * scale) << "twice the screen's device pixels";

    // The screen at twice this one's scale drew this state as saved in its picture (kept for
    // scales 1 and 2).
    const QImage screen(
            QStringLiteral(FIGURAMA_PICTURES_DIR "/obtuse_triangle_drawing_x%1.png").arg(scale));
    if (scale == 2) {
        EXPECT_EQ(png, rgb(screen));
    }
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("C = 104.48"));
}

// At the screen's own scale an exported PNG is the paint box as the screen shows it.
TEST_F(FigureExport, PngAtTheScreensScaleIsThePaintBoxAsShown)
{
    solveTriangle();
    const QString filter = ratio() == 2 ? QStringLiteral("PNG image, 2× size (*.png)")
                                        : QStringLiteral("PNG image (*.png)");
    exportAs(window.PBTriangle, QStringLiteral("triangle.png"), filter);
    ASSERT_TRUE(messages.boxes.empty());
    const QImage png(dir.filePath(QStringLiteral("triangle.png")), "PNG");
    ASSERT_EQ(png.size(), QSize(369, 308) * ratio());
    EXPECT_EQ(rgb(png), rgb(window.PBTriangle->grab().toImage()));
    EXPECT_EQ(png.dotsPerMeterX(), qRound(96 / 0.0254 * ratio())) << "prints at layout size";

    showPage(3);
    settle();
    exportAs(window.PBTriple, QStringLiteral("triple4.png"),
             QStringLiteral("PNG image, 4× size (*.png)"));
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("triple4.png"))).size(), QSize(1200, 880));
}

TEST_F(FigureExport, SvgHasOneLinePerSegmentTheTextsAndTheLayoutSize)
{
    for (const char *sides : { "7", "999" }) {
        showPolygon(sides);
        exportAs(window.PBPoly, QStringLiteral("polygon.svg"));
        const QByteArray svg = readFile(dir.filePath(QStringLiteral("polygon.svg")));
        QXmlStreamReader xml(svg);
        int lines = 0;
        QString width, height;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("svg")) {
                width = xml.attributes().value(QLatin1String("width")).toString();
                height = xml.attributes().value(QLatin1String("height")).toString();
            }
            if (xml.name() == QLatin1String("polyline") || xml.name() == QLatin1String("line"))
                ++lines;
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(lines, static_cast<int>(window.polyFigure.segmentCount())) << sides;
        EXPECT_EQ(width, QStringLiteral("282px"));
        EXPECT_EQ(height, QStringLiteral("275px"));
    }

    solveTriangle();
    exportAs(window.PBTriangle, QStringLiteral("triangle.svg"));
    QXmlStreamReader xml(readFile(dir.filePath(QStringLiteral("triangle.svg"))));
    std::vector<std::string> texts;
    int lines = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("polyline"))
            ++lines;
        if (xml.name() == QLatin1String("text"))
            texts.push_back(xml.readElementText().trimmed().toStdString());
    }
    EXPECT_FALSE(xml.hasError());
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(texts, textsOf(window.triangleDrawing.figure));
    EXPECT_EQ(texts.size(), 6u);
}

TEST_F(FigureExport, PdfHoldsTheTextsOnAPageOfTheFiguresSize)
{
    solveTriangle();
    // No extension typed: the filter's is added.
    exportAs(window.PBTriangle, QStringLiteral("triangle"), QStringLiteral("PDF document (*.pdf)"));
    const QString path = dir.filePath(QStringLiteral("triangle.pdf"));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(readFile(path).startsWith("%PDF"));
    expectTexts(pdfText(path), window.triangleDrawing.figure);
    EXPECT_EQ(pdfPages(path), 1);

    // 369 x 308 pixels at 96 per inch are 276.75 x 231 points; page sizes are whole points.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { path });
    ASSERT_TRUE(info.waitForFinished(20000));
    EXPECT_TRUE(info.readAllStandardOutput().contains("Page size:       277 x 231 pts"));
}

TEST_F(FigureExport, TikzHasOneDrawPerSegmentAndEachTextAsANode)
{
    showPolygon("7");
    exportAs(window.PBPoly, QStringLiteral("hept.TEX"));
    const QString tikz = QString::fromUtf8(readFile(dir.filePath(QStringLiteral("hept.TEX"))));
    EXPECT_TRUE(tikz.contains(QStringLiteral("\\begin{tikzpicture}")));
    EXPECT_TRUE(tikz.contains(QStringLiteral("\\end{tikzpicture}")));
    EXPECT_EQ(tikz.count(QStringLiteral("\\draw ")),
              static_cast<qsizetype>(window.polyFigure.segmentCount()));

    showPage(3);
    window.guard().writeText(window.SpinU, QStringLiteral("2"));
    settle();
    exportAs(window.PBTriple, QStringLiteral("triple.tex"));
    const QString triple = QString::fromUtf8(readFile(dir.filePath(QStringLiteral("triple.tex"))));
    // The triple 4, 3, 5 in a box 220 high: the pixels (250, 175), (50, 175), (50, 25) have their
    // middles 44.5 and 194.5 up from the bottom; the texts stand by their top-left corners.
    const QString expected[]{
        QStringLiteral("\\draw (250.5,44.5) -- (50.5,44.5);\n"),
        QStringLiteral("\\draw (50.5,44.5) -- (50.5,194.5);\n"),
        QStringLiteral("\\draw (50.5,194.5) -- (250.5,44.5);\n"),
        QStringLiteral("] at (25,120) {3};\n"),
        QStringLiteral("] at (130,40) {4};\n"),
        QStringLiteral("] at (150,140) {5};\n"),
    };
    for (const QString &line : expected)
        EXPECT_TRUE(triple.contains(line)) << line.toStdString() << triple.toStdString();
    EXPECT_EQ(triple.count(QStringLiteral("\\draw ")), 3);
    EXPECT_EQ(triple.count(QStringLiteral("\\node[anchor=north west")), 3);
}

TEST_F(FigureExport, TheDialogStartsInTheCurrentFolderAndOffersEveryFormat)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    exportAs(window.PBTriple, QString());
    QDir::setCurrent(previous);
    EXPECT_EQ(dialogs.fileDialogs, 1);
    EXPECT_EQ(QFileInfo(dialogs.startPath).absolutePath(),
              QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(dialogs.startPath).fileName(), QStringLiteral("triple"));
    EXPECT_EQ(dialogs.filters.size(), 6);
    for (const char *format : { "*.svg", "*.pdf", "*.png", "*.tex" })
        EXPECT_TRUE(dialogs.filters.join(' ').contains(QLatin1String(format))) << format;
    // Cancelled: nothing written, nothing said.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(FigureExport, AFailedExportKeepsTheOldFileAndSaysWhy)
{
    showPolygon("999");
    const QString path = dir.filePath(QStringLiteral("polygon.svg"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old figure");
    }
    {
        // The SVG of 999 sides is far larger than this.
        const FileSizeLimit limit(4096);
        exportAs(window.PBPoly, QStringLiteral("polygon.svg"));
    }
    EXPECT_EQ(readFile(path), QByteArray("old figure"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text,
              QStringLiteral("Cannot write file %1: File too large.").arg(path));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{ QStringLiteral("polygon.svg") })
            << "no temporary file left";

    // An extension of no format is kept, and the chosen filter's added.
    messages.boxes.clear();
    exportAs(window.PBPoly, QStringLiteral("polygon.doc"), QStringLiteral("SVG image (*.svg)"));
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_TRUE(readFile(dir.filePath(QStringLiteral("polygon.doc.svg"))).contains("<svg"));
}

// The dialog asks before it returns a file that exists. A name the export then changes (the
// filter's extension added, as to "report.v2", whose ".v2" the dialog took for an extension;
// the blanks and dots it ends in dropped) names another file, which is never replaced unasked:
// the question names that file, and No opens the dialog again at it.
TEST_F(FigureExport, AFileIsReplacedOnlyWhenTheUserAgreedToReplaceThatFile)
{
    solveTriangle();
    struct NameCase
    {
        const char *typed;
        const char *existing; // a file there before, or none
        bool yes; // the answer to a question
        const char *written; // the file the export writes, or none
        const char *reopened; // where the dialog opens again, or nowhere
    };
    const NameCase cases[]{
        { "report.v2", "report.v2.svg", false, nullptr, "report.v2.svg" },
        { "report.v3", "report.v3.svg", true, "report.v3.svg", nullptr },
        { "dot.", "dot.svg", false, nullptr, "dot.svg" },
        { "sp.svg ", "sp.svg", false, nullptr, "sp.svg" },
        { "tab.pdf.\t", "tab.pdf", true, "tab.pdf", nullptr },
        // The dialog has asked about this one itself.
        { "typed.svg", "typed.svg", false, "typed.svg", nullptr },
        { "fresh.v2", nullptr, false, "fresh.v2.svg", nullptr },
        { "new.", nullptr, false, "new.svg", nullptr },
        { "blank.png  ", nullptr, false, "blank.png", nullptr },
        // Nothing is left of the name: the dialog again, at the figure's own name.
        { " . ", nullptr, false, nullptr, "triangle" },
    };
    QStringList files;
    for (const NameCase &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + '"');
        if (c.existing) {
            QFile old(dir.filePath(QLatin1String(c.existing)));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("PRECIOUS");
            files << QLatin1String(c.existing);
        }
        if (c.written)
            files << QLatin1String(c.written);
        messages.questions.clear();
        messages.yes = c.yes;
        dialogs.fileDialogs = 0;
        dialogs.fileNames = QStringList{ dir.filePath(QLatin1String(c.typed)) };
        dialogs.fileName.clear(); // a dialog opened again is cancelled
        dialogs.filter = QStringLiteral("SVG image (*.svg)");
        action(window.PBTriangle, "ExportFigure")->trigger();
        settle();

        const bool asked = c.existing && QLatin1String(c.existing) != QLatin1String(c.typed);
        EXPECT_EQ(messages.questions.size(), asked ? 1u : 0u);
        if (asked && !messages.questions.empty()) {
            const ui::MessageBoxContent &question = messages.questions[0];
            EXPECT_EQ(question.icon, QMessageBox::Warning);
            EXPECT_EQ(question.caption, QStringLiteral("Export Figure"));
            EXPECT_EQ(question.text,
                      QLatin1String(c.existing)
                              + QStringLiteral(" already exists.\nDo you want to replace it?"));
        }
        EXPECT_EQ(dialogs.fileDialogs, c.reopened ? 2 : 1);
        if (c.reopened) {
            EXPECT_EQ(dialogs.startPath, dir.filePath(QLatin1String(c.reopened)));
        }
        if (c.existing && !c.written) {
            EXPECT_EQ(readFile(dir.filePath(QLatin1String(c.existing))), "PRECIOUS");
        }
        if (c.written) {
            const QByteArray bytes = readFile(dir.filePath(QLatin1String(c.written)));
            EXPECT_TRUE(bytes.contains("<svg") || bytes.startsWith("%PDF")
                        || bytes.startsWith("\x89PNG"))
                    << c.written;
        }
        EXPECT_TRUE(messages.boxes.empty());
    }
    // No file of another name ("dot..svg", "sp.svg .svg").
    files.removeDuplicates();
    files.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
}

// A picture too large for any memory has no pixels to encode: each way out of it says so, and
// none leaves a file or an empty picture behind.
TEST(FigurePictures, APictureWithoutPixelsIsAnErrorNeverAnEmptyFile)
{
    const core::Figure huge = core::emptyFigure(1 << 30, 1 << 30, core::FigureStyle());
    const std::string why = ": not enough memory for a picture of 1073741824 x 1073741824 pixels";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    EXPECT_THROW_MSG(ui::writeFigure(huge, path, 1), core::OutputError,
                     "Cannot write file " + path.toStdString() + why);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_THROW_MSG(ui::figureMimeData(huge, 1), core::OutputError,
                     "Cannot copy the figure" + why);
    EXPECT_THROW_MSG(ui::figurePng(huge, 1), core::OutputError,
                     "Cannot make the PNG picture" + why);
}

// Ctrl+E exports the page's drawing wherever the focus is on the page, in an edit too.
TEST_F(FigureExport, CtrlEExportsThePagesDrawingFromAnEditToo)
{
    showPage(1);
    window.ESidea->setFocus();
    QTest::keyClick(window.ESidea, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(dialogs.fileDialogs, 1);
    EXPECT_EQ(QFileInfo(dialogs.startPath).fileName(), QStringLiteral("triangle"));
    showPage(3);
    window.DegRad->clearFocus();
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(dialogs.fileDialogs, 2);
    EXPECT_EQ(QFileInfo(dialogs.startPath).fileName(), QStringLiteral("triple"));
    EXPECT_TRUE(messages.boxes.empty());
}

// The window's keys work wherever the focus is on a drawing's page, in an edit and a spin edit
// too, where a keyboard user always is on the Triangles page. Under X an edit has Ctrl+E of its
// own (the end of the line), so this test runs there as well.
TEST_F(FigureExport, TheWindowsKeysWorkFromEveryControlOfADrawingsPage)
{
    const QKeySequence ctrlE(Qt::CTRL | Qt::Key_E);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        ASSERT_TRUE(QKeySequence::keyBindings(QKeySequence::MoveToEndOfLine).contains(ctrlE))
                << "the edits' key this run is for";
    }
    struct KeyCase
    {
        int page;
        const char *control;
        const char *figure;
    };
    const KeyCase cases[]{
        { 1, "ESidea", "triangle" }, { 1, "EAngleC", "triangle" },   { 1, "DegRad", "triangle" },
        { 2, "NumSide", "polygon" }, { 2, "SideLength", "polygon" }, { 3, "SpinU", "triple" },
        { 3, "SpinV", "triple" },
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.control);
        showPage(c.page);
        QWidget *focused = control(c.control);
        ASSERT_NE(focused, nullptr);
        focused->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(focused->hasFocus());
        auto *edit = qobject_cast<QLineEdit *>(focused);
        if (edit)
            edit->setCursorPosition(0);
        const int exports = dialogs.fileDialogs;
        const int prints = dialogs.printDialogs;

        QTest::keyClick(focused, Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(dialogs.fileDialogs, exports + 1) << "Ctrl+E";
        EXPECT_EQ(QFileInfo(dialogs.startPath).fileName(), QLatin1String(c.figure));
        if (edit) {
            EXPECT_EQ(edit->cursorPosition(), 0) << "the edit took the key too";
        }
        QTest::keyClick(focused, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(dialogs.printDialogs, prints + 1) << "Ctrl+P";
        EXPECT_TRUE(focused->hasFocus());
    }

    // The memo's page has no drawing: there Ctrl+E stays the memo's own (under X the end of the
    // line), and Ctrl+P prints the memo.
    showPage(4);
    window.Memo1->setPlainText(QStringLiteral("one line"));
    window.Memo1->setFocus(Qt::ShortcutFocusReason);
    QTextCursor start = window.Memo1->textCursor();
    start.movePosition(QTextCursor::Start);
    window.Memo1->setTextCursor(start);
    const int exports = dialogs.fileDialogs;
    QTest::keyClick(window.Memo1, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(dialogs.fileDialogs, exports);
    if (QKeySequence::keyBindings(QKeySequence::MoveToEndOfLine).contains(ctrlE)) {
        EXPECT_EQ(window.Memo1->textCursor().position(), 8);
    }
    EXPECT_EQ(window.Memo1->toPlainText(), QStringLiteral("one line"));
    const int prints = dialogs.printDialogs;
    QTest::keyClick(window.Memo1, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs.printDialogs, prints + 1);
    EXPECT_TRUE(messages.boxes.empty());
}

// The memo's own menu, with Print at its end.
TEST_F(FigureExport, TheMemosMenuEndsWithPrint)
{
    showPage(4);
    settle();
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            for (QAction *a : popup->actions())
                texts << a->text();
            popup->close();
        }
    });
    QWidget *viewport = window.Memo1->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            viewport->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(viewport, &event);
    ASSERT_FALSE(texts.isEmpty()) << "no menu opened";
    EXPECT_TRUE(texts.join(' ').contains(QStringLiteral("Select All"))) << "the standard menu";
    EXPECT_EQ(texts.back(), QStringLiteral("Print…"));
}

TEST_F(FigureExport, PrintingTheFigureAndTheMemoIntoAPdf)
{
    solveTriangle();
    dialogs.printFile = dir.filePath(QStringLiteral("figure.pdf"));
    action(window.PBTriangle, "PrintFigure")->trigger();
    ASSERT_TRUE(messages.boxes.empty());
    expectTexts(pdfText(dialogs.printFile), window.triangleDrawing.figure);
    EXPECT_EQ(pdfPages(dialogs.printFile), 1);

    // Enough blocks for more than one page.
    showPage(1);
    for (int i = 0; i < 30; ++i) {
        QTest::mouseClick(window.BTriToMemo, Qt::LeftButton);
        settle();
    }
    messages.boxes.clear();
    const QStringList memoLines = window.Memo1->toPlainText().split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(memoLines.size(), 150);
    dialogs.printFile = dir.filePath(QStringLiteral("memo.pdf"));
    QAction *print = window.Memo1->findChild<QAction *>(QStringLiteral("PrintMemo"));
    ASSERT_NE(print, nullptr);
    print->trigger();
    ASSERT_TRUE(messages.boxes.empty());
    const QString memoText = pdfText(dialogs.printFile);
    EXPECT_TRUE(memoText.contains(memoLines.front().trimmed()));
    EXPECT_TRUE(memoText.contains(memoLines.back().trimmed()));
    EXPECT_GE(pdfPages(dialogs.printFile), 2);

    // A file that cannot be made says so, as every file does, and nothing is printed.
    dialogs.printFile = dir.filePath(QStringLiteral("no such folder/figure.pdf"));
    action(window.PBTriangle, "PrintFigure")->trigger();
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text,
              QStringLiteral("Cannot create file %1.").arg(dialogs.printFile));
    messages.boxes.clear();
    print->trigger();
    EXPECT_EQ(messages.boxes.size(), 1u) << "the memo's print too";
    messages.boxes.clear();

    // Cancelled: nothing printed.
    dialogs.printFile.clear();
    const int before = dialogs.printDialogs;
    action(window.PBPoly, "PrintFigure")->trigger();
    EXPECT_EQ(dialogs.printDialogs, before + 1);
    EXPECT_TRUE(messages.boxes.empty());
}

// A PDF with its creation time, the one thing that differs between two prints, blanked.
QByteArray undated(const QByteArray &pdf)
{
    static const QRegularExpression kDate(QStringLiteral(R"(/CreationDate \(D:[0-9]+Z\))"));
    return QString::fromLatin1(pdf).replace(kDate, QStringLiteral("/CreationDate ()")).toLatin1();
}

// The pages Qt's printer writes into a file itself, set up as the print dialog leaves it.
QByteArray printedByQt(const QString &path, const core::Figure &figure, QPrinter::ColorMode colours)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Figurama figure"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setColorMode(colours);
    QPainter painter;
    EXPECT_TRUE(painter.begin(&printer));
    painter.scale(printer.resolution() / 96.0, printer.resolution() / 96.0);
    ui::paintFigure(painter, figure);
    EXPECT_TRUE(painter.end());
    return readFile(path);
}

// A print into a file is written as every file is: the pages are the printer's own, in the
// colours chosen, the file appears whole or not at all, and a name that is no file (a FIFO that
// nobody reads) is refused without waiting for a reader.
TEST_F(FigureExport, PrintingIntoAFileWritesItWholeOrKeepsTheOldOne)
{
    solveTriangle();
    for (const QPrinter::ColorMode colours : { QPrinter::Color, QPrinter::GrayScale }) {
        SCOPED_TRACE(colours == QPrinter::Color ? "colour" : "grey");
        dialogs.printFile = dir.filePath(QStringLiteral("figure.pdf"));
        dialogs.printColours = colours;
        action(window.PBTriangle, "PrintFigure")->trigger();
        ASSERT_TRUE(messages.boxes.empty());
        const QByteArray printed = readFile(dialogs.printFile);
        EXPECT_TRUE(printed.endsWith("%%EOF\n"));
        EXPECT_EQ(undated(printed),
                  undated(printedByQt(dir.filePath(QStringLiteral("qt.pdf")),
                                      window.triangleDrawing.figure, colours)));
        QFile::remove(dir.filePath(QStringLiteral("qt.pdf")));
    }
    dialogs.printColours = QPrinter::Color;

    showPage(1);
    for (int i = 0; i < 30; ++i) {
        QTest::mouseClick(window.BTriToMemo, Qt::LeftButton);
        settle();
    }
    messages.boxes.clear();
    QAction *printMemo = window.Memo1->findChild<QAction *>(QStringLiteral("PrintMemo"));
    ASSERT_NE(printMemo, nullptr);
    QAction *const prints[]{ action(window.PBTriangle, "PrintFigure"), printMemo };

    // Both prints are far larger than the limit.
    const QString old = dir.filePath(QStringLiteral("old.pdf"));
    const QByteArray oldPages(128001, 'p');
    for (QAction *print : prints) {
        SCOPED_TRACE(print->objectName().toStdString());
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        {
            QFile file(old);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(oldPages), oldPages.size());
        }
        dialogs.printFile = old;
        {
            const FileSizeLimit limit(4096);
            print->trigger();
        }
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].text,
                  QStringLiteral("Cannot write file %1: File too large.").arg(old));
        messages.boxes.clear();
        EXPECT_EQ(readFile(old), oldPages);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{ QStringLiteral("old.pdf") })
                << "no temporary file left";

        const QString fifo = dir.filePath(QStringLiteral("pipe.pdf"));
        ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        dialogs.printFile = fifo;
        print->trigger();
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Cannot create file %1.").arg(fifo));
        messages.boxes.clear();
        struct stat status
        {
        };
        EXPECT_TRUE(lstat(QFile::encodeName(fifo).constData(), &status) == 0
                    && S_ISFIFO(status.st_mode))
                << "the FIFO stays";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    }
}

// What the print dialog did when told to print into a file: the texts of the boxes it showed,
// whether all were plain text, and whether it chose to print.
struct PrintDialogRun
{
    QStringList boxes;
    bool plainText = true;
    bool chosen = false;
    QString outputFile;
};

// The program's own print dialog, told to print into the file; every box it shows is answered.
PrintDialogRun runPrintDialog(const QString &file, QMessageBox::StandardButton answer)
{
    PrintDialogRun run;
    const ui::Printer printer = ui::makePrinter(QStringLiteral("Figurama figure"));
    bool printed = false;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        QMessageBox *box = nullptr;
        QPrintDialog *dialog = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            if (auto *isBox = qobject_cast<QMessageBox *>(window))
                box = isBox;
            else if (auto *isDialog = qobject_cast<QPrintDialog *>(window))
                dialog = isDialog;
        }
        if (box) {
            run.boxes << box->text();
            run.plainText = run.plainText && box->textFormat() == Qt::PlainText;
            QAbstractButton *button = box->button(answer);
            QTimer::singleShot(0, button ? button : box->defaultButton(), &QAbstractButton::click);
            return;
        }
        if (!dialog)
            return;
        if (printed) {
            // Still open after its boxes: the name was refused.
            dialog->reject();
            return;
        }
        printed = true;
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        if (!printers || !name || !buttons) {
            ADD_FAILURE() << "not the print dialog this test knows";
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)", always last
        name->setText(file);
        // Clicked once this tick is over: the boxes come up in the click, and a timer never
        // fires again inside its own tick.
        QTimer::singleShot(0, buttons->button(QDialogButtonBox::Ok), &QAbstractButton::click);
    });
    user.start();
    run.chosen = ui::choosePrinterInDialog(nullptr, *printer);
    run.outputFile = run.chosen ? printer->outputFileName() : QString();
    return run;
}

// The print dialog checks a typed output file as it always did, but without opening a FIFO
// (which would wait for a reader for ever) and with the name shown as plain text.
TEST(PrintDialog, ChecksTheOutputFileWithoutWaitingAndShowsItsNameAsPlainText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString old = dir.filePath(QStringLiteral("<b>old.pdf"));
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old pages");
    }
    const QString nowhere = dir.filePath(QStringLiteral("nowhere.pdf"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), nowhere));

    const auto notWritable = [](const QString &name) {
        return QStringLiteral("File %1 is not writable.\nPlease choose a different file name.")
                .arg(name);
    };
    const struct
    {
        const char *what;
        QString file;
        QMessageBox::StandardButton answer;
        QStringList boxes;
        bool chosen;
    } cases[]{
        { "a FIFO", fifo, QMessageBox::Ok, { notWritable(fifo) }, false },
        { "a link that leads nowhere", nowhere, QMessageBox::Ok, { notWritable(nowhere) }, false },
        { "no such folder",
          dir.filePath(QStringLiteral("nodir/<b>x</b>.pdf")),
          QMessageBox::Ok,
          { notWritable(dir.filePath(QStringLiteral("nodir/<b>x</b>.pdf"))) },
          false },
        { "a direction control",
          dir.filePath(QStringLiteral("nodir/\u202Efdp.txt")),
          QMessageBox::Ok,
          { notWritable(QStringLiteral("\u2068%1\u2069")
                                .arg(dir.filePath(QStringLiteral("nodir/\u202Efdp.txt")))) },
          false },
        { "a folder",
          dir.path(),
          QMessageBox::Ok,
          { QStringLiteral("%1 is a directory.\nPlease choose a different file name.")
                    .arg(dir.path()) },
          false },
        { "a file kept",
          old,
          QMessageBox::No,
          { QStringLiteral("%1 already exists.\nDo you want to overwrite it?").arg(old) },
          false },
        { "a file replaced",
          old,
          QMessageBox::Yes,
          { QStringLiteral("%1 already exists.\nDo you want to overwrite it?").arg(old) },
          true },
        { "a new file", dir.filePath(QStringLiteral("new.pdf")), QMessageBox::Ok, {}, true },
    };

    // Should the dialog wait on the FIFO after all, a reader comes and the test fails.
    std::atomic<bool> finished{ false };
    std::atomic<bool> waited{ false };
    std::thread rescue([&] {
        for (int i = 0; i < 100 && !finished; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (finished)
            return;
        waited = true;
        const int reader = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        close(reader);
    });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const PrintDialogRun run = runPrintDialog(c.file, c.answer);
        EXPECT_EQ(run.boxes, c.boxes);
        EXPECT_TRUE(run.plainText);
        EXPECT_EQ(run.chosen, c.chosen);
        if (c.chosen) {
            EXPECT_EQ(run.outputFile, c.file);
        }
    }
    finished = true;
    rescue.join();
    EXPECT_FALSE(waited) << "the dialog waited for a reader of the FIFO";
    EXPECT_EQ(readFile(old), QByteArray("old pages")) << "the dialog writes nothing";
    EXPECT_EQ(QDir(dir.path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                 | QDir::NoDotAndDotDot),
              (QStringList{ QStringLiteral("<b>old.pdf"), QStringLiteral("nowhere.pdf"),
                            QStringLiteral("pipe.pdf") }))
            << "the dialog leaves no file of its own";
}

// What the command line calls: the format by extension, in any case, and nothing else.
TEST(WriteFigure, ChoosesTheFormatByExtensionAndRefusesOthers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    core::Figure figure;
    figure.width = 20;
    figure.height = 10;
    figure.paths.push_back({ { 1, 1 }, { 18, 8 } });
    const struct
    {
        const char *name;
        const char *starts;
    } formats[]{
        { "f.svg", "<?xml" }, { "f.PDF", "%PDF" }, { "f.png", "\x89PNG" }, { "f.tex", "% 20 x 10" }
    };
    for (const auto &format : formats) {
        const QString path = dir.filePath(QLatin1String(format.name));
        ui::writeFigure(figure, path, 2);
        EXPECT_TRUE(readFile(path).startsWith(format.starts)) << format.name;
    }
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("f.png"))).size(), QSize(40, 20));

    const QString other = dir.filePath(QStringLiteral("f.jpg"));
    EXPECT_THROW_MSG(
            ui::writeFigure(figure, other), core::OutputError,
            ("Cannot write file " + other + ": unknown format, use .svg, .pdf, .png or .tex")
                    .toStdString());
    const QString png = dir.filePath(QStringLiteral("g.png"));
    EXPECT_THROW_MSG(ui::writeFigure(figure, png, 3), core::OutputError,
                     ("Cannot write file " + png + ": PNG scale must be 1, 2 or 4").toStdString());
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_FALSE(QFile::exists(png));
    const QString folder = dir.filePath(QStringLiteral("missing/f.svg"));
    EXPECT_THROW_MSG(ui::writeFigure(figure, folder), core::OutputError,
                     ("Cannot create file " + folder).toStdString());
}

} // namespace
