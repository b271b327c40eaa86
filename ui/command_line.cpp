#include "command_line.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "core/working.h"
#include "polygon/polygon_values.h"
#include "polygon/polygon_working.h"
#include "pythagoras/triple.h"
#include "pythagoras/triple_working.h"
#include "triangle/calculation.h"
#include "triangle/working.h"
#include "polygon/polygon_figure.h"
#include "pythagoras/triple_figure.h"
#include "triangle/figure.h"
#include "ui/edit_rules.h"
#include "ui/figure_export.h"
#include "ui/isolated_text.h"
#include "ui/on_exit.h"
#include "ui/paint_box.h"
#include "ui/standard_streams.h"
#include "ui/start_up.h"
#include "ui/tab_book.h"
#include "ui/text_blocks.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QLocale>

#include <array>
#include <cstring>
#include <functional>
#include <istream>
#include <limits>
#include <ostream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

const QString kProgram = QStringLiteral("figurama");
const QString kTriangle = QStringLiteral("triangle");
const QString kPolygon = QStringLiteral("polygon");
const QString kTriple = QStringLiteral("triple");

// What a fresh window's status line says before any rule has written to it.
const char *const kFirstStatus = "INPUT THREE VALUES";

// Like the window's controls: the side length edit holds five characters, the spin edits keep
// their ranges.
constexpr int kSideLengthCharacters = 5;
constexpr int kFewestSides = 3;
constexpr int kFewestGenerator = 1;
constexpr int kMostGenerator = 999;

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// The error box's message for an error that ended a computation.
std::string boxMessage(const core::Error &error)
{
    return std::string(error.what()) + '.';
}

void write(std::ostream &out, const Lines &block)
{
    for (const std::string &line : block)
        out << line << '\n';
}

// A command line that cannot be carried out: the message says what is wrong.
struct UsageError
{
    QString message;
};

int usage(std::ostream &err, const QString &message, const QString &command = QString())
{
    const QString help = command.isEmpty() ? kProgram + QStringLiteral(" --help")
                                           : kProgram + u' ' + command + QStringLiteral(" --help");
    err << utf8(kProgram) << ": " << utf8(message) << '\n'
        << "Try '" << utf8(help) << "' for more information.\n";
    return kExitUsage;
}

// After a page's block, an empty line and how each of its values was found.
const QCommandLineOption kWorking(QStringList{ QStringLiteral("working") },
                                  QStringLiteral("Also prints, after the block, how each value "
                                                 "was found: the working, step by step."));

void writeWorking(std::ostream &out, const core::Working &working)
{
    out << '\n' << core::workingText(working);
}

// The help option without Qt's own --help-all: the commands take none of Qt's options.
const QCommandLineOption kHelp(QStringList{ QStringLiteral("h"), QStringLiteral("help") },
                               QStringLiteral("Displays this help."));

// The parser's help, its usage line naming the program (and the command) as it is called.
std::string helpText(const QCommandLineParser &parser, const QString &command = QString())
{
    QString text = parser.helpText();
    const qsizetype start = QStringLiteral("Usage: ").size();
    const qsizetype end = text.indexOf(QStringLiteral(" [options]"), start);
    text.replace(start, end - start, command.isEmpty() ? kProgram : kProgram + u' ' + command);
    return utf8(text);
}

// A text as an edit holds it once typed: one line of whole characters. A value holding what no
// edit holds (a line end, a NUL) is refused rather than cut there, which would change it unseen.
QString asTyped(const QString &text)
{
    QString kept = text;
    int position = 0;
    keepOneLine(kept, position);
    if (kept != text)
        throw UsageError{ QStringLiteral("'%1' holds a line end or a NUL character, which no "
                                         "edit holds")
                                  .arg(isolatedText(text)) };
    return kept;
}

} // namespace

