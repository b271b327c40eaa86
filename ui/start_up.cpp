#include "start_up.h"

#include "core/number_text.h"
#include "ui/tab_book.h"
#include "ui/window_icon.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <unistd.h>

namespace ui {

namespace {

// Assistive tools present the paint boxes and the welcome picture as graphics, with the name
// and description the window gives them, rather than as empty panes.
QAccessibleInterface *pictureInterface(const QString &className, QObject *object)
{
    const bool picture = className == QLatin1String("ui::TPaintBox")
            || className == QLatin1String("ui::WelcomePicture");
    if (!picture || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
}

// The program's icon in the sizes a window shows it at, from pixels rendered when it was built:
// decoding pictures here would cost several per cent of the start-up.
QIcon programIcon()
{
    QIcon icon;
    for (int i = 0; i < kWindowIconPixelsCount; ++i) {
        const IconPixels &entry = kWindowIconPixels[i];
        const QImage pixels(reinterpret_cast<const uchar *>(entry.pixels), entry.size,
                            entry.size, entry.size * 4,
                            QImage::Format_ARGB32_Premultiplied);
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
            {type, context.file, context.line, context.function, context.category, text});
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
        QAccessible::installFactory(pictureInterface);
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
    core::SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

void showCentred(QWidget &window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        window.move(available.center() - window.rect().center());
    }
    window.show();
    window.activateWindow();
}

int runFigurama(int argc, char **argv)
{
    if (!named("QT_QPA_PLATFORM") && !named("DISPLAY") && !named("WAYLAND_DISPLAY"))
        endForWantOfADisplay();
    handlerAfterStart = qInstallMessageHandler(holdStartUpMessage);
    QApplication application(argc, argv);
    passOnHeldMessages();
    prepareApplication(application);

    TTabBook window;
    showCentred(window);
    return application.exec();
}

} // namespace ui
