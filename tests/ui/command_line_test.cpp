// The command line against the window: the block a command prints is the block the page's send
// adds to the memo after a user typed the same values, and its errors are the window's boxes.

#include "ui/command_line.h"

#include "ui/export_loader.h"
#include "ui/figure_export.h"

#include "core/numeric.h"
#include "core/working.h"
#include "triangle/calculation.h"

#include "window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <sstream>
#include <string>

namespace {

struct Printed
{
    int exitCode = -1;
    QStringList out; // the lines printed
    QString err;
};

Printed runCommand(const QStringList &arguments, const std::string &input = std::string())
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    Printed run;
    run.exitCode =
            ui::runCommandLine(QStringList{ QStringLiteral("figurama") } + arguments, in, out, err);
    const QString printed = QString::fromStdString(out.str());
    EXPECT_TRUE(printed.isEmpty() || printed.endsWith(u'\n'));
    run.out = printed.split(u'\n');
    run.out.removeLast();
    run.err = QString::fromStdString(err.str());
    return run;
}

// The lines of a working as the command prints them.
QStringList workingLines(const core::Working &working)
{
    QStringList lines = QString::fromStdString(core::workingText(working)).split(u'\n');
    lines.removeLast();
    return lines;
}

class CommandLineAgainstWindow : public WindowFixture
{
protected:
    QStringList memoLines() const
    {
        QStringList lines = window.Memo1->text().split(QStringLiteral("\r\n"));
        lines.removeLast(); // after the CR LF that ends the last line
        return lines;
    }

    // The last box the window showed, or none.
    QString lastBox() const
    {
        return messages.boxes.empty() ? QString() : messages.boxes.back().text;
    }

    void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

    // Replaces the whole text of a control as a user would: focus, select all, type.
    void typeOver(QWidget *control, const QString &text)
    {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(control, Qt::Key_Delete);
        QTest::keyClicks(control, text);
    }
};

// ---------------------------------------------------------------------------------------------
// Triangles

struct TriangleRow
{
    std::string name;
    QStringList values; // "a=3" and so on, as given to the command
    bool degrees = true;
    bool secondSolution = false;
};

void PrintTo(const TriangleRow &row, std::ostream *os)
{
    *os << row.name;
}

// A scalene triangle, every quantity known to nine decimals, angles in degrees.
const std::array<std::pair<QChar, const char *>, 6> kKnown{ { { u'a', "5" },
                                                              { u'C', "78.463040967" },
                                                              { u'b', "6" },
                                                              { u'A', "44.415308597" },
                                                              { u'c', "7" },
                                                              { u'B', "57.121650436" } } };

// The known triangle's quantities in a mask, side a the most significant bit.
QStringList valuesOfMask(int mask)
{
    QStringList values;
    for (int i = 0; i < 6; ++i) {
        if (mask & (1 << (5 - i)))
            values << QStringLiteral("%1=%2").arg(kKnown[i].first).arg(kKnown[i].second);
    }
    return values;
}

std::vector<TriangleRow> triangleRows()
{
    std::vector<TriangleRow> rows;
    // Every mask a rule solves, each from the known triangle.
    for (int mask = 0; mask < 64; ++mask) {
        if (triangle::kDispatchTable[mask].action == triangle::Action::Solve)
            rows.push_back({ "Mask" + std::to_string(mask), valuesOfMask(mask) });
    }
    rows.push_back({ "SSAAcute", { "b=26", "a=20", "A=48" } });
    rows.push_back({ "SSAObtuse", { "b=26", "a=20", "A=48" }, true, true });
    rows.push_back({ "SSAOneSolutionOnly", { "b=26", "a=30", "A=48" }, true, true });
    rows.push_back({ "SSSInRadians", { "a=3", "b=4", "c=5" }, false });
    rows.push_back({ "TooManyValues", { "a=3", "b=4", "c=5", "A=30" } });
    rows.push_back({ "TwoValues", { "a=3", "b=4" } });
    rows.push_back({ "ThreeAnglesRefused", { "A=60", "B=60", "C=61" } });
    rows.push_back({ "Rejected", { "a=1", "b=2", "c=4" } });
    rows.push_back({ "BlankAndZero", { "a=3", "b=", "c=0", "A=30", "B=60" } });
    // A right angle opposite b whose sine rounding carries past 1, and the flat limit of two
    // equal sides beside and facing a right or obtuse angle.
    rows.push_back({ "SASNearARightAngle", { "a=1", "C=1", "b=1.00015232804391" } });
    rows.push_back(
            { "SASNearARightAngleInRadians", { "a=1", "C=0.01", "b=1.00005000208342" }, false });
    rows.push_back({ "SSAFlatLimit", { "A=120", "b=10", "a=10" }, true, true });
    rows.push_back({ "SSAFlatLimitOfARightAngle", { "A=90", "b=5", "a=5" } });
    return rows;
}

class TriangleCommand : public CommandLineAgainstWindow,
                        public testing::WithParamInterface<TriangleRow>
{
};

