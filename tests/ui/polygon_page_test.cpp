/*
 * Drives the polygon page of the main window and checks its captions, label visibility, message
 * boxes and drawing. Tests put text into NumSide and SideLength either whole, through the window's
 * guard, or key by key, and toggle FlagIn and FlagOut; the page then updates itself and the tests
 * read back what it shows. Expected captions come from fixed strings or from
 * polygon::polygonCaptions, so page and calculation are held to the same values. Message boxes are
 * collected in messages.boxes, which lets a test assert that none appeared or which texts did.
 * Tests that send focus, keys or paint events first bring the page into view with showPage, and
 * call settle where pending paints must be finished before looking.
 */
#include "polygon/polygon_values.h"
#include "ui/figure_painter.h"
#include "ui/tab_book.h"

#include "paint_counter.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Index handed to showPage for the page that holds the polygon controls; it has to follow the
// order of the window's pages.
constexpr int kPolygonsPage = 2;

// Shared base of the fixtures below: it adds ways to read the captions as a list, work out the
// expected list, type into a control and look at drawn pixels.
class PolygonPageTest : public WindowFixture
{
protected:
    // The page's results, in the order the send block reads them.
    std::vector<QString> results() const
    {
        // The order matters beyond the send block: expectedResults lists its values in the same
        // sequence, and the two vectors are compared position by position. A label added or moved
        // here needs the same change there.
        return { window.LName->caption(),   window.LIntAng->caption(), window.LExtAng->caption(),
                 window.LTotAng->caption(), window.LArea->caption(),   window.LOuterR->caption(),
                 window.LOuterA->caption(), window.LInnerR->caption(), window.LInnerA->caption(),
                 window.LBigPi->caption(),  window.LSmallPi->caption() };
    }

    static std::vector<QString> expectedResults(int n, double l)
    {
        // The count and length passed in are those the page should end up using, after any
        // correction, not the texts that were typed.
        const polygon::Captions c = polygon::polygonCaptions(n, l);
        std::vector<std::string> texts{ c.name,       c.interiorAngle, c.exteriorAngle,
                                        c.angleSum,   c.area,          c.outerRadius,
                                        c.outerArea,  c.innerRadius,   c.innerArea,
                                        c.upperBound, c.lowerBound };
        std::vector<QString> shown;
        shown.reserve(texts.size());
        for (const std::string &t : texts)
            shown.push_back(QString::fromStdString(t));
        return shown;
    }

    // Replaces the whole text of a focused control as a user would: select all, then type.
    static void typeOver(QWidget *control, const QString &text)
    {
        // Selecting all first makes the first key replace the old text. Each later key is a change
        // of its own, so the page updates on every intermediate text: typing 999 passes through 9
        // and 99. writeText, in contrast, puts the whole text in at once.
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(control, text);
    }

    // The picture is rendered from the paint box alone, so the name label, which overlaps it on
    // the page, is not in it. Tests that need what is really on screen grab the window instead.
    QImage drawing() const { return window.PBPoly->grab().toImage(); }
    bool inked(const QImage &image, int x, int y) const
    {
        // Only pure black counts as ink; a blended edge pixel does not. The coordinates are pixels
        // of the grabbed image, which match widget coordinates at a device pixel ratio of 1.
        return image.pixelColor(x, y) == QColor(Qt::black);
    }
};

