// The window as a screen reader finds it: through Qt's accessibility interfaces, every control
// a user types into or ticks has a name that says what it is, and each drawing a description
// of what it shows that follows what the user does.

#include "window_fixture.h"

#include "triangle/figure.h"
#include "ui/welcome_picture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>

#include <algorithm>
#include <set>

namespace {

// A widget for which Qt has no accessible interface gives a marker text, not a null pointer to
// call through. A comparison with an expected name then fails with "<no interface>" in its
// message, which tells a widget without an interface from one whose text is empty.
QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QStringLiteral("<no interface>");
}

QString nameOf(QWidget *widget)
{
    return accessibleText(widget, QAccessible::Name);
}

QString descriptionOf(QWidget *widget)
{
    return accessibleText(widget, QAccessible::Description);
}

// Adds typing into a spin edit by mouse and key events to the fixture's own helpers. The
// announcement and key tests build on this class, so a change here reaches them too.
class Accessibility : public WindowFixture
{
protected:
    // Replaces the whole text as a user would. The click lands near the left edge at half height,
    // in the text and away from the step buttons, and selectAll makes the first key overwrite the
    // old text: "7" typed over "3" gives "7" and not "37". The keys go in one at a time, so the
    // edit passes through each shorter text on the way.
    void typeInto(ui::SpinEdit *spin, const QString &text)
    {
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(5, spin->height() / 2));
        spin->selectAll();
        QTest::keyClicks(spin, text);
        settle();
    }
};

// One expectation: the object name by which the fixture's control() looks a widget up, and the
// exact accessible name it must have.
struct NameCase
{
    const char *control;
    const char *name;
};

// The names are those of a window in its starting state. The three angle edits say radians because
// the degrees box is not yet ticked; once it is, they say degrees, which a later test covers.
const NameCase kNames[]{
    { "ESidea", "Side a" },
    { "ESideb", "Side b" },
    { "ESidec", "Side c" },
    { "EAngleA", "Angle A, radians" },
    { "EAngleB", "Angle B, radians" },
    { "EAngleC", "Angle C, radians" },
    { "CSoln2", "Second solution" },
    { "DegRad", "Angles in degrees" },
    { "PBTriangle", "Triangle drawing" },
    { "NumSide", "Number of sides" },
    { "SideLength", "Length of side" },
    { "FlagIn", "Show inscribed circle" },
    { "FlagOut", "Show circumscribed circle" },
    { "PBPoly", "Polygon drawing" },
    { "SpinU", "Generator u" },
    { "SpinV", "Generator v" },
    { "PBTriple", "Right triangle drawing" },
    { "Memo1", "Results to save" },
    { "Image1", "Welcome picture" },
    // Buttons are named by their captions.
    { "BCalculate", "Calculate Triangle" },
    { "BSaveAll", "Save information to FIGURAMA.TXT" },
};

TEST_F(Accessibility, ControlsAreNamedForWhatTheyHold)
{
    // The controls come from several pages and no page is switched here, so a control must have
    // its name even while its page is hidden.
    for (const NameCase &c : kNames) {
        QWidget *widget = control(c.control);
        // An object name that finds no widget ends the test at once, with the table's entry in the
        // message, so that a control renamed without its row here is easy to trace.
        ASSERT_NE(widget, nullptr) << c.control;
        EXPECT_EQ(nameOf(widget), QString::fromLatin1(c.name)) << c.control;
    }
}

// Whatever a user can type into, tick or look at has a name, and no two on one page share it.
TEST_F(Accessibility, EveryInputAndDrawingHasANameOfItsOwnOnItsPage)
{
    for (int page = 0; page < window.Figurama->count(); ++page) {
        // The set starts empty for each page, so two pages may use the same name; only a repeat
        // within one page counts as a clash.
        std::set<QString> names;
        for (QWidget *widget : window.Figurama->page(page)->findChildren<QWidget *>()) {
            // findChildren goes down through all levels, so it also returns labels, frames and the
            // line edit inside a spin edit. This picks out the kinds that need a name, and the
            // check below drops the inner line edits, which would otherwise be tested as controls
            // of their own.
            const bool input = qobject_cast<QLineEdit *>(widget)
                    || qobject_cast<QCheckBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
                    || qobject_cast<QPlainTextEdit *>(widget)
                    || qobject_cast<ui::TPaintBox *>(widget);
            // A spin edit's own text field is part of it, named through it.
            if (!input || qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
                continue;
            const QString name = nameOf(widget);
            EXPECT_FALSE(name.isEmpty()) << widget->objectName().toStdString();
            // insert gives false in second when the name is already in the set, so the later of
            // two controls with one name is the one reported.
            EXPECT_TRUE(names.insert(name).second) << name.toStdString();
        }
    }
}

TEST_F(Accessibility, TheDrawingsAreGraphicsAndTheButtonsSayWhatTheyDo)
{
    // The casts bring the pointers to one type, since a braced list in a range loop needs the same
    // type for every element.
    for (QWidget *drawing :
         { static_cast<QWidget *>(window.PBTriangle), static_cast<QWidget *>(window.PBPoly),
           static_cast<QWidget *>(window.PBTriple), static_cast<QWidget *>(window.Image1) }) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(drawing);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Graphic) << drawing->objectName().toStdString();
    }
    // The description joins two parts, the button's hint and its shortcut as a closing sentence.
    // The comparison is of the full text, so a change to the hint's wording, the key or the space
    // between them fails here.
    EXPECT_EQ(descriptionOf(window.BPrint),
              QStringLiteral("In the current directory, a screen shot is saved as FIGURAMA.BMP. "
                             "Shortcut: Alt+B."))
            << "the hint and the key";
    EXPECT_FALSE(descriptionOf(window.Image1).isEmpty());
}