// What is wrong with a command's arguments once parsed (parsed tells whether Qt could), or
// nothing: Qt's own message, a mistyped option's name set apart in it, or an option that takes
// a value given more than once, of which only one could count.
QString argumentsFault(const QCommandLineParser &parser, bool parsed)
{
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.size() == 1)
            return QStringLiteral("Unknown option '%1'.").arg(isolatedText(unknown.constFirst()));
        if (!unknown.isEmpty()) {
            QStringList names;
            for (const QString &name : unknown)
                names << isolatedText(name);
            return QStringLiteral("Unknown options: %1.").arg(names.join(QStringLiteral(", ")));
        }
        return parser.errorText();
    }
    for (const QString &name : parser.optionNames()) {
        if (parser.values(name).size() > 1)
            return QStringLiteral("%1%2 is given more than once")
                    .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
    }
    return {};
}

namespace {

// ---------------------------------------------------------------------------------------------
// Figures

const QCommandLineOption kFigure(QStringList{ QStringLiteral("figure") },
                                 QStringLiteral("Also writes the drawing to FILE, in the format "
                                                "its extension names: .svg, .pdf, .png or .tex "
                                                "(TikZ)."),
                                 QStringLiteral("FILE"));
const QCommandLineOption kPngScale(QStringList{ QStringLiteral("scale") },
                                   QStringLiteral("Device pixels per layout pixel of a PNG "
                                                  "figure: 1, 2 or 4 (1)."),
                                   QStringLiteral("N"), QStringLiteral("1"));

struct FigureRequest
{
    QString path;
    int pngScale = 1;
};

// What --figure and --scale ask for. Throws UsageError.
std::optional<FigureRequest> figureRequest(const QCommandLineParser &parser)
{
    if (!parser.isSet(kFigure)) {
        if (parser.isSet(kPngScale))
            throw UsageError{ QStringLiteral("--scale is the scale of a PNG --figure") };
        return std::nullopt;
    }
    FigureRequest request;
    request.path = parser.value(kFigure);
    const std::optional<FigureFormat> format = figureFormatOf(request.path);
    if (!format)
        throw UsageError{ QStringLiteral("cannot tell the format of '%1': name the figure .svg, "
                                         ".pdf, .png or .tex")
                                  .arg(isolatedText(request.path)) };
    // Written over the file the standard output goes to, the figure would leave the blocks in a
    // file no longer there.
    struct stat figureFile = {};
    struct stat output = {};
    if (::stat(QFile::encodeName(request.path).constData(), &figureFile) == 0
        && ::fstat(STDOUT_FILENO, &output) == 0 && S_ISREG(output.st_mode)
        && figureFile.st_dev == output.st_dev && figureFile.st_ino == output.st_ino)
        throw UsageError{ QStringLiteral("'%1' is the file the standard output goes to: name "
                                         "another file for the figure")
                                  .arg(isolatedText(request.path)) };
    if (parser.isSet(kPngScale)) {
        const QString scale = parser.value(kPngScale);
        if (*format != FigureFormat::Png)
            throw UsageError{ QStringLiteral("--scale is the scale of a PNG --figure") };
        if (scale != QStringLiteral("1") && scale != QStringLiteral("2")
            && scale != QStringLiteral("4"))
            throw UsageError{
                QStringLiteral("--scale takes 1, 2 or 4, not '%1'").arg(isolatedText(scale))
            };
        request.pngScale = scale.toInt();
    }
    return request;
}

// Started outside a desktop session, Qt warns that no runtime folder is set; the command line's
// messages stay its own.
QtMessageHandler g_otherMessages = nullptr;

void withoutRuntimeFolderWarning(QtMsgType type, const QMessageLogContext &context,
                                 const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    g_otherMessages(type, context, text);
}

// Writes the figure that make builds for the window's paint box: its size and its style (font
// and colours) are the window's, read off a window that is made but never shown. Drawing needs
// Qt's fonts and the window's palette, so an application is made on the offscreen platform when
// none runs. Throws core::OutputError.
void writeWindowFigure(const FigureRequest &request,
                       const std::function<core::Figure(const TTabBook &window)> &make)
{
    static char program[] = "figurama";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char *argv[] = { program, platformOption, offscreen, nullptr };
    static int argc = 3;
    std::optional<QApplication> application;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        g_otherMessages = qInstallMessageHandler(withoutRuntimeFolderWarning);
        application.emplace(argc, argv);
        prepareApplication(*application);
    }
    const OnExit restoreMessages([&application] {
        if (application)
            qInstallMessageHandler(g_otherMessages);
    });
    const TTabBook window;
    writeFigure(make(window), request.path, request.pngScale);
}

