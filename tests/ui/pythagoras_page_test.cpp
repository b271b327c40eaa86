/*
 * Checks the page that turns two generators, u and v, into a Pythagorean triple and draws it as a
 * right triangle. Texts reach the spin edits either through the window's guard or as simulated
 * clicks and keys, and each accepted change stores a triple, resets the send button's caption and
 * asks for a deferred repaint. The tests therefore read the stored triple and the caption at once,
 * but let the pending work run before they look at the picture. Tables cover the arithmetic, the
 * refused texts and the pixels, while the single tests follow a user's steps, in which each
 * expectation builds on the state the previous step left.
 */
#include "ui/tab_book.h"

#include "window_fixture.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kPythPage = 3;
const QString kSendCaption = QStringLiteral("Send to Last Page");
// Put on the button by a test before an update: if the caption is still this afterwards, the
// update did not run to its end.
const QString kSent = QStringLiteral("Sent");

// The three numbers follow from the generators as |2uv|, |u² - v²| and u² + v². With u = 3 and v =
// 2 they are 12, 5 and 13.
struct Expected
{
    double twoUV;
    double diffSquares;
    double sumSquares;
};

// Base of all the tests here. The page is brought to the front in the constructor, because clicks,
// focus and the grabbed picture need it shown.
class PythPageTest : public WindowFixture
{
protected:
    PythPageTest() { showPage(kPythPage); }

    // Compares the doubles exactly. That works because whole numbers up to 2^53 have an exact
    // double, and the one larger case in the table is written as the rounded value.
    void expectTriple(const Expected &e) const
    {
        EXPECT_EQ(window.PythTriple.TwoUV, e.twoUV);
        EXPECT_EQ(window.PythTriple.DiffSquares, e.diffSquares);
        EXPECT_EQ(window.PythTriple.SumSquares, e.sumSquares);
    }