TEST_F(Accessibility, TheTriangleDrawingIsDescribedAsItIsSolvedAndReset)
{
    showPage(1);
    settle();
    EXPECT_EQ(descriptionOf(window.PBTriangle),
              QStringLiteral("Default triangle: enter three values"));

    enter(window.ESidea, QStringLiteral("3"));
    enter(window.ESideb, QStringLiteral("4"));
    // Two sides do not settle a triangle, so the description has to stay that of the default
    // figure and must not show the values entered so far.
    EXPECT_EQ(descriptionOf(window.PBTriangle),
              QStringLiteral("Default triangle: enter three values"))
            << "two values: still the default picture";
    // The third side completes the case. As 9 + 16 = 25 the triangle is right-angled: A is
    // atan(3/4) = 0.6435, B is 0.9273 and C is half of pi, shown as 0.64, 0.93 and 1.57.
    enter(window.ESidec, QStringLiteral("5"));
    EXPECT_EQ(descriptionOf(window.PBTriangle),
              QStringLiteral("Right triangle with sides a = 3, b = 4, c = 5 and angles "
                             "A = 0.64, B = 0.93, C = 1.57 radians"));

    // Ticking the box changes the unit of the angles and leaves the sides alone: 0.6435 radians is
    // 36.87 degrees and 0.9273 is 53.13. The right angle is written as 90, with no decimals after
    // it.
    QTest::mouseClick(window.DegRad, Qt::LeftButton);
    settle();
    EXPECT_EQ(descriptionOf(window.PBTriangle),
              QStringLiteral("Right triangle with sides a = 3, b = 4, c = 5 and angles "
                             "A = 36.87, B = 53.13, C = 90 degrees"));

    QTest::mouseClick(window.BReset, Qt::LeftButton);
    settle();
    EXPECT_EQ(descriptionOf(window.PBTriangle),
              QStringLiteral("Default triangle: enter three values"));
    // Checked once at the end, this covers the entries, the change of unit and the reset together:
    // none of them may open a box.
    EXPECT_TRUE(messages.boxes.empty());
}