TEST_P(TriangleCommand, PrintsTheBlockTheWindowSends)
{
    const TriangleRow &row = GetParam();
    QStringList arguments{ QStringLiteral("triangle") };
    arguments += row.values;
    if (row.degrees)
        arguments << QStringLiteral("--degrees");
    if (row.secondSolution)
        arguments << QStringLiteral("--second-solution");
    const Printed run = runCommand(arguments);
    const Printed working = runCommand(arguments + QStringList{ QStringLiteral("--working") });

    showPage(1);
    if (row.degrees)
        click(window.DegRad);
    for (const QString &value : row.values) {
        ui::Edit *const edits[] = { window.ESidea,  window.ESideb,  window.ESidec,
                                    window.EAngleA, window.EAngleB, window.EAngleC };
        const int which = QStringLiteral("abcABC").indexOf(value[0]);
        click(edits[which]); // empties it
        QTest::keyClicks(edits[which], value.mid(2));
        QTest::keyClick(edits[which], Qt::Key_Tab);
    }
    if (row.secondSolution && window.CSoln2->isVisible())
        click(window.CSoln2);
    ASSERT_TRUE(messages.boxes.empty()) << lastBox().toStdString();
    click(window.BTriToMemo);
    ASSERT_EQ(lastBox(), QStringLiteral("Information has been sent."));
    ASSERT_EQ(memoLines().size(), 6);

    EXPECT_EQ(run.exitCode, ui::kExitSuccess);
    EXPECT_EQ(run.out, memoLines());
    // With --working, the block, an empty line and the working the window shows for it.
    EXPECT_EQ(working.out,
              memoLines() + QStringList{ QString() }
                      + workingLines(window.working(TTabBook::WorkingPage::Triangles)));
    const bool oneTriangle = row.secondSolution && !window.CSoln2->isVisible();
    EXPECT_EQ(run.err.isEmpty(), !oneTriangle) << run.err.toStdString();
    if (oneTriangle) {
        EXPECT_EQ(run.err.count(u'\n'), 1);
        EXPECT_TRUE(run.err.contains(QStringLiteral("no second triangle")));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TriangleCommand, testing::ValuesIn(triangleRows()),
                         [](const auto &info) { return info.param.name; });

TEST_F(CommandLineAgainstWindow, TriangleErrorsAreTheErrorBoxes)
{
    struct Row
    {
        QStringList values;
        bool degrees;
    };
    // A text that is no number, a fault in a rule, a value too large to show.
    const Row rows[] = { { { "a=3", "b=4;", "c=5" }, false },
                         { { "A=90", "c=1", "B=90" }, true },
                         { { "a=-1", "C=1", "b=-1.00015232804391" }, true },
                         { { "a=3000000", "b=3000000", "c=3000000" }, false } };
    for (const Row &row : rows) {
        TTabBook fresh;
        RecordingMessages boxes;
        fresh.setMessageService(&boxes);
        if (row.degrees)
            fresh.DegRad->setChecked(true);
        for (const QString &value : row.values) {
            ui::Edit *const edits[] = { fresh.ESidea,  fresh.ESideb,  fresh.ESidec,
                                        fresh.EAngleA, fresh.EAngleB, fresh.EAngleC };
            fresh.guard().writeText(edits[QStringLiteral("abcABC").indexOf(value[0])],
                                    value.mid(2));
        }
        fresh.BCalculate->click();
        ASSERT_EQ(boxes.boxes.size(), 1u) << row.values.join(u' ').toStdString();

        QStringList arguments = QStringList{ QStringLiteral("triangle") } + row.values;
        if (row.degrees)
            arguments << QStringLiteral("--degrees");
        const Printed run = runCommand(arguments);
        EXPECT_EQ(run.exitCode, ui::kExitFailure);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err, boxes.boxes[0].text + u'\n');
    }
}

// The limit cases above as printed: each a triangle, none an error.
TEST(TriangleCommandLine, PrintsTheLimitCasesAsTriangles)
{
    const struct
    {
        QStringList arguments;
        QStringList lines; // the caption and the two lines of values
    } rows[] = {
        { { "a=1", "C=1", "b=1.00015232804391", "-d" },
          { "SAS: Side Angle Side", "Side a = 1, Side b = 1, Side c = 0.017",
            "Angle A = 89 Degrees, Angle B = 90 Degrees, Angle C = 1 Degrees" } },
        { { "a=1", "C=0.01", "b=1.00005000208342" },
          { "SAS: Side Angle Side", "Side a = 1, Side b = 1, Side c = 0.01",
            "Angle A = 1.561 Radians, Angle B = 1.571 Radians, Angle C = 0.01 Radians" } },
        { { "A=120", "b=10", "a=10", "-d" },
          { "SSA: Side Side Angle", "Side a = 10, Side b = 10, Side c = 0",
            "Angle A = 120 Degrees, Angle B = 60 Degrees, Angle C = 0 Degrees" } },
        { { "A=90", "b=5", "a=5", "-d" },
          { "SSA: Side Side Angle", "Side a = 5, Side b = 5, Side c = 0",
            "Angle A = 90 Degrees, Angle B = 90 Degrees, Angle C = 0 Degrees" } },
    };
    for (const auto &row : rows) {
        const Printed run = runCommand(QStringList{ QStringLiteral("triangle") } + row.arguments);
        EXPECT_EQ(run.exitCode, ui::kExitSuccess) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        ASSERT_EQ(run.out.size(), 6) << run.out.join(u'\n').toStdString();
        EXPECT_EQ(run.out.mid(2, 3), row.lines);
    }
}

TEST(TriangleCommandLine, WrongValuesAreUsageErrors)
{
    for (const QStringList &values : { QStringList{ "a=3", "a=4" }, QStringList{ "d=3" },
                                       QStringList{ "3" }, QStringList{ "a:3" } }) {
        const Printed run = runCommand(QStringList{ QStringLiteral("triangle") } + values);
        EXPECT_EQ(run.exitCode, ui::kExitUsage) << values.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("figurama: "))) << run.err.toStdString();
    }
}

