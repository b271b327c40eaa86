// The working windows driven as a user drives them: opened from a drawing's context menu or
// with F9, following their page through calculations, resets and errors, copied and closed.

#include "window_fixture.h"

#include "ui/working_window.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

using Page = TTabBook::WorkingPage;

// First shown, a working window stands beside the main window where there is room, and else in
// the bottom corner of the screen's side with more room; its frame never beyond the screen,
// however large it was made.
TEST(WorkingWindowPlace, IsBesideTheMainWindowAndOnTheScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    const QMargins none;
    // In the order left, top, right, bottom: the frame adds 2 pixels to the width and 26 to the
    // height.
    const QMargins frame(1, 25, 1, 1); // a title bar and thin borders
    const struct
    {
        const char *name;
        QSize wanted;
        QMargins frame;
        // The place joins the frame's top left corner to the size inside the frame, the pair that
        // QWidget's move() and resize() take. In FramedOnASmallScreen 278 + 520 + 2 = 800 and 14 +
        // 560 + 26 = 600, so the frame just touches the screen's right and bottom edges.
        // FramedLargerThanTheScreen cuts the height to 1024 - 26 = 998.
        QRect mainFrame, available, place;
    } rows[] = {
        { "Right", { 520, 560 }, none, { 100, 100, 620, 450 }, screen, { 728, 100, 520, 560 } },
        { "Left", { 520, 560 }, none, { 700, 100, 560, 450 }, screen, { 172, 100, 520, 560 } },
        { "NeitherSideMoreRoomRight",
          { 520, 560 },
          none,
          { 300, 0, 620, 450 },
          screen,
          { 760, 464, 520, 560 } },
        { "NeitherSideMoreRoomLeft",
          { 520, 560 },
          none,
          { 400, 0, 620, 450 },
          screen,
          { 0, 464, 520, 560 } },
        { "LargerThanTheScreen",
          { 1040, 1120 },
          none,
          { 0, 0, 1220, 816 },
          screen,
          { 240, 0, 1040, 1024 } },
        { "BelowAPanelAndAboveTheBottom",
          { 520, 560 },
          none,
          { 100, 10, 620, 450 },
          { 0, 30, 1280, 994 },
          { 728, 30, 520, 560 } },
        { "MainWindowLow",
          { 520, 560 },
          none,
          { 100, 700, 620, 450 },
          screen,
          { 728, 464, 520, 560 } },
        // The frame counts: at its right the window inside is 2 pixels narrower than the room.
        { "FramedRight",
          { 520, 560 },
          frame,
          { 100, 100, 620, 450 },
          screen,
          { 728, 100, 520, 560 } },
        { "FramedOnASmallScreen",
          { 520, 560 },
          frame,
          { 0, 0, 700, 500 },
          { 0, 0, 800, 600 },
          { 278, 14, 520, 560 } },
        { "FramedLargerThanTheScreen",
          { 1040, 1120 },
          frame,
          { 0, 0, 1220, 816 },
          screen,
          { 238, 0, 1040, 998 } },
    };
    for (const auto &row : rows)
        EXPECT_EQ(ui::besidePlace(row.wanted, row.frame, row.mainFrame, row.available), row.place)
                << row.name;
}