    // Puts the focus into a spin edit by a click in its text, then replaces its text by typing.
    void typeInto(ui::SpinEdit *spin, const QString &text)
    {
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(5, spin->height() / 2));
        // Selecting first lets the first key replace the old text in one change. Deleting the old
        // text beforehand would leave the edit empty for a moment, and the page answers that by
        // putting 1 back.
        spin->selectAll();
        QTest::keyClicks(spin, text);
    }

    // Clicks the spin edit's up or down button where its style draws it.
    static void clickArrow(ui::SpinEdit *spin, QStyle::SubControl arrow)
    {
        // The arrow's place depends on the style, so it is asked for instead of assumed. initFrom
        // fills just the fields common to all widgets, such as the rectangle and state; the fields
        // special to spin boxes have to be set here, or the style would compute the rectangles for
        // a different look.
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame
                | QStyle::SC_SpinBoxEditField;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        option.buttonSymbols = spin->buttonSymbols();
        option.frame = spin->hasFrame();
        const QRect button =
                spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin);
        QTest::mouseClick(spin, Qt::LeftButton, {}, button.center());
    }

    // The paint box as painted after the deferred repaints have run.
    QImage drawing()
    {
        settle();
        // The fixed 32-bit format gives images that can be compared with == and read pixel by
        // pixel, whatever format the platform's pixmaps have.
        return window.PBTriple->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// ---------------------------------------------------------------------------------------------
// The update, for texts as the spin edits can hold them.

struct UpdateCase
{
    // Becomes part of the test's name, so it must be unique in its table and made of letters,
    // digits or underscores.
    const char *name;
    const char *u; // written after v
    const char *v;
    // Differs from the written text where the update reads it as one: an empty u or " 3" ends up
    // as "1", while "+3" stays as it is.
    const char *uAfter; // the texts once the update has run
    const char *vAfter;
    Expected triple;
    friend std::ostream &operator<<(std::ostream &os, const UpdateCase &c) { return os << c.name; }
};

class PythUpdateTest : public PythPageTest, public testing::WithParamInterface<UpdateCase>
{
};

TEST_P(PythUpdateTest, StoresTheTripleAndResetsTheSendCaption)
{
    const UpdateCase &c = GetParam();
    window.BPythToMemo->setText(kSent);
    // Writing v already runs an update with u still at its starting 1, so the triple checked below
    // is the one from the second write. In the case with an empty v, this write puts "1" into v,
    // and u = 3 then gives 6, 8, 10.
    window.guard().writeText(window.SpinV, QString::fromLatin1(c.v));
    window.guard().writeText(window.SpinU, QString::fromLatin1(c.u));
    EXPECT_EQ(window.SpinU->text(), QString::fromLatin1(c.uAfter));
    EXPECT_EQ(window.SpinV->text(), QString::fromLatin1(c.vAfter));
    expectTriple(c.triple);
    EXPECT_EQ(window.BPythToMemo->text(), kSendCaption);
    EXPECT_TRUE(messages.boxes.empty());
}

// The swapped and the negative generators show that magnitudes are stored: 1 and 2 give 3, not -3,
// and -2 and 1 give 4, not -4. The widest pair checks that nothing overflows: 2uv has the
// magnitude 2^63 - 2^32, the difference is 2^32 - 1, and the sum, 2^63 - 2^32 + 1, rounds to the
// same double as 2uv, since doubles of that size lie 1024 apart.
INSTANTIATE_TEST_SUITE_P(
        Table, PythUpdateTest,
        testing::Values(
                UpdateCase{ "TwoAndOne", "2", "1", "2", "1", { 4, 3, 5 } },
                UpdateCase{ "OneAndTwo", "1", "2", "1", "2", { 4, 3, 5 } },
                UpdateCase{ "ThreeAndTwo", "3", "2", "3", "2", { 12, 5, 13 } },
                UpdateCase{ "EqualGenerators", "7", "7", "7", "7", { 98, 0, 98 } },
                UpdateCase{
                        "NineNineNineAndOne", "999", "1", "999", "1", { 1998, 998000, 998002 } },
                UpdateCase{
                        "NineNineNineTwice", "999", "999", "999", "999", { 1996002, 0, 1996002 } },
                UpdateCase{ "NegativeU", "-2", "1", "-2", "1", { 4, 3, 5 } },
                UpdateCase{ "PlusSign", "+3", "2", "+3", "2", { 12, 5, 13 } },
                UpdateCase{ "EmptyUReadsAsOne", "", "2", "1", "2", { 4, 3, 5 } },
                UpdateCase{ "LeadingSpaceReadsAsOne", " 3", "2", "1", "2", { 4, 3, 5 } },
                UpdateCase{ "EmptyVReadsAsOne", "3", "", "3", "1", { 6, 8, 10 } },
                UpdateCase{ "WidestGenerators",
                            "2147483647",
                            "-2147483648",
                            "2147483647",
                            "-2147483648",
                            { 9223372032559808512.0, 4294967295, 9223372032559808512.0 } }),
        [](const auto &info) { return std::string(info.param.name); });

// A text that is no whole number ends the update with the error box; nothing is stored.
struct ErrorCase
{
    const char *name;
    const char *text;
    friend std::ostream &operator<<(std::ostream &os, const ErrorCase &c) { return os << c.name; }
};

class PythUpdateErrorTest : public PythPageTest, public testing::WithParamInterface<ErrorCase>
{
};

// Starts from the valid pair 3 and 2, so that a refused text has a known triple, caption and
// picture to leave alone. Each generator is then spoiled in turn while the other stays valid.
TEST_P(PythUpdateErrorTest, KeepsThePreviousTripleCaptionAndDrawing)
{
    window.guard().writeText(window.SpinU, QStringLiteral("3"));
    window.guard().writeText(window.SpinV, QStringLiteral("2"));
    window.BPythToMemo->setText(kSent);
    const QImage before = drawing();

    const QString typed = QString::fromLatin1(GetParam().text);
    for (ui::SpinEdit *spin : { window.SpinU, window.SpinV }) {
        SCOPED_TRACE(spin->objectName().toStdString());
        messages.boxes.clear();
        const QString previous = spin->text();
        window.guard().writeText(spin, typed);
        // An assertion that stops the test, because the next lines read the first box.
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].icon, QMessageBox::Critical);
        EXPECT_EQ(messages.boxes[0].caption, QStringLiteral("Figurama"));
        EXPECT_EQ(messages.boxes[0].text, u'\'' + typed + "' is not a valid integer value.");
        EXPECT_EQ(spin->text(), typed);
        expectTriple({ 12, 5, 13 });
        EXPECT_EQ(window.BPythToMemo->text(), kSent);
        EXPECT_EQ(drawing(), before);
        // Restores a valid text so that the next round has one bad generator, not two. This write
        // is itself a successful update and resets the caption, which is why the caption is set
        // again after it.
        window.guard().writeText(spin, previous);
        window.BPythToMemo->setText(kSent);
    }
}

