#include "start_up.h"

#include "core/number_text.h"
#include "ui/accessibility.h"
#include "ui/command_line.h"
#include "ui/isolated_text.h"
#include "ui/standard_streams.h"
#include "ui/tab_book.h"
#include "ui/window_icon.h"

#include <QAccessible>
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <optional>
#include <vector>

#include <unistd.h>

namespace ui {

namespace {

// The program's icon in the sizes a window shows it at, from pixels rendered when it was built:
// decoding pictures here would cost several per cent of the start-up.
QIcon programIcon()
{
    QIcon icon;
    for (int i = 0; i < kWindowIconPixelsCount; ++i) {
        const IconPixels &entry = kWindowIconPixels[i];
        const QImage pixels(reinterpret_cast<const uchar *>(entry.pixels), entry.size, entry.size,
                            entry.size * 4, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

constexpr char kNoDisplay[] =
        "figurama: no graphical display: run it in a desktop session, or under `xvfb-run -a` for "
        "a test\n";

bool named(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}

[[noreturn]] void endForWantOfADisplay()
{
    std::fputs(kNoDisplay, stderr);
    std::fflush(stderr);
    _exit(1);
}

// While the application starts, Qt's messages are held back: a display that is named but cannot
// be opened ends the start with a fatal error (and an abort, after advice that does not apply),
// which becomes the one line above. A start that succeeds passes on what was held.
struct HeldMessage
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

std::vector<HeldMessage> heldMessages;
QtMessageHandler handlerAfterStart = nullptr;

void holdStartUpMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin")))
        endForWantOfADisplay();
    if (type == QtFatalMsg) {
        handlerAfterStart(type, context, text);
        return;
    }
    heldMessages.push_back(
            { type, context.file, context.line, context.function, context.category, text });
}

void passOnHeldMessages()
{
    qInstallMessageHandler(handlerAfterStart);
    for (const HeldMessage &m : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        handlerAfterStart(m.type, context, m.text);
    }
}

} // namespace

void prepareApplication(QApplication &application)
{
    static bool factoryInstalled = false;
    if (!std::exchange(factoryInstalled, true))
        QAccessible::installFactory(figuramaInterface);
    // No display name: Qt would append it to every window's title, the boxes' included. The
    // window gives its own title.
    QApplication::setApplicationName(QStringLiteral("figurama"));
    // Ties the window to the installed desktop entry, and so to its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.figurama.Figurama"));
    QApplication::setWindowIcon(programIcon());
    // Fusion with its own palette looks the same on every desktop, and gives the pages the
    // button-face colour the layout is drawn for.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(application.style()->standardPalette());
    core::setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

QPoint centredPlace(QSize window, const QRect &available)
{
    const QPoint centred = available.center() - QRect(QPoint(), window).center();
    return { std::max(centred.x(), available.left()), std::max(centred.y(), available.top()) };
}

void showCentred(QWidget &window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(centredPlace(window.size(), screen->availableGeometry()));
    window.show();
    window.activateWindow();
}

ScaleRequest requestedScale(const QStringList &arguments)
{
    ScaleRequest request;
    const QString option = QStringLiteral("--scale");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString value;
        if (arguments[i] == option) {
            if (i + 1 == arguments.size()) {
                request.problem = QStringLiteral("--scale needs a factor from 1 to 4");
                return request;
            }
            value = arguments[++i];
        } else if (arguments[i].startsWith(option + u'=')) {
            value = arguments[i].mid(option.size() + 1);
        } else {
            continue;
        }
        bool number = false;
        const double scale = value.toDouble(&number);
        if (!number || !(scale >= kSmallestScale && scale <= kLargestScale)) {
            request.problem = QStringLiteral("--scale takes a factor from 1 to 4, not '%1'")
                                      .arg(isolatedText(value));
            return request;
        }
        request.scale = scale;
    }
    return request;
}

namespace {

// The largest scale in quarter steps at which the window and its frame fit, below 1 too.
double largestFitting(QSize layout, QSize available, QSize frame, double devicePixelsPerPixel)
{
    const double across =
            (available.width() - frame.width()) / (layout.width() * devicePixelsPerPixel);
    const double down =
            (available.height() - frame.height()) / (layout.height() * devicePixelsPerPixel);
    return std::floor(std::min(across, down) * 4) / 4;
}

} // namespace

double fittingScale(double wanted, QSize layout, QSize available, QSize frame,
                    double devicePixelsPerPixel)
{
    return std::max(
            kSmallestScale,
            std::min(wanted, largestFitting(layout, available, frame, devicePixelsPerPixel)));
}

namespace {

// What a window manager's frame adds to the window, in device pixels: room for a title bar and
// borders, so that the frame too lies on the screen.
constexpr QSize kFrameAllowance{ 16, 40 };

QString scaleText(double scale)
{
    return QString::number(scale, 'g', 4);
}

// What is wrong with the window's arguments once Qt's own options are out of them, or nothing.
QString argumentProblem(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{ QStringLiteral("scale") },
                                        QStringLiteral("factor"), QStringLiteral("factor")));
    if (QString fault = argumentsFault(parser, parser.parse(arguments)); !fault.isEmpty())
        return fault;
    if (!parser.positionalArguments().isEmpty()) {
        const QString first = parser.positionalArguments().constFirst();
        if (isCommand(first) && !arguments.contains(QStringLiteral("--")))
            return QStringLiteral("a command comes first, before its options");
        return QStringLiteral("unexpected argument '%1'").arg(isolatedText(first));
    }
    return {};
}

int usageError(const QString &problem)
{
    standardError() << "figurama: " << problem.toStdString()
                    << "\nTry 'figurama --help' for more information.\n";
    return 2;
}

// The arguments without the options that the application takes for itself when it starts (one
// dash or two, with the value of those that have one), for telling a mistyped option apart
// before there is an application to take them.
QStringList withoutQtOptions(const QStringList &arguments)
{
    static const QStringList withValue{ "platform",
                                        "platformpluginpath",
                                        "platformtheme",
                                        "plugin",
                                        "qwindowgeometry",
                                        "geometry",
                                        "qwindowtitle",
                                        "title",
                                        "qwindowicon",
                                        "icon",
                                        "session",
                                        "display",
                                        "name",
                                        "style",
                                        "stylesheet",
                                        "visual",
                                        "qmljsdebugger" };
    static const QStringList flags{ "reverse", "widgetcount", "nograb",
                                    "dograb",  "sync",        "testability" };
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (i == 0 || !argument.startsWith(u'-') || argument.startsWith(QLatin1String("--scale"))) {
            kept << argument;
            continue;
        }
        const QString name =
                argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
        if (withValue.contains(name)) {
            if (!argument.contains(u'='))
                ++i;
        } else if (!flags.contains(name)) {
            kept << argument;
        }
    }
    return kept;
}

} // namespace

