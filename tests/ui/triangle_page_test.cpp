// The Triangles page driven as a user drives it: clicking into the edits, typing, leaving them
// with the Tab key, ticking the boxes and pressing the buttons.

#include "window_fixture.h"

#include "core/numeric.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>

namespace {

const QColor kLime(0, 255, 0);
const QColor kWhite(255, 255, 255);

// Starts each test on the Triangles page with its first paint done, so the edits already have
// their places. What a handler leaves to the event loop, such as a repaint, is seen after
// settle(); what it does itself can be checked at once.
class TrianglePage : public WindowFixture
{
protected:
    void SetUp() override
    {
        showPage(1);
        settle();
    }

    void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

    QString warning() const { return window.Lwarning->caption(); }
    QString values() const { return window.LValues->caption(); }

    // Lists sides a, b, c and then angles A, B, C. The two lists of expected places below keep
    // this order, as the vectors are compared item by item.
    std::vector<QPoint> editPlaces() const
    {
        std::vector<QPoint> places;
        for (QWidget *e : { window.ESidea, window.ESideb, window.ESidec, window.EAngleA,
                            window.EAngleB, window.EAngleC })
            places.push_back(e->pos());
        return places;
    }

    const std::vector<QPoint> kUnderNames{ { 318, 200 }, { 385, 276 }, { 446, 200 },
                                           { 494, 299 }, { 395, 107 }, { 278, 299 } };
    const std::vector<QPoint> kInARow{ { 250, 40 }, { 300, 40 }, { 350, 40 },
                                       { 400, 40 }, { 450, 40 }, { 500, 40 } };
};

TEST_F(TrianglePage, TheFirstPaintPlacesTheEditsUnderTheirNames)
{
    EXPECT_EQ(editPlaces(), kUnderNames);
    EXPECT_EQ(warning(), QStringLiteral("INPUT THREE VALUES"));
    EXPECT_FALSE(window.TriangleSolved);
    // Both factors stay 0 until a calculation sets them, so a test that paints a solved state
    // without calculating must set the display factor itself.
    EXPECT_EQ(window.AngleFactor, 0);
    EXPECT_EQ(window.AngleDisplayFactor, 0);
}

TEST_F(TrianglePage, ClickEmptiesAnEditButTabbingIntoItDoesNot)
{
    window.ESidea->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.ESidea, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.ESideb);
    EXPECT_EQ(window.ESideb->text(), QStringLiteral("0"));

