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

#include <utility>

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

} // namespace

void prepareApplication(QApplication &application)
{
    static bool factoryInstalled = false;
    if (!std::exchange(factoryInstalled, true))
        QAccessible::installFactory(pictureInterface);
    QApplication::setApplicationName(QStringLiteral("figurama"));
    QApplication::setApplicationDisplayName(QStringLiteral("Figurama"));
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
    QApplication application(argc, argv);
    prepareApplication(application);

    TTabBook window;
    showCentred(window);
    return application.exec();
}

} // namespace ui
