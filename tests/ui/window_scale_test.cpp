// The window for a classroom: its scale, chosen so that it fits the screen, and the maximised
// window, whose notebook fills it while every control keeps its place on its page.

#include "ui/start_up.h"

#include "window_fixture.h"

#include <QFile>
#include <QProcess>
#include <QScreen>

#include <ostream>

namespace {

// Checks the scale at three levels. Pure functions get tables of sizes and argument lists; the
// built program is run as a child process and its error output read; a live window is maximised,
// restored and resized. A FitRow carries one screen's inputs through fittingScale() to the scale
// expected. Later tests feed the same requestedScale() from a command line and from the desktop
// entry, so both must agree on the option's form.
struct FitRow
{
    const char *name;
    double wanted;
    // The frame is the sum of both sides and is added after scaling, so it does not grow with the
    // window.
    QSize available, frame;
    double devicePixelsPerPixel;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of FitRow.
// Without it a failing row would be printed as raw bytes, pointer included.
void PrintTo(const FitRow &row, std::ostream *os)
{
    *os << row.name;
}

class FittingScale : public testing::TestWithParam<FitRow>
{
};

TEST_P(FittingScale, IsTheLargestQuarterStepThatFits)
{
    const FitRow &row = GetParam();
    // Comparing doubles exactly is sound here, since quarter steps have exact binary values.
    EXPECT_EQ(ui::fittingScale(row.wanted, TTabBook::kClientSize, row.available, row.frame,
                               row.devicePixelsPerPixel),
              row.expected);
}

// Each row's name becomes part of a test name, so it must be unique and free of spaces and
// punctuation. For a layout 388 high, HeightDecides leaves 900 - 30 = 870: 2.25 would need 873, so
// 2 is the answer although the width has room for more. In HighResolutionScreen 388 x 2 x 2 = 1552
// is over 1440, while 388 x 1.75 x 2 + 40 = 1398 fits.
INSTANTIATE_TEST_SUITE_P(
        Rows, FittingScale,
        testing::Values(FitRow{ "FitsAsWanted", 2, { 1920, 1080 }, { 2, 21 }, 1, 2 },
                        FitRow{ "ThreeOnAWideScreen", 3, { 1280, 800 }, { 16, 40 }, 1, 1.75 },
                        // 602 x 2 + 16 = 1220 wide fits 1220 exactly.
                        FitRow{ "ExactlyTheWidth", 2, { 1220, 1000 }, { 16, 40 }, 1, 2 },
                        FitRow{ "OnePixelShort", 2, { 1219, 1000 }, { 16, 40 }, 1, 1.75 },
                        FitRow{ "HeightDecides", 3, { 4000, 900 }, { 0, 30 }, 1, 2.0 },
                        // A screen of two device pixels per layout pixel already doubles it.
                        FitRow{ "HighResolutionScreen", 2, { 2560, 1440 }, { 16, 40 }, 2, 1.75 },
                        FitRow{ "NeverBelowOne", 3, { 640, 400 }, { 16, 40 }, 1, 1 },
                        FitRow{ "FractionalWish", 1.5, { 1920, 1080 }, { 16, 40 }, 1, 1.5 }),
        [](const auto &info) { return std::string(info.param.name); });

TEST(RequestedScale, ReadsTheFactorAndLeavesQtsOptions)
{
    // The list goes in as a program receives it, with its own name first.
    const auto scale = [](QStringList arguments) {
        arguments.prepend(QStringLiteral("figurama"));
        return ui::requestedScale(arguments);
    };
    EXPECT_FALSE(scale({}).scale.has_value());
    EXPECT_EQ(scale({ "--scale", "2" }).scale, 2.0);
    EXPECT_EQ(scale({ "-platform", "xcb", "--scale=1.5" }).scale, 1.5);
    // Both ends of the range, 1 and 4, are allowed.
    EXPECT_EQ(scale({ "--scale", "1" }).scale, 1.0);
    EXPECT_EQ(scale({ "--scale", "4" }).scale, 4.0);
    EXPECT_TRUE(scale({ "-style", "fusion" }).problem.isEmpty());
    // A missing value, one outside the range on either side and text must all be refused. "nan"
    // needs its own row: it can parse as a double, yet compares false with both limits, so a check
    // for "below 1 or above 4" would let it through.
    for (const QStringList &wrong : { QStringList{ "--scale" }, QStringList{ "--scale", "0.5" },
                                      QStringList{ "--scale", "4.5" }, QStringList{ "--scale=big" },
                                      QStringList{ "--scale", "nan" } }) {
        const ui::ScaleRequest request = scale(wrong);
        EXPECT_FALSE(request.problem.isEmpty()) << wrong.join(u' ').toStdString();
        EXPECT_FALSE(request.scale.has_value());
    }
    EXPECT_EQ(scale({ "--scale", "big" }).problem,
              QStringLiteral("--scale takes a factor from 1 to 4, not 'big'"));
}

// What the program says on its error output in its first second at a scale, still running.
QByteArray saidAtScale(const QString &scale)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // An inherited factor would scale the window a second time and change which sizes fit.
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(FIGURAMA_EXECUTABLE), { QStringLiteral("--scale"), scale });
    EXPECT_TRUE(program.waitForStarted());
    QByteArray said;
    // waitForReadyRead() also drives the process's input and output, as no event loop runs here.
    // Ten waits of at most 100 ms bound the time spent on a program that does not end by itself.
    for (int tries = 0; tries < 10; ++tries) {
        program.waitForReadyRead(100);
        said += program.readAllStandardError();
    }
    EXPECT_EQ(program.state(), QProcess::Running) << "the window opens all the same";
    program.kill();
    program.waitForFinished();
    // Keeps the program's own lines and drops what Qt or the platform plugin prints. The newline
    // that split() removed is put back, so callers can compare whole output.
    QByteArray ours;
    for (const QByteArray &line : said.split('\n'))
        if (line.startsWith("figurama: "))
            ours += line + '\n';
    return ours;
}

