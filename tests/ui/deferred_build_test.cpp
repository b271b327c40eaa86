// The window as the program starts it: the Welcome page first, the other pages built once the
// first frame is on the screen, and before anything could reach them.

#include "ui/label.h"
#include "ui/spin_edit.h"
#include "ui/tab_book.h"
#include "ui/welcome_picture.h"

#include "qt_printers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

using Build = TTabBook::Build;

// What a user, a screen reader or a test can tell of each widget (its kind, place, state, texts,
// font, colours, names, and whether it was polished and laid out) and of the actions and
// shortcuts it holds, a line each, in the order of the object tree.
void describe(const QWidget *widget, const QString &path, QStringList &lines)
{
    QString line = path + u' ' + QString::fromLatin1(widget->metaObject()->className());
    QDebug(&line) << widget->geometry() << widget->isHidden() << widget->isEnabled()
                  << widget->focusPolicy() << widget->font().toString()
                  << widget->palette().color(QPalette::Window)
                  << widget->palette().color(QPalette::WindowText) << widget->toolTip()
                  << widget->accessibleName() << widget->accessibleDescription()
                  << widget->contextMenuPolicy() << widget->testAttribute(Qt::WA_WState_Polished)
                  << widget->testAttribute(Qt::WA_PendingResizeEvent)
                  << widget->testAttribute(Qt::WA_PendingMoveEvent);
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        QDebug(&line) << button->text() << button->isChecked();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        QDebug(&line) << edit->text() << edit->maxLength();
    if (auto *label = qobject_cast<const ui::Label *>(widget))
        QDebug(&line) << label->caption();
    if (auto *spin = qobject_cast<const ui::SpinEdit *>(widget))
        QDebug(&line) << spin->text();
    lines << line;
    for (const QAction *action : widget->actions())
        lines << path + QStringLiteral(" action ") + action->objectName() + u' ' + action->text()
                        + u' ' + action->shortcut().toString();
    int index = 0;
    for (const QObject *child : widget->children()) {
        const QString childPath =
                path + u'/' + child->objectName() + u'#' + QString::number(index++);
        if (auto *shortcut = qobject_cast<const QShortcut *>(child))
            lines << childPath + QStringLiteral(" shortcut ") + shortcut->key().toString() + u' '
                            + QString::number(shortcut->context());
        else if (child->isWidgetType())
            describe(static_cast<const QWidget *>(child), childPath, lines);
    }
}

QStringList described(const QWidget &window)
{
    QStringList lines;
    describe(&window, window.objectName(), lines);
    return lines;
}

// The whole focus chain from the window round to it again, as the Tab key follows it.
QStringList focusChain(QWidget &window)
{
    QStringList chain;
    for (QWidget *w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        chain << w->objectName() + u' ' + QString::fromLatin1(w->metaObject()->className());
    return chain;
}

// Watches for the first paint of the Welcome picture, which ends the window's first frame.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(TTabBook &window, std::function<void()> atPaint = {})
        : m_window(window), m_atPaint(std::move(atPaint))
    {
        QApplication::instance()->installEventFilter(this);
    }

    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen
            && watched == static_cast<QObject *>(m_window.Image1)) {
            m_seen = true;
            if (m_atPaint)
                m_atPaint();
        }
        return false;
    }

private:
    TTabBook &m_window;
    std::function<void()> m_atPaint;
    bool m_seen = false;
};

// Lists of many long lines: the first that differs says more than both lists.
void expectSameLines(const QStringList &actual, const QStringList &expected)
{
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "line " << i << ":\n  " << actual[i].toStdString() << "\nexpected\n  "
                          << expected[i].toStdString();
            return;
        }
    }
    EXPECT_EQ(actual.size(), expected.size());
}

int controlsOnPage(const TTabBook &window, int page)
{
    return window.Figurama->page(page)->findChildren<QWidget *>().size();
}

TEST(DeferredBuild, TheFirstFrameHoldsTheWelcomePageAloneAndTheRestFollowsByItself)
{
    TTabBook window(nullptr, Build::WelcomeFirst);
    // The first frame is a whole window's.
    EXPECT_EQ(window.grab().toImage(), TTabBook().grab().toImage());
    bool wholeAtFirstFrame = true;
    int controlsAtFirstFrame = -1;
    FirstFrame frame(window, [&] {
        wholeAtFirstFrame = window.isComplete();
        controlsAtFirstFrame = 0;
        for (int page = 1; page < window.Figurama->count(); ++page)
            controlsAtFirstFrame += controlsOnPage(window, page);
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.seen(); }));
    EXPECT_FALSE(wholeAtFirstFrame);
    EXPECT_EQ(controlsAtFirstFrame, 0);
    EXPECT_EQ(window.Figurama->count(), 5) << "every tab is in the first frame";
    // With nothing done to it, the window is whole once the events after the frame are done.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isComplete(); }));
    EXPECT_GT(controlsOnPage(window, 1), 0);
    EXPECT_NE(window.ESidea, nullptr);
}