// ---------------------------------------------------------------------------------------------
// Triangles

const QCommandLineOption kDegrees(QStringList{ QStringLiteral("d"), QStringLiteral("degrees") },
                                  QStringLiteral("Angles are typed and shown in degrees "
                                                 "(otherwise in radians)."));
const QCommandLineOption kSecondSolution(
        QStringList{ QStringLiteral("second-solution") },
        QStringLiteral("Two sides and an angle opposite one of them: the triangle with the "
                       "obtuse angle, where two triangles fit."));
const QCommandLineOption kBatch(QStringList{ QStringLiteral("batch") },
                                QStringLiteral("Reads one triangle per line from the standard "
                                               "input: its values and options, as on the "
                                               "command line."));

struct TriangleRequest
{
    triangle::CalculationInput input;
    bool working = false;
};

// "a=3" and the like: the quantity's letter, '=' and the text typed into its edit.
void addValue(TriangleRequest &request, const QString &argument, std::array<bool, 6> &given)
{
    static const std::array<std::pair<QChar, int>, 6> kLetters{ { { u'a', triangle::kSidea },
                                                                  { u'b', triangle::kSideb },
                                                                  { u'c', triangle::kSidec },
                                                                  { u'A', triangle::kAngleA },
                                                                  { u'B', triangle::kAngleB },
                                                                  { u'C', triangle::kAngleC } } };
    if (argument.size() >= 2 && argument[1] == u'=') {
        for (const auto &[letter, index] : kLetters) {
            if (argument[0] != letter)
                continue;
            if (given[index - 1])
                throw UsageError{ QStringLiteral("%1 is given twice").arg(letter) };
            given[index - 1] = true;
            request.input.texts[index - 1] = utf8(asTyped(argument.mid(2)));
            return;
        }
    }
    throw UsageError{ QStringLiteral("'%1' is no value: give a side or an angle as a=3, b=4, "
                                     "c=5, A=0.5, B=1, C=1.2")
                              .arg(isolatedText(argument)) };
}

TriangleRequest triangleRequest(const QStringList &values, bool degrees, bool secondSolution,
                                bool working)
{
    TriangleRequest request;
    request.working = working;
    request.input.degrees = degrees;
    request.input.secondSolution = secondSolution;
    std::array<bool, 6> given{};
    for (const QString &value : values)
        addValue(request, value, given);
    return request;
}

// Solves as the window does from a fresh start, with the texts typed into the edits and the
// boxes ticked, and writes the block its send would add to the memo, after the figure when one
// is asked for. A second solution asked for where only one triangle fits is said on err.
// Throws core::Error.
void solveTriangle(const TriangleRequest &request, std::ostream &out, std::ostream &err,
                   const std::string &where, const std::optional<FigureRequest> &figure = {})
{
    const triangle::Calculation done = triangle::calculate(request.input);
    if (done.error)
        std::rethrow_exception(done.error);
    const Lines block =
            triangleBlock(triangleReport(done.caption.value_or(kFirstStatus), done.values,
                                         done.angleDisplayFactor, done.unitCaption));
    if (figure) {
        writeWindowFigure(*figure, [&done](const TTabBook &window) {
            const ui::TPaintBox &box = *window.PBTriangle;
            return triangle::triangleDrawing(done.values, done.solved, done.angleDisplayFactor,
                                             box.width(), box.height(), box.figureStyle())
                    .figure;
        });
    }
    if (request.input.secondSolution && done.secondSolutionShown != true)
        err << where
            << "these values admit no second triangle: --second-solution has no "
               "effect\n";
    write(out, block);
    if (request.working)
        writeWorking(out, triangle::triangleWorking(triangle::calculationRecord(done)));
}

