// The three "Send to Last Page" buttons, used as a user uses them, and the captions that
// acknowledge sends and saves.

#include "window_fixture.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// The line that opens and closes each block sent to the memo, so two sends in a row leave two of
// them next to each other.
const QString kStars(40, u'*');

class SendTest : public WindowFixture
{
protected:
    // A click as the user makes it; what it leaves for later, such as repaints, runs later.
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    QStringList memoLines() const
    {
        // Text that ends in CR LF splits into one empty piece too many: "a", CR LF, "b", CR LF
        // gives "a", "b" and "". Just that one piece is dropped, so a blank line sent by mistake
        // at the end would still show. An empty memo gives an empty list.
        QStringList lines = window.Memo1->text().split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast(); // after the CR LF that ends the last line
        return lines;
    }

    // Clears the boxes at the end, so a test can send again and count from zero. If the count is
    // wrong the ASSERT leaves this helper early and the boxes stay.
    void expectSentOnce()
    {
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].icon, QMessageBox::Information);
        EXPECT_EQ(messages.boxes[0].caption, QStringLiteral("Information"));
        EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Information has been sent."));
        messages.boxes.clear();
    }
};

TEST_F(SendTest, TriangleBeforeAnyCalculation)
{
    showPage(1);
    click(window.BTriToMemo);
    expectSentOnce();
    EXPECT_EQ(memoLines(),
              (QStringList{ kStars, "Triangle solver", "INPUT THREE VALUES",
                            "Side a = 0, Side b = 0, Side c = 0",
                            "Angle A = 0 Radians, Angle B = 0 Radians, Angle C = 0 Radians",
                            kStars }));
    // Read without settling first, because a paint of the default picture sets this caption back.
    // This page's acknowledgement has a full stop; those of the polygon and triple pages have
    // none.
    EXPECT_EQ(window.BTriToMemo->text(), QStringLiteral("Sent."));
    EXPECT_EQ(window.Figurama->currentIndex(), 1) << "the page stays where the button was pressed";
}

TEST_F(SendTest, EquilateralTriangleInDegreesAndInRadians)
{
    showPage(1);
    // The first click switches to degrees and the one between the two sends switches back, so the
    // same triangle is sent as 60 degrees and then as pi / 3, or 1.047 radians.
    click(window.DegRad);
    enter(window.ESidea, "1");
    enter(window.ESideb, "1");
    enter(window.ESidec, "1");
    click(window.BTriToMemo);
    click(window.DegRad);
    click(window.BTriToMemo);
    const QString inRadians = QStringLiteral(
            "Angle A = 1.047 Radians, Angle B = 1.047 Radians, Angle C = 1.047 Radians");
    EXPECT_EQ(memoLines(),
              (QStringList{ kStars, "Triangle solver", "SSS: Side Side Side",
                            "Side a = 1, Side b = 1, Side c = 1",
                            "Angle A = 60 Degrees, Angle B = 60 Degrees, Angle C = 60 Degrees",
                            kStars, kStars, "Triangle solver", "SSS: Side Side Side",
                            "Side a = 1, Side b = 1, Side c = 1", inRadians, kStars }));
    EXPECT_EQ(messages.boxes.size(), 2u);
}

TEST_F(SendTest, TriangleValueTooLargeToShowAppendsNothing)
{
    showPage(1);
    // Sides of 3, 4 and 5 million form a proper right triangle, so the size of the numbers is what
    // fails, not the shape.
    enter(window.ESidea, "3000000");
    enter(window.ESideb, "4000000");
    enter(window.ESidec, "5000000");
    window.BTriToMemo->setFocus(); // leaving the edits calculates, and the result line fails
    // Drops what the failed calculation reported, so the count below covers the send alone.
    messages.boxes.clear();
    window.Memo1->setPlainText(QStringLiteral("kept"));
    click(window.BTriToMemo);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("Invalid floating point operation."));
    // The failure comes before anything reaches the memo: not even the opening stars are added.
    EXPECT_EQ(window.Memo1->text(), QStringLiteral("kept"));
    EXPECT_EQ(window.BTriToMemo->text(), QStringLiteral("Send to Last Page"));
}