// Adds to the window fixture the steps these tests share: typing over a control, reading a page's
// working and finding the action that opens it. The main window is new for each test, but the
// settings folder is shared by the suite, so a test must not count on finding no stored place.
class WorkingWindows : public WindowFixture
{
protected:
    // Runs once before the first test's window is built. The order matters, because
    // QSettings::setPath() has no effect on QSettings objects that already exist.
    static void SetUpTestSuite()
    {
        // Sizes and places go to a folder of this run, never to the user's settings.
        settingsDir = new QTemporaryDir;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir->path());
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes the folder and the settings in it.
        delete settingsDir;
        settingsDir = nullptr;
    }

    // Replaces the whole text of a control as a user would: select all, then type.
    static void typeOver(QWidget *control, const QString &text)
    {
        // Unlike enter(), this does not leave the control, so what the tests see afterwards comes
        // from the typing itself. Each character is a key event of its own: "1000" passes through
        // 1, 10 and 100, and the page may update at each. The first character replaces the
        // selection, so the control is not empty in between.
        control->setFocus();
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(control, text);
    }

    // Gives an empty text when the page has no working window yet, so a contains() check fails
    // with a message instead of crashing on null.
    QString shown(Page page) const
    {
        ui::WorkingWindow *working = window.workingWindow(page);
        return working ? working->view()->toPlainText() : QString();
    }

    // Finds the action by its visible text, so renaming the menu entry must be matched here.
    // Returns null when the drawing has no such action.
    static QAction *showWorkingAction(QWidget *drawing)
    {
        for (QAction *action : drawing->actions())
            if (action->text() == QStringLiteral("Show Working"))
                return action;
        return nullptr;
    }

    static QTemporaryDir *settingsDir;
};

QTemporaryDir *WorkingWindows::settingsDir = nullptr;

TEST_F(WorkingWindows, EachDrawingOffersShowWorkingInItsContextMenu)
{
    for (QWidget *drawing :
         std::initializer_list<QWidget *>{ window.PBTriangle, window.PBPoly, window.PBTriple }) {
        // With this policy Qt builds the context menu from the widget's actions(), so an action
        // found there is in the menu and can be triggered without popping it up.
        EXPECT_EQ(drawing->contextMenuPolicy(), Qt::ActionsContextMenu);
        QAction *action = showWorkingAction(drawing);
        ASSERT_NE(action, nullptr) << drawing->objectName().toStdString();
        EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F9));
    }
    showPage(2);
    showWorkingAction(window.PBPoly)->trigger();
    ui::WorkingWindow *working = window.workingWindow(Page::Polygons);
    ASSERT_NE(working, nullptr);
    EXPECT_TRUE(working->isVisible());
    EXPECT_EQ(working->windowTitle(), QStringLiteral("Working — Polygons"));
    // Working windows are made on first use; until then workingWindow() gives null for the page.
    EXPECT_EQ(window.workingWindow(Page::Triangles), nullptr);

    // F9 opens the working of the page shown, and of no other.
    showPage(3);
    // The working window just opened may have taken the activation, and a shortcut needs its own
    // window active.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // All three drawings carry the same F9. That Triples now opens while Triangles still has no
    // window shows that the hidden triangle page did not answer the key.
    QTest::keyClick(&window, Qt::Key_F9);
    ASSERT_NE(window.workingWindow(Page::Triples), nullptr);
    EXPECT_TRUE(window.workingWindow(Page::Triples)->isVisible());
    EXPECT_EQ(window.workingWindow(Page::Triangles), nullptr);
}

TEST_F(WorkingWindows, TheTriangleWorkingFollowsCalculationResetAndError)
{
    showPage(1);
    QTest::keyClick(&window, Qt::Key_F9);
    ui::WorkingWindow *working = window.workingWindow(Page::Triangles);
    ASSERT_NE(working, nullptr);
    // Opened before any calculation, the window still has text to show, and the same window then
    // follows the steps below without being opened again.
    EXPECT_TRUE(shown(Page::Triangles).contains(QStringLiteral("Nothing calculated yet")));

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    enter(window.ESidea, QStringLiteral("3"));
    enter(window.ESideb, QStringLiteral("4"));
    enter(window.ESidec, QStringLiteral("5"));
    settle();
    EXPECT_TRUE(shown(Page::Triangles).contains(QStringLiteral("The case is SSS")))
            << shown(Page::Triangles).toStdString();
    // For 3, 4, 5 the cosine of C is (9 + 16 - 25) / 24 = 0, so C is half of pi, 1.57 to two
    // decimals.
    EXPECT_TRUE(shown(Page::Triangles).contains(QStringLiteral("C = 1.57 rad")));
    // Takes the caption from the page itself, so the working must agree with what the user sees
    // there, whatever its wording.
    EXPECT_TRUE(shown(Page::Triangles).contains(window.LValues->caption()));

    QTest::mouseClick(window.BReset, Qt::LeftButton);
    EXPECT_TRUE(shown(Page::Triangles).contains(QStringLiteral("All six values are 0 again")))
            << shown(Page::Triangles).toStdString();

    enter(window.ESidea, QStringLiteral("x"));
    // The first box of this test: neither the calculation nor the reset may have raised one.
    ASSERT_EQ(messages.boxes.size(), 1U);
    EXPECT_TRUE(
            shown(Page::Triangles).contains(QStringLiteral("The text of side a is not a number")))
            << shown(Page::Triangles).toStdString();
    EXPECT_TRUE(shown(Page::Triangles)
                        .contains(QStringLiteral("'x' is not a valid floating point value")));
}

