// Enter and Return on a focused button press it, as Space does; a spin edit takes Enter as a key
// it refuses, and nothing is pressed.

#include "window_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Sends key events to focused controls of the window and checks which of them count as a press. A
// parameterised suite walks one button at a time through Return, the keypad's Enter, a repeated
// key, Ctrl+Return and Space, with a signal spy keeping a running count of clicks. Two further
// tests follow a press through to its effect in the memo and a message box, and check that Enter
// typed into a spin edit reaches neither the page around it nor the send button.
struct ButtonCase
{
    const char *name;
    int page;
    // GoogleTest prints a parameter through this operator, so a failure names the button rather
    // than dumping the struct's bytes.
    friend std::ostream &operator<<(std::ostream &os, const ButtonCase &c) { return os << c.name; }
};

class ButtonKeysTest : public WindowFixture, public testing::WithParamInterface<ButtonCase>
{
protected:
    // The save buttons write into the current directory.
    ButtonKeysTest() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time m_dir removes it.
    ~ButtonKeysTest() override { QDir::setCurrent(m_previous); }

    // Builds the events by hand because QTest::keyClick() has no way to set the auto-repeat flag.
    static void press(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers,
                      bool autoRepeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(widget, &release);
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

TEST_P(ButtonKeysTest, EnterAndReturnPressTheFocusedButtonOnce)
{
    showPage(GetParam().page);
    auto *button = qobject_cast<QPushButton *>(control(GetParam().name));
    ASSERT_NE(button, nullptr);
    // The page has to be shown first: a button on a hidden page would not get the focus, and the
    // assertion below would stop the test.
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    // The count is never reset, so the expected totals run 1, 2, 2, 2, 3: a step that must not
    // click repeats the total before it.
    QSignalSpy clicks(button, &QAbstractButton::clicked);

    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1) << "Return";
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 2) << "the keypad's Enter";
    press(button, Qt::Key_Return, Qt::NoModifier, true);
    EXPECT_EQ(clicks.count(), 2) << "a held key presses once, as a held Space does";
    QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(clicks.count(), 2) << "with Ctrl the key is not a press";
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 3) << "Space as before";
}

INSTANTIATE_TEST_SUITE_P(EveryButton, ButtonKeysTest,
                         testing::Values(ButtonCase{ "BCalculate", 1 }, ButtonCase{ "BReset", 1 },
                                         ButtonCase{ "BTriToMemo", 1 }, ButtonCase{ "BPrint", 1 },
                                         ButtonCase{ "BPlyToMemo", 2 }, ButtonCase{ "Button1", 2 },
                                         ButtonCase{ "BPythToMemo", 3 }, ButtonCase{ "Button2", 3 },
                                         ButtonCase{ "BSaveAll", 4 }));

class EnterKeyTest : public WindowFixture
{
};

TEST_F(EnterKeyTest, ReturnOnTheSendButtonSendsTheBlockAsAClickDoes)
{
    showPage(2);
    window.BPlyToMemo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.BPlyToMemo, Qt::Key_Return);
    EXPECT_EQ(window.BPlyToMemo->text(), QStringLiteral("Sent"));
    EXPECT_TRUE(window.Memo1->text().contains(QStringLiteral("TRIANGLE")));
    // Exactly one box also shows that the key ran the send once, not twice.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Information has been sent."));
}

// Counts the key presses that reach a widget.
class KeyPresses : public QObject
{
public:
    explicit KeyPresses(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a key press and 0 for any other event.
        count += event->type() == QEvent::KeyPress;
        // False lets the event go on to the widget, so counting does not change what is tested.
        return false;
    }
};

TEST_F(EnterKeyTest, EnterInASpinEditIsRefusedAndGoesNoFurther)
{
    showPage(2);
    QSignalSpy sends(window.BPlyToMemo, &QAbstractButton::clicked);
    QSignalSpy finished(window.NumSide, &QAbstractSpinBox::editingFinished);
    // The spin box's inner line edit is reached as a child, since lineEdit() is protected in
    // QAbstractSpinBox.
    auto *text = window.NumSide->findChild<QLineEdit *>();
    ASSERT_NE(text, nullptr);
    window.NumSide->setFocus(Qt::TabFocusReason);
    // Selecting everything makes the typed 12 replace the number already there.
    QTest::keyClick(window.NumSide, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window.NumSide, QStringLiteral("12"));
    // Installed only after the typing, so that just the two Enter keys could be counted. A key the
    // spin edit ignored would be passed to its parents and seen here.
    KeyPresses reachingThePage(window.Figurama->page(2));
    for (const auto &[key, modifiers] : { std::pair{ Qt::Key_Return, Qt::NoModifier },
                                          std::pair{ Qt::Key_Enter, Qt::KeypadModifier } }) {
        QTest::keyClick(window.NumSide, key, modifiers);
        // A plain spin box would finish the edit, select its text and pass the key on.
        EXPECT_EQ(window.NumSide->text(), QStringLiteral("12"));
        EXPECT_FALSE(text->hasSelectedText());
        EXPECT_TRUE(window.NumSide->hasFocus());
    }
    // Losing the focus would emit editingFinished as well, so this count relies on the focus
    // having stayed in the edit.
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(reachingThePage.count, 0);
    EXPECT_EQ(sends.count(), 0);
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