    // Each click also leaves the edit clicked before it, which gets its "0" back at that moment.
    // So the text is checked right after the click, and the last edit, ESidec, needs a Tab of its
    // own.
    for (ui::Edit *e : { window.EAngleA, window.EAngleB, window.EAngleC, window.ESidea,
                         window.ESideb, window.ESidec }) {
        click(e);
        EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), e);
    }
    // Leaving reads each emptied edit as 0 and writes "0" back.
    QTest::keyClick(window.ESidec, Qt::Key_Tab);
    for (ui::Edit *e : { window.EAngleA, window.EAngleB, window.EAngleC, window.ESidea,
                         window.ESideb, window.ESidec })
        EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(TrianglePage, ThreeSidesTypedAreSolvedAndDrawnWithTheEditsInARow)
{
    enter(window.ESidea, QStringLiteral("3"));
    // The five other edits read as 0, which counts as not entered: the values line is rewritten,
    // but the status still asks for three values.
    EXPECT_EQ(values(), QStringLiteral("Sides:  a= 3, b= 0, c= 0   Angles: A= 0, B= 0, C= 0"))
            << "leaving an edit calculates";
    EXPECT_TRUE(window.Lwarning->isVisible());
    EXPECT_EQ(warning(), QStringLiteral("INPUT THREE VALUES"));
    enter(window.ESideb, QStringLiteral("4"));
    enter(window.ESidec, QStringLiteral("5"));

    EXPECT_EQ(warning(), QStringLiteral("SSS: Side Side Side"));
    EXPECT_EQ(values(),
              QStringLiteral("Sides:  a= 3, b= 4, c= 5   Angles: A= 0.644, B= 0.927, C= 1.571"));
    EXPECT_TRUE(window.TriangleSolved);
    // Index 2 holds angle C. 3 * 3 + 4 * 4 = 5 * 5 makes it a right angle, and the stored value is
    // compared unrounded, while the caption shows 1.571.
    EXPECT_EQ(window.TriangleValues[2], core::PiValue / 2);
    EXPECT_EQ(window.DegRad->text(), QStringLiteral("Radians"));
    EXPECT_EQ(window.BPrint->text(), QStringLiteral("Save to BITMAP"));
    EXPECT_EQ(window.AngleFactor, 1);
    EXPECT_EQ(window.AngleDisplayFactor, 1);

    settle();
    EXPECT_EQ(editPlaces(), kInARow);
    const ui::Label *letters[] = { window.LsA, window.LsB, window.LsC,
                                   window.LaA, window.LaB, window.LaC };
    // Each letter stands 14 pixels left of its edit and 3 lower: 250 - 14 = 236 and 40 + 3 = 43.
    const int lefts[] = { 236, 286, 336, 386, 436, 486 };
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(letters[i]->isVisible()) << i;
        EXPECT_EQ(letters[i]->pos(), QPoint(lefts[i], 43)) << i;
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(TrianglePage, TheCalculationOnlyAsksForARepaint)
{
    // Writing the texts and calling the handler directly, instead of typing and tabbing, gives the
    // window no chance to paint before the places are checked.
    window.guard().writeText(window.ESidea, QStringLiteral("3"));
    window.guard().writeText(window.ESideb, QStringLiteral("4"));
    window.guard().writeText(window.ESidec, QStringLiteral("5"));
    window.BCalculateClick(window.BCalculate);
    EXPECT_TRUE(window.TriangleSolved);
    EXPECT_EQ(editPlaces(), kUnderNames) << "nothing is drawn inside the handler";
    settle();
    EXPECT_EQ(editPlaces(), kInARow);
}

// Two sides and an angle not between them can fit two triangles. With A = 30 degrees and b = 10,
// side a must be at least 10 * sin 30 = 5; a = 6 lies between 5 and 10, so sin B = 5 / 6 allows
// both B = 0.985 and pi - 0.985 = 2.156.
TEST_F(TrianglePage, DegreesBoxRecalculatesAndSecondSolutionBoxSwitches)
{
    // A = 30, b = 10, a = 6: in radians 30 is above pi.
    enter(window.ESidea, QStringLiteral("6"));
    enter(window.ESideb, QStringLiteral("10"));
    enter(window.EAngleA, QStringLiteral("30"));
    EXPECT_EQ(window.EAngleA->palette().color(QPalette::Base), kLime);
    EXPECT_TRUE(window.LAngWarn->isVisible());
    EXPECT_EQ(warning(), QStringLiteral("Second side too short: RESET"));
    EXPECT_FALSE(window.CSoln2->isVisible());

    // The tick must recalculate from the texts as they stand: 30 * pi / 180 = 0.5236 is below pi,
    // so the lime colour and the warning go without retyping.
    click(window.DegRad);
    EXPECT_TRUE(window.DegRad->isChecked());
    EXPECT_EQ(window.DegRad->text(), QStringLiteral("Degrees"));
    EXPECT_EQ(window.TriangleValues[4], 0.5235987755982984);
    EXPECT_EQ(window.EAngleA->palette().color(QPalette::Base), kWhite);
    EXPECT_FALSE(window.LAngWarn->isVisible());
    EXPECT_EQ(warning(), QStringLiteral("SSA: Side Side Angle"));
    EXPECT_TRUE(window.CSoln2->isVisible());
    // The values line shows radians even with the box set to degrees. C follows from the angle
    // sum: 3.142 - 0.524 - 0.985 = 1.633.
    EXPECT_EQ(values(),
              QStringLiteral("Sides:  a= 6, b= 10, c= 11.977   Angles: A= 0.524, B= 0.985, "
                             "C= 1.633"));
    EXPECT_EQ(window.EAngleA->text(), QStringLiteral("30")) << "texts stay as typed";

    // The second solution takes the larger B, which leaves C = 0.462 and so a shorter c. Another
    // click must bring back the first triangle.
    click(window.CSoln2);
    EXPECT_EQ(values(),
              QStringLiteral("Sides:  a= 6, b= 10, c= 5.344   Angles: A= 0.524, B= 2.156, "
                             "C= 0.462"));
    click(window.CSoln2);
    EXPECT_EQ(values(),
              QStringLiteral("Sides:  a= 6, b= 10, c= 11.977   Angles: A= 0.524, B= 0.985, "
                             "C= 1.633"));

    // A longer opposite side: one triangle, the box hidden.
    enter(window.ESidea, QStringLiteral("12"));
    // sin B = 5 / 12 gives B = 0.43. The other candidate, pi - 0.43 = 2.712, plus A = 0.524
    // exceeds pi, so no second triangle exists.
    EXPECT_FALSE(window.CSoln2->isVisible());
    EXPECT_EQ(values(),
              QStringLiteral("Sides:  a= 12, b= 10, c= 19.569   Angles: A= 0.524, B= 0.43, "
                             "C= 2.188"));

    // The text is still "30", so going back to radians stores plain 30. An angle above pi is
    // flagged by colour and label, not by an error box.
    click(window.DegRad);
    EXPECT_EQ(window.DegRad->text(), QStringLiteral("Radians"));
    EXPECT_EQ(window.TriangleValues[4], 30);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(TrianglePage, AngleWarningColoursTheEditUntilAFittingAngleIsRead)
{
    // 3.5 is above pi, 3.1416. The colour belongs to the edit, while the warning label is decided
    // anew by each calculation, so the two can differ, as the next step shows.
    enter(window.EAngleB, QStringLiteral("3.5"));
    EXPECT_EQ(window.EAngleB->palette().color(QPalette::Base), kLime);
    EXPECT_TRUE(window.LAngWarn->isVisible());

    // Emptied and read as blank, it stays lime; the warning goes with the next calculation.
    enter(window.EAngleB, QString());
    EXPECT_EQ(window.EAngleB->text(), QStringLiteral("0"));
    EXPECT_EQ(window.EAngleB->palette().color(QPalette::Base), kLime);
    EXPECT_FALSE(window.LAngWarn->isVisible());

    enter(window.EAngleB, QStringLiteral("1"));
    EXPECT_EQ(window.EAngleB->palette().color(QPalette::Base), kWhite);

    // Exactly 180 degrees is pi and not flagged.
    click(window.DegRad);
    // 180 times the degrees factor must come out as exactly PiValue: the limit itself is allowed,
    // but a result slightly above it would be flagged.
    enter(window.EAngleC, QStringLiteral("180"));
    EXPECT_EQ(window.TriangleValues[2], core::PiValue);
    EXPECT_EQ(window.EAngleC->palette().color(QPalette::Base), kWhite);
    EXPECT_FALSE(window.LAngWarn->isVisible());
}

TEST_F(TrianglePage, ResetRestoresTheDefaultPicture)
{
    click(window.DegRad);
    enter(window.ESidea, QStringLiteral("6"));
    enter(window.ESideb, QStringLiteral("10"));
    enter(window.EAngleA, QStringLiteral("30"));
    enter(window.EAngleB, QStringLiteral("200")); // four values, and an angle above pi
    // a, b, A and B make four values, so nothing is solved, yet the angles were still read and
    // checked.
    EXPECT_EQ(warning(), QStringLiteral("Too many values, please RESET"));
    EXPECT_FALSE(window.TriangleSolved);
    EXPECT_TRUE(window.LAngWarn->isVisible());
    // A 0 counts as no value, so three remain and the triangle is solved again.
    enter(window.EAngleB, QStringLiteral("0"));
    EXPECT_TRUE(window.TriangleSolved);
    settle();
    EXPECT_EQ(editPlaces(), kInARow);
    // A caption of the test's own, to see that a solved paint keeps it. Once Reset and the
    // unsolved paint are done, the default caption must be back.
    window.BTriToMemo->setText(QStringLiteral("Sent."));
    settle();
    EXPECT_EQ(window.BTriToMemo->text(), QStringLiteral("Sent.")) << "a solved paint leaves it";
    // Gives Reset a lime edit, a visible warning and a values line to meet. It must turn the edit
    // white and leave the other two as they are.
    window.guard().writeText(window.EAngleB, QStringLiteral("200"));
    window.BCalculateClick(window.BCalculate); // leaves EAngleB lime
    const QString lastLine = values();

    click(window.BReset);
    for (ui::Edit *e : { window.EAngleA, window.EAngleB, window.EAngleC, window.ESidea,
                         window.ESideb, window.ESidec })
        EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
    for (ui::Edit *e : { window.EAngleA, window.EAngleB, window.EAngleC })
        EXPECT_EQ(e->palette().color(QPalette::Base), kWhite) << e->objectName().toStdString();
    for (int index = 1; index <= 6; ++index)
        EXPECT_EQ(window.TriangleValues[index], 0) << index;
    EXPECT_FALSE(window.TriangleSolved);
    EXPECT_EQ(warning(), QStringLiteral("Enter three values."));
    EXPECT_FALSE(window.CSoln2->isVisible());
    for (QWidget *letter : std::initializer_list<QWidget *>{ window.LsA, window.LsB, window.LsC,
                                                             window.LaA, window.LaB, window.LaC })
        EXPECT_FALSE(letter->isVisible()) << letter->objectName().toStdString();
    EXPECT_TRUE(window.LAngWarn->isVisible()) << "Reset leaves the angle warning alone";
    EXPECT_EQ(values(), lastLine);
    EXPECT_TRUE(window.DegRad->isChecked());

    // The places belong to the paint, so they are checked after the events have run.
    settle();
    EXPECT_EQ(editPlaces(), kUnderNames);
    EXPECT_EQ(window.BTriToMemo->text(), QStringLiteral("Send to Last Page"));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(TrianglePage, InvalidTextShowsOneBoxAndTheWindowCarriesOn)
{
    // Side a is the first text a calculation reads, so the run ends there and the values line
    // keeps the two blanks it had before.
    enter(window.ESidea, QStringLiteral("abc"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(messages.boxes[0].caption, QStringLiteral("Figurama"));
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("'abc' is not a valid floating point value."));
    EXPECT_EQ(values(), QStringLiteral("  ")) << "the calculation ended at the bad text";
    EXPECT_EQ(window.DegRad->text(), QStringLiteral("Radians")) << "the steps before it ran";

    // Going back to correct it leaves the next edit, which reads the bad text once more. That
    // box ends the click: the edit has the focus but keeps its text until clicked again.
    click(window.ESidea);
    EXPECT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(window.ESidea->text(), QStringLiteral("abc"));
    EXPECT_TRUE(window.ESidea->hasFocus());
    // The focus is already here, so this click leaves no edit and starts no calculation. It can
    // empty the bad text without a third box.
    click(window.ESidea);
    EXPECT_EQ(window.ESidea->text(), QString());
    QTest::keyClicks(window.ESidea, QStringLiteral("3"));
    QTest::keyClick(window.ESidea, Qt::Key_Tab);
    enter(window.ESideb, QStringLiteral("4"));
    enter(window.ESidec, QStringLiteral("5"));
    EXPECT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(warning(), QStringLiteral("SSS: Side Side Side"));
}

TEST_F(TrianglePage, FaultInARuleKeepsItsEarlierResultsAndSkipsTheRest)
{
    // In degrees, A = B = 90 leaves C = 180 - 90 - 90 = 0. Finding sides a and b from c = 1 then
    // means dividing by sin C = 0.
    click(window.DegRad);
    enter(window.EAngleA, QStringLiteral("90"));
    enter(window.ESidec, QStringLiteral("1"));
    const QString lineBefore = values();
    enter(window.EAngleB, QStringLiteral("90"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Floating point division by zero."));
    // The fault ends the run before the values line is rewritten, so the caption still shows the
    // calculation with two values.
    EXPECT_EQ(values(), lineBefore);
    EXPECT_EQ(window.TriangleValues[2], 0) << "the third angle was stored before the fault";
    EXPECT_FALSE(window.TriangleSolved);
    EXPECT_EQ(warning(), QStringLiteral("INPUT THREE VALUES"));
}

TEST_F(TrianglePage, AnErrorPartWayLeavesWhatWasDoneBeforeIt)
{
    click(window.DegRad);
    ASSERT_TRUE(messages.boxes.empty());
    // Read in the order a, C, b: a blank side a, an angle C above 180 degrees, then no number.
    window.guard().writeText(window.ESidea, QString());
    window.guard().writeText(window.EAngleC, QStringLiteral("190"));
    window.guard().writeText(window.ESideb, QStringLiteral("4;"));
    const QString lineBefore = values();
    click(window.BCalculate);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("'4;' is not a valid floating point value."));
    EXPECT_EQ(window.ESidea->text(), QStringLiteral("0"));
    EXPECT_EQ(window.EAngleC->palette().color(QPalette::Base), kLime);
    EXPECT_TRUE(window.LAngWarn->isVisible());
    // 190 degrees is 3.316 radians. C is read before b, so its value, colour and warning remain
    // although b then stops the run.
    EXPECT_GT(window.TriangleValues[2], core::PiValue);
    EXPECT_EQ(window.ESideb->text(), QStringLiteral("4;"));
    EXPECT_EQ(values(), lineBefore);

    // Two sides and an angle that show the second-solution box, then fail inside the rule:
    // the box stays shown and the status line keeps its caption.
    window.guard().writeText(window.EAngleC, QString());
    // b * sin A = 10 * -0.5 = -5, and a = -4 lies between -5 and b = 10, as in a true case of two
    // triangles. But sin B = -5 / -4 = 1.25, which no angle has, so the arcsine fails.
    window.guard().writeText(window.ESidea, QStringLiteral("-4"));
    window.guard().writeText(window.ESideb, QStringLiteral("10"));
    window.guard().writeText(window.EAngleA, QStringLiteral("-30"));
    click(window.BCalculate);
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[1].text, QStringLiteral("Invalid floating point operation."));
    EXPECT_TRUE(window.CSoln2->isVisible());
    EXPECT_FALSE(window.LAngWarn->isVisible());
    EXPECT_EQ(window.EAngleC->palette().color(QPalette::Base), kLime)
            << "a lime edit read as blank stays lime";
    EXPECT_EQ(window.EAngleC->text(), QStringLiteral("0"));
    EXPECT_EQ(warning(), QStringLiteral("INPUT THREE VALUES"));
    EXPECT_EQ(values(), lineBefore);
    EXPECT_FALSE(window.TriangleSolved);
}

// The paint draws the figure's lines on the paint box.
TEST_F(TrianglePage, PaintDrawsTheOutline)
{
    // Below 100 on the grey scale from 0 to 255 counts as ink, so a partly smoothed line pixel can
    // still pass.
    const auto dark = [](const QImage &image, int x, int y) {
        return qGray(image.pixel(x, y)) < 100;
    };
    QImage image = window.PBTriangle->grab().toImage();
    // The checks below use the paint box's own coordinates, which needs one image pixel per unit.
    // On a mismatch the test stops before reading pixels.
    ASSERT_EQ(image.size(), QSize(369, 308));
    EXPECT_TRUE(dark(image, 175, 76)) << "apex B";
    EXPECT_TRUE(dark(image, 150, 250)) << "base line";
    EXPECT_FALSE(dark(image, 175, 200)) << "inside the triangle";

    enter(window.ESidea, QStringLiteral("3"));
    enter(window.ESideb, QStringLiteral("4"));
    enter(window.ESidec, QStringLiteral("5"));
    settle();
    image = window.PBTriangle->grab().toImage();
    // The right angle C is drawn at the lower left: side a runs up from it at x = 74, side b to
    // the right along y = 239. The middle of c is 100 pixels right of that corner and 75 above it,
    // in the ratio 4 : 3 of the sides.
    EXPECT_TRUE(dark(image, 74, 120)) << "side a, straight up from C";
    EXPECT_TRUE(dark(image, 240, 239)) << "side b";
    EXPECT_TRUE(dark(image, 174, 164)) << "side c, half way";
    EXPECT_FALSE(dark(image, 100, 200)) << "inside the triangle";
}

// A stored state that cannot be drawn as it stands still paints without an error box.
TEST_F(TrianglePage, PaintNeverFails)
{
    // The fields stand in the order in which TriangleValues holds them, sides and angles in turn,
    // so they can be copied straight across.
    struct State
    {
        double a, C, b, A, c, B;
    };
    // In the second and third states the sides add up to 1.5 while a is 1e9 or 1e6, so a figure
    // scaled by that sum becomes enormous.
    const State states[] = { { 1, 1, 1, 0, -2, 0 }, // sides adding up to zero
                             { 1e9, 1e-12, 1, 0.5, -1e9 + 0.5, 0.5 }, // pixels beyond 32 bits
                             { 1e6, 1e-9, 1, 0.5, -1e6 + 0.5, 0.5 }, // pixels far off the box
                             { 3e7, 1, 2e7, 1e300, 4e7, -1e9 } }; // values too large to round
    // No calculation runs in this test, so the factor would otherwise still be 0.
    window.AngleDisplayFactor = 1;
    for (const State &s : states) {
        const double v[] = { s.a, s.C, s.b, s.A, s.c, s.B };
        for (int index = 1; index <= 6; ++index)
            window.TriangleValues[index] = v[index - 1];
        // Set by hand to take the solved way through the paint. The row check below shows that
        // this way was really taken, as the edits start under their names.
        window.TriangleSolved = true;
        window.updateTriangleDrawing();
        // Asks for a paint that settle() then lets run through the event loop, where an error
        // would leave its box in messages.
        window.PBTriangle->update();
        settle();
        const QImage image = window.PBTriangle->grab().toImage();
        EXPECT_EQ(image.size(), QSize(369, 308));
        EXPECT_EQ(editPlaces(), kInARow);
    }
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