// Before any update the circle labels are visible although both flags are false. It is the update
// that brings visibility in line with the flags, as HiddenCircleLabelsStillChange shows after its
// first write.
TEST_F(PolygonPageTest, DesignCaptionsUntilTheFirstUpdate)
{
    EXPECT_EQ(window.LName->caption(), QStringLiteral("TRIANGLE"));
    EXPECT_EQ(window.LIntAng->caption(), QStringLiteral("Interior angle"));
    EXPECT_FALSE(window.LInnerR->isHidden());
    EXPECT_FALSE(window.LOuterA->isHidden());
    EXPECT_FALSE(window.ShowInscribed);
    EXPECT_FALSE(window.ShowCircumscribed);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PolygonPageTest, EveryLabelShowsItsValue)
{
    // Only the count is written, so the length is still its starting 1. For 7 sides the interior
    // angle is 180 * 5 / 7 = 128.57, the exterior 360 / 7 = 51.43 and the sum 180 * 5 = 900.
    window.guard().writeText(window.NumSide, QStringLiteral("7"));
    EXPECT_EQ(window.LIntAng->caption(), QStringLiteral("Interior angle = 128.57 degrees"));
    EXPECT_EQ(window.LExtAng->caption(), QStringLiteral("Exterior angle = 51.43 degrees"));
    EXPECT_EQ(window.LTotAng->caption(), QStringLiteral("Sum of interior angles = 900 degrees"));
    // The bounds enclose pi: 7 * tan(180/7 degrees) = 3.37102 above and 7 * sin(180/7 degrees) =
    // 3.03719 below. They do not depend on the length.
    EXPECT_EQ(window.LBigPi->caption(), QStringLiteral("Upper Bound = 3.37102"));
    EXPECT_EQ(window.LSmallPi->caption(), QStringLiteral("Lower Bound = 3.03719"));
    EXPECT_EQ(window.LOuterR->caption(), QStringLiteral("Radius, Outer Circle = 1.152"));
    EXPECT_EQ(window.LOuterA->caption(), QStringLiteral("Area, Outer Circle   = 4.172"));
    EXPECT_EQ(window.LInnerR->caption(), QStringLiteral("Radius, Inner Circle = 1.038"));
    EXPECT_EQ(window.LInnerA->caption(), QStringLiteral("Area, Inner Circle   = 3.387"));
    EXPECT_EQ(window.LArea->caption(), QStringLiteral("Area of polygon = 3.6339"));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("HEPTAGON"));

    // Area grows with the square of the length, so doubling it takes 3.6339 to 14.5356, while the
    // angles stay as they were.
    window.guard().writeText(window.SideLength, QStringLiteral("2"));
    EXPECT_EQ(window.LArea->caption(), QStringLiteral("Area of polygon = 14.5356"))
            << "the length's change updates too: four times the area";
    EXPECT_EQ(window.LIntAng->caption(), QStringLiteral("Interior angle = 128.57 degrees"));
    EXPECT_TRUE(messages.boxes.empty());
}

// One row of the correction table: the texts written, the texts the controls should hold
// afterwards, and the numbers the page should then have calculated with.
struct CorrectionCase
{
    // Also becomes the suffix of the generated test's name, so it may hold only letters, digits
    // and underscores and must be unique in the table; hence Length1_6 for 1.6.
    const char *name;
    const char *length; // typed first
    const char *count; // then this
    const char *countAfter;
    const char *lengthAfter;
    // The count and length behind the expected captions. They equal countAfter and lengthAfter as
    // numbers, since a corrected page must show the values of its corrected texts.
    int n;
    double l;
    // Lets GoogleTest print the case by name in a failure message instead of dumping the bytes of
    // the struct.
    friend std::ostream &operator<<(std::ostream &os, const CorrectionCase &c)
    {
        return os << c.name;
    }
};

class CorrectionTest : public PolygonPageTest, public testing::WithParamInterface<CorrectionCase>
{
};

// A corrected text is written back into its control; the write runs the update again, nested,
// and the page ends as if the corrected texts had been typed.
TEST_P(CorrectionTest, TextsAreCorrectedAndThePageShowsTheirValues)
{
    const CorrectionCase &c = GetParam();
    // A count of 5 is in place while the length is written, so even 4.01 gives a perimeter of only
    // 20.05 and stands. The perimeter limit is then met only when the case's own count arrives.
    window.guard().writeText(window.NumSide, QStringLiteral("5"));
    window.guard().writeText(window.SideLength, QString::fromLatin1(c.length));
    window.guard().writeText(window.NumSide, QString::fromLatin1(c.count));
    EXPECT_EQ(window.NumSide->text(), QString::fromLatin1(c.countAfter));
    EXPECT_EQ(window.SideLength->text(), QString::fromLatin1(c.lengthAfter));
    // Comparing all the captions shows that the outer run, which resumes after the nested one,
    // does not leave values from the uncorrected texts behind.
    EXPECT_EQ(results(), expectedResults(c.n, c.l));
    EXPECT_TRUE(messages.boxes.empty());
}