// A calculation that faults has its working written all the same, from what it found: the
// window follows it, the error box shows once, and the program goes on.
TEST_F(WorkingWindows, AFaultingCalculationHasItsWorkingAndTheProgramGoesOn)
{
    showPage(1);
    QTest::keyClick(&window, Qt::Key_F9);
    ASSERT_NE(window.workingWindow(Page::Triangles), nullptr);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The angles below are meant as radians, the unit shown while this box is unchecked; in
    // degrees the sums would be different.
    ASSERT_FALSE(window.DegRad->isChecked());
    enter(window.EAngleA, QStringLiteral("1"));
    enter(window.EAngleB, QStringLiteral("1"));
    // The sum 1 + 1 + 3000000 = 3000002 is the value that the working must name as the one that
    // could not be rounded.
    enter(window.EAngleC, QStringLiteral("3000000"));
    ASSERT_EQ(messages.boxes.size(), 1U);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Invalid floating point operation."));
    // Kept so that the working written again by F9 can be compared with it as a whole.
    const QString plain = shown(Page::Triangles);
    EXPECT_TRUE(
            plain.contains(QStringLiteral("3000002, which cannot be rounded to three decimals")))
            << plain.toStdString();
    EXPECT_TRUE(plain.contains(QStringLiteral("\"Invalid floating point operation.\"")));

    // F9 writes it again from the same record, and the page still calculates.
    QTest::keyClick(&window, Qt::Key_F9);
    EXPECT_EQ(shown(Page::Triangles), plain);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Clears the three angles, so that the sides typed next make a case of their own.
    QTest::mouseClick(window.BReset, Qt::LeftButton);
    enter(window.ESidea, QStringLiteral("3"));
    enter(window.ESideb, QStringLiteral("4"));
    enter(window.ESidec, QStringLiteral("5"));
    // Still the one box from the fault: neither F9, the reset nor the new calculation added
    // another.
    EXPECT_EQ(messages.boxes.size(), 1U);
    EXPECT_TRUE(shown(Page::Triangles).contains(QStringLiteral("a right, scalene triangle")))
            << shown(Page::Triangles).toStdString();
}

TEST_F(WorkingWindows, PolygonAndTripleWorkingsFollowTheirPages)
{
    showPage(2);
    window.showWorking(Page::Polygons);
    typeOver(window.NumSide, QStringLiteral("7"));
    EXPECT_TRUE(shown(Page::Polygons).contains(QStringLiteral("HEPTAGON")));
    // The upper bound for 7 sides is 7 x tan(pi / 7) = 3.37102, half the perimeter of the heptagon
    // drawn around a circle of radius 1.
    EXPECT_TRUE(shown(Page::Polygons).contains(QStringLiteral("upper bound = 3.37102")));
    // A lone minus sign can be typed on the way to a number but is not one itself, so the working
    // has to explain it.
    typeOver(window.NumSide, QStringLiteral("-"));
    EXPECT_TRUE(shown(Page::Polygons).contains(QStringLiteral("is not a whole number")))
            << shown(Page::Polygons).toStdString();

    showPage(3);
    window.showWorking(Page::Triples);
    typeOver(window.SpinU, QStringLiteral("3"));
    // With u = 3 and v = 1 the sides are 9 - 1 = 8, 2 x 3 x 1 = 6 and 9 + 1 = 10, which is twice
    // (3, 4, 5).
    EXPECT_TRUE(shown(Page::Triples).contains(QStringLiteral("not primitive: 2 × (3, 4, 5)")));
}

