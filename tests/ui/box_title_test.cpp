// The titles of the two boxes as an X window manager reads them from the window: this runs on a
// real X server (under xvfb-run), where Qt itself writes the title property.

#include "ui/message_service.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The window's _NET_WM_NAME, the UTF-8 title window managers show.
std::string titleOf(const QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return "<not on X>";
    xcb_connection_t *connection = x11->connection();
    const auto atom = [connection](const char *name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
                xcb_intern_atom_reply(connection,
                                      xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name),
                                      nullptr),
                &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, xcb_window_t(window->winId()),
                                                    atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0,
                                                    1024),
                                   nullptr),
            &std::free);
    if (!reply)
        return "<no title>";
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       size_t(xcb_get_property_value_length(reply.get())));
}

// Reads the title of the box about to open, then answers it.
void readTheTitleOfTheBoxAboutToOpen(std::string &title)
{
    QTimer::singleShot(0, [&title] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QApplication::sync();
        title = titleOf(box);
        box->button(QMessageBox::Ok)->click();
    });
}

TEST(BoxTitlesOnX, AreTheirCaptionsAlone)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Figurama"));
    window.show();
    ui::MessageService service;

    std::string information;
    readTheTitleOfTheBoxAboutToOpen(information);
    service.showInformation(&window, QStringLiteral("File has been saved."));
    EXPECT_EQ(information, "Information");

    std::string error;
    readTheTitleOfTheBoxAboutToOpen(error);
    service.showError(&window, QStringLiteral("Cannot create file FIGURAMA.TXT"));
    EXPECT_EQ(error, "Figurama");

    EXPECT_EQ(titleOf(&window), "Figurama");
}

} // namespace