// A text that is no number ends the calculation part-way; the values read until then are what
// the next paint draws, and what the description tells.
TEST_F(Accessibility, TheTriangleDescriptionFollowsACalculationEndedByAnError)
{
    showPage(1);
    settle();
    enter(window.ESidea, QStringLiteral("3"));
    enter(window.ESideb, QStringLiteral("4"));
    // Two sides and the angle between them: with C at half of pi, c is the square root of 9 + 16,
    // which is 5. The check below stops before the angles, so it does not depend on how they are
    // rounded.
    enter(window.EAngleC, QStringLiteral("1.5707963267949"));
    const QString solved = descriptionOf(window.PBTriangle);
    EXPECT_TRUE(solved.startsWith(QStringLiteral("Right triangle with sides a = 3, b = 4, c = 5")))
            << solved.toStdString();

    // Side a and angle C are read before angle B, which stops the calculation.
    window.guard().writeText(window.ESidea, QStringLiteral("6"));
    enter(window.EAngleB, QStringLiteral("x"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    // The 6 has already replaced the 3 in the window's values when the bad text stops the run. The
    // description must therefore differ from the solved one and mention a = 6.
    EXPECT_EQ(window.TriangleValues[triangle::kSidea], 6);
    const QString described = descriptionOf(window.PBTriangle);
    EXPECT_NE(described, solved);
    EXPECT_TRUE(described.contains(QStringLiteral("a = 6"))) << described.toStdString();
    // The expected text is worked out from the window's present values, solved flag, angle factor
    // and figure, not written out here. What is tested is that the description agrees with that
    // state after the error, whatever mixture of old and new values it holds.
    EXPECT_EQ(described.toStdString(),
              triangle::figureDescription(window.TriangleValues, window.TriangleSolved,
                                          window.AngleDisplayFactor,
                                          window.triangleDrawing.figure));
}

TEST_F(Accessibility, ThePolygonDrawingIsDescribedWithItsCircles)
{
    showPage(2);
    settle();
    EXPECT_EQ(descriptionOf(window.PBPoly),
              QStringLiteral("TRIANGLE, a regular polygon of 3 sides"));

    // From here on each step keeps what the earlier ones set. The seven sides stay while the
    // circles are ticked, and both circles stay ticked when the number of sides changes again,
    // which is why the last text names them too.
    typeInto(window.NumSide, QStringLiteral("7"));
    EXPECT_EQ(descriptionOf(window.PBPoly),
              QStringLiteral("HEPTAGON, a regular polygon of 7 sides"));
    QTest::mouseClick(window.FlagIn, Qt::LeftButton);
    settle();
    EXPECT_EQ(descriptionOf(window.PBPoly),
              QStringLiteral("HEPTAGON, a regular polygon of 7 sides, with its inscribed circle"));
    QTest::mouseClick(window.FlagOut, Qt::LeftButton);
    settle();
    EXPECT_EQ(descriptionOf(window.PBPoly),
              QStringLiteral("HEPTAGON, a regular polygon of 7 sides, with its inscribed and "
                             "circumscribed circles"));

    // A fraction is refused with an error box, and the drawing shows it as read all the same.
    typeInto(window.NumSide, QStringLiteral("2.5"));
    // The text passes through "2" and "2." before it reaches "2.5", so this asks for one box or
    // more and not for an exact number.
    EXPECT_FALSE(messages.boxes.empty());
    EXPECT_EQ(descriptionOf(window.PBPoly),
              QStringLiteral("An open figure for 2.5 sides, which is no whole number, with its "
                             "inscribed and circumscribed circles"));
}

TEST_F(Accessibility, TheTripleDrawingIsDescribedWithItsNumbers)
{
    showPage(3);
    settle();
    EXPECT_EQ(descriptionOf(window.PBTriple),
              QStringLiteral("Right triangle of zero height, drawn as a line: legs 0 and 0 and "
                             "hypotenuse 0"))
            << "nothing is generated before the first change";
    // The numbers follow u² − v², 2uv and u² + v². With u = 2 and v = 1 they are 3, 4 and 5.
    typeInto(window.SpinU, QStringLiteral("2"));
    EXPECT_EQ(descriptionOf(window.PBTriple),
              QStringLiteral("Right triangle with legs 3 and 4 and hypotenuse 5, drawn to scale"));
    // Equal generators make the first leg vanish: 4 − 4 = 0, while 2·2·2 = 8 and 4 + 4 = 8. The
    // figure is then a line, and the description has to say so without an error box.
    typeInto(window.SpinV, QStringLiteral("2"));
    EXPECT_EQ(descriptionOf(window.PBTriple),
              QStringLiteral("Right triangle of zero height, drawn as a line: legs 0 and 8 and "
                             "hypotenuse 8"));
    EXPECT_TRUE(messages.boxes.empty());
}

// The angle edits say the unit their texts are read in, which the degrees box sets.
TEST_F(Accessibility, TheAngleEditsNameTheUnitInForce)
{
    showPage(1);
    settle();
    QTest::mouseClick(window.DegRad, Qt::LeftButton);
    settle();
    EXPECT_EQ(nameOf(window.EAngleA), QStringLiteral("Angle A, degrees"));
    EXPECT_EQ(nameOf(window.EAngleB), QStringLiteral("Angle B, degrees"));
    EXPECT_EQ(nameOf(window.EAngleC), QStringLiteral("Angle C, degrees"));
    // The second click clears the box, and the name must go back to radians. This shows that the
    // unit follows the box both ways and is not merely set at the first tick.
    QTest::mouseClick(window.DegRad, Qt::LeftButton);
    settle();
    EXPECT_EQ(nameOf(window.EAngleB), QStringLiteral("Angle B, radians"));
}

TEST_F(Accessibility, TheWindowIsAFrameAndEachPageTheContentOfItsSelectedTab)
{
    showPage(2);
    settle();
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Figurama"));

    // The tree checked here runs from the notebook to the tab row, from there to the five tabs,
    // and from each tab to its page. The row takes the caption of the selected tab as its own
    // name, so that name changes with the page.
    QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(window.Figurama->tabRow());
    ASSERT_EQ(tabs->childCount(), 5);
    EXPECT_EQ(tabs->text(QAccessible::Name), QStringLiteral("Polygons"));
    for (int i = 0; i < 5; ++i) {
        QAccessibleInterface *tab = tabs->child(i);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->state().selected, i == 2) << i;
        // Parent and child are checked in both directions, as a screen reader walks up as well as
        // down. A tab that its row lists but that gives another parent, or another index, would
        // lose the reader's place.
        EXPECT_EQ(tab->parent(), tabs);
        EXPECT_EQ(tabs->indexOfChild(tab), i);
        ASSERT_EQ(tab->childCount(), 1);
        QAccessibleInterface *page = tab->child(0);
        EXPECT_EQ(page->object(), window.Figurama->page(i));
        EXPECT_EQ(page->parent(), tab) << "the page's parent is its tab";
        // All five pages stay in the tree whichever is shown. The hidden ones are told apart by
        // their invisible state, so a reader can pass over their controls.
        EXPECT_EQ(page->state().invisible, i != 2) << i;
    }
    // The notebook holds the tab row alone; the pages are reached through their tabs.
    QAccessibleInterface *notebook = QAccessible::queryAccessibleInterface(window.Figurama);
    ASSERT_EQ(notebook->childCount(), 1);
    EXPECT_EQ(notebook->child(0), tabs);
    // This edit is on page 1 while page 2 is shown, so the invisible state has to reach the
    // controls on a hidden page and not just the page itself.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(window.ESidea)->state().invisible);

    // Pressing a tab shows its page.
    tabs->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.Figurama->currentIndex(), 3);
    EXPECT_EQ(tabs->text(QAccessible::Name), QStringLiteral("Pyth. Triples"));
}

// Results are spoken once each, after the action that made them, and not again while they stay
// the same; an error box speaks for itself, and names the control whose text it is about.
class Announcements : public Accessibility
{
protected:
    // The window belongs to a base class and is built before the spy, so the spy can connect to
    // its announcer here. Signals sent while the window was being built are not recorded.
    Announcements() : spoken(&window.announcer(), &ui::Announcer::spoken) { }