// A correction's write runs the update again, nested, and an error there ends the outer run
// too: the working still names the text that failed and every correction of the typed texts.
TEST_F(WorkingWindows, AnUpdateEndedInsideItsOwnCorrectionNamesWhatHappened)
{
    showPage(3);
    window.showWorking(Page::Triples);
    typeOver(window.SpinU, QStringLiteral("3"));
    // This raises the first box. The bad text stays in v, ready to fail again when the correction
    // of u starts a nested update.
    typeOver(window.SpinV, QStringLiteral("-"));
    // Done by hand, because typeOver() with an empty text would send no key after the selection
    // and so delete nothing.
    window.SpinU->setFocus();
    QTest::keyClick(window.SpinU, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.SpinU, Qt::Key_Backspace);
    // One box for the "-" typed into v and one for the nested update; the outer run, ended by the
    // same error, must not add a third.
    ASSERT_EQ(messages.boxes.size(), 2U);
    // The correction itself stands, although the update that it set off failed.
    EXPECT_EQ(window.SpinU->text(), QStringLiteral("1"));
    const QString triple = shown(Page::Triples);
    EXPECT_TRUE(triple.contains(QStringLiteral("The generator v \"-\" is not a whole number, so "
                                               "the page keeps its earlier triple. The error box "
                                               "said: '-' is not a valid integer value.")))
            << triple.toStdString();

    showPage(2);
    window.showWorking(Page::Polygons);
    // The length must be 2 before the count grows, so that one entry needs two corrections: 1000
    // sides become 999, and then 999 x 2 = 1998 is over 1600, so the length becomes 1.
    typeOver(window.SideLength, QStringLiteral("2"));
    typeOver(window.NumSide, QStringLiteral("1000"));
    ASSERT_EQ(window.NumSide->text(), QStringLiteral("999"));
    ASSERT_EQ(window.SideLength->text(), QStringLiteral("1"));
    const QString polygon = shown(Page::Polygons);
    // The first line holds the final values, the other two the reasons. The last one quotes the
    // length 2 as typed, which the page itself no longer shows.
    for (const QString &line : { QStringLiteral("N = 999 sides of length L = 1."),
                                 QStringLiteral("At most 999 sides are drawn, so N became 999."),
                                 QStringLiteral("N·L = 999·2 is more than 1600") })
        EXPECT_TRUE(polygon.contains(line)) << line.toStdString() << "\n" << polygon.toStdString();
    // The count is unchanged from the triples above: these corrections are told in the working and
    // raise no error box.
    EXPECT_EQ(messages.boxes.size(), 2U);
}

TEST_F(WorkingWindows, CopyPutsPlainTextAndHtmlOnTheClipboard)
{
    showPage(3);
    // Typed before the working is opened, so the window must be filled from what the page has
    // already calculated. u = 2 and v = 1 give 4 - 1 = 3, 2 x 2 x 1 = 4 and 4 + 1 = 5.
    typeOver(window.SpinU, QStringLiteral("2"));
    window.showWorking(Page::Triples);
    ui::WorkingWindow *working = window.workingWindow(Page::Triples);
    QTest::mouseClick(working->findChild<QPushButton *>(QStringLiteral("WorkingCopy")),
                      Qt::LeftButton);
    // The clipboard owns this object, so it is read here and not deleted.
    const QMimeData *data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), working->plainText());
    EXPECT_TRUE(data->text().contains(QStringLiteral("primitive: (3, 4, 5)")));
    EXPECT_TRUE(data->hasHtml());
    // The bold tags tell the HTML form from the plain one, which holds the same words without
    // them.
    EXPECT_TRUE(data->html().contains(QStringLiteral("<b>primitive: (3, 4, 5)</b>")));
}

