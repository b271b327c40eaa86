/*
 * Holds the built window against the tables it is built from. InventoryTest goes from the table to
 * the window, one test for each row, and EveryControlOnAPageIsInTheTable goes the other way, so
 * neither side can have a control the other lacks. TabOrderTest filters the tab chain down to one
 * page and walks it with real key presses. The remaining tests pin literal sizes, titles, hints
 * and activation behaviour that the tables alone would not prove. Tests that depend on focus first
 * show the window and wait until it is active.
 */
#include "ui/control_builder.h"
#include "ui/control_table.h"
#include "ui/tab_book.h"
#include "ui/welcome_picture.h"

#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using WindowTest = WindowFixture;

// The class that stands for each kind of control.
const char *classOf(ui::ControlKind kind)
{
    // There is no default, so a compiler that checks switches can point out a kind that was left
    // out. Such a kind gets the empty string below, which matches no class, and its test fails.
    // The names are those of className(), namespace included.
    switch (kind) {
    case ui::ControlKind::Picture:
        return "ui::WelcomePicture";
    case ui::ControlKind::Bevel:
        return "ui::Bevel";
    case ui::ControlKind::Panel:
        return "ui::Panel";
    case ui::ControlKind::PaintBox:
        return "ui::TPaintBox";
    case ui::ControlKind::Label:
        return "ui::Label";
    case ui::ControlKind::Edit:
        return "ui::Edit";
    case ui::ControlKind::SpinEdit:
        return "ui::SpinEdit";
    case ui::ControlKind::CheckBox:
        return "QCheckBox";
    case ui::ControlKind::Button:
        return "QPushButton";
    case ui::ControlKind::Memo:
        return "ui::Memo";
    }
    return "";
}

QString captionOf(const QWidget *w)
{
    // Asks for caption() and not text(), which holds the label as shown, with a doubled ampersand
    // reduced to one.
    if (auto *label = qobject_cast<const ui::Label *>(w))
        return label->caption();
    // Covers check boxes as well as push buttons, since both derive from QAbstractButton.
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    // Other widgets give a null string, which compares equal to an empty one.
    return QString();
}

// The page a control lies on, directly or in a panel.
int pageOf(const ui::ControlSpec &row)
{
    // A container is either a page, whose place in the page table is also its tab index, or
    // another control, whose own container is then looked up in the same way. A name found in
    // neither table gives -1. The search ends only if no chain of containers leads back to itself.
    const std::vector<ui::PageSpec> &pages = ui::pageTable();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (std::string_view(row.container) == pages[i].name)
            return static_cast<int>(i);
    }
    const ui::ControlSpec *container = ui::findControlSpec(row.container);
    return container ? pageOf(*container) : -1;
}

class InventoryTest : public WindowTest, public testing::WithParamInterface<ui::ControlSpec>
{
};