// The words of a worksheet's line, split at blanks and quoted as a shell quotes them, so that
// a line reads as the same words on the command line do: 'a= 3' and "a= 3" are one word, and a
// backslash outside single quotes takes the next character as it is.
QStringList lineWords(const QString &line)
{
    QStringList words;
    QString word;
    bool inWord = false;
    QChar quote; // the quotation mark of the quoted part being read, or none
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (!quote.isNull() && c == quote) {
            quote = QChar();
        } else if (c == u'\\' && quote != u'\'' && i + 1 < line.size()
                   && (quote.isNull() || line[i + 1] == u'"' || line[i + 1] == u'\\')) {
            word += line[++i];
            inWord = true;
        } else if (!quote.isNull()) {
            word += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (!quote.isNull())
        throw UsageError{ QStringLiteral("a quotation mark (%1) is not closed").arg(quote) };
    if (inWord)
        words << word;
    return words;
}

// One line of a worksheet: its values and options, in words as on the command line.
TriangleRequest lineRequest(const QString &line, bool degrees, bool secondSolution, bool working)
{
    QStringList values;
    for (const QString &word : lineWords(line)) {
        if (word == QStringLiteral("-d") || word == QStringLiteral("--degrees")) {
            degrees = true;
        } else if (word == QStringLiteral("--second-solution")) {
            secondSolution = true;
        } else if (word == QStringLiteral("--working")) {
            working = true;
        } else if (word.startsWith(u'-')) {
            throw UsageError{
                QStringLiteral("unknown option '%1' in a line").arg(isolatedText(word))
            };
        } else {
            values << word;
        }
    }
    return triangleRequest(values, degrees, secondSolution, working);
}

// The longest worksheet line: many times what six values and the options take. A longer line
// is passed over as it is read, so that a line of gigabytes costs no more memory than this.
constexpr std::size_t kLongestLine = 4096;

// Reads the next line into line, without its end (LF, or CR LF); of a longer line only the
// start is kept, and tooLong says so. False at the end of the input. As std::getline, it first
// flushes the output tied to the input, for a program that reads each block before it writes
// the next line.
bool readLine(std::istream &in, std::string &line, bool &tooLong)
{
    using Traits = std::istream::traits_type;
    line.clear();
    tooLong = false;
    if (in.tie())
        in.tie()->flush();
    std::streambuf *buffer = in.rdbuf();
    bool ended = false;
    for (;;) {
        const Traits::int_type next = buffer->sbumpc();
        if (Traits::eq_int_type(next, Traits::eof()))
            break;
        const char c = Traits::to_char_type(next);
        if (c == '\n') {
            ended = true;
            break;
        }
        // One byte more than the longest line: the CR of a CR LF that ends it.
        if (line.size() <= kLongestLine)
            line.push_back(c);
        else
            tooLong = true;
    }
    if (!tooLong && !line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > kLongestLine)
        tooLong = true;
    return ended || !line.empty() || tooLong;
}

// Where a worksheet's line has its first character that is no blank of any kind, or -1.
qsizetype firstInk(const QString &line)
{
    for (qsizetype i = 0; i < line.size(); ++i)
        if (!line[i].isSpace())
            return i;
    return -1;
}

int runBatch(std::istream &in, std::ostream &out, std::ostream &err, bool degrees,
             bool secondSolution, bool working)
{
    int failed = 0;
    std::string line;
    bool tooLong = false;
    for (int number = 1; readLine(in, line, tooLong); ++number) {
        // A worksheet saved by an editor that marks its text as UTF-8 begins with that mark.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        const QString text = QString::fromStdString(line);
        const qsizetype first = firstInk(text);
        const bool blank = first < 0 && !tooLong;
        const bool comment = first >= 0 && text[first] == u'#'; // however long
        if (blank || comment)
            continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (tooLong) {
            ++failed;
            err << where << "longer than " << kLongestLine << " bytes, passed over\n";
            continue;
        }
        try {
            solveTriangle(lineRequest(text, degrees, secondSolution, working), out, err, where);
        } catch (const UsageError &error) {
            ++failed;
            err << where << utf8(error.message) << '\n';
        } catch (const core::Error &error) {
            ++failed;
            err << where << boxMessage(error) << '\n';
        }
        // A reader who gets no more blocks would wait for the rest of the worksheet in vain, and
        // with no reports a failed line would pass unseen.
        if (!out || !err)
            return kExitFailure;
    }
    return failed == 0 ? kExitSuccess : kExitFailure;
}

int runTriangle(const QStringList &arguments, std::istream &in, std::ostream &out,
                std::ostream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Solves a triangle from three of its sides a, b, c and angles A, B, C, as the\n"
            "Triangles page does, and prints the block its \"Send to Last Page\" button adds\n"
            "to the memo. Each value is the text typed into its edit (quote a text with\n"
            "blanks); a value not given is 0. Angles are in radians unless --degrees.\n"
            "With --batch, each line of the standard input is one triangle: its values and\n"
            "options as on the command line; blank lines and lines beginning with # are\n"
            "passed over, and a line that fails, or is longer than 4096 bytes, is reported\n"
            "with its number."));
    parser.addOption(kHelp);
    parser.addOption(kDegrees);
    parser.addOption(kSecondSolution);
    parser.addOption(kBatch);
    parser.addOption(kWorking);
    parser.addOption(kFigure);
    parser.addOption(kPngScale);
    parser.addPositionalArgument(QStringLiteral("values"),
                                 QStringLiteral("Up to three of a=TEXT, b=TEXT, c=TEXT, A=TEXT, "
                                                "B=TEXT, C=TEXT (more give \"Too many "
                                                "values\")."),
                                 QStringLiteral("[a=TEXT b=TEXT ...]"));
    if (const QString fault = argumentsFault(parser, parser.parse(arguments)); !fault.isEmpty())
        return usage(err, fault, kTriangle);
    if (parser.isSet(kHelp)) {
        out << helpText(parser, kTriangle);
        return kExitSuccess;
    }
    const bool degrees = parser.isSet(kDegrees);
    const bool secondSolution = parser.isSet(kSecondSolution);
    if (parser.isSet(kBatch)) {
        if (!parser.positionalArguments().isEmpty())
            return usage(err, QStringLiteral("--batch reads its values from the standard input"),
                         kTriangle);
        if (parser.isSet(kFigure) || parser.isSet(kPngScale))
            return usage(err, QStringLiteral("--batch writes no figure"), kTriangle);
        return runBatch(in, out, err, degrees, secondSolution, parser.isSet(kWorking));
    }
    try {
        const std::optional<FigureRequest> figure = figureRequest(parser);
        solveTriangle(triangleRequest(parser.positionalArguments(), degrees, secondSolution,
                                      parser.isSet(kWorking)),
                      out, err, utf8(kProgram) + ": ", figure);
    } catch (const UsageError &error) {
        return usage(err, error.message, kTriangle);
    } catch (const core::Error &error) {
        err << boxMessage(error) << '\n';
        return kExitFailure;
    }
    return kExitSuccess;
}