// The rows pin the perimeter limit from both sides: 400 * 4 = 1600 stands and 400 * 4.01 = 1604
// resets the length to 1. The count is corrected before the perimeter is judged by its result:
// 1000 becomes 999, then 999 * 1.6 = 1598.4 stands, while 999 * 2 = 1998 resets. A blank text or
// one with a leading space falls back to 3 for the count and 1 for the length.
INSTANTIATE_TEST_SUITE_P(
        Table, CorrectionTest,
        testing::Values(CorrectionCase{ "BlankCount", "1", "", "3", "1", 3, 1 },
                        CorrectionCase{ "CountWithLeadingSpace", "1", " 7", "3", "1", 3, 1 },
                        CorrectionCase{ "Count1000", "1", "1000", "999", "1", 999, 1 },
                        CorrectionCase{ "Count1000Length1_6", "1.6", "1000", "999", "1.6", 999,
                                        1.6 },
                        CorrectionCase{ "Perimeter1600Stands", "4", "400", "400", "4", 400, 4 },
                        CorrectionCase{ "Perimeter1604Resets", "4.01", "400", "400", "1", 400, 1 },
                        CorrectionCase{ "Gon999Length2Resets", "2", "999", "999", "1", 999, 1 },
                        CorrectionCase{ "Count1000Length2Resets", "2", "1000", "999", "1", 999, 1 },
                        CorrectionCase{ "BlankLength", "", "5", "5", "1", 5, 1 },
                        CorrectionCase{ "LengthWithLeadingSpace", " 2", "5", "5", "1", 5, 1 }),
        [](const auto &info) { return std::string(info.param.name); });

// The table writes the count last; here the length is what crosses the limit, so its own change
// has to run the same check. After the reset a length of 4, exactly at 1600, is accepted again.
TEST_F(PolygonPageTest, LengthTypedPastThePerimeterLimitResets)
{
    window.guard().writeText(window.NumSide, QStringLiteral("400"));
    window.guard().writeText(window.SideLength, QStringLiteral("4.01"));
    EXPECT_EQ(window.SideLength->text(), QStringLiteral("1"));
    EXPECT_EQ(results(), expectedResults(400, 1));
    window.guard().writeText(window.SideLength, QStringLiteral("4"));
    EXPECT_EQ(window.SideLength->text(), QStringLiteral("4"));
    EXPECT_EQ(results(), expectedResults(400, 4));
}

TEST_F(PolygonPageTest, HiddenCircleLabelsStillChange)
{
    // The first update hides the four circle labels because both flags are false. Their captions
    // must still be kept current, since a later click only has to reveal them.
    window.guard().writeText(window.NumSide, QStringLiteral("4"));
    EXPECT_TRUE(window.LInnerR->isHidden());
    EXPECT_TRUE(window.LInnerA->isHidden());
    EXPECT_TRUE(window.LOuterR->isHidden());
    EXPECT_TRUE(window.LOuterA->isHidden());
    EXPECT_FALSE(window.LBigPi->isHidden()) << "the bounds stay in view";
    EXPECT_FALSE(window.LSmallPi->isHidden());
    window.guard().writeText(window.SideLength, QStringLiteral("2"));
    // For a square of side 2 the inner radius is half the side, 1, and the outer radius is the
    // square root of 2, giving an outer area of 2 * pi = 6.283.
    EXPECT_EQ(window.LInnerR->caption(), QStringLiteral("Radius, Inner Circle = 1"));
    EXPECT_EQ(window.LOuterA->caption(), QStringLiteral("Area, Outer Circle   = 6.283"));

    window.FlagIn->click();
    EXPECT_TRUE(window.ShowInscribed);
    EXPECT_FALSE(window.ShowCircumscribed);
    EXPECT_FALSE(window.LInnerR->isHidden());
    EXPECT_FALSE(window.LInnerA->isHidden());
    EXPECT_TRUE(window.LOuterR->isHidden());
    EXPECT_EQ(window.LInnerA->caption(), QStringLiteral("Area, Inner Circle   = 3.142"));

    // With FlagIn already on, this click turns the second circle on and the next turns the first
    // off, so the two pairs of labels are seen to switch independently.
    window.FlagOut->click();
    window.FlagIn->click();
    EXPECT_FALSE(window.ShowInscribed);
    EXPECT_TRUE(window.ShowCircumscribed);
    EXPECT_TRUE(window.LInnerR->isHidden());
    EXPECT_FALSE(window.LOuterR->isHidden());
    EXPECT_FALSE(window.LOuterA->isHidden());
    EXPECT_EQ(window.LOuterR->caption(), QStringLiteral("Radius, Outer Circle = 1.414"));
}

TEST_F(PolygonPageTest, AnUpdateResetsTheSendButtonAFailedOneDoesNot)
{
    // The button's text is set by hand as a marker: if it changes back, an update ran to its end.
    window.BPlyToMemo->setText(QStringLiteral("Sent"));
    window.guard().writeText(window.NumSide, QStringLiteral("6"));
    EXPECT_EQ(window.BPlyToMemo->text(), QStringLiteral("Send to Last Page"));

    window.BPlyToMemo->setText(QStringLiteral("Sent"));
    // The length cannot be converted, so this update ends early and the marker survives. The flag
    // click after it runs into the same bad length and leaves the button alone too.
    window.guard().writeText(window.SideLength, QStringLiteral("abc"));
    EXPECT_EQ(window.BPlyToMemo->text(), QStringLiteral("Sent"));
    window.FlagIn->click();
    EXPECT_EQ(window.BPlyToMemo->text(), QStringLiteral("Sent"));
}