    // Gives the texts in the order they were spoken. Each record of the spy is the argument list
    // of one signal, with the text as its first argument.
    QStringList said() const
    {
        QStringList texts;
        for (const QList<QVariant> &signal : spoken)
            texts << signal.at(0).toString();
        return texts;
    }

    // As a member of the derived class it is destroyed before the window whose announcer it
    // listens to.
    QSignalSpy spoken;
};

TEST_F(Announcements, ACalculationIsSpokenOnceAndANewUnitAgain)
{
    showPage(1);
    settle();
    enter(window.ESidea, QStringLiteral("3"));
    enter(window.ESideb, QStringLiteral("4"));
    EXPECT_EQ(said(), QStringList()) << "the status has not changed yet";
    enter(window.ESidec, QStringLiteral("5"));
    const QString radians = QStringLiteral(
            "SSS: Side Side Side. Sides a 3, b 4, c 5; angles A 0.64, B 0.93, C 1.57 radians");
    EXPECT_EQ(said(), QStringList{ radians });

    // Leaving the edits and calculating again change nothing.
    QTest::keyClick(window.EAngleA, Qt::Key_Tab);
    // Both the Tab above and this click may run the calculation again, but the result reads the
    // same, so the list must still hold the one text.
    QTest::mouseClick(window.BCalculate, Qt::LeftButton);
    settle();
    EXPECT_EQ(said(), QStringList{ radians });

    QTest::mouseClick(window.DegRad, Qt::LeftButton);
    settle();
    // value(1) gives an empty string when there is no second text, so a lost announcement shows as
    // a failed comparison and not as an index out of range.
    EXPECT_EQ(said().value(1),
              QStringLiteral("SSS: Side Side Side. Sides a 3, b 4, c 5; angles A 36.87, "
                             "B 53.13, C 90 degrees"));
    QTest::mouseClick(window.BReset, Qt::LeftButton);
    settle();
    EXPECT_EQ(said().value(2), QStringLiteral("Enter three values."));
    // The total shows that nothing was spoken in between: one text for the solution, one for the
    // new unit and one for the reset.
    EXPECT_EQ(said().size(), 3);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(Announcements, AnUpdateCorrectedByANestedRunIsSpokenOnce)
{
    showPage(2);
    settle();
    typeInto(window.NumSide, QStringLiteral("7"));
    // This has to be an ASSERT, since the next line takes the first element and would read past
    // the end of an empty list.
    ASSERT_EQ(said().size(), 1);
    EXPECT_TRUE(said()[0].startsWith(QStringLiteral("HEPTAGON. Exterior angle")))
            << said()[0].toStdString();
    // A length too long for seven sides is set back to 1 by a nested run: one announcement,
    // of the final state, which is the heptagon again.
    window.guard().writeText(window.SideLength, QStringLiteral("300"));
    settle();
    EXPECT_EQ(window.SideLength->text(), QStringLiteral("1"));
    EXPECT_EQ(said().size(), 1);
    QTest::mouseClick(window.FlagIn, Qt::LeftButton);
    settle();
    ASSERT_EQ(said().size(), 2);
    // simplified() turns line breaks and runs of spaces in the caption into single spaces, the
    // form in which the spoken text holds it.
    EXPECT_TRUE(said()[1].contains(window.LInnerR->caption().simplified()))
            << said()[1].toStdString();
    EXPECT_FALSE(said()[1].contains(window.LOuterR->caption().simplified()))
            << "the outer circle's values are not shown";

    showPage(3);
    typeInto(window.SpinU, QStringLiteral("2"));
    // The triple's text is the third in the list, directly after the two for the polygon, so
    // showing page 3 may not announce anything by itself.
    EXPECT_EQ(said().value(2),
              QStringLiteral("Right triangle with legs 3 and 4 and hypotenuse 5, drawn to scale"));
}

// One text that cannot be accepted: the page and object name of the control, what is written into
// it, and the description its error box must carry.
struct FaultCase
{
    int page;
    const char *control;
    const char *text;
    const char *description;
};

// Each description is built round the control's accessible name, so it has to change together with
// kNames. The texts are bad in different ways: "1,5" has a comma for the decimal point, and
// "1e999" is a well-formed number beyond the largest double, about 1.8e308.
const FaultCase kFaults[]{
    { 1, "ESideb", "x", "About the text in Side b." },
    { 1, "EAngleC", "1,5", "About the text in Angle C, radians." },
    { 2, "NumSide", "2.5", "About the text in Number of sides." },
    { 2, "SideLength", "1e999", "About the text in Length of side." },
    { 3, "SpinV", "+", "About the text in Generator v." },
};

TEST_F(Announcements, AnErrorBoxNamesTheControlAndNothingElseIsSpoken)
{
    for (const FaultCase &c : kFaults) {
        showPage(c.page);
        settle();
        // All cases share one window. Clearing both records after the page is shown and before the
        // text is written leaves in them only what this case causes.
        messages.boxes.clear();
        spoken.clear();
        // The new variable hides the fixture's function of the same name from its own initializer
        // onwards, so the call needs this->.
        QWidget *control = this->control(c.control);
        if (auto *edit = qobject_cast<ui::Edit *>(control)) {
            window.guard().writeText(edit, QString::fromLatin1(c.text));
            if (c.page == 1) // the triangle reads its edits when it calculates
                QTest::mouseClick(window.BCalculate, Qt::LeftButton);
        } else {
            window.guard().writeText(static_cast<ui::SpinEdit *>(control),
                                     QString::fromLatin1(c.text));
        }
        settle();
        ASSERT_EQ(messages.boxes.size(), 1u) << c.control;
        EXPECT_EQ(messages.boxes[0].description, QString::fromLatin1(c.description)) << c.control;
        EXPECT_TRUE(messages.boxes[0].text.contains(QString::fromLatin1(c.text))
                    || messages.boxes[0].text.startsWith(QStringLiteral("Floating point")))
                << "the message stays as it is: " << messages.boxes[0].text.toStdString();
        // The box already tells the user what happened, so no result may be spoken beside it.
        EXPECT_EQ(said(), QStringList()) << c.control;
        // Put right for the next case.
        if (auto *edit = qobject_cast<ui::Edit *>(control))
            window.guard().writeText(edit, QStringLiteral("1"));
        else
            window.guard().writeText(static_cast<ui::SpinEdit *>(control), QStringLiteral("5"));
        settle();
    }
}

// Keys reach every action without the mouse and without changing the Tab order.
class Keys : public Accessibility
{
protected:
    // Sends the key to the widget that has the focus, as a keyboard does, or to the window when
    // none has it. A test therefore chooses the target by setting the focus first. The settle()
    // afterwards lets the effects finish before they are checked.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, static_cast<Qt::Key>(key), modifiers);
        settle();
    }
};