// ---------------------------------------------------------------------------------------------
// Polygons

int runPolygon(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Names and measures the regular polygon of N sides of length L, as the Polygons\n"
            "page does, and prints the block its \"Send to Last Page\" button adds to the\n"
            "memo."));
    parser.addOption(kHelp);
    const QCommandLineOption sides(QStringList{ QStringLiteral("n"), QStringLiteral("sides") },
                                   QStringLiteral("The number of sides, 3 to 999 (3)."),
                                   QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption length(QStringList{ QStringLiteral("l"), QStringLiteral("length") },
                                    QStringLiteral("The length of each side, at most 5 "
                                                   "characters (1)."),
                                    QStringLiteral("L"), QStringLiteral("1"));
    const QCommandLineOption inscribed(QStringList{ QStringLiteral("inscribed") },
                                       QStringLiteral("Draws the inscribed circle in the figure."));
    const QCommandLineOption circumscribed(
            QStringList{ QStringLiteral("circumscribed") },
            QStringLiteral("Draws the circumscribed circle in the figure."));
    parser.addOptions({ sides, length, inscribed, circumscribed, kFigure, kPngScale, kWorking });
    if (const QString fault = argumentsFault(parser, parser.parse(arguments)); !fault.isEmpty())
        return usage(err, fault, kPolygon);
    if (parser.isSet(kHelp)) {
        out << helpText(parser, kPolygon);
        return kExitSuccess;
    }
    if (!parser.positionalArguments().isEmpty())
        return usage(err,
                     QStringLiteral("unexpected argument '%1'")
                             .arg(isolatedText(parser.positionalArguments().constFirst())),
                     kPolygon);

    // The texts as the window's last update reads them: the length as its edit holds it, the
    // count as typed, but a count below 3 as its spin edit holds it once left, which updates
    // the page again. A count above 999 the update corrects at once, as the working says.
    std::string sidesText;
    QString typedLength;
    std::optional<FigureRequest> figure;
    try {
        sidesText = utf8(spinTextOnLeaving(asTyped(parser.value(sides)), kFewestSides,
                                           std::numeric_limits<int>::max()));
        typedLength = asTyped(parser.value(length));
        if (typedLength.size() > kSideLengthCharacters)
            throw UsageError{ QStringLiteral("the length takes at most %1 characters, as its "
                                             "edit does: '%2'")
                                      .arg(kSideLengthCharacters)
                                      .arg(isolatedText(typedLength)) };
        figure = figureRequest(parser);
    } catch (const UsageError &error) {
        return usage(err, error.message, kPolygon);
    }
    std::string lengthText = utf8(typedLength);
    polygon::UpdateRecord record;
    record.updated = true;
    record.countText = sidesText;
    record.lengthText = lengthText;
    try {
        const auto count = polygon::recordSideCount(record);
        if (count.correctedText)
            sidesText = *count.correctedText;
        const auto read = polygon::recordSideLength(record);
        if (read.correctedText)
            lengthText = *read.correctedText;
        const polygon::Captions captions = polygon::polygonCaptions(count.value, read.value);
        const Lines block = polygonBlock(polygonReport(captions, sidesText, lengthText));
        if (figure) {
            // The drawing reads the count's text, and the circles as the boxes are ticked.
            writeWindowFigure(*figure, [&](const TTabBook &window) {
                const ui::TPaintBox &box = *window.PBPoly;
                return polygon::polygonFigure(sidesText, box.width(), box.height(),
                                              parser.isSet(circumscribed), parser.isSet(inscribed),
                                              box.figureStyle());
            });
        }
        write(out, block);
        if (parser.isSet(kWorking))
            writeWorking(out, polygon::polygonWorking(record));
    } catch (const core::Error &error) {
        err << boxMessage(error) << '\n';
        return kExitFailure;
    }
    return kExitSuccess;
}