// A text that is no number ends the update at its conversion with the error box; the labels,
// the flags and the send button keep what they had, and a correction already made stays.
TEST_F(PolygonPageTest, TextsThatAreNoNumbersGiveTheConversionBox)
{
    window.guard().writeText(window.NumSide, QStringLiteral("8"));
    const std::vector<QString> before = results();

    // Four actions give four boxes. The first two report their own count text; the length write
    // and the flag click both report 8x again, because the count is converted before the length is
    // looked at and the flags are taken over.
    window.guard().writeText(window.NumSide, QStringLiteral("-"));
    window.guard().writeText(window.NumSide, QStringLiteral("8x"));
    window.guard().writeText(window.SideLength, QStringLiteral("1,5"));
    window.FlagOut->click();
    // Has to be an ASSERT, since the lines below index the list and would read past its end if a
    // box were absent.
    ASSERT_EQ(messages.boxes.size(), 4u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("'-' is not a valid integer value."));
    EXPECT_EQ(messages.boxes[1].text, QStringLiteral("'8x' is not a valid integer value."));
    EXPECT_EQ(messages.boxes[2].text, QStringLiteral("'8x' is not a valid integer value."));
    EXPECT_EQ(messages.boxes[3].text, QStringLiteral("'8x' is not a valid integer value."))
            << "every update stops at the count";
    EXPECT_EQ(results(), before);
    // The check box itself is now ticked, but ShowCircumscribed is taken over only by an update
    // that gets past the conversions.
    EXPECT_FALSE(window.ShowCircumscribed) << "the flag keeps its value";
    EXPECT_TRUE(window.LOuterR->isHidden());

    messages.boxes.clear();
    // With the count valid again the update reaches the length, so the text 1,5 left there earlier
    // is now the one reported.
    window.guard().writeText(window.NumSide, QStringLiteral("8"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("'1,5' is not a valid floating point value."));
    EXPECT_EQ(results(), before);

    // A count of 1000 is corrected before the length fails: the nested run that the correction
    // raises fails, and its error ends the run that wrote it, with one box for the one action.
    messages.boxes.clear();
    window.guard().writeText(window.NumSide, QStringLiteral("1000"));
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("999"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("'1,5' is not a valid floating point value."));
    EXPECT_EQ(results(), before);
}

// A pair of texts that are valid numbers and are left uncorrected, but for which the page has no
// values to show.
struct NoPolygonCase
{
    const char *count;
    const char *length;
    // This table has no name generator, so its tests are only numbered; the printed pair, such as
    // "5 x -1E3", tells which case failed.
    friend std::ostream &operator<<(std::ostream &os, const NoPolygonCase &c)
    {
        return os << c.count << " x " << c.length;
    }
};

class NoPolygonPageTest : public PolygonPageTest, public testing::WithParamInterface<NoPolygonCase>
{
};

// Counts below three and lengths of zero or below, which typing passes through, where a value
// has no finite value or one too large to round, show no box and no value: each caption without
// its value, and NO POLYGON for the name.
TEST_P(NoPolygonPageTest, NoBoxAndNoValue)
{
    window.BPlyToMemo->setText(QStringLiteral("Sent"));
    window.FlagIn->setChecked(true);
    // The length goes in first, while the count is still a valid one, so the check for no boxes
    // covers that in-between update as well as the final one.
    window.guard().writeText(window.SideLength, QString::fromLatin1(GetParam().length));
    window.guard().writeText(window.NumSide, QString::fromLatin1(GetParam().count));
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(window.LName->caption(), QStringLiteral("NO POLYGON"));
    EXPECT_EQ(window.LIntAng->caption(), QStringLiteral("Interior angle = "));
    EXPECT_EQ(window.LInnerA->caption(), QStringLiteral("Area, Inner Circle   = "));
    EXPECT_EQ(window.LArea->caption(), QStringLiteral("Area of polygon = "));
    EXPECT_EQ(window.LBigPi->caption(), QStringLiteral("Upper Bound = "));
    EXPECT_EQ(window.NumSide->text(), QString::fromLatin1(GetParam().count)) << "not corrected";
    EXPECT_EQ(window.SideLength->text(), QString::fromLatin1(GetParam().length));
    EXPECT_FALSE(window.LInnerR->isHidden()) << "the rest of the update still runs";
    EXPECT_EQ(window.BPlyToMemo->text(), QStringLiteral("Send to Last Page"));
    // Painting reads the count on its own, so the drawing is produced once more to show that this
    // path stays silent too.
    showPage(kPolygonsPage);
    drawing();
    EXPECT_TRUE(messages.boxes.empty()) << "nor does the drawing show one";
}

INSTANTIATE_TEST_SUITE_P(Table, NoPolygonPageTest,
                         testing::Values(NoPolygonCase{ "1", "1" }, NoPolygonCase{ "2", "1" },
                                         NoPolygonCase{ "0", "1" }, NoPolygonCase{ "-2", "1" },
                                         NoPolygonCase{ "5", "0" }, NoPolygonCase{ "5", "0." },
                                         NoPolygonCase{ "5", "." }, NoPolygonCase{ "5", "-1E3" },
                                         NoPolygonCase{ "-1", "-1" }));

// A count below three or a negative length whose values are all finite and small enough to
// round shows them, as the formulas give them, with no box; the drawing follows the count.
TEST_F(PolygonPageTest, NoPolygonYetFiniteValuesAreShown)
{
    // Both circles are on so that their labels are visible and the accessible description has to
    // name them.
    window.FlagIn->setChecked(true);
    window.FlagOut->setChecked(true);
    window.guard().writeText(window.NumSide, QStringLiteral("4"));
    window.guard().writeText(window.SideLength, QStringLiteral("-1"));
    // The sign of the length carries into the radii, -0.707 for the outer one, but is squared away
    // in the area, which is 1.
    EXPECT_EQ(results(), expectedResults(4, -1));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("SQUARE"));
    EXPECT_EQ(window.LOuterR->caption(), QStringLiteral("Radius, Outer Circle = -0.707"));
    EXPECT_EQ(window.LArea->caption(), QStringLiteral("Area of polygon = 1"));
    EXPECT_EQ(window.SideLength->text(), QStringLiteral("-1")) << "not corrected";
    showPage(kPolygonsPage);
    EXPECT_TRUE(inked(drawing(), 205, 73)) << "the square, as for any length";
    EXPECT_EQ(window.PBPoly->accessibleDescription(),
              QStringLiteral("SQUARE, a regular polygon of 4 sides, with its inscribed and "
                             "circumscribed circles"));

    // The length is restored first so that only the count is unusual. The exterior angle is 360 /
    // -5 = -72, while the lower bound stays positive because the signs cancel: -5 * sin(-36
    // degrees) = 2.93893.
    window.guard().writeText(window.SideLength, QStringLiteral("1"));
    window.guard().writeText(window.NumSide, QStringLiteral("-5"));
    EXPECT_EQ(results(), expectedResults(-5, 1));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("-5-GON"));
    EXPECT_EQ(window.LExtAng->caption(), QStringLiteral("Exterior angle = -72 degrees"));
    EXPECT_EQ(window.LSmallPi->caption(), QStringLiteral("Lower Bound = 2.93893"));
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("-5"));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PolygonPageTest, TheDrawingFollowsTheCountAndTheCircleFlags)
{
    showPage(kPolygonsPage);
    window.guard().writeText(window.NumSide, QStringLiteral("4"));
    settle();
    QImage image = drawing();
    // The figure is centred at (141, 137) with its corners 91 pixels out. A square's corners are
    // therefore 91 / sqrt(2), about 64, away on each axis: (205, 73) at the top right and (77,
    // 201) at the bottom left.
    EXPECT_TRUE(inked(image, 205, 73));
    EXPECT_TRUE(inked(image, 77, 201));
    EXPECT_TRUE(inked(image, 141, 73)) << "the top side";
    EXPECT_FALSE(inked(image, 141, 137)) << "nothing filled";
    EXPECT_FALSE(inked(image, 232, 137)) << "no circle yet";

    window.FlagOut->click();
    image = drawing();
    // The circumscribed circle passes through the corners, so it reaches 91 pixels from the
    // centre: x = 141 + 91 = 232 on the right, y = 137 - 91 = 46 at the top.
    EXPECT_TRUE(inked(image, 232, 137));
    EXPECT_TRUE(inked(image, 141, 46)) << "the top of the circumscribed circle";
    EXPECT_FALSE(inked(image, 141, 73 + 9)) << "no inscribed circle";
    window.FlagIn->click();
    image = drawing();
    EXPECT_TRUE(inked(image, 205, 137)) << "the inscribed circle meets the right side";
    EXPECT_TRUE(inked(image, 141, 73));

    // The figure is scaled to the box, not to the length, so the whole image must stay identical,
    // pixel for pixel.
    window.guard().writeText(window.SideLength, QStringLiteral("3"));
    EXPECT_EQ(drawing(), image) << "the length plays no part";
    window.guard().writeText(window.NumSide, QStringLiteral("3"));
    image = drawing();
    EXPECT_TRUE(inked(image, 141, 46));
    EXPECT_FALSE(inked(image, 77, 201)) << "the square is gone";
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PolygonPageTest, ATextThatIsNoNumberDrawsNothingAndShowsNoBox)
{
    showPage(kPolygonsPage);
    window.FlagOut->click();
    window.guard().writeText(window.NumSide, QStringLiteral("12-"));
    // This box belongs to the write. Counting it here gives the baseline for the end of the test,
    // where painting with the same bad text must not have added another.
    ASSERT_EQ(messages.boxes.size(), 1u) << "the update's conversion box only";
    const QImage image = drawing();
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            ASSERT_FALSE(inked(image, x, y)) << x << ", " << y;
    // Lets the page's own queued paints happen as well, not only the one the grab asked for.
    settle();
    EXPECT_EQ(messages.boxes.size(), 1u);
}