TEST_F(Keys, CtrlTabAndCtrlPageKeysChangePagesRoundTheRow)
{
    showPage(0);
    settle();
    // Each step starts from the page the one before it reached, so their order matters. The last
    // two go round the ends: Ctrl+PageUp leads from page 0 to 4, and Ctrl+Tab from 4 back to 0.
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[]{
        { Qt::Key_Tab, Qt::ControlModifier, 1 },
        { Qt::Key_PageDown, Qt::ControlModifier, 2 },
        { Qt::Key_PageUp, Qt::ControlModifier, 1 },
        { Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0 },
        { Qt::Key_PageUp, Qt::ControlModifier, 4 },
        { Qt::Key_Tab, Qt::ControlModifier, 0 },
    };
    for (const auto &step : steps) {
        press(step.key, step.modifiers);
        EXPECT_EQ(window.Figurama->currentIndex(), step.page);
        // The focus moves to the tab row with every change of page, so from the second step on the
        // key is sent there.
        EXPECT_EQ(QApplication::focusWidget(), window.Figurama->tabRow());
    }
}

TEST_F(Keys, ShiftTabWithCtrlGoesBackInEitherFormTheKeyboardGivesIt)
{
    // Under X the shortcut map asks for Ctrl+Shift+Tab (or Ctrl+Backtab); without X's key map,
    // for the key as it comes.
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
    } forms[]{
        { Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier },
        { Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier },
    };
    for (const auto &form : forms) {
        // Starting from page 2 makes each kind of failure visible: a key that is ignored leaves 2,
        // one taken as plain Ctrl+Tab gives 3, and one answered twice gives 0.
        showPage(2);
        settle();
        press(form.key, form.modifiers);
        EXPECT_EQ(window.Figurama->currentIndex(), 1)
                << QKeySequence(form.key | form.modifiers).toString().toStdString();
    }
}

// Two shortcuts that answer one key are both left out as ambiguous. Under X, Ctrl+Shift+Tab is
// looked up both so and as Ctrl+Backtab, the key it types with Shift taken in.
TEST_F(Keys, NoTwoShortcutsOfAPageAnswerTheSameKey)
{
    // Brings both ways of writing the key to one number, so that equal keys compare equal:
    // Ctrl+Backtab without Shift becomes Ctrl+Shift+Tab, and other keys pass unchanged. Only the
    // first key of a sequence is looked at.
    const auto asTyped = [](const QKeySequence &sequence) {
        QKeyCombination key = sequence[0];
        if (key.key() == Qt::Key_Backtab && !(key.keyboardModifiers() & Qt::ShiftModifier))
            key = QKeyCombination(key.keyboardModifiers() | Qt::ShiftModifier, Qt::Key_Tab);
        return key.toCombined();
    };
    for (int page = 0; page < window.Figurama->count(); ++page) {
        SCOPED_TRACE(page);
        showPage(page);
        settle();
        // A multiset keeps repeats, which are what the test looks for; a set would silently merge
        // two shortcuts on the same key.
        std::multiset<int> keys;
        for (const QShortcut *shortcut : window.findChildren<QShortcut *>()) {
            // A shortcut counts only if it can answer on this page: it is enabled and the widget
            // it belongs to is visible. Those of the hidden pages drop out, so several pages may
            // use the same key. One with the widget context works only while its own widget has
            // the focus and is left out too.
            const auto *owner = qobject_cast<const QWidget *>(shortcut->parent());
            if (shortcut->isEnabled() && owner && owner->isVisible()
                && shortcut->context() != Qt::WidgetShortcut) {
                for (const QKeySequence &key : shortcut->keys())
                    keys.insert(asTyped(key));
            }
        }
        for (const QAction *action : window.findChildren<QAction *>()) {
            const QObjectList owners = action->associatedObjects();
            // An action has no place on the screen of its own, so it counts as shown when at least
            // one widget it was added to is visible.
            const bool shows = std::any_of(owners.begin(), owners.end(), [](const QObject *o) {
                const auto *w = qobject_cast<const QWidget *>(o);
                return w && w->isVisible();
            });
            if (action->isEnabled() && shows && action->shortcutContext() != Qt::WidgetShortcut)
                for (const QKeySequence &key : action->shortcuts())
                    keys.insert(asTyped(key));
        }
        for (const int key : keys)
            EXPECT_EQ(keys.count(key), 1u) << QKeySequence(key).toString().toStdString();
    }
}