// ---------------------------------------------------------------------------------------------
// Pythagorean triples

int runTriple(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Generates the Pythagorean triple 2uv, |u² - v²|, u² + v², as the Pyth. Triples\n"
            "page does, and prints the block its \"Send to Last Page\" button adds to the\n"
            "memo."));
    parser.addOption(kHelp);
    const QCommandLineOption u(QStringList{ QStringLiteral("u") },
                               QStringLiteral("The generator u, 1 to 999 (1)."),
                               QStringLiteral("U"), QStringLiteral("1"));
    const QCommandLineOption v(QStringList{ QStringLiteral("v") },
                               QStringLiteral("The generator v, 1 to 999 (1)."),
                               QStringLiteral("V"), QStringLiteral("1"));
    parser.addOptions({ u, v, kFigure, kPngScale, kWorking });
    if (const QString fault = argumentsFault(parser, parser.parse(arguments)); !fault.isEmpty())
        return usage(err, fault, kTriple);
    if (parser.isSet(kHelp)) {
        out << helpText(parser, kTriple);
        return kExitSuccess;
    }
    if (!parser.positionalArguments().isEmpty())
        return usage(err,
                     QStringLiteral("unexpected argument '%1'")
                             .arg(isolatedText(parser.positionalArguments().constFirst())),
                     kTriple);
    // Each generator as its spin edit holds it once left.
    std::string uText;
    std::string vText;
    std::optional<FigureRequest> figure;
    try {
        uText = utf8(spinTextOnLeaving(asTyped(parser.value(u)), kFewestGenerator, kMostGenerator));
        vText = utf8(spinTextOnLeaving(asTyped(parser.value(v)), kFewestGenerator, kMostGenerator));
        figure = figureRequest(parser);
    } catch (const UsageError &error) {
        return usage(err, error.message, kTriple);
    }
    try {
        const pythagoras::GeneratorReading readU = pythagoras::readGenerator(uText);
        if (readU.correctedText)
            uText = *readU.correctedText;
        const pythagoras::GeneratorReading readV = pythagoras::readGenerator(vText);
        if (readV.correctedText)
            vText = *readV.correctedText;
        const pythagoras::Triple triple =
                pythagoras::tripleFromGenerators(readU.value, readV.value);
        const Lines block =
                tripleBlock(uText, vText, triple.TwoUV, triple.DiffSquares, triple.SumSquares);
        if (figure) {
            writeWindowFigure(*figure, [&triple](const TTabBook &window) {
                const ui::TPaintBox &box = *window.PBTriple;
                return pythagoras::tripleFigure(triple, box.width(), box.height(),
                                                box.figureStyle());
            });
        }
        write(out, block);
        if (parser.isSet(kWorking)) {
            pythagoras::UpdateRecord record;
            record.updated = true;
            record.u = readU.value;
            record.v = readV.value;
            writeWorking(out, pythagoras::tripleWorking(record));
        }
    } catch (const core::Error &error) {
        err << boxMessage(error) << '\n';
        return kExitFailure;
    }
    return kExitSuccess;
}