TEST_F(SendTest, TripleOfTwoAndOneAndBeforeAnyChange)
{
    showPage(3);
    // Sent before any change, the triple is the page's starting 0, 0, 0; worked out from u = 1 and
    // v = 1 it would be 2, 0, 2.
    click(window.BPythToMemo);
    window.SpinU->setFocus();
    // Steps u from 1 to 2, which gives 2uv = 4, u² - v² = 3 and u² + v² = 5, in the order the page
    // shows them.
    QTest::keyClick(window.SpinU, Qt::Key_Up);
    EXPECT_EQ(window.BPythToMemo->text(), QStringLiteral("Send to Last Page"))
            << "the update sets it back";
    click(window.BPythToMemo);
    EXPECT_EQ(memoLines(),
              (QStringList{ kStars, "Pythagorean Triple Generator", "u = 1,  v = 1", "0, 0, 0",
                            kStars, kStars, "Pythagorean Triple Generator", "u = 2,  v = 1",
                            "4, 3, 5", kStars }));
    EXPECT_EQ(window.BPythToMemo->text(), QStringLiteral("Sent"));
}

TEST_F(SendTest, PolygonBeforeAnyUpdateCopiesTheDesignCaptions)
{
    showPage(2);
    click(window.BPlyToMemo);
    expectSentOnce();
    // With nothing worked out yet the lines carry labels without values: the send copies the
    // captions as they stand and does not calculate.
    EXPECT_EQ(
            memoLines(),
            (QStringList{ kStars, "Polygon Creator", "TRIANGLE,  (3 sides)", "Exterior angle",
                          "Interior angle", "Sum of Interior Angles",
                          "The length of each side was set = 1,   Area", "Outer Radius  Outer Area",
                          "Inner Radius  Inner Area", "Pi:  Upper Bound  Lower Bound", kStars }));
    EXPECT_EQ(window.BPlyToMemo->text(), QStringLiteral("Sent"));
}

TEST_F(SendTest, PolygonAfterAnUpdateCopiesWhatThePageShows)
{
    showPage(2);
    window.guard().writeText(window.NumSide, QStringLiteral("4"));
    window.guard().writeText(window.SideLength, QStringLiteral("2"));
    click(window.BPlyToMemo);
    // For a square of side 2 the outer radius is 2 / √2 = 1.414 and its circle's area 2 pi =
    // 6.283; the inner radius is 1 and its area pi. The bounds are the perimeter over each
    // circle's diameter: 8 / 2 = 4 and 8 / 2.828 = 2.82843.
    EXPECT_EQ(memoLines(),
              (QStringList{ kStars, "Polygon Creator", "SQUARE,  (4 sides)",
                            "Exterior angle = 90 degrees", "Interior angle = 90 degrees",
                            "Sum of interior angles = 360 degrees",
                            "The length of each side was set = 2,   Area of polygon = 4",
                            "Radius, Outer Circle = 1.414  Area, Outer Circle   = 6.283",
                            "Radius, Inner Circle = 1  Area, Inner Circle   = 3.142",
                            "Pi:  Upper Bound = 4  Lower Bound = 2.82843", kStars }));
    // A new side length makes the sent text out of date, and the caption goes back at once,
    // without settling.
    window.guard().writeText(window.SideLength, QStringLiteral("3"));
    EXPECT_EQ(window.BPlyToMemo->text(), QStringLiteral("Send to Last Page"));
}

TEST_F(SendTest, AcknowledgementCaptionsAndWhoSetsThemBack)
{
    showPage(1);
    // Set by hand to stand for an earlier save; sending to the memo must then take that
    // acknowledgement back.
    window.BSaveAll->setText(QStringLiteral("Saved - FIGURAMA.TXT"));
    click(window.BTriToMemo);
    EXPECT_EQ(window.BSaveAll->text(), QStringLiteral("Save information to FIGURAMA.TXT"));
    EXPECT_EQ(window.BTriToMemo->text(), QStringLiteral("Sent."));
    settle(); // a paint of the default picture takes it back
    EXPECT_EQ(window.BTriToMemo->text(), QStringLiteral("Send to Last Page"));

    enter(window.ESidea, "3");
    enter(window.ESideb, "4");
    enter(window.ESidec, "5");
    // Lets the paints caused by the new values finish before the send, so they cannot touch the
    // caption it sets.
    settle();
    click(window.BTriToMemo);
    window.PBTriangle->repaint(); // a paint of a solved triangle leaves it
    settle();
    EXPECT_EQ(window.BTriToMemo->text(), QStringLiteral("Sent."));
    // The capitals tell who wrote it: the caption the page starts with is "Save to Bitmap".
    EXPECT_EQ(window.BPrint->text(), QStringLiteral("Save to BITMAP")) << "set by Calculate";
}

} // namespace