// A worksheet's line asks for its own working, or the command line for every line's.
TEST(TriangleCommandLine, BatchPrintsTheWorkingWhereAsked)
{
    const std::string worksheet = "a=3 b=4 c=5 --working\n"
                                  "A=30 c=2 B=60 --degrees\n";
    const Printed one =
            runCommand({ QStringLiteral("triangle"), QStringLiteral("--batch") }, worksheet);
    EXPECT_EQ(one.exitCode, ui::kExitSuccess) << one.err.toStdString();
    const qsizetype title = one.out.indexOf(QStringLiteral("Working — Triangles"));
    ASSERT_EQ(title, 7) << one.out.join(u'\n').toStdString();
    EXPECT_EQ(one.out[6], QString());
    EXPECT_TRUE(one.out.contains(QStringLiteral("  The case is SSS: three sides.")));
    EXPECT_EQ(one.out.count(QStringLiteral("Working — Triangles")), 1);
    // The second block follows the first one's working.
    EXPECT_EQ(one.out.count(QStringLiteral("ASA: Angle Side Angle")), 1);
    EXPECT_EQ(one.out.mid(one.out.size() - 6, 1),
              QStringList{ QStringLiteral("****************************************") });

    const Printed every = runCommand(
            { QStringLiteral("triangle"), QStringLiteral("--batch"), QStringLiteral("--working") },
            worksheet);
    EXPECT_EQ(every.out.count(QStringLiteral("Working — Triangles")), 2);
}

TEST(TriangleCommandLine, BatchReportsABadLineAndGoesOn)
{
    const std::string worksheet = "a=3 b=4 c=5\n"
                                  "\n"
                                  "# two triangles in degrees\r\n"
                                  "A=30 c=2 B=60 --degrees\r\n"
                                  "a=3 b=x c=5\n"
                                  "a=1 b=1 c=1 d=1\n"
                                  "b=26 a=30 A=48 --degrees --second-solution\n";
    const Printed run =
            runCommand({ QStringLiteral("triangle"), QStringLiteral("--batch") }, worksheet);
    EXPECT_EQ(run.exitCode, ui::kExitFailure);
    ASSERT_EQ(run.out.size(), 3 * 6);
    EXPECT_EQ(run.out[2], QStringLiteral("SSS: Side Side Side"));
    EXPECT_EQ(run.out[3 + 6], QStringLiteral("Side a = 1, Side b = 1.732, Side c = 2"));
    EXPECT_EQ(run.out[4 + 12],
              QStringLiteral("Angle A = 48 Degrees, Angle B = 40.095 Degrees, Angle C = 91.905 "
                             "Degrees"));
    const QStringList messages = run.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(messages.size(), 3) << run.err.toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("line 5: 'x' is not a valid floating point value."));
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("line 6: 'd=1' is no value")));
    EXPECT_TRUE(messages[2].startsWith(QStringLiteral("line 7: ")));
    EXPECT_TRUE(messages[2].contains(QStringLiteral("no second triangle")));

    const Printed good = runCommand(
            { QStringLiteral("triangle"), QStringLiteral("--batch"), QStringLiteral("--degrees") },
            "A=30 c=2 B=60\na=1 A=30 B=60\n");
    EXPECT_EQ(good.exitCode, ui::kExitSuccess);
    EXPECT_EQ(good.out.size(), 12);
    EXPECT_TRUE(good.err.isEmpty());
}

// A worksheet's line is split into words as the shell splits a command line: a quoted value
// keeps its blanks (a text beginning with one is blank, read as 0, as in the window), and a
// quotation mark left open fails that line only.
TEST(TriangleCommandLine, BatchLinesAreQuotedAsOnTheCommandLine)
{
    const Printed run = runCommand({ QStringLiteral("triangle"), QStringLiteral("--batch") },
                                   "\"a= 3\" b=4 'c=5'\n"
                                   "a=3 b='4' c=\"5\" --degrees\n"
                                   "a=3 b=4 c=5 \"\n"
                                   "a=3 b=4 c=\\5\n"
                                   "a=3 b=4 c='5\n");
    const Printed quoted = runCommand({ QStringLiteral("triangle"), QStringLiteral("a= 3"),
                                        QStringLiteral("b=4"), QStringLiteral("c=5") });
    EXPECT_EQ(run.exitCode, ui::kExitFailure);
    ASSERT_GE(run.out.size(), 12);
    EXPECT_EQ(run.out.mid(0, 6), quoted.out);
    EXPECT_EQ(run.out[3], QStringLiteral("Side a = 0, Side b = 4, Side c = 5"));
    EXPECT_EQ(run.out[8], QStringLiteral("SSS: Side Side Side"));
    EXPECT_EQ(run.out.size(), 18) << run.out.join(u'\n').toStdString();
    EXPECT_EQ(run.out[14], QStringLiteral("SSS: Side Side Side"));
    const QStringList messages = run.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(messages.size(), 2) << run.err.toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("line 3: a quotation mark (\") is not closed"));
    EXPECT_EQ(messages[1], QStringLiteral("line 5: a quotation mark (') is not closed"));
}

