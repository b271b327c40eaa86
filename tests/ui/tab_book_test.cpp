#include "core/errors.h"
#include "ui/tab_book.h"
#include "ui/welcome_picture.h"

#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using WindowTest = WindowFixture;

struct Control
{
    const char *name;
    const char *kind;
    const char *container;
    QRect place;
    const char *caption; // null for controls without one
    const char *font; // family, pixel height and style; null for controls without text
    bool visible = true;
    bool tabStop = false;
    friend std::ostream &operator<<(std::ostream &os, const Control &c) { return os << c.name; }
};

QString kindOf(const QWidget *w)
{
    if (w->inherits("ui::Label"))
        return "label";
    if (w->inherits("ui::Edit"))
        return "edit";
    if (w->inherits("ui::SpinEdit"))
        return "spin edit";
    if (w->inherits("QCheckBox"))
        return "check box";
    if (w->inherits("QPushButton"))
        return "button";
    if (w->inherits("ui::TPaintBox"))
        return "paint box";
    if (w->inherits("ui::Bevel"))
        return "bevel";
    if (w->inherits("ui::WelcomePicture"))
        return "image";
    if (w->inherits("ui::Panel"))
        return "panel";
    if (w->inherits("ui::Memo"))
        return "memo";
    return w->metaObject()->className();
}

QString captionOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const ui::Label *>(w))
        return label->caption();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (auto *spin = qobject_cast<const ui::SpinEdit *>(w))
        return spin->text();
    if (auto *memo = qobject_cast<const ui::Memo *>(w))
        return memo->toPlainText();
    return QString();
}

QString fontOf(const QWidget *w)
{
    const QFont f = w->font();
    QString text = f.family() + u' ' + QString::number(f.pixelSize());
    if (f.bold())
        text += QStringLiteral(" bold");
    if (f.italic())
        text += QStringLiteral(" italic");
    return text;
}