TEST_F(Keys, AButtonsKeyActsOnTheTextTypedAsAClickDoes)
{
    showPage(1);
    settle();
    window.guard().writeText(window.ESidea, QStringLiteral("3"));
    window.guard().writeText(window.ESideb, QStringLiteral("4"));
    // Typed but not yet left: a click on the button would leave the edit first.
    window.ESidec->setFocus();
    window.ESidec->selectAll();
    QTest::keyClicks(window.ESidec, QStringLiteral("5"));
    settle();
    // The key must first leave the edit, so that the 5 is read and the triangle solved, and only
    // then send. If it sent at once, the memo would not have the case or "Side c = 5".
    press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window.ESidec) << "the focus stays";
    const QString memo = window.Memo1->text();
    EXPECT_TRUE(memo.contains(QStringLiteral("SSS: Side Side Side"))) << memo.toStdString();
    EXPECT_TRUE(memo.contains(QStringLiteral("Side c = 5"))) << memo.toStdString();

    // An error on leaving ends the key there, as it drops a click: one box, nothing sent.
    const qsizetype sent = memo.size();
    QTest::keyClicks(window.ESidec, QStringLiteral("x"));
    settle();
    // The send above has left its own box in the list, so the error is counted from here and not
    // from zero.
    const std::size_t boxes = messages.boxes.size();
    press(Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(messages.boxes.size(), boxes + 1);
    EXPECT_EQ(messages.boxes.back().text,
              QStringLiteral("'5x' is not a valid floating point value."));
    EXPECT_EQ(window.Memo1->text().size(), sent);

    // A spin edit is left too: a count below the range is brought to it before the send.
    showPage(2);
    settle();
    window.NumSide->setFocus();
    QTest::keyClick(window.NumSide, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window.NumSide, QStringLiteral("0"));
    settle();
    // Typing alone leaves the 0 as it is. The 3 found after the key press is therefore the work of
    // leaving the edit, not of the typing.
    ASSERT_EQ(window.NumSide->text(), QStringLiteral("0"));
    press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("3"));
    EXPECT_TRUE(window.Memo1->text().contains(QStringLiteral("TRIANGLE")))
            << window.Memo1->text().toStdString();
}

// A dead key pressed with Alt composes its character through the input method, not as a key:
// that character is refused too, and a spin edit takes none but its own characters that way.
TEST_F(Keys, ACharacterComposedWithAltHeldTypesNothing)
{
    // Delivers the character as an input method does, as a committed string with no key event, so
    // a filter on key presses alone would not see it.
    const auto compose = [](QWidget *target, const QString &character) {
        QInputMethodEvent commit;
        commit.setCommitString(character);
        QApplication::sendEvent(target, &commit);
    };
    showPage(1);
    settle();
    window.ESidea->setFocus();
    window.ESidea->selectAll();
    QTest::keyClicks(window.ESidea, QStringLiteral("3"));
    QTest::keyPress(window.ESidea, Qt::Key_Alt, Qt::AltModifier);
    // The test makes sense only if the application reports Alt as held. Without this check, a
    // platform that did not would look like an edit that wrongly takes the character.
    ASSERT_TRUE(QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier);
    compose(window.ESidea, QStringLiteral("ê"));
    QTest::keyRelease(window.ESidea, Qt::Key_Alt);
    EXPECT_EQ(window.ESidea->text(), QStringLiteral("3"));
    compose(window.ESidea, QStringLiteral("ê"));
    EXPECT_EQ(window.ESidea->text(), QStringLiteral("3ê")) << "without Alt it is typed";
    // The 3 is put back because "3ê" is no number: leaving the edit with it would open an error
    // box, and the test ends by asking that there be none.
    window.ESidea->selectAll();
    QTest::keyClicks(window.ESidea, QStringLiteral("3"));

    showPage(4);
    settle();
    press(Qt::Key_M, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), window.Memo1);
    QTest::keyPress(window.Memo1, Qt::Key_Alt, Qt::AltModifier);
    compose(window.Memo1, QStringLiteral("é"));
    QTest::keyRelease(window.Memo1, Qt::Key_Alt);
    EXPECT_EQ(window.Memo1->text(), QString());

    showPage(2);
    settle();
    window.NumSide->setFocus();
    // Alt is not held here. The character is refused because a spin edit does not take it at all,
    // and the count stays at 3.
    compose(window.NumSide, QStringLiteral("é"));
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("3"));
    EXPECT_TRUE(messages.boxes.empty());
}