TEST_F(WorkingWindows, ScreenReadersReadTheWorkingAsText)
{
    showPage(3);
    typeOver(window.SpinU, QStringLiteral("2"));
    window.showWorking(Page::Triples);
    // Qt keeps and owns the interface, so the test must not delete it.
    QAccessibleInterface *text =
            QAccessible::queryAccessibleInterface(window.workingWindow(Page::Triples)->view());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("Working — Pyth. Triples"));
    // A screen reader should announce a text to read, not a field to type in.
    EXPECT_TRUE(text->state().readOnly);
    QAccessibleTextInterface *reading = text->textInterface();
    ASSERT_NE(reading, nullptr);
    // Reads the whole text through the interface that assistive programs use, not through the
    // widget.
    const QString read = reading->text(0, reading->characterCount());
    EXPECT_TRUE(read.contains(QStringLiteral("3² + 4² = 9 + 16 = 25, and 5² = 25")))
            << read.toStdString();
}

TEST_F(WorkingWindows, TheSameWorkingAgainKeepsTheReadersSelection)
{
    showPage(1);
    enter(window.ESidea, QStringLiteral("3"));
    enter(window.ESideb, QStringLiteral("4"));
    enter(window.ESidec, QStringLiteral("5"));
    window.showWorking(Page::Triangles);
    QTextBrowser *view = window.workingWindow(Page::Triangles)->view();
    view->selectAll();
    // Without a selection to begin with, the check after the click would say nothing about keeping
    // it.
    ASSERT_TRUE(view->textCursor().hasSelection());
    // Calculates the same triangle again. Setting a text browser's content anew drops its
    // selection, so the selection lasts only if an unchanged working leaves the view alone.
    QTest::mouseClick(window.BCalculate, Qt::LeftButton);
    EXPECT_TRUE(view->textCursor().hasSelection()) << "the same working, the same view";
    // The counterpart: 3, 4, 6 is a different triangle, so the view must now be written anew.
    enter(window.ESidec, QStringLiteral("6"));
    EXPECT_TRUE(shown(Page::Triangles).contains(QStringLiteral("c = 6")));
}

TEST_F(WorkingWindows, TypedTextStaysTextInTheView)
{
    showPage(2);
    window.showWorking(Page::Polygons);
    typeOver(window.SideLength, QStringLiteral("<b>x"));
    const QString plain = shown(Page::Polygons);
    // Had the typed text been taken as markup, the tag would be missing from the plain text and
    // only the x would be left.
    EXPECT_TRUE(plain.contains(QStringLiteral("\"<b>x\" is not a number"))) << plain.toStdString();
}

TEST_F(WorkingWindows, EscapeClosesAndThePlaceIsRemembered)
{
    showPage(1);
    window.showWorking(Page::Triangles);
    ui::WorkingWindow *working = window.workingWindow(Page::Triangles);
    // The geometry is set once the window is on the screen, so that its first showing does not put
    // it elsewhere afterwards.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(working));
    working->setGeometry(QRect(120, 130, 410, 330));
    working->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(working));
    // The key goes to the text view, which has the keyboard when a user reads, so Escape must work
    // from inside it and not just on the window.
    QTest::keyClick(working->view(), Qt::Key_Escape);
    EXPECT_FALSE(working->isVisible());

    // A new window, as in the next run, opens where the last one was left.
    ui::WorkingWindow again(QStringLiteral("Working — Triangles"), QStringLiteral("Triangles"),
                            nullptr);
    EXPECT_EQ(again.size(), QSize(410, 330));
    EXPECT_EQ(again.accessibleName(), QStringLiteral("Working — Triangles"));
    EXPECT_TRUE(again.view()->isReadOnly());
}

} // namespace