// Spins and types the count as a user would.
class PolygonSpinTest : public PolygonPageTest
{
protected:
    // Focus needs a visible control, so the page is shown first. A failed ASSERT in SetUp makes
    // GoogleTest skip the test body, so no keys are sent to a control without focus.
    void SetUp() override
    {
        showPage(kPolygonsPage);
        window.NumSide->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(window.NumSide->hasFocus());
    }

    // Asks the style where a spin arrow lies and returns its centre, so the mouse clicks do not
    // depend on fixed positions. The option must describe the control with its real size and a
    // frame, or the point could miss the button.
    QPoint arrow(QStyle::SubControl which) const
    {
        QStyleOptionSpinBox option;
        option.initFrom(window.NumSide);
        option.subControls = QStyle::SC_All;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        option.frame = true;
        return window.NumSide->style()
                ->subControlRect(QStyle::CC_SpinBox, &option, which, window.NumSide)
                .center();
    }
};

// A count pasted in the integer syntax, "$1F" for 31, is drawn as the update reads it: the
// drawing, its description and the page's name agree.
TEST_F(PolygonSpinTest, AHexadecimalCountIsDrawnAsThePageReadsIt)
{
    // The circle is turned on so that the figure has two paths, the polygon and the circle, and
    // the description has a circle to mention.
    window.FlagOut->click();
    window.NumSide->setFocus(Qt::TabFocusReason);
    // Pasting delivers the text in one change, without an update for a lone "$". Hexadecimal 1F is
    // 16 + 15 = 31.
    QApplication::clipboard()->setText(QStringLiteral("$1F"));
    QTest::keyClick(window.NumSide, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.NumSide, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(window.NumSide->text(), QStringLiteral("$1F"));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("TRICONTAMONOGON"));
    ASSERT_EQ(window.polyFigure.paths.size(), 2u);
    EXPECT_EQ(window.polyFigure.paths[0].size(), 33u) << "the move and 32 lines";
    EXPECT_EQ(window.PBPoly->accessibleDescription(),
              QStringLiteral("TRICONTAMONOGON, a regular polygon of 31 sides, with its "
                             "circumscribed circle"));
    const QImage hex = drawing();
    // The same count in decimal must give the same image, which ties the drawing's reading of the
    // text to the number and not to its spelling.
    typeOver(window.NumSide, QStringLiteral("31"));
    EXPECT_EQ(drawing(), hex);
}

