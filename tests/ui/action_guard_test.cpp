#include "core/errors.h"
#include "ui/action_guard.h"
#include "ui/edit.h"
#include "ui/spin_edit.h"
#include "ui/tab_book.h"

#include "recording_messages.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace {

// A wired control's text cannot be written around the guard: the controls keep setText() to
// themselves and the guard.
template<typename Control, typename = void>
struct HasPlainWrite : std::false_type
{
};
template<typename Control>
struct HasPlainWrite<Control, std::void_t<decltype(std::declval<Control &>().setText(QString()))>>
    : std::true_type
{
};
static_assert(HasPlainWrite<QLineEdit>::value, "the check sees a public setText");
static_assert(!HasPlainWrite<ui::Edit>::value, "an edit is written through the guard");
static_assert(!HasPlainWrite<ui::SpinEdit>::value, "a spin edit is written through the guard");

// A window with two wired controls, each change running a handler through the guard.
class ActionGuardTest : public testing::Test
{
protected:
    ActionGuardTest()
    {
        guard.setMessageService(&messages);
        QObject::connect(first, &QLineEdit::textChanged, [this] { guard.run(onFirstChange); });
        QObject::connect(second, &ui::SpinEdit::changed, [this] { guard.run(onSecondChange); });
    }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const ui::MessageBoxContent &box : messages.boxes)
            texts << box.text;
        return texts;
    }

    QWidget window;
    RecordingMessages messages;
    ui::ActionGuard guard{ &window };
    ui::Edit *first = new ui::Edit(&window);
    ui::SpinEdit *second = new ui::SpinEdit(1, 99, &window);
    std::function<void()> onFirstChange = [] {};
    std::function<void()> onSecondChange = [] {};
};

