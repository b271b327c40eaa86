#include "start_up.h"

#include "core/number_text.h"
#include "ui/accessibility.h"
#include "ui/tab_book.h"

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <utility>

namespace ui {

namespace {

// The program's icon in every size rendered from its drawing when it was built.
QIcon programIcon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

} // namespace

void prepareApplication(QApplication &application)
{
    static bool factoryInstalled = false;
    if (!std::exchange(factoryInstalled, true))
        QAccessible::installFactory(figuramaInterface);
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
