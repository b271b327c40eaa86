#include "ui/message_service.h"
#include "ui/tab_book.h"

#include "qt_printers.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// What the user sees of a modal box, read when it opens and answered with its OK button.
struct SeenBox
{
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

void answerTheBoxAboutToOpen(SeenBox &seen)
{
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = { box->windowTitle(), box->text(), box->icon(), {} };
        for (QAbstractButton *b : box->buttons())
            seen.buttons << b->text();
        box->button(QMessageBox::Ok)->click();
    });
}

TEST(StandardBoxes, ErrorAndInformationAsTheUserSeesThem)
{
    TTabBook window;
    window.show();
    ui::MessageService service;

    SeenBox error;
    answerTheBoxAboutToOpen(error);
    service.showError(&window, QStringLiteral("Floating point division by zero"));
    EXPECT_EQ(error.caption, QStringLiteral("Figurama"));
    EXPECT_EQ(error.text, QStringLiteral("Floating point division by zero."));
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    EXPECT_EQ(error.buttons, QStringList{ "OK" });

    SeenBox information;
    answerTheBoxAboutToOpen(information);
    service.showInformation(&window, QStringLiteral("Information has been sent."));
    EXPECT_EQ(information.caption, QStringLiteral("Information"));
    EXPECT_EQ(information.text, QStringLiteral("Information has been sent."));
    EXPECT_EQ(information.icon, QMessageBox::Information);
    EXPECT_EQ(information.buttons, QStringList{ "OK" });
}

TEST(StartUp, ClosingTheWindowEndsTheProgramWithExitCodeZero)
{
    TTabBook window;
    window.show();
    QTimer::singleShot(0, &window, &QWidget::close);
    EXPECT_EQ(QApplication::exec(), 0);
}

// A display name that no server on this machine has.
QString unusedDisplay()
{
    int unused = 900;
    for (struct stat st{}; stat(("/tmp/.X11-unix/X" + std::to_string(unused)).c_str(), &st) == 0;)
        ++unused;
    return QStringLiteral(":%1").arg(unused);
}

// Started where there is no display to open its window on, the program says so in one line
// and ends with exit code 1: with no display named at all, and with one named that is not there.
TEST(StartUp, WithoutADisplayTheProgramSaysSoInOneLine)
{
    for (const QString &display : { QString(), unusedDisplay() }) {
        SCOPED_TRACE(display.toStdString());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            environment.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(FIGURAMA_PROGRAM), {});
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no abort";
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(program.readAllStandardError().toStdString(),
                  "figurama: no graphical display: run it in a desktop session, or under "
                  "`xvfb-run -a` for a test\n");
        EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
    }
}

// `make run` where there is no display ends at once with the program's line and exit code 1,
// before any set-up: it installs, configures and builds nothing.
TEST(StartUp, MakeRunWithoutADisplaySaysSoBeforeAnySetUp)
{
    for (const QString &display : { QString(), unusedDisplay() }) {
        SCOPED_TRACE(display.toStdString());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Not the make running these tests: its job server and flags are not this make's.
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "MAKEFLAGS",
                                  "MFLAGS", "MAKELEVEL" })
            environment.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        const QString buildDir = QDir::temp().filePath(
                QStringLiteral("figurama-make-run-%1").arg(QCoreApplication::applicationPid()));
        QProcess make;
        make.setProcessEnvironment(environment);
        make.start(QStringLiteral("make"),
                   { "-C", FIGURAMA_SOURCE_DIR, "--no-print-directory", "run",
                     "BUILD_DIR=" + buildDir });
        ASSERT_TRUE(make.waitForFinished(20000));
        EXPECT_EQ(make.exitCode(), 1);
        EXPECT_EQ(make.readAllStandardError().toStdString(),
                  "figurama: no graphical display: run it in a desktop session, or under "
                  "`xvfb-run -a` for a test\n");
        EXPECT_EQ(make.readAllStandardOutput().toStdString(), "");
        EXPECT_FALSE(QDir(buildDir).exists()) << "nothing configured";
    }
}

// Without a display, a mistyped option is still reported as one (exit code 2), while the
// program's and Qt's own options lead to the one line about the display.
TEST(StartUp, WithoutADisplayAWrongOptionIsReportedFirst)
{
    struct Case
    {
        QStringList arguments;
        int exitCode;
        std::string firstLine;
    };
    const std::string noDisplay = "figurama: no graphical display: run it in a desktop session, "
                                  "or under `xvfb-run -a` for a test";
    const Case cases[] = {
        { { "--bogus" }, 2, "figurama: Unknown option 'bogus'." },
        { { "--scale", "2", "stray" }, 2, "figurama: unexpected argument 'stray'" },
        { { "--scale", "2" }, 1, noDisplay },
        { { "-style", "Fusion", "-reverse" }, 1, noDisplay },
        { { "--style=Fusion" }, 1, noDisplay },
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(FIGURAMA_PROGRAM), c.arguments);
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitCode(), c.exitCode);
        const std::string error = program.readAllStandardError().toStdString();
        EXPECT_EQ(error.substr(0, error.find('\n')), c.firstLine);
    }
}

// Qt's own option names a platform as well as the environment does: the window then opens.
TEST(StartUp, APlatformNamedOnTheCommandLineNeedsNoDisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(FIGURAMA_PROGRAM), { "-platform", "offscreen" });
    ASSERT_TRUE(program.waitForStarted(20000));
    EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished(5000);
}

} // namespace