// clang-format off
const Control kInventory[] = {
    { "Image1", "image", "Welcome", { 8, 8, 409, 417 }, nullptr, nullptr },

    { "BvTriangles", "bevel", "Triangles", { 0, 0, 209, 355 }, nullptr, nullptr },
    { "PBTriangle", "paint box", "Triangles", { 216, 32, 369, 308 }, nullptr, "Arial 11" },
    { "LValues", "label", "Triangles", { 240, 332, 6, 14 }, "  ", "Arial 11 bold" },
    { "LHeader1", "label", "Triangles", { 38, 32, 88, 17 }, "Enter 3 sides, ", "Arial 13 bold" },
    { "LHeader2", "label", "Triangles", { 38, 48, 128, 17 }, "or 2 sides && 1 angle,", "Arial 13 bold" },
    { "LHeader3", "label", "Triangles", { 38, 64, 128, 17 }, "or 2 angles && 1 side.", "Arial 13 bold" },
    { "LAngWarn", "label", "Triangles", { 336, 194, 121, 42 },
      "Please enter angles measuring less than 180 degrees or  pi radians", "Arial 11", false },
    { "LaA", "label", "Triangles", { 280, 43, 14, 13 }, " A ", "Arial 11 bold", false },
    { "LaB", "label", "Triangles", { 320, 43, 13, 13 }, " B ", "Arial 11 bold", false },
    { "LaC", "label", "Triangles", { 360, 43, 14, 13 }, " C ", "Arial 11 bold", false },
    { "LsA", "label", "Triangles", { 400, 43, 12, 13 }, " a ", "Arial 11 bold", false },
    { "LsB", "label", "Triangles", { 448, 43, 13, 13 }, " b ", "Arial 11 bold", false },
    { "LsC", "label", "Triangles", { 488, 43, 12, 13 }, " c ", "Arial 11 bold", false },
    { "Lwarning", "label", "Triangles", { 208, 0, 384, 24 }, "INPUT THREE VALUES", "Arial 20 bold" },
    { "EAngleA", "edit", "Triangles", { 496, 273, 33, 21 }, "0", "Arial 11", true, true },
    { "EAngleB", "edit", "Triangles", { 397, 81, 33, 21 }, "0", "Arial 11", true, true },
    { "EAngleC", "edit", "Triangles", { 280, 273, 33, 21 }, "0", "Arial 11", true, true },
    { "ESidea", "edit", "Triangles", { 320, 174, 33, 21 }, "0", "Arial 11", true, true },
    { "ESideb", "edit", "Triangles", { 387, 250, 33, 21 }, "0", "Arial 11", true, true },
    { "ESidec", "edit", "Triangles", { 448, 174, 33, 21 }, "0", "Arial 11", true, true },
    { "BCalculate", "button", "Triangles", { 40, 144, 129, 40 }, "Calculate Triangle", "Arial 13 bold" },
    { "BReset", "button", "Triangles", { 40, 192, 129, 40 }, "Reset Values", "Arial 13 bold" },
    { "CSoln2", "check box", "Triangles", { 40, 112, 145, 25 }, "Click: 2nd solution.", "Arial 13 bold", false, true },
    { "DegRad", "check box", "Triangles", { 40, 94, 89, 17 }, "Radians", "Arial 16 bold" },
    { "BTriToMemo", "button", "Triangles", { 40, 240, 129, 40 }, "Send to Last Page", "Arial 13 bold" },
    { "BPrint", "button", "Triangles", { 40, 288, 129, 40 }, "Save to Bitmap", "Arial 13 bold", true, true },

    { "PBPoly", "paint box", "Polygons", { 272, 80, 282, 275 }, nullptr, "Arial 13" },
    { "Header", "bevel", "Polygons", { 0, 0, 225, 355 }, nullptr, nullptr },
    { "LInnerA", "label", "Polygons", { 32, 152, 51, 14 }, "Inner Area", "Arial 11" },
    { "LNumber", "label", "Polygons", { 232, 8, 65, 33 }, "Number of sides", "Arial 11" },
    { "LLength", "label", "Polygons", { 304, 8, 57, 33 }, "Length of side", "Arial 11" },
    { "LExtAng", "label", "Polygons", { 32, 24, 66, 14 }, "Exterior angle", "Arial 11" },
    { "LArea", "label", "Polygons", { 32, 56, 24, 14 }, "Area", "Arial 11" },
    { "LName", "label", "Polygons", { 240, 96, 83, 20 }, "TRIANGLE", "Times New Roman 17 bold italic" },
    { "LPolygon", "label", "Polygons", { 16, 8, 52, 16 }, "Polygon", "Arial 13 bold" },
    { "LOuterA", "label", "Polygons", { 32, 184, 54, 14 }, "Outer Area", "Arial 11" },
    { "LCircles", "label", "Polygons", { 16, 88, 89, 17 }, "The Circles", "Arial 13 bold" },
    { "LPlyDirections", "label", "Polygons", { 376, 16, 190, 32 },
      "Spin the number of sides and enter the length of each side", "Arial 13 bold" },
    { "LIntAng", "label", "Polygons", { 32, 40, 62, 14 }, "Interior angle", "Arial 11" },
    { "LInnerR", "label", "Polygons", { 32, 136, 60, 14 }, "Inner Radius", "Arial 11" },
    { "LOuterR", "label", "Polygons", { 32, 168, 63, 14 }, "Outer Radius", "Arial 11" },
    { "LPiDer", "label", "Polygons", { 16, 200, 145, 17 }, "Approximation of Pi", "Arial 13 bold" },
    { "LBigPi", "label", "Polygons", { 32, 216, 63, 14 }, "Upper Bound", "Arial 11" },
    { "LSmallPi", "label", "Polygons", { 32, 232, 66, 14 }, "Lower Bound", "Arial 11" },
    { "LTotAng", "label", "Polygons", { 32, 72, 107, 14 }, "Sum of Interior Angles", "Arial 11" },
    { "LpolyWarn", "label", "Polygons", { 360, 48, 223, 16 }, " If  N*L > 1600, length will reset to 1", "Arial 13 bold" },
    { "NumSide", "spin edit", "Polygons", { 240, 42, 49, 26 }, "3", "Arial 13 bold", true, true },
    { "SideLength", "edit", "Polygons", { 316, 40, 33, 19 }, "1", "Arial 11", true, true },
    { "FlagOut", "check box", "Polygons", { 32, 120, 161, 17 }, "Show Circumscribed circles", "Arial 11" },
    { "FlagIn", "check box", "Polygons", { 32, 104, 137, 17 }, "Show Inscribed circles", "Arial 11" },
    { "BPlyToMemo", "button", "Polygons", { 16, 256, 137, 41 }, "Send to Last Page", "Arial 13 bold", true, true },
    { "Button1", "button", "Polygons", { 16, 304, 137, 41 }, "Save to Bitmap", "Arial 13 bold", true, true },

    { "BvPyth", "bevel", "PythTriples", { 0, 0, 193, 355 }, nullptr, nullptr },
    { "PBTriple", "paint box", "PythTriples", { 222, 90, 300, 220 }, nullptr, "Arial 13" },
    { "LExp1", "label", "PythTriples", { 330, 48, 193, 33 },
      "Change the generators to find your pythagorean triples.", "Arial 13 bold" },
    { "LExp2", "label", "PythTriples", { 298, 328, 153, 16 }, "This drawing is in scale.", "Arial 13 bold" },
    { "LExp4", "label", "PythTriples", { 8, 64, 169, 57 },
      "Note that matching generators will produce a triangle with zero height.", "Arial 13 bold" },
    { "LExp3", "label", "PythTriples", { 8, 128, 177, 49 },
      "All integer pythagorean triples can be found using this method.", "Arial 13 bold" },
    { "SpinU", "spin edit", "PythTriples", { 216, 53, 41, 23 }, "1", "Arial 11", true, true },
    { "SpinV", "spin edit", "PythTriples", { 272, 53, 41, 23 }, "1", "Arial 11", true, true },
    { "BPythToMemo", "button", "PythTriples", { 32, 216, 129, 41 }, "Send to Last Page", "Arial 13 bold", true, true },
    { "Button2", "button", "PythTriples", { 32, 272, 129, 40 }, "Save to Bitmap", "Arial 13 bold", true, true },

    { "BackgroundPanel", "panel", "SaveText", { 0, 0, 592, 355 }, nullptr, nullptr },
    { "LPressToSave", "label", "BackgroundPanel", { 3 + 1, 27 + 1, 584, 23 },
      "Press the SAVE button to save this file to disk.", "Arial 20" },
    { "Memo1", "memo", "BackgroundPanel", { 59 + 1, 56 + 1, 473, 233 }, "", "Courier New 11" },
    { "BSaveAll", "button", "BackgroundPanel", { 179 + 1, 296 + 1, 209, 33 },
      "Save information to FIGURAMA.TXT", "Arial 11 bold", true, true },
};
// clang-format on