// What an editor or a copy leaves in a worksheet: a mark of UTF-8 before the first line, lines
// of other blanks (a form feed, a no-break space) and CR LF ends; all are passed over as blank or
// comment. A NUL in a value, which an edit cannot hold, fails its line instead of cutting the value.
TEST(TriangleCommandLine, BatchPassesOverWhatAnEditorLeaves)
{
    const char worksheet[] = "\xEF\xBB\xBF# my worksheet\r\n"
                             "\f\n"
                             "\xC2\xA0\t\r\n"
                             "a=3 b=4 c=5\r\n"
                             "a=1\0"
                             "9 b=4 c=4 -d\n";
    const Printed run = runCommand({ QStringLiteral("triangle"), QStringLiteral("--batch") },
                                   std::string(worksheet, sizeof worksheet - 1));
    EXPECT_EQ(run.exitCode, ui::kExitFailure);
    ASSERT_EQ(run.out.size(), 6) << run.out.join(u'\n').toStdString();
    EXPECT_EQ(run.out[2], QStringLiteral("SSS: Side Side Side"));
    const char message[] = "line 5: '1\0"
                           "9' holds a line end or a NUL character, which no edit "
                           "holds\n";
    EXPECT_EQ(run.err.toStdString(), std::string(message, sizeof message - 1));
}

// The blocks' reader gone, or its reports lost, a worksheet is read no further: endless input
// would otherwise keep the command running with no one to read it.
TEST(TriangleCommandLine, BatchStopsWhenItsOutputFails)
{
    struct FailingBuffer : std::streambuf
    {
        int_type overflow(int_type) override { return traits_type::eof(); }
    } failing;
    std::ostream out(&failing);
    std::string worksheet;
    for (int line = 0; line < 1000; ++line)
        worksheet += "a=3 b=4 c=5\n";
    std::istringstream in(worksheet);
    std::ostringstream err;
    EXPECT_EQ(ui::runCommandLine({ QStringLiteral("figurama"), QStringLiteral("triangle"),
                                   QStringLiteral("--batch") },
                                 in, out, err),
              ui::kExitFailure);
    EXPECT_GT(in.rdbuf()->in_avail(), static_cast<std::streamsize>(worksheet.size() / 2));

    // Nor does it read on once its reports are lost: a failed line would pass unseen.
    std::istringstream failingLines(std::string(1000, '\n').replace(0, 1, "x\n"));
    std::ostringstream blocks;
    std::ostream reports(&failing);
    EXPECT_EQ(ui::runCommandLine({ QStringLiteral("figurama"), QStringLiteral("triangle"),
                                   QStringLiteral("--batch") },
                                 failingLines, blocks, reports),
              ui::kExitFailure);
    EXPECT_GT(failingLines.rdbuf()->in_avail(), 500);
}

// A line longer than the longest a worksheet takes is reported and passed over as it is read; a
// line as long as that is read whole, whichever its line end, a comment of any length is passed
// over, and the last line needs no line end.
TEST(TriangleCommandLine, BatchPassesOverALineTooLong)
{
    const std::string triangle = "a=3 b=4 c=5";
    const std::string longest = triangle + std::string(4096 - triangle.size(), ' ');
    const std::string worksheet = longest + "\n" + longest + "\r\n" + longest + "x\r\n" + "a=3 "
            + std::string(100000, '4') + "\n" + "# " + std::string(10000, '#') + "\n" + triangle;
    const Printed run =
            runCommand({ QStringLiteral("triangle"), QStringLiteral("--batch") }, worksheet);
    EXPECT_EQ(run.exitCode, ui::kExitFailure);
    EXPECT_EQ(run.out.size(), 3 * 6);
    EXPECT_EQ(run.err,
              QStringLiteral("line 3: longer than 4096 bytes, passed over\n"
                             "line 4: longer than 4096 bytes, passed over\n"));
}

// ---------------------------------------------------------------------------------------------
// Polygons and triples

struct PolygonRow
{
    std::string name;
    QString sides, length;
    bool inscribed = false, circumscribed = false;
    // Typed into the window after the count: a length blanked first would be corrected by an
    // update of its own, before the count's, which the working then shows.
    bool lengthLast = false;
};

void PrintTo(const PolygonRow &row, std::ostream *os)
{
    *os << row.name;
}

class PolygonCommand : public CommandLineAgainstWindow,
                       public testing::WithParamInterface<PolygonRow>
{
};

TEST_P(PolygonCommand, PrintsTheBlockTheWindowSends)
{
    const PolygonRow &row = GetParam();
    QStringList arguments{ QStringLiteral("polygon"), QStringLiteral("--sides"), row.sides,
                           QStringLiteral("--length"), row.length };
    if (row.inscribed)
        arguments << QStringLiteral("--inscribed");
    if (row.circumscribed)
        arguments << QStringLiteral("--circumscribed");
    const Printed run = runCommand(arguments);
    const Printed working = runCommand(arguments + QStringList{ QStringLiteral("--working") });

    showPage(2);
    if (!row.lengthLast)
        typeOver(window.SideLength, row.length);
    typeOver(window.NumSide, row.sides);
    if (row.lengthLast)
        typeOver(window.SideLength, row.length);
    if (row.inscribed)
        click(window.FlagIn);
    if (row.circumscribed)
        click(window.FlagOut);
    click(window.BPlyToMemo);
    ASSERT_EQ(lastBox(), QStringLiteral("Information has been sent."));

    EXPECT_EQ(run.exitCode, ui::kExitSuccess) << run.err.toStdString();
    EXPECT_EQ(run.out, memoLines());
    EXPECT_TRUE(run.err.isEmpty());
    // With --working, the block, an empty line and the working the window shows for it, each
    // correction named as the window names it.
    EXPECT_EQ(working.out,
              memoLines() + QStringList{ QString() }
                      + workingLines(window.working(TTabBook::WorkingPage::Polygons)));
}