QString programDescription()
{
    return QStringLiteral(
            "Figurama, a teaching tool for plane geometry. Without a command it opens its\n"
            "window. With a command it opens no window and needs no display: it prints the\n"
            "block of text that the page's \"Send to Last Page\" button adds to the memo,\n"
            "computed from the values as a user types them.\n"
            "\n"
            "Commands (see figurama COMMAND --help):\n"
            "  triangle   solve a triangle from three of its sides and angles:\n"
            "               figurama triangle a=3 b=4 c=5 --degrees\n"
            "               figurama triangle b=26 a=20 A=48 --degrees --second-solution\n"
            "               figurama triangle --batch < worksheet.txt\n"
            "  polygon    name and measure a regular polygon:\n"
            "               figurama polygon --sides 7 --length 1\n"
            "  triple     a Pythagorean triple from two generators:\n"
            "               figurama triple --u 3 --v 2\n"
            "\n"
            "With --figure FILE a command also writes the page's drawing, as SVG, PDF, PNG\n"
            "(--scale 1, 2 or 4) or TikZ, by the file's extension (.svg, .pdf, .png, .tex):\n"
            "  figurama triple --u 3 --v 2 --figure triple.tex\n"
            "\n"
            "Exit status: 0 when all went well; 1 when a value could not be computed (the\n"
            "error box's message is printed), a line of --batch failed, or the input could\n"
            "not be read or the output written; 2 for a wrong command line.");
}

bool isHelpOrVersion(const QString &argument)
{
    static const QStringList kNames{ QStringLiteral("-h"), QStringLiteral("--help"),
                                     QStringLiteral("-v"), QStringLiteral("--version") };
    return kNames.contains(argument);
}

} // namespace