// The window as built holds each control of the table as the table gives it. (Once shown, the
// triangle's drawing places the edits of its sides and angles beside the figure.)
TEST_P(InventoryTest, TheBuiltControlIsItsRow)
{
    const ui::ControlSpec &row = GetParam();
    // Stops the test for a row whose container leads to no page, before the window is searched for
    // the control.
    ASSERT_GE(pageOf(row), 0) << "a container of the table";
    QWidget *w = control(row.name);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), classOf(row.kind));
    EXPECT_EQ(w->parentWidget()->objectName(), QString::fromUtf8(row.container));
    EXPECT_EQ(w->geometry(), QRect(row.place.x, row.place.y, row.place.width, row.place.height));
    if (row.caption) {
        EXPECT_EQ(captionOf(w), QString::fromUtf8(row.caption));
    }
    // A spin edit is expected to start at its lowest value, so the row needs no caption for it.
    if (row.kind == ui::ControlKind::SpinEdit) {
        EXPECT_EQ(static_cast<ui::SpinEdit *>(w)->text(), QString::number(row.minimum));
    }

    // The font as the control resolves it: its own, or else its container's.
    const ui::FontSpec &font = row.font.family ? row.font : ui::kWindowSpec.pageFont;
    // QFontInfo describes the font the system really matched, so size, weight and slant are
    // checked as drawn. The family is compared as requested, because a machine without that font
    // would substitute another.
    const QFontInfo resolved(w->font());
    EXPECT_EQ(w->font().family(), QString::fromUtf8(font.family));
    EXPECT_EQ(resolved.pixelSize(), font.pixelSize);
    // Any style other than Regular counts as bold, and only BoldItalic is also slanted.
    EXPECT_EQ(resolved.bold(), font.style != ui::FontStyle::Regular);
    EXPECT_EQ(resolved.italic(), font.style == ui::FontStyle::BoldItalic);

    // Colours are worked out against the parent's palette, since a row may refer to an inherited
    // colour instead of giving its own.
    const QPalette &inherited = w->parentWidget()->palette();
    // A row without a text colour has its background left unchecked here as well; for a paint box
    // the next check covers it.
    if (row.textColour.source != ui::ColourSource::None) {
        EXPECT_EQ(w->palette().color(QPalette::WindowText),
                  ui::makeColour(row.textColour, inherited));
        EXPECT_EQ(w->palette().color(QPalette::Window), ui::makeColour(row.background, inherited));
    }
    if (auto *box = qobject_cast<ui::TPaintBox *>(w)) {
        EXPECT_EQ(box->color(), ui::makeColour(row.background, inherited));
    }
    // The window has not been shown, so isVisible() would be false for every control; isHidden()
    // tells whether the control itself was hidden.
    EXPECT_EQ(!w->isHidden(), row.visible);
    EXPECT_EQ(w->toolTip(), QString::fromUtf8(row.hint));
    // Only a Tab stop is reached by the Tab key; the rest take the focus from the mouse, if at all.
    EXPECT_EQ((w->focusPolicy() & Qt::TabFocus) != 0, row.tabStop);
    EXPECT_EQ(w->accessibleName(), QString::fromUtf8(row.accessibleName));
    if (row.accessibleDescription) {
        EXPECT_EQ(w->accessibleDescription(), QString::fromUtf8(row.accessibleDescription));
    }
}

// Each test is named after its row, so a failure names the control. Row names must therefore be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Window, InventoryTest, testing::ValuesIn(ui::controlTable()),
                         [](const auto &info) { return std::string(info.param.name); });

// No control reaches the window but through the table.
TEST_F(WindowTest, EveryControlOnAPageIsInTheTable)
{
    // The panel is added beside the pages because only direct children are searched. That way its
    // controls are counted once, and the widgets Qt creates inside a spin edit or a memo are not
    // taken for controls of the page.
    QList<QWidget *> containers;
    for (int i = 0; i < window.Figurama->count(); ++i)
        containers << window.Figurama->page(i);
    containers << window.BackgroundPanel;
    int controls = 0;
    for (QWidget *container : containers) {
        for (QWidget *w : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            EXPECT_NE(ui::findControlSpec(w->objectName().toStdString()), nullptr)
                    << w->metaObject()->className() << " \"" << w->objectName().toStdString()
                    << "\" in " << container->objectName().toStdString();
            ++controls;
        }
    }
    // Catches what the loop cannot see: a row of the table for which no widget was found in these
    // containers.
    EXPECT_EQ(controls, static_cast<int>(ui::controlTable().size()));
}

TEST_F(WindowTest, FiveTabsInOneRowStartingOnWelcome)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Figurama"));
    EXPECT_EQ(window.size(), QSize(602, 388));
    EXPECT_EQ(window.minimumSize(), QSize(602, 388));
    EXPECT_EQ(window.Figurama->geometry(), QRect(0, 0, 602, 388));
    const QStringList titles{ "Welcome", "Triangles", "Polygons", "Pyth. Triples", "Save Text" };
    QTabBar *tabs = window.Figurama->tabRow();
    ASSERT_EQ(tabs->count(), titles.size());
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->tabText(i), titles[i]);
        EXPECT_EQ(tabs->tabRect(i).top(), tabs->tabRect(0).top()) << "one row";
        // Within the notebook's 602 by 388 this leaves 5 pixels at the left, right and bottom (5 +
        // 592 + 5 and 28 + 355 + 5), with 28 at the top for the tabs.
        EXPECT_EQ(window.Figurama->page(i)->geometry(), QRect(5, 28, 592, 355));
    }
    EXPECT_EQ(tabs->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(tabs->font().pixelSize(), 12);

    // Another page is chosen before the window is shown, so index 0 afterwards can only come from
    // the activation.
    window.Figurama->setCurrentIndex(3);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.Figurama->currentIndex(), 0) << "activation shows Welcome";
}