// The two 32-bit cases lie one step outside the range: 2147483647 and -2147483648 are still
// accepted in the update table above.
INSTANTIATE_TEST_SUITE_P(Table, PythUpdateErrorTest,
                         testing::Values(ErrorCase{ "LoneMinus", "-" },
                                         ErrorCase{ "LonePlus", "+" },
                                         ErrorCase{ "Decimal", "1.5" },
                                         ErrorCase{ "Above32Bits", "2147483648" },
                                         ErrorCase{ "Below32Bits", "-2147483649" },
                                         ErrorCase{ "SignAfterDigits", "3-" }),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// As a user works the page.

TEST_F(PythPageTest, StartsWithTheZeroTripleUntilAGeneratorChanges)
{
    // Showing the page does not compute anything. The starting texts 1 and 1 would give 2, 0, 2,
    // as the spinning test sees when it returns to them.
    expectTriple({ 0, 0, 0 });
    EXPECT_EQ(window.SpinU->text(), QStringLiteral("1"));
    EXPECT_EQ(window.SpinV->text(), QStringLiteral("1"));
}

TEST_F(PythPageTest, EachUpdateRequestsOneDeferredRepaint)
{
    // Paints still pending from showing the page must be done before the spy starts, or they would
    // be counted as the update's.
    settle();
    QSignalSpy paints(window.PBTriple, &ui::TPaintBox::paint);
    window.guard().writeText(window.SpinU, QStringLiteral("2"));
    EXPECT_EQ(paints.count(), 0) << "not drawn inside the handler";
    settle();
    EXPECT_EQ(paints.count(), 1);
    // The empty text makes the handler write "1", which runs a second update inside the first.
    // Both ask for a repaint before the event loop runs again, so the requests merge and the total
    // goes from 1 to 2.
    window.guard().writeText(window.SpinU, QString());
    settle();
    EXPECT_EQ(paints.count(), 2) << "the nested update's request and its own make one paint";
}

TEST_F(PythPageTest, TypingAndSpinningTheGenerators)
{
    typeInto(window.SpinU, QStringLiteral("3"));
    EXPECT_EQ(window.SpinU->text(), QStringLiteral("3"));
    expectTriple({ 6, 8, 10 });

    // Tab goes on to v, whose text the focus selects, so typing replaces it.
    QTest::keyClick(window.SpinU, Qt::Key_Tab);
    // Without the focus the text of v would not be selected, and the typed 2 could join the 1
    // instead of replacing it.
    ASSERT_EQ(QApplication::focusWidget(), window.SpinV);
    QTest::keyClicks(window.SpinV, QStringLiteral("2"));
    EXPECT_EQ(window.SpinV->text(), QStringLiteral("2"));
    expectTriple({ 12, 5, 13 });

    // Stepping v from 2 to 3 makes it equal to u, so the difference of squares drops to 0: 18, 0,
    // 18.
    QTest::keyClick(window.SpinV, Qt::Key_Up);
    EXPECT_EQ(window.SpinV->text(), QStringLiteral("3"));
    expectTriple({ 18, 0, 18 });
    QTest::keyClick(window.SpinV, Qt::Key_Down);
    expectTriple({ 12, 5, 13 });

    window.BPythToMemo->setText(kSent);
    clickArrow(window.SpinU, QStyle::SC_SpinBoxUp);
    EXPECT_EQ(window.SpinU->text(), QStringLiteral("4"));
    expectTriple({ 16, 12, 20 });
    EXPECT_EQ(window.BPythToMemo->text(), kSendCaption);
    // Three steps take u from 4 down to 1 with v at 2, where |1 - 4| gives the 3 of the triple.
    clickArrow(window.SpinU, QStyle::SC_SpinBoxDown);
    clickArrow(window.SpinU, QStyle::SC_SpinBoxDown);
    clickArrow(window.SpinU, QStyle::SC_SpinBoxDown);
    EXPECT_EQ(window.SpinU->text(), QStringLiteral("1"));
    expectTriple({ 4, 3, 5 });

    // Back to the start values by the arrows: equal generators.
    clickArrow(window.SpinV, QStyle::SC_SpinBoxDown);
    EXPECT_EQ(window.SpinV->text(), QStringLiteral("1"));
    expectTriple({ 2, 0, 2 });
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PythPageTest, EmptyingAGeneratorPutsOneBack)
{
    typeInto(window.SpinU, QStringLiteral("5"));
    typeInto(window.SpinV, QStringLiteral("2"));
    expectTriple({ 20, 21, 29 });

    QTest::mouseClick(window.SpinU, Qt::LeftButton, {}, QPoint(5, window.SpinU->height() / 2));
    // End puts the cursor behind the single digit, so Backspace empties the text. With a longer
    // number a digit would remain and no 1 would be put back.
    QTest::keyClick(window.SpinU, Qt::Key_End);
    QTest::keyClick(window.SpinU, Qt::Key_Backspace);
    EXPECT_EQ(window.SpinU->text(), QStringLiteral("1"));
    expectTriple({ 4, 3, 5 });
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PythPageTest, TypedMinusKeepsThePreviousTripleUntilItBecomesANumber)
{
    typeInto(window.SpinU, QStringLiteral("3"));
    typeInto(window.SpinV, QStringLiteral("2"));
    window.BPythToMemo->setText(kSent);
    const QImage before = drawing();

    typeInto(window.SpinU, QStringLiteral("-"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("'-' is not a valid integer value."));
    expectTriple({ 12, 5, 13 });
    EXPECT_EQ(window.BPythToMemo->text(), kSent);
    EXPECT_EQ(drawing(), before);

    // Going on to "-4" while typing, then leaving: the spin edit clamps to its minimum 1.
    QTest::keyClicks(window.SpinU, QStringLiteral("4"));
    EXPECT_EQ(window.SpinU->text(), QStringLiteral("-4"));
    // The unfinished entry counts although it is below the minimum: -4 and 2 give the same triple
    // as 4 and 2. The clamp to 1 comes with the loss of focus and runs another update.
    expectTriple({ 16, 12, 20 });
    EXPECT_EQ(window.BPythToMemo->text(), kSendCaption);
    QTest::keyClick(window.SpinU, Qt::Key_Tab);
    EXPECT_EQ(window.SpinU->text(), QStringLiteral("1"));
    expectTriple({ 4, 3, 5 });
    // Still the one box for the lone minus: neither the negative number nor the clamping raised
    // another.
    EXPECT_EQ(messages.boxes.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// The drawing on the paint box: the outline in black and the three numbers at their places.

struct PlacedNumber
{
    QPoint place;
    const char *text;
};

struct DrawingCase
{
    const char *name;
    // Empty means that the generator is not written at all, unlike in the update table, where an
    // empty text is written and read as one. This keeps the zero triple of the start.
    const char *u;
    const char *v;
    // The long leg takes 200 pixels, from x = 50 to x = 250, and the short leg is scaled to it.
    // For 12, 5, 13 that is 200 * 5 / 12 = 83.3, and the table has 141 - 58 = 83.
    QPoint base; // the right angle
    QPoint top; // the top of the short leg
    // In the order short leg, long leg, hypotenuse, which for 3 and 2 is 5, 12, 13. The second one
    // sits 5 pixels below the long leg, so its y follows the base.
    PlacedNumber numbers[3];
    friend std::ostream &operator<<(std::ostream &os, const DrawingCase &c) { return os << c.name; }
};

class PBTriplePaintTest : public PythPageTest, public testing::WithParamInterface<DrawingCase>
{
protected:
    // Halfway between black and white, so that the darker part of a smoothed glyph edge counts as
    // ink and the paler part does not.
    static bool isInk(const QImage &image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

    // The box a text fills with its top-left corner at a point, in the paint box's font.
    QRect textBox(const PlacedNumber &number) const
    {
        const QFontMetrics metrics(window.PBTriple->font());
        const QString text = QString::fromLatin1(number.text);
        return QRect(number.place, QSize(metrics.horizontalAdvance(text), metrics.height()));
    }

    // The bounding box of the ink inside a region of the image, but for the outline's.
    template<typename OnOutline>
    static QRect inkWithin(const QImage &image, const QRect &region, OnOutline onOutline)
    {
        // Starts as a null rectangle, which uniting ignores, so the result is null exactly when no
        // ink was found. The region must lie inside the image for its pixels to be readable.
        QRect ink;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                if (isInk(image, x, y) && !onOutline(x, y))
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }
};

TEST_P(PBTriplePaintTest, DrawsTheOutlineAndTheNumbersAtTheirPlaces)
{
    const DrawingCase &c = GetParam();
    if (*c.u)
        window.guard().writeText(window.SpinU, QString::fromLatin1(c.u));
    if (*c.v)
        window.guard().writeText(window.SpinV, QString::fromLatin1(c.v));
    const QImage image = drawing();
    // All places in the table are pixels of a picture of this size, so nothing below would mean
    // much with another one.
    ASSERT_EQ(image.size(), QSize(300, 220));

    const QPoint end(250, c.base.y());
    const QLineF segments[] = { QLineF(end, c.base), QLineF(c.base, c.top), QLineF(c.top, end) };
    // Projects the point onto each segment and measures the distance to the nearest place on it.
    // For the long leg from (250, 175) to (50, 175) and the point (150, 176), t is 20000 / 40000 =
    // 0.5, the nearest place is (150, 175), and the distance of 1 still counts as on the outline.
    const auto onOutline = [&](int x, int y) {
        for (const QLineF &segment : segments) {
            const QLineF toPoint(segment.p1(), QPointF(x, y));
            const qreal length = segment.length();
            // The short leg shrinks to a point when its number is 0 or tiny beside the long leg's.
            // The projection would then divide by zero, so the distance to that point is used.
            if (length == 0) {
                if (toPoint.length() <= 1)
                    return true;
                continue;
            }
            // Distance from the point to the segment, within a pixel.
            const qreal t = std::clamp((toPoint.dx() * segment.dx() + toPoint.dy() * segment.dy())
                                               / (length * length),
                                       0.0, 1.0);
            if (QLineF(segment.pointAt(t), QPointF(x, y)).length() <= 1)
                return true;
        }
        return false;
    };

    // Each number's ink begins at its place, within the hinting of the font.
    std::vector<QRect> boxes;
    for (const PlacedNumber &number : c.numbers) {
        SCOPED_TRACE(number.text);
        const QRect box = textBox(number);
        // Looks 3 pixels beyond the left, top and right of the box, so that a number drawn too
        // early shows up as ink before its place instead of being cut off.
        const QRect ink = inkWithin(image, box.adjusted(-3, -3, 3, 0), onOutline);
        ASSERT_FALSE(ink.isNull());
        EXPECT_GE(ink.left(), number.place.x());
        EXPECT_LE(ink.left(), number.place.x() + 2);
        EXPECT_GE(ink.top(), number.place.y());
        EXPECT_LE(ink.top(), number.place.y() + 5);
        EXPECT_LE(ink.right(), box.right() + 1);
        EXPECT_LE(ink.bottom(), box.bottom());
        boxes.push_back(box);
    }
    const auto inText = [&](int x, int y) {
        for (const QRect &box : boxes)
            if (box.contains(x, y))
                return true;
        return false;
    };

    // The outline, where no number's opaque background covers it: every pixel of the long leg
    // and the short leg is black, and the hypotenuse has one within a pixel of its course at
    // every x.
    for (int x = 51; x < 250; ++x) {
        if (!inText(x, c.base.y())) {
            EXPECT_TRUE(isInk(image, x, c.base.y())) << "long leg at x = " << x;
        }
        // The share of the way from x = 50 to x = 250: at x = 150 the line from (50, 25) to (250,
        // 175) is at y = 100. The steepest line in the table falls 0.75 pixels per column, so one
        // pixel above or below is enough allowance for rounding.
        const int y = qRound(QLineF(c.top, end).pointAt((x - 50) / 200.0).y());
        if (!inText(x, y)) {
            EXPECT_TRUE(isInk(image, x, y - 1) || isInk(image, x, y) || isInk(image, x, y + 1))
                    << "hypotenuse at x = " << x;
        }
    }
    // Leaves out both corners, and runs no round at all when base and top coincide.
    for (int y = c.top.y() + 1; y < c.base.y(); ++y) {
        if (!inText(50, y)) {
            EXPECT_TRUE(isInk(image, 50, y)) << "short leg at y = " << y;
        }
    }

    // And nothing else is drawn.
    int stray = 0;
    // Counts first and checks once, so that a misplaced line gives one failure with a number and
    // not one for every pixel.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image, x, y) && !onOutline(x, y) && !inText(x, y))
                ++stray;
        }
    }
    EXPECT_EQ(stray, 0);
}

INSTANTIATE_TEST_SUITE_P(
        Table, PBTriplePaintTest,
        testing::Values(
                DrawingCase{
                        "ZeroTripleAtStart",
                        "",
                        "",
                        { 50, 100 },
                        { 50, 100 },
                        { { { 25, 100 }, "0" }, { { 130, 105 }, "0" }, { { 150, 80 }, "0" } } },
                DrawingCase{
                        "TwoAndOne",
                        "2",
                        "1",
                        { 50, 175 },
                        { 50, 25 },
                        { { { 25, 100 }, "3" }, { { 130, 180 }, "4" }, { { 150, 80 }, "5" } } },
                DrawingCase{
                        "ThreeAndTwo",
                        "3",
                        "2",
                        { 50, 141 },
                        { 50, 58 },
                        { { { 25, 100 }, "5" }, { { 130, 146 }, "12" }, { { 150, 80 }, "13" } } },
                DrawingCase{
                        "EqualGenerators",
                        "7",
                        "7",
                        { 50, 100 },
                        { 50, 100 },
                        { { { 25, 100 }, "0" }, { { 130, 105 }, "98" }, { { 150, 80 }, "98" } } },
                DrawingCase{ "WidestGenerators",
                             "2147483647",
                             "-2147483648",
                             { 50, 100 },
                             { 50, 100 },
                             { { { 25, 100 }, "4294967295" },
                               { { 130, 105 }, "9.22337203255981E18" },
                               { { 150, 80 }, "9.22337203255981E18" } } }),
        [](const auto &info) { return std::string(info.param.name); });

} // namespace