INSTANTIATE_TEST_SUITE_P(Rows, PolygonCommand,
                         testing::Values(PolygonRow{ "Heptagon", "7", "1", true, true },
                                         PolygonRow{ "MostSides", "999", "1.6" },
                                         PolygonRow{ "CountAboveTheRange", "1000", "0.5" },
                                         PolygonRow{ "CountAndLengthCorrected", "1000", "2" },
                                         PolygonRow{ "CountBelowTheRange", "2", "2" },
                                         PolygonRow{ "PerimeterTooLong", "100", "16.5" },
                                         PolygonRow{ "BlankLength", "12", "", false, false, true },
                                         PolygonRow{ "ZeroLength", "5", "0" }),
                         [](const auto &info) { return info.param.name; });

TEST(PolygonCommandLine, ErrorsAndTheLengthsEdit)
{
    const Printed count = runCommand({ "polygon", "--sides", "7.5" });
    EXPECT_EQ(count.exitCode, ui::kExitFailure);
    EXPECT_EQ(count.err, QStringLiteral("'7.5' is not a valid integer value.\n"));
    EXPECT_TRUE(count.out.isEmpty());
    const Printed length = runCommand({ "polygon", "--length", "1e400" });
    EXPECT_EQ(length.exitCode, ui::kExitFailure);
    EXPECT_EQ(length.err, QStringLiteral("Floating point overflow.\n"));
    // The length edit holds five characters; a longer text is refused, not cut.
    const Printed tooLong = runCommand({ "polygon", "--length", "1.2345" });
    EXPECT_EQ(tooLong.exitCode, ui::kExitUsage);
    EXPECT_TRUE(tooLong.err.contains(QStringLiteral("at most 5 characters")));
    EXPECT_TRUE(tooLong.out.isEmpty());
}

// A length below 0 makes no polygon, yet the square's values are all finite: they are printed.
TEST(PolygonCommandLine, ANegativeLengthPrintsTheFormulasValues)
{
    const Printed run = runCommand({ "polygon", "--sides", "4", "--length", "-1" });
    EXPECT_EQ(run.exitCode, ui::kExitSuccess) << run.err.toStdString();
    ASSERT_EQ(run.out.size(), 11);
    EXPECT_EQ(run.out[2], QStringLiteral("SQUARE,  (4 sides)"));
    EXPECT_EQ(run.out[3], QStringLiteral("Exterior angle = 90 degrees"));
    EXPECT_EQ(run.out[6],
              QStringLiteral("The length of each side was set = -1,   Area of polygon = 1"));
    EXPECT_EQ(run.out[7],
              QStringLiteral("Radius, Outer Circle = -0.707  Area, Outer Circle   = 1.571"));
    EXPECT_EQ(run.out[9], QStringLiteral("Pi:  Upper Bound = 4  Lower Bound = 2.82843"));
}

struct TripleRow
{
    std::string name;
    QString u, v;
};

void PrintTo(const TripleRow &row, std::ostream *os)
{
    *os << row.name;
}

class TripleCommand : public CommandLineAgainstWindow, public testing::WithParamInterface<TripleRow>
{
};

TEST_P(TripleCommand, PrintsTheBlockTheWindowSends)
{
    const TripleRow &row = GetParam();
    const QStringList arguments{ QStringLiteral("triple"), QStringLiteral("--u"), row.u,
                                 QStringLiteral("--v"), row.v };
    const Printed run = runCommand(arguments);
    const Printed working = runCommand(arguments + QStringList{ QStringLiteral("--working") });

    showPage(3);
    typeOver(window.SpinU, row.u);
    typeOver(window.SpinV, row.v);
    click(window.BPythToMemo);
    ASSERT_EQ(lastBox(), QStringLiteral("Information has been sent."));

    EXPECT_EQ(run.exitCode, ui::kExitSuccess) << run.err.toStdString();
    EXPECT_EQ(run.out, memoLines());
    EXPECT_EQ(working.out,
              memoLines() + QStringList{ QString() }
                      + workingLines(window.working(TTabBook::WorkingPage::Triples)));
}

INSTANTIATE_TEST_SUITE_P(Rows, TripleCommand,
                         testing::Values(TripleRow{ "ThreeTwo", "3", "2" },
                                         TripleRow{ "Matching", "999", "999" },
                                         TripleRow{ "AboveTheRange", "1000", "4" },
                                         TripleRow{ "Blank", "", "5" }),
                         [](const auto &info) { return info.param.name; });

TEST(TripleCommandLine, AGeneratorThatIsNoWholeNumber)
{
    const Printed run = runCommand({ "triple", "--u", "3", "--v", "2.5" });
    EXPECT_EQ(run.exitCode, ui::kExitFailure);
    EXPECT_EQ(run.err, QStringLiteral("'2.5' is not a valid integer value.\n"));
}