// Leaving the edit can hide the second-solution box; its key then does nothing, as a click
// could not reach it either.
TEST_F(Keys, AKeyDoesNothingWhenLeavingTheEditHidesItsControl)
{
    showPage(1);
    settle();
    window.DegRad->setChecked(true);
    // With b = 26 and A = 48 degrees the height is 26·sin 48° = 19.3. A side a of 20 lies between
    // that and 26, so two triangles fit and the box appears. The 30 typed later is longer than b,
    // which leaves just one.
    window.guard().writeText(window.ESidea, QStringLiteral("20"));
    window.guard().writeText(window.ESideb, QStringLiteral("26"));
    window.guard().writeText(window.EAngleA, QStringLiteral("48"));
    window.ESidea->setFocus();
    press(Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(window.CSoln2->isVisible()) << "two triangles fit";
    window.ESidea->selectAll();
    QTest::keyClicks(window.ESidea, QStringLiteral("30"));
    // The box is still visible when the key arrives. Leaving the edit then solves the case with 30
    // and hides it, so whether the box can be reached has to be judged after that and not before.
    press(Qt::Key_2, Qt::AltModifier);
    EXPECT_FALSE(window.CSoln2->isVisible()) << "one triangle fits";
    EXPECT_FALSE(window.CSoln2->isChecked());
    EXPECT_EQ(window.ESidea->text(), QStringLiteral("30"));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(Keys, AKeyWithAltTypesNothingWhereItHasNoAction)
{
    // Alt+2 is the second-solution box's key, hidden until a case has two triangles.
    showPage(1);
    settle();
    window.ESidea->setFocus();
    window.ESidea->selectAll();
    QTest::keyClicks(window.ESidea, QStringLiteral("6"));
    press(Qt::Key_2, Qt::AltModifier);
    press(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(window.ESidea->text(), QStringLiteral("6"));

    showPage(2);
    settle();
    window.NumSide->setFocus();
    // With the cursor at the end, a digit that got through would turn the 3 into 32 or 35, which
    // the check below would show.
    press(Qt::Key_End);
    press(Qt::Key_2, Qt::AltModifier);
    press(Qt::Key_5, Qt::AltModifier);
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("3"));

    showPage(4);
    settle();
    press(Qt::Key_M, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), window.Memo1);
    QTest::keyClicks(window.Memo1, QStringLiteral("x"));
    for (const int key : { Qt::Key_C, Qt::Key_D, Qt::Key_B, Qt::Key_F, Qt::Key_E })
        press(key, Qt::AltModifier);
    EXPECT_EQ(window.Memo1->text(), QStringLiteral("x"));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(Keys, AnErrorOnLeavingTheControlKeepsThePage)
{
    showPage(1);
    settle();
    window.ESidea->setFocus();
    window.guard().writeText(window.ESidea, QStringLiteral("x"));
    press(Qt::Key_PageDown, Qt::ControlModifier);
    // The error comes up once and the change of page is given up, so the user stays beside the
    // text that has to be corrected.
    EXPECT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(window.Figurama->currentIndex(), 1);
}

TEST_F(Keys, EachButtonAndCheckBoxHasAKeyOnItsOwnPage)
{
    showPage(1);
    settle();
    window.guard().writeText(window.ESidea, QStringLiteral("3"));
    window.guard().writeText(window.ESideb, QStringLiteral("4"));
    window.guard().writeText(window.ESidec, QStringLiteral("5"));
    window.ESidea->setFocus();
    press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(window.TriangleSolved);
    EXPECT_EQ(QApplication::focusWidget(), window.ESidea) << "the focus stays";
    press(Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(window.DegRad->isChecked());
    press(Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Information has been sent."));
    EXPECT_EQ(window.BTriToMemo->text(), QStringLiteral("Sent."));
    // Keys are tried while another page is shown, here and with Alt+D further down. A shortcut
    // must not reach a control that the user cannot see.
    press(Qt::Key_I, Qt::AltModifier);
    EXPECT_FALSE(window.FlagIn->isChecked()) << "a key of another page";
    press(Qt::Key_R, Qt::AltModifier);
    EXPECT_FALSE(window.TriangleSolved);

    showPage(2);
    settle();
    press(Qt::Key_I, Qt::AltModifier);
    press(Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(window.FlagIn->isChecked());
    EXPECT_TRUE(window.FlagOut->isChecked());
    press(Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(window.DegRad->isChecked()) << "a key of another page";
    press(Qt::Key_S, Qt::AltModifier);
    // The caption here is "Sent" with no full stop, while the button on page 1 reads "Sent."; the
    // comparisons are exact, so the two must not be made alike in one place only.
    EXPECT_EQ(window.BPlyToMemo->text(), QStringLiteral("Sent"));
    EXPECT_EQ(messages.boxes.size(), 2u) << "one send from each page";
}

TEST_F(Keys, AltMGoesIntoTheMemoAndEscapeOutToTheSaveButton)
{
    showPage(4);
    settle();
    press(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window.Memo1);
    press(Qt::Key_Tab);
    EXPECT_EQ(window.Memo1->text(), QStringLiteral("\t")) << "Tab types a tab in the memo";
    // Tab is taken as text in the memo and cannot lead out of it, so Escape is the key that moves
    // the focus on.
    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), window.BSaveAll);

    // The page keys work from inside the memo too.
    press(Qt::Key_M, Qt::AltModifier);
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window.Figurama->currentIndex(), 0);
    // Still a single tab: Ctrl+Tab changed the page, going round from the last to the first, and
    // did not type a second one.
    EXPECT_EQ(window.Memo1->text(), QStringLiteral("\t"));
}

// Assistive tools find each key as the key binding of the control's action; a button of no
// shortcut of its own keeps its caption's mnemonic.
TEST_F(Keys, ButtonsAndCheckBoxesGiveTheirKeyAsTheirActionsBinding)
{
    // The base class lets push buttons and check boxes share one table. Alt+S and Alt+B occur
    // several times because a key works only on the page that is shown; within one page each must
    // be unique.
    const std::pair<QAbstractButton *, const char *> keys[]{
        { window.BCalculate, "Alt+C" },  { window.BReset, "Alt+R" },
        { window.DegRad, "Alt+D" },      { window.CSoln2, "Alt+2" },
        { window.BTriToMemo, "Alt+S" },  { window.BPrint, "Alt+B" },
        { window.FlagIn, "Alt+I" },      { window.FlagOut, "Alt+O" },
        { window.BPlyToMemo, "Alt+S" },  { window.Button1, "Alt+B" },
        { window.BPythToMemo, "Alt+S" }, { window.Button2, "Alt+B" },
        { window.BSaveAll, "Alt+S" },
    };
    for (const auto &[control, key] : keys) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        QAccessibleActionInterface *actions = face->actionInterface();
        ASSERT_NE(actions, nullptr);
        // The binding is asked for under the first action the control lists, whatever it is
        // called, so the same check serves buttons, which are pressed, and check boxes, which are
        // toggled.
        const QString action = actions->actionNames().value(0);
        EXPECT_EQ(actions->keyBindingsForAction(action), QStringList{ QString::fromLatin1(key) })
                << control->objectName().toStdString();
        EXPECT_EQ(face->text(QAccessible::Accelerator), QString::fromLatin1(key));
        EXPECT_TRUE(
                face->text(QAccessible::Description)
                        .endsWith(QStringLiteral("Shortcut: ") + QString::fromLatin1(key) + u'.'))
                << face->text(QAccessible::Description).toStdString();
    }
    // The check box's action toggles it, as Qt's own does.
    QAccessibleInterface *degrees = QAccessible::queryAccessibleInterface(window.DegRad);
    EXPECT_EQ(degrees->role(), QAccessible::CheckBox);
    showPage(1);
    degrees->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(window.DegRad->isChecked());
    EXPECT_TRUE(degrees->state().checked);

    // A plain Qt button outside the window, to show that the window's own interfaces leave others
    // as they were. The name drops the ampersand, and the letter after it gives Alt+O.
    QPushButton other(QStringLiteral("&Open"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&other);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Open"));
    EXPECT_EQ(face->actionInterface()->keyBindingsForAction(
                      QAccessibleActionInterface::pressAction()),
              QStringList{ QStringLiteral("Alt+O") });
}

// A box speaks for itself: what was to be announced as it opened is dropped, and the next new
// text is spoken again.
TEST(Announcer, SaysNothingWhileABoxIsOpenAndNothingTwice)
{
    QWidget window;
    window.show();
    ui::Announcer announcer(&window);
    QSignalSpy spoken(&announcer, &ui::Announcer::spoken);
    // The baseline is the text taken as already known. Announcing the same text afterwards must
    // stay silent, as it does for a result that was there from the start.
    announcer.setBaseline(ui::Announcer::Topic::Polygon, QStringLiteral("TRIANGLE"));
    announcer.announce(ui::Announcer::Topic::Polygon, QStringLiteral("TRIANGLE"));
    QApplication::processEvents();
    EXPECT_EQ(spoken.count(), 0) << "the baseline";

    // Two texts in one event: the last is spoken, once.
    announcer.announce(ui::Announcer::Topic::Polygon, QStringLiteral("SQUARE"));
    announcer.announce(ui::Announcer::Topic::Polygon, QStringLiteral("PENTAGON"));
    // An announcement waits until events are processed. The second text replaces the first within
    // that wait, so SQUARE is never spoken.
    QApplication::processEvents();
    ASSERT_EQ(spoken.count(), 1);
    EXPECT_EQ(spoken[0][0].toString(), QStringLiteral("PENTAGON"));
    EXPECT_EQ(announcer.accessibleName(), QStringLiteral("PENTAGON"));

    QDialog box(&window);
    box.setModal(true);
    box.show();
    announcer.announce(ui::Announcer::Topic::Triple, QStringLiteral("legs 3 and 4"));
    // The events are processed while the modal box is still open, and the waiting text is dropped
    // then, not kept for later.
    QApplication::processEvents();
    EXPECT_EQ(spoken.count(), 1) << "dropped while the box is open";
    box.hide();
    announcer.announce(ui::Announcer::Topic::Triple, QStringLiteral("legs 5 and 12"));
    QApplication::processEvents();
    ASSERT_EQ(spoken.count(), 2);
    // The second text spoken is the new one. "legs 3 and 4" does not come up late once the box has
    // gone.
    EXPECT_EQ(spoken[1][0].toString(), QStringLiteral("legs 5 and 12"));
}

} // namespace