bool isCommand(const QString &argument)
{
    return argument == kTriangle || argument == kPolygon || argument == kTriple;
}

bool wantsCommandLine(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return false;
    // A first argument that is no option can only be a command, known or not.
    if (!arguments[1].startsWith(u'-'))
        return true;
    for (const QString &argument : arguments)
        if (isHelpOrVersion(argument))
            return true;
    return false;
}

int runCommandLine(const QStringList &arguments, std::istream &in, std::ostream &out,
                   std::ostream &err)
{
    // Values are typed with the user's decimal symbol, as in the window.
    core::setDecimalSeparator(QLocale::system().decimalPoint().toStdString());

    const QString command = arguments.value(1);
    // Each command parses its own options; its name stands where the program's name stood.
    QStringList rest = arguments.mid(1);
    if (!rest.isEmpty())
        rest[0] = kProgram + u' ' + command;
    if (command == kTriangle)
        return runTriangle(rest, in, out, err);
    if (command == kPolygon)
        return runPolygon(rest, out, err);
    if (command == kTriple)
        return runTriple(rest, out, err);

    QCommandLineParser parser;
    parser.setApplicationDescription(programDescription());
    parser.addOption(kHelp);
    const QCommandLineOption version(QStringList{ QStringLiteral("v"), QStringLiteral("version") },
                                     QStringLiteral("Displays the version."));
    parser.addOption(version);
    parser.addOption(QCommandLineOption(
            QStringList{ QStringLiteral("scale") },
            QStringLiteral("Opens the window at this scale, from 1 to 4 (1.5, 2, 3 for a "
                           "classroom projector), or at the largest that fits the screen."),
            QStringLiteral("factor")));
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("triangle, polygon or triple, with its values "
                                                "and options."),
                                 QStringLiteral("[command [values and options]]"));
    if (const QString fault =
                argumentsFault(parser, parser.parse(QStringList{ kProgram } + arguments.mid(1)));
        !fault.isEmpty())
        return usage(err, fault);
    if (parser.isSet(kHelp)) {
        out << helpText(parser);
        return kExitSuccess;
    }
    if (parser.isSet(version)) {
        out << utf8(kProgram) << ' ' << FIGURAMA_VERSION << '\n';
        return kExitSuccess;
    }
    if (!command.startsWith(u'-'))
        return usage(err,
                     QStringLiteral("unknown command '%1': the commands are triangle, "
                                    "polygon and triple")
                             .arg(isolatedText(command)));
    return usage(err, QStringLiteral("a command comes first, before its options"));
}

namespace {

// A command whose standard input or output failed fails too, with the reason (failure, an errno
// value, or -1 for none): never reporting success for a worksheet it did not read, or a block its
// reader did not get. What it printed reaches the reader only once the output is flushed, and a
// full disk or a closed output may show only then; a read that failed ended the input as its end
// would.
int failedStream(int status, const char *what, int failure)
{
    if (failure == 0)
        return status;
    std::string message = std::string("figurama: cannot ") + what;
    if (failure > 0)
        message += ": " + QString::fromLocal8Bit(std::strerror(failure)).toStdString();
    standardError() << message << '\n';
    return status == kExitSuccess ? kExitFailure : status;
}

} // namespace

int runProgram(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!wantsCommandLine(arguments))
        return runFigurama(argc, argv);
    // An argument that is no UTF-8 text would be read with its stray bytes
    // replaced: a figure would then be written under another name than the one given.
    for (int i = 1; i < argc; ++i) {
        if (arguments[i].toLocal8Bit() != QByteArray(argv[i]))
            return usage(
                    standardError(),
                    QStringLiteral("'%1' is no valid UTF-8 text").arg(isolatedText(arguments[i])));
    }
    int status = runCommandLine(arguments, standardInput(), standardOutput(), standardError());
    status = failedStream(status, "read the input", standardInputFailure());
    return failedStream(status, "write the output", flushStandardOutput());
}

} // namespace ui