TEST_F(PolygonSpinTest, ArrowKeysAndButtonsStepTheCount)
{
    // The count starts at 3, so one step up gives 4. Of the two steps down that follow, the second
    // has nowhere to go and must neither wrap round nor go below 3.
    QTest::keyClick(window.NumSide, Qt::Key_Up);
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("4"));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("SQUARE"));
    EXPECT_EQ(window.LIntAng->caption(), QStringLiteral("Interior angle = 90 degrees"));
    QTest::keyClick(window.NumSide, Qt::Key_Down);
    QTest::keyClick(window.NumSide, Qt::Key_Down);
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("3")) << "held at the minimum";
    EXPECT_EQ(window.LName->caption(), QStringLiteral("TRIANGLE"));

    QTest::mouseClick(window.NumSide, Qt::LeftButton, {}, arrow(QStyle::SC_SpinBoxUp));
    QTest::mouseClick(window.NumSide, Qt::LeftButton, {}, arrow(QStyle::SC_SpinBoxUp));
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("5"));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("PENTAGON"));
    QTest::mouseClick(window.NumSide, Qt::LeftButton, {}, arrow(QStyle::SC_SpinBoxDown));
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("4"));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("SQUARE"));

    typeOver(window.NumSide, QStringLiteral("999"));
    QTest::keyClick(window.NumSide, Qt::Key_Up);
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("999")) << "held at the maximum";
    QTest::keyClick(window.NumSide, Qt::Key_Down);
    EXPECT_EQ(window.LName->caption(), QStringLiteral("998-GON"));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PolygonSpinTest, AWheelTurnedSidewaysOrLessThanANotchTakesNoStep)
{
    // The leading zeros are a marker: a step rewrites the text as a plain number, so text still
    // reading 0005 shows that no step was taken and nothing was rewritten.
    typeOver(window.NumSide, QStringLiteral("0005"));
    const QPoint at = window.NumSide->rect().center();
    const auto turn = [&](QPoint angle) {
        // The pixel delta is left empty so that only the angle counts. It is in eighths of a
        // degree, where 120 is one notch of a usual wheel; x is sideways and y is up or down.
        QWheelEvent wheel(at, window.NumSide->mapToGlobal(at), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.NumSide, &wheel);
    };
    turn({ 120, 0 });
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("0005")) << "sideways";
    turn({ 0, 60 });
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("0005")) << "half a notch";
    // The two halves add up, 60 + 60 = 120, so the control has to remember the unfinished part
    // between events. The sideways turn before must not have been added to it.
    turn({ 0, 60 });
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("6")) << "the notch completed";
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PolygonSpinTest, TypingPassesThroughCountsBelowThreeWithoutABox)
{
    typeOver(window.NumSide, QStringLiteral("1"));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("NO POLYGON"));
    // Typed without selecting, so the 2 is appended to the 1. This works only because the 1 was
    // left uncorrected; had it become 3, the text would now be 32.
    QTest::keyClicks(window.NumSide, QStringLiteral("2"));
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("12"));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("DODECAGON"));
    EXPECT_EQ(window.LIntAng->caption(), QStringLiteral("Interior angle = 150 degrees"));
    EXPECT_TRUE(messages.boxes.empty());

    // 1000 passes through 1, 10 and 100, and is corrected to 999 as the last digit lands.
    typeOver(window.NumSide, QStringLiteral("100"));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("HECTOGON"));
    QTest::keyClicks(window.NumSide, QStringLiteral("0"));
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("999"));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("999-GON"));
    EXPECT_EQ(window.LIntAng->caption(), QStringLiteral("Interior angle = 179.64 degrees"));
    // The correction must change the control's number along with its text: stepping down from 999
    // gives 998.
    QTest::keyClick(window.NumSide, Qt::Key_Down);
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("998")) << "the spin edit carries on";
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PolygonSpinTest, LeavingBringsTheCountIntoRange)
{
    typeOver(window.NumSide, QStringLiteral("1"));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("NO POLYGON"));
    // Tab moves the focus on, and losing it is what raises a count below the minimum to 3. The
    // page must update for that change too, not just the text.
    QTest::keyClick(window.NumSide, Qt::Key_Tab);
    EXPECT_TRUE(window.SideLength->hasFocus());
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("3"));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("TRIANGLE"));
    EXPECT_EQ(window.LIntAng->caption(), QStringLiteral("Interior angle = 60 degrees"));

    // The minus sign alone is no number: the box, once. Then -5, no polygon but with finite
    // values, shows them until leaving.
    window.NumSide->setFocus(Qt::TabFocusReason);
    typeOver(window.NumSide, QStringLiteral("-5"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("'-' is not a valid integer value."));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("-5-GON"));
    // The formula is applied as it stands: 180 * (-5 - 2) / -5 = 252.
    EXPECT_EQ(window.LIntAng->caption(), QStringLiteral("Interior angle = 252 degrees"));
    // Leaves by a direct change of focus this time, not by a key, and the count must be brought
    // into range just the same, without a second box.
    window.SideLength->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(window.NumSide->text(), QStringLiteral("3"));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("TRIANGLE"));
    EXPECT_EQ(messages.boxes.size(), 1u);
}