TEST_F(CommandLineAgainstWindow, FiguresAreTheWindowsDrawings)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto read = [&folder](const char *name) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    };
    const Printed triangle =
            runCommand({ "triangle", "b=26", "a=20", "A=48", "--degrees", "--second-solution",
                         "--figure", folder.filePath("tri.svg") });
    const Printed polygon =
            runCommand({ "polygon", "--sides", "7", "--length", "1", "--inscribed",
                         "--circumscribed", "--figure", folder.filePath("hept.svg") });
    const Printed triple = runCommand({ "triple", "--u", "3", "--v", "2", "--figure",
                                        folder.filePath("triple.png"), "--scale", "2" });
    for (const Printed *run : { &triangle, &polygon, &triple }) {
        EXPECT_EQ(run->exitCode, ui::kExitSuccess) << run->err.toStdString();
        EXPECT_EQ(run->out.size(), run == &polygon ? 11 : run == &triple ? 5 : 6);
    }

    showPage(1);
    click(window.DegRad);
    for (const auto &[edit, text] :
         { std::pair{ window.ESideb, "26" }, std::pair{ window.ESidea, "20" },
           std::pair{ window.EAngleA, "48" } }) {
        click(edit);
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    click(window.CSoln2);
    ASSERT_TRUE(window.TriangleSolved);
    EXPECT_EQ(read("tri.svg"), ui::figureSvg(window.triangleDrawing.figure));

    showPage(2);
    typeOver(window.NumSide, QStringLiteral("7"));
    click(window.FlagIn);
    click(window.FlagOut);
    ASSERT_EQ(window.polyFigure.paths.size(), 3u);
    EXPECT_EQ(read("hept.svg"), ui::figureSvg(window.polyFigure));

    showPage(3);
    typeOver(window.SpinU, QStringLiteral("3"));
    typeOver(window.SpinV, QStringLiteral("2"));
    ASSERT_EQ(window.PythTriple.SumSquares, 13);
    EXPECT_EQ(read("triple.png"), ui::figurePng(window.pythFigure, 2));
    EXPECT_TRUE(messages.boxes.empty());
}

// A count in the integer syntax names the 31-gon and draws it, as the window does.
TEST_F(CommandLineAgainstWindow, AHexadecimalCountDrawsThePolygonItNames)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString svg = folder.filePath(QStringLiteral("h.svg"));
    const Printed run =
            runCommand({ "polygon", "--sides", "$1F", "--circumscribed", "--figure", svg });
    EXPECT_EQ(run.exitCode, ui::kExitSuccess) << run.err.toStdString();
    ASSERT_EQ(run.out.size(), 11);
    EXPECT_EQ(run.out[2], QStringLiteral("TRICONTAMONOGON,  ($1F sides)"));

    showPage(2);
    typeOver(window.NumSide, QStringLiteral("31"));
    click(window.FlagOut);
    ASSERT_EQ(window.polyFigure.paths.size(), 2u);
    ASSERT_EQ(window.polyFigure.paths[0].size(), 33u);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ui::figureSvg(window.polyFigure));
}

TEST(FigureCommandLine, AFigureThatCannotBeWrittenPrintsNoBlock)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("no such folder/tri.svg"));
    const Printed failed = runCommand({ "triangle", "a=3", "b=4", "c=5", "--figure", missing });
    EXPECT_EQ(failed.exitCode, ui::kExitFailure);
    EXPECT_TRUE(failed.out.isEmpty());
    EXPECT_EQ(failed.err, QStringLiteral("Cannot create file %1.\n").arg(missing));

    const QString svg = folder.filePath(QStringLiteral("a.svg"));
    for (const QStringList &wrong :
         { QStringList{ "triple", "--figure", folder.filePath("a.gif") },
           QStringList{ "triple", "--figure", folder.filePath("a.png"), "--scale", "3" },
           QStringList{ "triple", "--figure", svg, "--scale", "2" },
           QStringList{ "triple", "--scale", "2" },
           QStringList{ "triangle", "--batch", "--figure", svg } }) {
        const Printed run = runCommand(wrong);
        EXPECT_EQ(run.exitCode, ui::kExitUsage) << wrong.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(QFile::exists(svg));
    }
}

// ---------------------------------------------------------------------------------------------
// The program itself

struct Process
{
    int exitCode = -1;
    QString out, err;
};

// The environment with no display at all: neither an X server nor a platform named.
QProcessEnvironment withoutDisplay(const QStringList &variables = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    for (const QString &variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return environment;
}

// Runs the program with no display.
Process runProgram(const QStringList &arguments,
                   const QString &executable = QStringLiteral(FIGURAMA_EXECUTABLE),
                   const QStringList &variables = {})
{
    QProcess process;
    process.setProcessEnvironment(withoutDisplay(variables));
    process.start(executable, arguments);
    EXPECT_TRUE(process.waitForFinished(10000));
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
             QString::fromUtf8(process.readAllStandardOutput()),
             QString::fromUtf8(process.readAllStandardError()) };
}

TEST(Program, CommandsNeedNoDisplay)
{
    const Process solved = runProgram({ "triangle", "a=3", "b=4", "c=5", "--degrees" });
    EXPECT_EQ(solved.exitCode, 0) << solved.err.toStdString();
    EXPECT_TRUE(solved.out.contains(QStringLiteral(
            "\nAngle A = 36.87 Degrees, Angle B = 53.13 Degrees, Angle C = 90 Degrees\n")));
    EXPECT_FALSE(solved.out.contains(u'\r'));
    EXPECT_TRUE(solved.err.isEmpty()) << solved.err.toStdString();

    // A figure is drawn on the offscreen platform, still without a display.
    QTemporaryDir folder;
    const QString tikz = folder.filePath(QStringLiteral("triple.tex"));
    const Process drawn = runProgram({ "triple", "--u", "3", "--v", "2", "--figure", tikz });
    EXPECT_EQ(drawn.exitCode, 0) << drawn.err.toStdString();
    EXPECT_TRUE(drawn.err.isEmpty()) << drawn.err.toStdString();
    QFile file(tikz);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\\draw"), 3);

    const Process failed = runProgram({ "triangle", "a=abc" });
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, QStringLiteral("'abc' is not a valid floating point value.\n"));
}