class InventoryTest : public WindowTest, public testing::WithParamInterface<Control>
{
};

TEST_P(InventoryTest, ControlAsDesigned)
{
    const Control &c = GetParam();
    QWidget *w = control(c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(kindOf(w), QString::fromLatin1(c.kind));
    EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(c.container));
    EXPECT_EQ(w->geometry(), c.place);
    if (c.caption) {
        EXPECT_EQ(captionOf(w), QString::fromLatin1(c.caption));
    }
    if (c.font) {
        EXPECT_EQ(fontOf(w), QString::fromLatin1(c.font));
    }
    EXPECT_EQ(!w->isHidden(), c.visible);
    // Only a Tab stop is reached by the Tab key; the rest take the focus from the mouse, if at all.
    EXPECT_EQ((w->focusPolicy() & Qt::TabFocus) != 0, c.tabStop);
}

INSTANTIATE_TEST_SUITE_P(Window, InventoryTest, testing::ValuesIn(kInventory),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowTest, FiveTabsInOneRowStartingOnWelcome)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Figurama"));
    EXPECT_EQ(window.size(), QSize(602, 388));
    EXPECT_EQ(window.minimumSize(), QSize(602, 388));
    EXPECT_EQ(window.Figurama->geometry(), QRect(0, 0, 602, 388));
    const QStringList titles {"Welcome", "Triangles", "Polygons", "Pyth. Triples", "Save Text"};
    QTabBar *tabs = window.Figurama->tabRow();
    ASSERT_EQ(tabs->count(), titles.size());
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->tabText(i), titles[i]);
        EXPECT_EQ(tabs->tabRect(i).top(), tabs->tabRect(0).top()) << "one row";
        EXPECT_EQ(window.Figurama->page(i)->geometry(), QRect(5, 28, 592, 355));
    }
    EXPECT_EQ(tabs->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(tabs->font().pixelSize(), 12);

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
    for (QPushButton *b : {window.BPrint, window.Button1, window.Button2})
        EXPECT_EQ(
                b->toolTip(),
                QStringLiteral("In the current directory, a screen shot is saved as FIGURAMA.BMP"));
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!qobject_cast<QPushButton *>(w)) {
            EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
        }
    }
}

TEST_F(WindowTest, DoubledAmpersandShowsAsOne)
{
    EXPECT_EQ(window.LHeader2->text(), QStringLiteral("or 2 sides & 1 angle,"));
    EXPECT_EQ(window.LHeader3->text(), QStringLiteral("or 2 angles & 1 side."));
}

// The Tab key from the notebook through a page's Tab stops, and round to the notebook again.
struct TabChain
{
    int page;
    std::vector<const char *> stops;
    friend std::ostream &operator<<(std::ostream &os, const TabChain &c) { return os << c.page; }
};

class TabOrderTest : public WindowTest, public testing::WithParamInterface<TabChain>
{
};

TEST_P(TabOrderTest, TabVisitsTheStopsInOrder)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Figurama->setCurrentIndex(GetParam().page);
    window.Figurama->tabRow()->setFocus(Qt::TabFocusReason);
    for (const char *name : GetParam().stops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // A spin edit's focus sits in its inner line edit.
        const QWidget *stop = focus->objectName().isEmpty() ? focus->parentWidget() : focus;
        EXPECT_EQ(stop->objectName(), QString::fromLatin1(name));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.Figurama->tabRow());
}

INSTANTIATE_TEST_SUITE_P(
        Pages, TabOrderTest,
        testing::Values(TabChain {1,
                                  {"ESidea", "ESideb", "ESidec", "EAngleA", "EAngleB", "EAngleC",
                                   "BPrint"}},
                        TabChain {2, {"NumSide", "SideLength", "BPlyToMemo", "Button1"}},
                        TabChain {3, {"SpinU", "SpinV", "BPythToMemo", "Button2"}},
                        TabChain {4, {"BSaveAll"}}),
        [](const auto &info) { return "Page" + std::to_string(info.param.page); });

TEST_F(WindowTest, TabTypesATabCharacterIntoTheMemo)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Figurama->setCurrentIndex(4);
    QTest::mouseClick(window.Memo1->viewport(), Qt::LeftButton);
    QTest::keyClicks(window.Memo1, QStringLiteral("a\tb"));
    EXPECT_EQ(window.Memo1->toPlainText(), QStringLiteral("a\tb"));
    EXPECT_EQ(QApplication::focusWidget(), window.Memo1);
}

} // namespace