TEST_F(PolygonSpinTest, TypingALengthPassesThroughZeroWithoutABox)
{
    window.SideLength->setFocus(Qt::TabFocusReason);
    // The texts on the way are 0, then 0., then 0.5. If a length of zero were corrected to 1, the
    // remaining keys would be added to the wrong text. The final area is sqrt(3) / 4 * 0.25 =
    // 0.1083.
    typeOver(window.SideLength, QStringLiteral("0.5"));
    EXPECT_EQ(window.SideLength->text(), QStringLiteral("0.5"));
    EXPECT_EQ(window.LArea->caption(), QStringLiteral("Area of polygon = 0.1083"));
    EXPECT_EQ(window.LName->caption(), QStringLiteral("TRIANGLE"));
    EXPECT_TRUE(messages.boxes.empty());
}

// The name stands over a corner of the drawing. A new count repaints both: the drawing where
// its figures lie and the corner under the name, not the rest of its box, whose background no
// figure touches.
TEST_F(PolygonPageTest, ANewCountRepaintsTheDrawingWhereItsFiguresLie)
{
    showPage(kPolygonsPage);
    // Both geometries are in the coordinates of the shared parent; the overlap is moved into the
    // paint box's own coordinates before it is compared with the painted region below.
    const QRect underName = window.LName->geometry() & window.PBPoly->geometry();
    ASSERT_FALSE(underName.isEmpty());
    // Paints still pending from showing the page are finished before the watchers are attached,
    // otherwise they would be counted.
    settle();
    // Records the region of each paint event sent to the box. The filter returns false so that the
    // event still reaches the box and it paints as usual.
    struct RegionWatch : QObject
    {
        QList<QRegion> regions;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                regions << static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } watch;
    window.PBPoly->installEventFilter(&watch);
    PaintCounter name(window.LName);
    // The flag and the count both change before settle, and Qt merges the waiting repaints, so a
    // single paint is expected for the box and for the name.
    window.FlagOut->setChecked(true);
    window.guard().writeText(window.NumSide, QStringLiteral("999"));
    settle();
    ASSERT_EQ(name.paints(), 1) << "the name changed";
    ASSERT_EQ(watch.regions.size(), 1);
    const QRegion &repainted = watch.regions[0];
    // Whole: QRegion::contains of a rectangle is true when the two only overlap.
    EXPECT_TRUE((QRegion(ui::figureBounds(window.polyFigure)) - repainted).isEmpty());
    EXPECT_TRUE((QRegion(underName.translated(-window.PBPoly->pos())) - repainted).isEmpty());
    const QRect box = window.PBPoly->rect();
    // The top left corner is left out because that is where the name lies, and the area under it
    // has to be repainted.
    for (const QPoint corner : { box.topRight(), box.bottomLeft(), box.bottomRight() })
        EXPECT_FALSE(repainted.contains(corner)) << corner.x() << ", " << corner.y();
}