TEST_F(WindowTest, ActivationSelectsWelcomeOnlyTheFirstTime)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Figurama->setCurrentIndex(2);
    // A second window takes the activation away, so that the first can be activated again with
    // page 2 still chosen.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.Figurama->currentIndex(), 2);
}

TEST_F(WindowTest, HintsOnButtonsOnly)
{
    EXPECT_EQ(window.BCalculate->toolTip(),
              QStringLiteral("Use the entered information to calculate the triangle"));
    EXPECT_EQ(window.BReset->toolTip(), QStringLiteral("Set angles and sides to 0."));
    EXPECT_EQ(window.BTriToMemo->toolTip(),
              QStringLiteral("Sides and angles are added to the memo on the last page."));
    EXPECT_EQ(window.BPlyToMemo->toolTip(),
              QStringLiteral("Sides, angles, and areas are added to the memo on the last page."));
    EXPECT_EQ(window.BPythToMemo->toolTip(),
              QStringLiteral("Pythagorean triple and the generators are added to the memo on the "
                             "last page."));
    EXPECT_EQ(window.BSaveAll->toolTip(),
              QStringLiteral("In the current directory, the above text is saved as FIGURAMA.TXT"));
    for (QPushButton *b : { window.BPrint, window.Button1, window.Button2 })
        EXPECT_EQ(
                b->toolTip(),
                QStringLiteral("In the current directory, a screen shot is saved as FIGURAMA.BMP"));
    // Goes through every widget in the window, including those Qt creates inside others, and so
    // covers the check box and the edits too.
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!qobject_cast<QPushButton *>(w)) {
            EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
        }
    }
}

TEST_F(WindowTest, DoubledAmpersandShowsAsOne)
{
    // Qt takes a single ampersand in a label as the mark of a shortcut letter, so the visible text
    // is what counts here.
    EXPECT_EQ(window.LHeader2->text(), QStringLiteral("or 2 sides & 1 angle,"));
    EXPECT_EQ(window.LHeader3->text(), QStringLiteral("or 2 angles & 1 side."));
}

// The Tab key from the notebook through a page's Tab stops in the table's chain, and round to the
// notebook again.
class TabOrderTest : public WindowTest, public testing::WithParamInterface<int>
{
};

TEST_P(TabOrderTest, TabVisitsThePagesStopsInTheChainsOrder)
{
    const int page = GetParam();
    std::vector<std::string> stops;
    for (const char *name : ui::tabChain()) {
        const ui::ControlSpec *row = ui::findControlSpec(name);
        ASSERT_NE(row, nullptr) << name;
        // The chain runs over all pages, so it is cut down to this page's controls; hidden ones
        // and those that are no Tab stop are skipped, as the key skips them.
        if (pageOf(*row) == page && row->visible && row->tabStop)
            stops.emplace_back(name);
    }
    ASSERT_FALSE(stops.empty());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Has to follow the activation, which turns to Welcome the first time and would undo an
    // earlier choice.
    window.Figurama->setCurrentIndex(page);
    window.Figurama->tabRow()->setFocus(Qt::TabFocusReason);
    for (const std::string &name : stops) {
        // Sent to whatever has the focus now, since each Tab moves it on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // A spin edit's focus sits in its inner line edit.
        const QWidget *stop = focus->objectName().isEmpty() ? focus->parentWidget() : focus;
        EXPECT_EQ(stop->objectName().toStdString(), name);
    }
    // One more Tab after the last stop must return to the tab row, which also shows that the page
    // has no further stop missing from the chain.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.Figurama->tabRow());
}

// Each page listed must have at least one stop, because the test fails on an empty list.
INSTANTIATE_TEST_SUITE_P(Pages, TabOrderTest, testing::Values(1, 2, 3, 4),
                         [](const auto &info) { return "Page" + std::to_string(info.param); });

TEST_F(WindowTest, TabTypesATabCharacterIntoTheMemo)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Figurama->setCurrentIndex(4);
    // The click goes to the viewport, the inner widget that receives the mouse in a Qt scroll
    // area; the keys go to the memo itself.
    QTest::mouseClick(window.Memo1->viewport(), Qt::LeftButton);
    QTest::keyClicks(window.Memo1, QStringLiteral("a\tb"));
    EXPECT_EQ(window.Memo1->toPlainText(), QStringLiteral("a\tb"));
    // Shows that the Tab was typed and did not also move the focus on, unlike on the other
    // controls.
    EXPECT_EQ(QApplication::focusWidget(), window.Memo1);
}

} // namespace