// The handler that writes a text ends at the write when the change handler the write runs
// fails, however deep the failure: one box, the failing handler's own.
TEST_F(ActionGuardTest, AFailingNestedChangeHandlerEndsTheWriterAtTheWrite)
{
    const auto fail = [] { throw core::ConversionError("'+' is not a valid integer value"); };
    struct Case
    {
        const char *name;
        std::function<void()> wire;
        std::function<void()> write;
    };
    const Case cases[]{
        { "edit", [&] { onFirstChange = fail; },
          [this] { guard.writeText(first, QStringLiteral("1")); } },
        { "spin edit", [&] { onSecondChange = fail; },
          [this] { guard.writeText(second, QStringLiteral("7")); } },
        { "spin edit written by the edit's change handler",
          [&] {
              onFirstChange = [this] {
                  guard.writeText(second, QStringLiteral("8"));
                  first->setMaxLength(1); // not reached
              };
              onSecondChange = fail;
          },
          [this] { guard.writeText(first, QStringLiteral("2")); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.boxes.clear();
        c.wire();
        bool ranOn = false;
        guard.run([&] {
            c.write();
            ranOn = true;
        });
        EXPECT_FALSE(ranOn) << "the writing handler goes no further than the write";
        EXPECT_EQ(boxTexts(), QStringList{ QStringLiteral("'+' is not a valid integer value.") });
        EXPECT_NE(first->maxLength(), 1);
        onFirstChange = onSecondChange = [] {};
    }
}

TEST_F(ActionGuardTest, AWriteWhoseChangeHandlerSucceedsLetsTheWriterGoOn)
{
    int changes = 0;
    onSecondChange = [&] { ++changes; };
    bool ranOn = false;
    guard.run([&] {
        guard.writeText(second, QStringLiteral("12"));
        ranOn = true;
    });
    EXPECT_TRUE(ranOn);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(second->text(), QStringLiteral("12"));
    EXPECT_TRUE(messages.boxes.empty());
}

// Outside a handler, as when a test or the start writes a text, the change handler is the
// action: its error shows its box there and is not kept for a later write.
TEST_F(ActionGuardTest, AWriteOutsideAHandlerShowsTheChangeHandlersBoxAndKeepsNoError)
{
    onFirstChange = [] { core::throwDivisionByZero(); };
    EXPECT_NO_THROW(guard.writeText(first, QStringLiteral("0")));
    EXPECT_EQ(boxTexts(), QStringList{ QStringLiteral("Floating point division by zero.") });

    onFirstChange = [] {};
    bool ranOn = false;
    guard.run([&] {
        guard.writeText(first, QStringLiteral("1"));
        ranOn = true;
    });
    EXPECT_TRUE(ranOn);
    EXPECT_EQ(messages.boxes.size(), 1u);
}

using GuardedWindowTest = WindowFixture;

TEST_F(GuardedWindowTest, AnEscapedErrorShowsTheBoxAndTheWindowCarriesOn)
{
    bool ranAfter = false;
    window.guard().run([] { throw core::ConversionError("'x' is not a valid integer value"); });
    window.guard().run([] { core::throwDivisionByZero(); });
    window.guard().run([&] { ranAfter = true; });
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(messages.boxes[0].caption, QStringLiteral("Figurama"));
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("'x' is not a valid integer value."));
    EXPECT_EQ(messages.boxes[1].text, QStringLiteral("Floating point division by zero."));
    EXPECT_TRUE(ranAfter);
}

// Leaving a control runs its exit or change handler before the press that moved the focus
// arrives. When that ends in an error box, the press goes no further: the box is the action's one
// box, and the control pressed does nothing until it is pressed again.
TEST_F(GuardedWindowTest, AnErrorOnLeavingAControlEndsThePressThatLeftIt)
{
    showPage(1);
    const QString notANumber = QStringLiteral("'x' is not a valid floating point value.");
    // Types a bad text into ESidea, then runs the press; gives the texts of the boxes it raised.
    const auto afterBadText = [this](const std::function<void()> &press) {
        QTest::mouseClick(window.ESidea, Qt::LeftButton);
        QTest::keyClicks(window.ESidea, QStringLiteral("x"));
        const std::size_t before = messages.boxes.size();
        press();
        QStringList texts;
        for (std::size_t i = before; i < messages.boxes.size(); ++i)
            texts << messages.boxes[i].text;
        return texts;
    };

    EXPECT_EQ(afterBadText([&] { QTest::mouseClick(window.BCalculate, Qt::LeftButton); }),
              QStringList{ notANumber });
    EXPECT_TRUE(window.BCalculate->hasFocus());

    EXPECT_EQ(afterBadText([&] { QTest::mouseClick(window.BTriToMemo, Qt::LeftButton); }),
              QStringList{ notANumber });
    EXPECT_EQ(window.Memo1->text(), QString()) << "nothing sent";
    messages.boxes.clear();
    QTest::mouseClick(window.BTriToMemo, Qt::LeftButton);
    EXPECT_EQ(messages.boxes.size(), 1u) << "pressed again, it sends";

    EXPECT_EQ(afterBadText([&] { QTest::mouseClick(window.DegRad, Qt::LeftButton); }),
              QStringList{ notANumber });
    EXPECT_FALSE(window.DegRad->isChecked());

    QTabBar *tabs = window.Figurama->tabRow();
    EXPECT_EQ(afterBadText([&] {
                  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
              }),
              QStringList{ notANumber });
    EXPECT_EQ(window.Figurama->currentIndex(), 1) << "the page stays";

    // While the box is open the button may be let go over it; the next click still counts.
    EXPECT_EQ(afterBadText([&] {
                  QTest::mousePress(window.BCalculate, Qt::LeftButton);
                  QTest::mouseClick(window.BCalculate, Qt::LeftButton);
              }),
              (QStringList{ notANumber, notANumber }))
            << "the second click ran Calculate";

    // A right-button press that is dropped opens no menu either.
    bool menuOpened = false;
    QTimer::singleShot(0, [&menuOpened] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            menuOpened = true;
            menu->close();
        }
    });
    EXPECT_EQ(afterBadText([&] {
                  QTest::mousePress(window.ESideb, Qt::RightButton);
                  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5),
                                         window.ESideb->mapToGlobal(QPoint(5, 5)));
                  QApplication::sendEvent(window.ESideb, &menu);
                  QTest::mouseRelease(window.ESideb, Qt::RightButton);
              }),
              QStringList{ notANumber });
    QApplication::processEvents();
    EXPECT_FALSE(menuOpened);

    // A spin edit that clamps its text on leaving runs its page's update, which may fail too.
    QTest::mouseClick(window.ESidea, Qt::LeftButton);
    window.Figurama->setCurrentIndex(3);
    window.guard().writeText(window.SpinU, QStringLiteral("5000"));
    window.guard().writeText(window.SpinV, QStringLiteral("+"));
    window.SpinU->setFocus(Qt::TabFocusReason);
    messages.boxes.clear();
    QTest::mouseClick(window.BPythToMemo, Qt::LeftButton);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("'+' is not a valid integer value."));
    EXPECT_EQ(window.SpinU->text(), QStringLiteral("999"));
    EXPECT_FALSE(window.Memo1->text().contains(QStringLiteral("Pythagorean"))) << "nothing sent";
}

} // namespace