int runFigurama(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt reads its scale factor when the application starts, so the scale is read before.
    const ScaleRequest request = requestedScale(arguments);
    if (!request.problem.isEmpty())
        return usageError(request.problem);
    // A platform may also be named with Qt's own option, "-platform offscreen".
    const bool platformNamed =
            named("QT_QPA_PLATFORM") || arguments.contains(QStringLiteral("-platform"));
    if (!platformNamed && !named("DISPLAY") && !named("WAYLAND_DISPLAY")) {
        // A mistyped option is the first thing to say, display or not.
        if (const QString problem = argumentProblem(withoutQtOptions(arguments));
            !problem.isEmpty()) {
            return usageError(problem);
        }
        endForWantOfADisplay();
    }
    if (request.scale)
        qputenv("QT_SCALE_FACTOR", scaleText(*request.scale).toLatin1());

    // Qt takes its own options out of the arguments; a second start needs them again.
    const std::vector<char *> given(argv, argv + argc);
    int count = argc;
    std::vector<char *> startArguments = given;
    handlerAfterStart = qInstallMessageHandler(holdStartUpMessage);
    std::optional<QApplication> application;
    application.emplace(count, startArguments.data());
    passOnHeldMessages();

    if (const QString problem = argumentProblem(QCoreApplication::arguments()); !problem.isEmpty())
        return usageError(problem);

    if (const QScreen *screen = QGuiApplication::primaryScreen(); screen && request.scale) {
        // The screen's device pixels per layout pixel without our factor.
        const double platformRatio = screen->devicePixelRatio() / *request.scale;
        const QSize available = screen->availableGeometry().size() * screen->devicePixelRatio();
        const double scale = fittingScale(*request.scale, TTabBook::kClientSize, available,
                                          kFrameAllowance, platformRatio);
        if (scale < *request.scale) {
            // The smallest scale is taken even where it does not fit either.
            const bool fits =
                    largestFitting(TTabBook::kClientSize, available, kFrameAllowance, platformRatio)
                    >= kSmallestScale;
            standardError() << "figurama: the window at scale "
                            << scaleText(*request.scale).toStdString()
                            << " is larger than the screen (" << available.width() << " x "
                            << available.height() << " pixels); it opens at scale "
                            << scaleText(scale).toStdString()
                            << (fits ? ", the largest that fits\n"
                                     : ", the smallest, which is larger than the screen too\n");
            application.reset();
            qputenv("QT_SCALE_FACTOR", scaleText(scale).toLatin1());
            count = argc;
            startArguments = given;
            application.emplace(count, startArguments.data());
        }
    }
    prepareApplication(*application);

    // The Welcome page first: the user sees it sooner, and the other pages are ready before
    // anything can reach them.
    TTabBook window(nullptr, TTabBook::Build::WelcomeFirst);
    showCentred(window);
    return application->exec();
}

} // namespace ui