// A command whose output cannot be written, here to a full disk, fails with the reason: whether
// the output fails only at the end or on the way, as a long batch's does, and a help too.
TEST(Program, AnOutputThatCannotBeWrittenFails)
{
    QByteArray worksheet;
    for (int line = 0; line < 2000; ++line)
        worksheet += "a=3 b=4 c=5\n";
    struct Run
    {
        QStringList arguments;
        QByteArray input;
    };
    for (const Run &run :
         { Run{ { "polygon", "--sides", "7", "--length", "1" }, {} },
           Run{ { "triangle", "--batch" }, worksheet }, Run{ { "--help" }, {} } }) {
        const std::string command = run.arguments.join(u' ').toStdString();
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(FIGURAMA_EXECUTABLE), run.arguments);
        process.write(run.input);
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(10000)) << command;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << command;
        EXPECT_EQ(process.exitCode(), 1) << command;
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
                  QStringLiteral("figurama: cannot write the output: No space left on device\n"))
                << command;
    }
}

// A file past the size limit, a figure's or the output's, fails with the reason as any other
// write does: the program is not ended by the limit's signal. The signal's default is set again
// in the child, as an ignored signal would be inherited from this process and hide the fault.
TEST(Program, AFileSizeLimitFailsTheWriteWithoutEndingTheProgram)
{
    constexpr rlim_t kLimit = 1024;
    const auto limited = [] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = kLimit;
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    QByteArray worksheet;
    for (int line = 0; line < 2000; ++line)
        worksheet += "a=3 b=4 c=5\n";

    QTemporaryDir folder;
    const QString svg = folder.filePath(QStringLiteral("a.svg"));
    QFile old(svg);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("OLD\n");
    old.close();
    QProcess figure;
    figure.setProcessEnvironment(withoutDisplay());
    figure.setChildProcessModifier(limited);
    figure.start(
            QStringLiteral(FIGURAMA_EXECUTABLE),
            { "polygon", "--sides", "999", "--inscribed", "--circumscribed", "--figure", svg });
    ASSERT_TRUE(figure.waitForFinished(10000));
    EXPECT_EQ(figure.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(figure.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(figure.readAllStandardError()),
              QStringLiteral("Cannot write file %1: File too large.\n").arg(svg));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("OLD\n")) << "the old file whole";
    old.close();
    EXPECT_EQ(QDir(folder.path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                 | QDir::NoDotAndDotDot),
              QStringList{ "a.svg" })
            << "no temporary file left";

    const QString printed = folder.filePath(QStringLiteral("printed.txt"));
    QProcess output;
    output.setProcessEnvironment(withoutDisplay());
    output.setChildProcessModifier(limited);
    output.setStandardOutputFile(printed);
    output.start(QStringLiteral(FIGURAMA_EXECUTABLE), { "triangle", "--batch" });
    output.write(worksheet);
    output.closeWriteChannel();
    ASSERT_TRUE(output.waitForFinished(10000));
    EXPECT_EQ(output.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(output.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(output.readAllStandardError()),
              QStringLiteral("figurama: cannot write the output: File too large\n"));
    EXPECT_EQ(QFileInfo(printed).size(), qint64(kLimit));
}

// A worksheet that cannot be read, here a folder given as the input, fails with the reason
// rather than passing for an empty one.
TEST(Program, AnInputThatCannotBeReadFails)
{
    QTemporaryDir folder;
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setStandardInputFile(folder.path());
    process.start(QStringLiteral(FIGURAMA_EXECUTABLE), { "triangle", "--batch" });
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral("figurama: cannot read the input: Is a directory\n"));
}

// Qt SVG and Qt Print Support are loaded with the export module when a figure first needs them,
// not when the program starts; without the module, SVG fails with a reason and the rest works.
TEST(Program, SvgAndPrintingComeFromAModuleOpenedWhenNeeded)
{
    const Process linked = runProgram({}, QStringLiteral(FIGURAMA_EXECUTABLE),
                                      { QStringLiteral("LD_TRACE_LOADED_OBJECTS=1") });
    ASSERT_TRUE(linked.out.contains(QStringLiteral("libQt6Widgets"))) << linked.out.toStdString();
    EXPECT_FALSE(linked.out.contains(QStringLiteral("libQt6Svg")));
    EXPECT_FALSE(linked.out.contains(QStringLiteral("libQt6PrintSupport")));

    QTemporaryDir folder;
    const QString alone = folder.filePath(QStringLiteral("figurama"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FIGURAMA_EXECUTABLE), alone));
    const QString svg = folder.filePath(QStringLiteral("tri.svg"));
    const Process failed = runProgram({ "triangle", "a=3", "b=4", "c=5", "--figure", svg }, alone);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.out.isEmpty());
    const QString reason = QStringLiteral("Cannot write file %1: SVG and printing need Figurama's "
                                          "module libfigurama_export.so, which is not in %2 or ")
                                   .arg(svg, folder.path());
    EXPECT_TRUE(failed.err.startsWith(reason)) << failed.err.toStdString();
    EXPECT_FALSE(QFile::exists(svg));
    const QString png = folder.filePath(QStringLiteral("tri.png"));
    const Process drawn = runProgram({ "triangle", "a=3", "b=4", "c=5", "--figure", png }, alone);
    EXPECT_EQ(drawn.exitCode, 0) << drawn.err.toStdString();
    EXPECT_TRUE(QFile::exists(png));

    // A file of that name that is no module of this program is refused, with the reason.
    QFile notAModule(folder.filePath(QLatin1String(ui::kExportModuleFile)));
    ASSERT_TRUE(notAModule.open(QIODevice::WriteOnly));
    notAModule.write("not a library");
    notAModule.close();
    QString problem;
    EXPECT_EQ(ui::openExportModule({ folder.path() }, problem), nullptr);
    EXPECT_TRUE(problem.startsWith(QStringLiteral("SVG and printing need Figurama's module %1, "
                                                  "which cannot be loaded: ")
                                           .arg(notAModule.fileName())))
            << problem.toStdString();
    // Looked for beside this program, by its own absolute folder, never the current one.
    const QStringList folders = ui::exportModuleFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QCoreApplication::applicationDirPath());
    EXPECT_TRUE(QDir::isAbsolutePath(folders[1])) << folders[1].toStdString();
    EXPECT_NE(ui::openExportModule(folders, problem), nullptr) << problem.toStdString();
    EXPECT_EQ(ui::openExportModule({}, problem), nullptr);
    EXPECT_EQ(problem,
              QStringLiteral("SVG and printing need Figurama's module "
                             "libfigurama_export.so, which cannot be found: the "
                             "program's folder is unknown"));
}

