#pragma once

#include "ui/tab_book.h"

#include "qt_printers.h"
#include "recording_dialogs.h"
#include "recording_messages.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

// A fresh window for each test, its boxes recorded instead of shown.
class WindowFixture : public testing::Test
{
protected:
    WindowFixture()
    {
        window.setMessageService(&messages);
        window.setDialogService(&dialogs);
    }

    QWidget *control(const char *name) const
    {
        return window.findChild<QWidget *>(QString::fromLatin1(name));
    }

    // Shows the window, active, on the given page of the notebook.
    void showPage(int page)
    {
        if (!window.isVisible()) {
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        }
        window.Figurama->setCurrentIndex(page);
    }

    // Clicks into a triangle edit, which empties it, types the text and leaves with the Tab key;
    // then lets what that leaves for later run.
    void enter(ui::Edit *edit, const QString &text)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        EXPECT_EQ(edit->text(), QString())
                << "a click empties " << edit->objectName().toStdString();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        settle();
    }

    // Lets deferred work run: repaints, queued events.
    static void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    RecordingMessages messages;
    RecordingDialogs dialogs;
    TTabBook window;
};
