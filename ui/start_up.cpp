#include "start_up.h"

#include "core/number_text.h"
#include "ui/tab_book.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace ui {

void prepareApplication(QApplication &application)
{
    QApplication::setApplicationName(QStringLiteral("figurama"));
    QApplication::setApplicationDisplayName(QStringLiteral("Figurama"));
    // Fusion with its own palette looks the same on every desktop, and gives the pages the
    // button-face colour the layout is drawn for.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(application.style()->standardPalette());
    core::SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

int runFigurama(int argc, char **argv)
{
    QApplication application(argc, argv);
    prepareApplication(application);

    TTabBook window;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        window.move(available.center() - window.rect().center());
    }
    window.show();
    window.activateWindow();
    return application.exec();
}

} // namespace ui