// Centred on the screen, but on a screen smaller than the window its top left corner (the title
// and the tab row) stays on it.
TEST(CentredPlace, KeepsTheTopLeftCornerOnTheScreen)
{
    const QSize window(602, 388);
    // (1280 - 602) / 2 = 339 and (1024 - 388) / 2 = 318.
    EXPECT_EQ(ui::centredPlace(window, { 0, 0, 1280, 1024 }), QPoint(339, 318));
    // Centring would give x = (500 - 602) / 2 = -51, which is held at the screen's edge. The next
    // row shows that each axis is held on its own, the last that the edge is the screen's origin,
    // not 0.
    EXPECT_EQ(ui::centredPlace(window, { 0, 0, 500, 300 }), QPoint(0, 0));
    EXPECT_EQ(ui::centredPlace(window, { 0, 0, 500, 1024 }), QPoint(0, 318));
    EXPECT_EQ(ui::centredPlace(window, { 40, 30, 500, 300 }), QPoint(40, 30));
}

// The offscreen platform's screen is 800 x 800 pixels: the window at scale 2 is too wide for it,
// at 1.25 it fits.
TEST(ScaledProgram, SaysInOneLineWhenTheWindowIsTooLargeForTheScreen)
{
    // 602 x 1.5 = 903 is still over 800, and 602 x 1.25 = 752.5 is under it.
    EXPECT_EQ(saidAtScale(QStringLiteral("2")).toStdString(),
              "figurama: the window at scale 2 is larger than the screen (800 x 800 pixels); it "
              "opens at scale 1.25, the largest that fits\n");
    EXPECT_EQ(saidAtScale(QStringLiteral("1.25")).toStdString(), "");
}

// The desktop entry's action starts the program at scale 2.
TEST(DesktopEntry, LargeWindowActionStartsAtScaleTwo)
{
    QFile entry(QStringLiteral(FIGURAMA_SOURCE_DIR "/desktop/org.figurama.Figurama.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("Actions=large-window;")));
    const qsizetype group = lines.indexOf(QStringLiteral("[Desktop Action large-window]"));
    ASSERT_GE(group, 0);
    QString name, exec;
    // Stops at the next group header, so the Name and Exec of other groups are not taken for the
    // action's.
    for (qsizetype i = group + 1; i < lines.size() && !lines[i].startsWith(u'['); ++i) {
        if (lines[i].startsWith(QStringLiteral("Name=")))
            name = lines[i].mid(5);
        if (lines[i].startsWith(QStringLiteral("Exec=")))
            exec = lines[i].mid(5);
    }
    EXPECT_EQ(name, QStringLiteral("Large Window (for projection)"));
    const QStringList arguments = exec.split(u' ');
    EXPECT_EQ(arguments.value(0), QStringLiteral("figurama"));
    EXPECT_EQ(ui::requestedScale(arguments).scale, 2.0);
}

class MaximisedWindow : public WindowFixture
{
protected:
    // Every control's place within its parent, by name.
    std::map<QString, QRect> places() const
    {
        std::map<QString, QRect> result;
        for (const QWidget *control : window.findChildren<QWidget *>()) {
            // Leaves out unnamed widgets and the direct children of the window and the notebook,
            // which may change size with the window. What remains are the controls inside the
            // pages.
            if (!control->objectName().isEmpty() && control->parentWidget() != &window
                && control->parentWidget() != window.Figurama)
                result[control->objectName()] = control->geometry();
        }
        return result;
    }
};

TEST_F(MaximisedWindow, NotebookFillsTheWindowAndControlsKeepTheirPlaces)
{
    showPage(1);
    settle();
    const auto before = places();
    // Guards the comparisons below: two empty maps would be equal and prove nothing.
    ASSERT_GT(before.size(), 60u);
    // The wait after showMaximized() looks for any other size, so it would end at once if the
    // window did not start at this one.
    ASSERT_EQ(window.size(), TTabBook::kClientSize);

    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.size() != TTabBook::kClientSize; }));
    settle();
    EXPECT_EQ(window.frameGeometry(), window.screen()->availableGeometry());
    EXPECT_EQ(window.Figurama->geometry(), window.rect());
    EXPECT_EQ(places(), before);
    // Controls are compared relative to their parents, so the pages' own origin must be checked
    // too.
    for (int page = 0; page < window.Figurama->count(); ++page)
        EXPECT_EQ(window.Figurama->page(page)->pos(), QPoint(5, 28));

    window.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.size() == TTabBook::kClientSize; }));
    EXPECT_EQ(window.Figurama->geometry(), window.rect());
    EXPECT_EQ(places(), before);
}

TEST_F(MaximisedWindow, ADraggedBorderSpringsBack)
{
    showPage(2);
    window.resize(700, 500);
    // The notebook follows the new size at once; the window returns to its layout size later, from
    // the event loop, hence the wait.
    EXPECT_EQ(window.Figurama->geometry(), QRect(0, 0, 700, 500));
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.size() == TTabBook::kClientSize; }));
    EXPECT_EQ(window.Figurama->geometry(), QRect(QPoint(0, 0), TTabBook::kClientSize));
    // Below the layout size the resize itself is bounded, so no wait is needed.
    window.resize(500, 300);
    EXPECT_EQ(window.size(), TTabBook::kClientSize) << "never smaller than its layout";
}

} // namespace