// A user's text in a message can neither steer the terminal (its control characters are written
// out) nor turn the message around (direction controls are set apart); an option given twice, a
// figure over the file the blocks go to and a name that is no UTF-8 are refused before anything
// is written.
TEST(Program, WrongArgumentsAreRefusedAndShownAsText)
{
    const QString isolate = QStringLiteral("\u2068\u202Ex=1\u2069");
    const struct
    {
        QStringList arguments;
        QString message;
    } cases[] = {
        { { "\x1B]0;title\x07" },
          "figurama: unknown command '\\x1B]0;title\\x07': the commands are triangle, polygon and "
          "triple\n" },
        { { "triangle", "\u202Ex=1" },
          "figurama: '" + isolate
                  + "' is no value: give a side or an angle as a=3, b=4, c=5, A=0.5, B=1, "
                    "C=1.2\n" },
        { { "polygon", "--\u202Ex=1" }, "figurama: Unknown option '\u2068\u202Ex\u2069'.\n" },
        { { "triple", "--figure", "one.svg", "--figure", "two.svg" },
          "figurama: --figure is given more than once\n" },
        { { "polygon", "--sides", "7", "--sides", "8" },
          "figurama: --sides is given more than once\n" },
        { { "--scale", "2", "triangle", "a=3" },
          "figurama: a command comes first, before its options\n" },
        { { "--", "triangle", "a=3" }, "figurama: unexpected argument 'triangle'\n" },
        { { "--scale", "\u202E2" },
          "figurama: --scale takes a factor from 1 to 4, not '\u2068\u202E2\u2069'\n" },
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(FIGURAMA_EXECUTABLE), c.arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), ui::kExitUsage);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(err.left(err.indexOf(u'\n') + 1), c.message);
    }
    EXPECT_TRUE(
            QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    // The shell gives the program the bytes as they are.
    const QString blocks = folder.filePath(QStringLiteral("same.tex"));
    for (const QString &command :
         { QStringLiteral("exec \"$0\" triple --figure same.tex > same.tex"),
           QStringLiteral("exec \"$0\" triple --figure \"$(printf 'caf\\351.svg')\"") }) {
        SCOPED_TRACE(command.toStdString());
        QProcess shell;
        shell.setProcessEnvironment(withoutDisplay());
        shell.setWorkingDirectory(folder.path());
        shell.start(QStringLiteral("/bin/sh"),
                    { QStringLiteral("-c"), command, QStringLiteral(FIGURAMA_EXECUTABLE) });
        ASSERT_TRUE(shell.waitForFinished(10000));
        EXPECT_EQ(shell.exitCode(), ui::kExitUsage) << shell.readAllStandardError().toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{ QStringLiteral("same.tex") });
    EXPECT_EQ(QFileInfo(blocks).size(), 0);
}

TEST(Program, HelpVersionAndWrongOptions)
{
    const Process help = runProgram({ "--help" });
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: figurama [options] [command")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--scale <factor>")));
    EXPECT_TRUE(help.err.isEmpty());
    for (const char *command : { "triangle", "polygon", "triple" }) {
        const Process commandHelp = runProgram({ command, "--help" });
        EXPECT_EQ(commandHelp.exitCode, 0) << command;
        EXPECT_TRUE(commandHelp.out.startsWith(
                QStringLiteral("Usage: figurama %1 [options]").arg(command)))
                << commandHelp.out.toStdString();
    }

    const Process version = runProgram({ "--version" });
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("figurama 1.0.0\n"));

    for (const QStringList &wrong :
         { QStringList{ "triangle", "--sides", "3" }, QStringList{ "polygon", "--u", "3" },
           QStringList{ "square" }, QStringList{ "triple", "--u" }, QStringList{ "--scale", "10" },
           QStringList{ "--scale", "big" } }) {
        const Process run = runProgram(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("figurama: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("--help"))) << run.err.toStdString();
    }
}

TEST(Program, ReadmeShowsTheHelpAsPrinted)
{
    QFile readme(QStringLiteral(FIGURAMA_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const Process help = runProgram({ "--help" });
    ASSERT_EQ(help.exitCode, 0);
    // Indented by four spaces as a block of the README.
    QString block;
    for (const QString &line : help.out.split(u'\n', Qt::KeepEmptyParts)) {
        block += line.isEmpty() ? QString() : QStringLiteral("    ") + line;
        block += u'\n';
    }
    EXPECT_TRUE(text.contains(block.trimmed())) << block.toStdString();
}

} // namespace
