#include "ui/message_service.h"
#include "ui/tab_book.h"

#include "qt_printers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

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
        seen = {box->windowTitle(), box->text(), box->icon(), {}};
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
    EXPECT_EQ(error.buttons, QStringList {"OK"});

    SeenBox information;
    answerTheBoxAboutToOpen(information);
    service.showInformation(&window, QStringLiteral("Information has been sent."));
    EXPECT_EQ(information.caption, QStringLiteral("Information"));
    EXPECT_EQ(information.text, QStringLiteral("Information has been sent."));
    EXPECT_EQ(information.icon, QMessageBox::Information);
    EXPECT_EQ(information.buttons, QStringList {"OK"});
}

TEST(StartUp, ClosingTheWindowEndsTheProgramWithExitCodeZero)
{
    TTabBook window;
    window.show();
    QTimer::singleShot(0, &window, &QWidget::close);
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
