// The window as a screen reader finds it: through Qt's accessibility interfaces, every control
// a user types into or ticks has a name that says what it is, and each drawing a description
// of what it shows that follows what the user does.

#include "window_fixture.h"

#include "triangle/figure.h"
#include "ui/welcome_picture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>

#include <set>

namespace {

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

class Accessibility : public WindowFixture
{
protected:
    // Clicks into a triangle edit, which empties it, types and leaves it with the Tab key.
    void enter(ui::Edit *edit, const QString &text)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        settle();
    }

    void typeInto(ui::SpinEdit *spin, const QString &text)
    {
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(5, spin->height() / 2));
        spin->selectAll();
        QTest::keyClicks(spin, text);
        settle();
    }
};

struct NameCase
{
    const char *control;
    const char *name;
};

const NameCase kNames[] {
        {"ESidea", "Side a"},
        {"ESideb", "Side b"},
        {"ESidec", "Side c"},
        {"EAngleA", "Angle A"},
        {"EAngleB", "Angle B"},
        {"EAngleC", "Angle C"},
        {"CSoln2", "Second solution"},
        {"DegRad", "Angles in degrees"},
        {"PBTriangle", "Triangle drawing"},
        {"NumSide", "Number of sides"},
        {"SideLength", "Length of side"},
        {"FlagIn", "Show inscribed circle"},
        {"FlagOut", "Show circumscribed circle"},
        {"PBPoly", "Polygon drawing"},
        {"SpinU", "Generator u"},
        {"SpinV", "Generator v"},
        {"PBTriple", "Right triangle drawing"},
        {"Memo1", "Results to save"},
        {"Image1", "Welcome picture"},
        // Buttons are named by their captions.
        {"BCalculate", "Calculate Triangle"},
        {"BSaveAll", "Save information to FIGURAMA.TXT"},
};

TEST_F(Accessibility, ControlsAreNamedForWhatTheyHold)
{
    for (const NameCase &c : kNames) {
        QWidget *widget = control(c.control);
        ASSERT_NE(widget, nullptr) << c.control;
        EXPECT_EQ(nameOf(widget), QString::fromLatin1(c.name)) << c.control;
    }
}

// Whatever a user can type into, tick or look at has a name, and no two on one page share it.
TEST_F(Accessibility, EveryInputAndDrawingHasANameOfItsOwnOnItsPage)
{
    for (int page = 0; page < window.Figurama->count(); ++page) {
        std::set<QString> names;
        for (QWidget *widget : window.Figurama->page(page)->findChildren<QWidget *>()) {
            const bool input = qobject_cast<QLineEdit *>(widget)
                    || qobject_cast<QCheckBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
                    || qobject_cast<QPlainTextEdit *>(widget)
                    || qobject_cast<ui::TPaintBox *>(widget);
            // A spin edit's own text field is part of it, named through it.
            if (!input || qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
                continue;
            const QString name = nameOf(widget);
            EXPECT_FALSE(name.isEmpty()) << widget->objectName().toStdString();
            EXPECT_TRUE(names.insert(name).second) << name.toStdString();
        }
    }
}

TEST_F(Accessibility, TheDrawingsAreGraphicsAndTheButtonsSayWhatTheyDo)
{
    for (QWidget *drawing :
         {static_cast<QWidget *>(window.PBTriangle), static_cast<QWidget *>(window.PBPoly),
          static_cast<QWidget *>(window.PBTriple), static_cast<QWidget *>(window.Image1)}) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(drawing);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Graphic) << drawing->objectName().toStdString();
    }
    EXPECT_EQ(descriptionOf(window.BPrint),
              QStringLiteral("In the current directory, a screen shot is saved as FIGURAMA.BMP"))
            << "the hint";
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
    EXPECT_EQ(descriptionOf(window.PBTriangle),
              QStringLiteral("Default triangle: enter three values"))
            << "two values: still the default picture";
    enter(window.ESidec, QStringLiteral("5"));
    EXPECT_EQ(descriptionOf(window.PBTriangle),
              QStringLiteral("Right triangle with sides a = 3, b = 4, c = 5 and angles "
                             "A = 0.64, B = 0.93, C = 1.57 radians"));

    QTest::mouseClick(window.DegRad, Qt::LeftButton);
    settle();
    EXPECT_EQ(descriptionOf(window.PBTriangle),
              QStringLiteral("Right triangle with sides a = 3, b = 4, c = 5 and angles "
                             "A = 36.87, B = 53.13, C = 90 degrees"));

    QTest::mouseClick(window.BReset, Qt::LeftButton);
    settle();
    EXPECT_EQ(descriptionOf(window.PBTriangle),
              QStringLiteral("Default triangle: enter three values"));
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
    enter(window.EAngleC, QStringLiteral("1.5707963267949"));
    const QString solved = descriptionOf(window.PBTriangle);
    EXPECT_TRUE(solved.startsWith(QStringLiteral("Right triangle with sides a = 3, b = 4, c = 5")))
            << solved.toStdString();

    // Side a and angle C are read before angle B, which stops the calculation.
    window.guard().writeText(window.ESidea, QStringLiteral("6"));
    enter(window.EAngleB, QStringLiteral("x"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(window.TriangleValues[triangle::kSidea], 6);
    const QString described = descriptionOf(window.PBTriangle);
    EXPECT_NE(described, solved);
    EXPECT_TRUE(described.contains(QStringLiteral("a = 6"))) << described.toStdString();
    EXPECT_EQ(described.toStdString(),
              triangle::FigureDescription(window.TriangleValues, window.TriangleSolved,
                                          window.AngleDisplayFactor,
                                          window.TriangleDrawing.figure));
}

TEST_F(Accessibility, ThePolygonDrawingIsDescribedWithItsCircles)
{
    showPage(2);
    settle();
    EXPECT_EQ(descriptionOf(window.PBPoly),
              QStringLiteral("TRIANGLE, a regular polygon of 3 sides"));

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
    typeInto(window.SpinU, QStringLiteral("2"));
    EXPECT_EQ(descriptionOf(window.PBTriple),
              QStringLiteral("Right triangle with legs 3 and 4 and hypotenuse 5, drawn to scale"));
    typeInto(window.SpinV, QStringLiteral("2"));
    EXPECT_EQ(descriptionOf(window.PBTriple),
              QStringLiteral("Right triangle of zero height, drawn as a line: legs 0 and 8 and "
                             "hypotenuse 8"));
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