// An update repaints only the part of the box its drawings lie in; what the screen then shows
// is the box and the page painted whole (the name's label lies over the drawing), through counts
// that grow and shrink the figure and its captions, a count that is no polygon, a count the page
// corrects, and the circles turned off and on.
TEST_F(PolygonPageTest, AfterEachUpdateTheScreenShowsTheWholeDrawingPaintedAfresh)
{
    showPage(kPolygonsPage);
    settle();
    // Copies the box's area from the screen, which holds what the partial repaints have left
    // there. Grabbing the widget would paint it afresh and hide any remains of an older figure.
    const auto onScreen = [this] {
        const QRect box(window.PBPoly->mapTo(&window, QPoint()), window.PBPoly->size());
        return window.screen()
                ->grabWindow(window.winId(), box.x(), box.y(), box.width(), box.height())
                .toImage();
    };
    // Takes the picture after the partial update, forces a full repaint at once and takes it
    // again. Any difference is a spot that the update should have painted but did not, such as a
    // line of the previous figure.
    const auto expectWhole = [&](const char *step) {
        settle();
        const QImage updated = onScreen();
        window.PBPoly->repaint();
        EXPECT_EQ(updated, onScreen()) << step;
        // And the captions beside it and over it, as the page painted whole.
        const QImage page = window.screen()->grabWindow(window.winId()).toImage();
        // The same comparison for the whole window, which also catches captions whose old text was
        // wider than the new one.
        window.repaint();
        EXPECT_EQ(page, window.screen()->grabWindow(window.winId()).toImage()) << step;
    };
    window.FlagIn->setChecked(true);
    expectWhole("inscribed circle");
    window.FlagOut->setChecked(true);
    expectWhole("both circles");
    for (const char *count : { "999", "998", "3", "12", "0", "1000", "4", "100", "99" }) {
        window.guard().writeText(window.NumSide, QString::fromLatin1(count));
        messages.boxes.clear();
        expectWhole(count);
    }
    // Removing the larger circle shrinks the figure, so the repainted area has to include where
    // the old figure lay, not just the new one.
    window.FlagOut->setChecked(false);
    expectWhole("no outer circle");
}

} // namespace