// The window built later is the window built at once: the same widgets in the same order, with
// the same places, texts, fonts, colours, names, actions, keys and focus chain; and each page
// shows the same pixels.
TEST(DeferredBuild, TheWindowBuiltLaterIsTheWindowBuiltAtOnce)
{
    TTabBook whole;
    TTabBook later(nullptr, Build::WelcomeFirst);
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&later));
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.isComplete(); }));
    later.hide();
    whole.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&whole));
    whole.hide();

    expectSameLines(described(later), described(whole));
    expectSameLines(focusChain(later), focusChain(whole));
    for (int page = 0; page < whole.Figurama->count(); ++page) {
        later.Figurama->setCurrentIndex(page);
        whole.Figurama->setCurrentIndex(page);
        EXPECT_EQ(later.grab().toImage(), whole.grab().toImage()) << "page " << page;
    }
}

// What a user does right after the window appears, before its idle time: each act must find
// the pages built, and do what it does in a window built at once.
struct EarlyAct
{
    const char *name;
    std::function<void(TTabBook &)> act;
    std::function<bool(TTabBook &)> done;
};

const EarlyAct kEarlyActs[]{
    { "CtrlTabShowsTheTrianglesPage",
      [](TTabBook &w) { QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier); },
      [](TTabBook &w) { return w.Figurama->currentIndex() == 1 && w.ESidea->isVisible(); } },
    { "ClickOnATabShowsItsPage",
      [](TTabBook &w) {
          QTabBar *tabs = w.Figurama->tabRow();
          QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
      },
      [](TTabBook &w) { return w.Figurama->currentIndex() == 3 && w.SpinU->isVisible(); } },
    { "TheWheelOnTheTabsShowsTheNextPage",
      [](TTabBook &w) {
          QTabBar *tabs = w.Figurama->tabRow();
          const QPointF at = tabs->tabRect(0).center();
          QWheelEvent wheel(at, tabs->mapToGlobal(at), {}, { 0, -120 }, Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
          QApplication::sendEvent(tabs, &wheel);
      },
      [](TTabBook &w) { return w.Figurama->currentIndex() == 1 && w.BCalculate->isVisible(); } },
    { "APageShownFromCodeHoldsItsControls", [](TTabBook &w) { w.Figurama->setCurrentIndex(4); },
      [](TTabBook &w) { return w.Memo1->isVisible() && w.BSaveAll->isVisible(); } },
    { "CloseClosesTheWindow", [](TTabBook &w) { w.close(); },
      [](TTabBook &w) { return !w.isVisible() && w.isComplete(); } },
};

void PrintTo(const EarlyAct &act, std::ostream *out)
{
    *out << act.name;
}

class EarlyActTest : public testing::TestWithParam<EarlyAct>
{
};

TEST_P(EarlyActTest, FindsThePagesBuilt)
{
    const EarlyAct &row = GetParam();
    TTabBook window(nullptr, Build::WelcomeFirst);
    bool halfBuiltThen = false;
    bool acted = false;
    // Queued from the first frame's last paint, the act comes after the frame, as soon as the
    // window takes events.
    FirstFrame frame(window, [&] {
        QMetaObject::invokeMethod(
                &window,
                [&] {
                    halfBuiltThen = !window.isComplete();
                    row.act(window);
                    acted = true;
                },
                Qt::QueuedConnection);
    });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return acted; }));
    ASSERT_TRUE(halfBuiltThen) << "the act came too late to test anything";
    EXPECT_TRUE(row.done(window));
}

INSTANTIATE_TEST_SUITE_P(Acts, EarlyActTest, testing::ValuesIn(kEarlyActs),
                         [](const auto &info) { return std::string(info.param.name); });

// A screen reader that starts listening reads the window whole.
TEST(DeferredBuild, AnAssistiveToolThatStartsListeningFindsTheWindowWhole)
{
    TTabBook window(nullptr, Build::WelcomeFirst);
    window.show();
    ASSERT_FALSE(window.isComplete());
    QAccessible::setActive(true);
    const bool whole = window.isComplete();
    QAccessible::setActive(false);
    EXPECT_TRUE(whole);
}

} // namespace
