/*
 * Tests the basic controls one by one, without the main window: captions with shortcut marks,
 * labels, the figure painter and two kinds of edit. Labels are checked by their size and by
 * comparing grabbed pixels with a reference. The edits depend on real focus, so their fixtures
 * show and activate a small window before keys, clicks and pasted texts are sent. In the spin edit
 * a typed number may lie outside the range until the focus leaves, and the tests follow that
 * order.
 */
#include "ui/action_guard.h"
#include "ui/figure_painter.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/spin_edit.h"

#include "qt_printers.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(ShownCaption, DoubledAmpersandIsOneAndASingleOneMarksAShortcut)
{
    EXPECT_EQ(ui::shownCaption(QStringLiteral("a && b")), QStringLiteral("a & b"));
    EXPECT_EQ(ui::shownCaption(QStringLiteral("&Save")), QStringLiteral("Save"));
    // Ampersands are taken in pairs from the left, so four give two. A single one at the very end
    // is dropped, though no letter follows it.
    EXPECT_EQ(ui::shownCaption(QStringLiteral("&&&&")), QStringLiteral("&&"));
    EXPECT_EQ(ui::shownCaption(QStringLiteral("x&")), QStringLiteral("x"));
}

// The page is never shown: labels are measured or grabbed as they are. It is their parent and
// deletes those still alive when the test ends.
class LabelTest : public testing::Test
{
protected:
    LabelTest()
    {
        font.setPixelSize(11);
        page.resize(600, 400);
    }
    // The box is set last, so a test starts from 60 by 14 pixels whatever the options; an
    // auto-sizing label too keeps it until setCaption() is called.
    ui::Label *make(ui::Label::Options options)
    {
        auto *label = new ui::Label(QStringLiteral("Short"), options, &page);
        label->setFont(font);
        label->setGeometry(10, 10, 60, 14);
        return label;
    }

    QFont font{ QStringLiteral("Arial") };
    QWidget page;
};

TEST_F(LabelTest, AutoSizeFitsOneLineWhenTheCaptionChanges)
{
    ui::Label *label = make(ui::Label::AutoSize);
    EXPECT_EQ(label->size(), QSize(60, 14)) << "the designed box until the caption changes";
    const QString caption = QStringLiteral("Interior angle = 128.57 degrees");
    label->setCaption(caption);
    const QFontMetricsF metrics(font);
    // Together the two checks pin the width to the text's advance rounded up: 150.3 pixels would
    // give 151. Rounded down, the last letter could be cut.
    EXPECT_GE(label->width(), metrics.horizontalAdvance(caption));
    EXPECT_LT(label->width(), metrics.horizontalAdvance(caption) + 1);
    EXPECT_EQ(label->height(), qCeil(metrics.height()));
    EXPECT_EQ(label->pos(), QPoint(10, 10));
}

TEST_F(LabelTest, WordWrapKeepsTheWidthAndGrows)
{
    ui::Label *label = make(ui::Label::WordWrap);
    label->setCaption(QStringLiteral("one two three four five six seven eight nine ten"));
    EXPECT_EQ(label->width(), 60);
    // Ten words cannot fit in 60 pixels, so the text must wrap to more than three lines of about
    // 12 pixels each.
    EXPECT_GT(label->height(), 3 * 12);
}

TEST_F(LabelTest, FixedSizeKeepsItsBox)
{
    ui::Label *label = make(ui::Label::FixedSize);
    label->setCaption(QStringLiteral("A much longer caption than before"));
    EXPECT_EQ(label->size(), QSize(60, 14));
}

// True when some pixel of the column differs from the label's background.
bool inkInColumn(const QImage &image, int x, const QColor &background)
{
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) != background)
            return true;
    return false;
}

TEST_F(LabelTest, ACaptionTooLongForAFixedOneLineBoxIsShownWhole)
{
    ui::Label *label = make(ui::Label::FixedSize | ui::Label::Centred);
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(20);
    big.setBold(true);
    label->setFont(big);
    label->setGeometry(0, 0, 384, 24);
    // Plain white behind red text makes the ink check exact, since a pixel of another colour then
    // counts as text.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    label->setCaption(QStringLiteral("Sum of 3 angles = 180 deg/pi radians: RESET"));
    // If the font were narrow enough for the text to fit, the edge checks would pass without
    // proving anything, so the test stops here.
    ASSERT_GT(QFontMetricsF(big).horizontalAdvance(label->text()), 384) << "the case at hand";
    const QImage image = label->grab().toImage();
    EXPECT_FALSE(inkInColumn(image, 0, Qt::white)) << "nothing cut at the left";
    EXPECT_FALSE(inkInColumn(image, image.width() - 1, Qt::white)) << "nor at the right";
    // Without ink in the middle, a label that painted nothing would pass the two edge checks.
    EXPECT_TRUE(inkInColumn(image, image.width() / 2, Qt::white));
}

TEST_F(LabelTest, AfterItsFontChangesItPaintsAsALabelMadeInThatFont)
{
    // The label keeps its caption's measure from one paint to the next: for one text in one
    // font only.
    const QString caption = QStringLiteral("Shorter");
    ui::Label *changed = make(ui::Label::FixedSize);
    changed->setCaption(caption);
    ASSERT_LT(QFontMetricsF(font).horizontalAdvance(caption), 60) << "fits at first";
    (void)changed->grab();
    // The grab above has made the label measure its caption in the small font. The larger font
    // turns a caption that fits in 60 pixels into one that does not, so a measure kept from before
    // would paint it wrongly.
    QFont big = font;
    big.setPixelSize(20);
    ASSERT_GT(QFontMetricsF(big).horizontalAdvance(caption), 60) << "then is set smaller";
    changed->setFont(big);

    // This label is never painted in the small font, so it can serve as the reference.
    ui::Label *fresh = make(ui::Label::FixedSize);
    fresh->setFont(big);
    fresh->setCaption(caption);
    EXPECT_EQ(changed->grab().toImage(), fresh->grab().toImage());
}

// A caption on one line is drawn at its baseline, without laying it out as a paragraph first:
// the pixels are those of the text laid out in the box, as a label always drew them.
TEST_F(LabelTest, OneLineIsDrawnAsTheTextLaidOutInItsBox)
{
    const char *const captions[]{ "Interior angle = 179.64 degrees",
                                  "999-GON",
                                  "Sum of interior angles = 179460 degrees",
                                  "TRIANGLE",
                                  "Area, Inner Circle   = 79417.873",
                                  "a = 3,5  b = 4",
                                  "Ärea ½ π √2 – ‘x’ ≥ 0",
                                  "  spaces around  " };
    QFont bold = font;
    bold.setBold(true);
    QFont boldItalic = bold;
    boldItalic.setItalic(true);
    QFont large = font;
    large.setPixelSize(13);
    for (const QFont &f : { font, large, bold, boldItalic }) {
        for (const char *caption : captions) {
            ui::Label *label = make(ui::Label::AutoSize);
            label->setFont(f);
            label->setCaption(QString::fromUtf8(caption));
            // Created after the caption is set, since that changes the label's size. Its pixels
            // start undefined, and the fillRect() below covers them all.
            QImage expected(label->size(), QImage::Format_ARGB32_Premultiplied);
            {
                // The inner block ends the painter before the image is compared.
                QPainter painter(&expected);
                painter.fillRect(expected.rect(), label->palette().brush(label->backgroundRole()));
                painter.setFont(f);
                painter.setPen(label->palette().color(label->foregroundRole()));
                painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop, label->text());
            }
            // grab() may deliver another pixel format, so the image is converted first and the
            // comparison is about pixels.
            EXPECT_EQ(label->grab().toImage().convertToFormat(expected.format()), expected)
                    << caption << " in " << f.toString().toStdString();
            // Deleted by hand, or the labels of all rounds would pile up on the page until the
            // test ends.
            delete label;
        }
    }
}

TEST(FigurePainter, TextHasItsTopLeftCornerAtThePointOnAnOpaqueBackground)
{
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    core::Figure figure;
    figure.paths.push_back({ { 0, 30 }, { 99, 30 } });
    // The leading space leaves no ink at the left edge, so the pixels checked at x = 20 and 21
    // show the plain blue fill. At (21, 30) that fill must hide the black line, which means texts
    // are drawn after paths.
    figure.texts.push_back({ { 20, 25 }, " x ", ui::fromQFont(font), { 0, 0, 255 } });
    {
        QPainter painter(&image);
        ui::paintFigure(painter, figure);
    }
    const QFontMetrics metrics(font);
    EXPECT_EQ(image.pixelColor(20, 25), QColor(0, 0, 255)) << "fill starts at the point";
    EXPECT_EQ(image.pixelColor(19, 25), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, 24), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(21, 30), QColor(0, 0, 255)) << "the text covers the line";
    EXPECT_EQ(image.pixelColor(10, 30), QColor(Qt::black)) << "the line, solid black";
    // The fill covers rows 25 to 25 + height - 1, so this is the first row below it.
    EXPECT_EQ(image.pixelColor(20, 25 + metrics.height()), QColor(Qt::white));
}

// Two edits, so that the focus has somewhere to go when it leaves the first. The window is their
// parent and deletes them.
class EditTest : public testing::Test
{
protected:
    EditTest()
    {
        edit = new ui::Edit(QStringLiteral("12"), &window);
        edit->setGeometry(10, 10, 40, 20);
        other = new ui::Edit(&window);
        other->setGeometry(10, 40, 40, 20);
        window.show();
        window.activateWindow();
        // The edits get focus events while their window is active, so the tests wait for that.
        // ASSERT_TRUE cannot stand here, as it returns a value-less result that a constructor does
        // not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    // Declared after the window it points to, so it is destroyed first.
    ui::ActionGuard guard{ &window };
    ui::Edit *edit;
    ui::Edit *other;
};

TEST_F(EditTest, ExitOnEveryFocusLossClickOnlyFromTheMouse)
{
    QSignalSpy exits(edit, &ui::Edit::exited);
    QSignalSpy clicks(edit, &ui::Edit::clicked);
    // The focus goes in and out twice with no key typed, so both exits come from the loss of focus
    // alone.
    edit->setFocus(Qt::TabFocusReason);
    other->setFocus(Qt::TabFocusReason);
    edit->setFocus(Qt::TabFocusReason);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(exits.count(), 2) << "also when the text did not change";
    EXPECT_EQ(clicks.count(), 0) << "focus alone is no click";
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

// Pasted texts of several lines, or with a zero character, each of which leaves only "5".
const QStringList kSeveralLines = { QStringLiteral("5\n6"), QStringLiteral("5\r\n6"),
                                    QStringLiteral("5\u20286"), QStringLiteral("5\u20296\n"),
                                    QStringLiteral("5") + QChar(0) + QStringLiteral("6") };

TEST_F(EditTest, HoldsOneLineAPastedTextIsCutAtItsFirstLineEnd)
{
    edit->setFocus(Qt::TabFocusReason);
    for (const QString &pasted : kSeveralLines) {
        QApplication::clipboard()->setText(pasted);
        // The paste replaces the selection, so no round sees the text of the one before.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("5")) << pasted.toStdString();
    }
    // Nothing is selected now and the cursor stands after the 5, so the new text is added to it,
    // its space included.
    QApplication::clipboard()->setText(QStringLiteral("7 8"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("57 8")) << "a single line is taken whole";
}

TEST_F(EditTest, AMaximumLengthTakesACharacterWholeOrNotAtAll)
{
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80"); // two UTF-16 units
    // The limit counts UTF-16 units: "1.23" has 4 and the emoji 2, together 6, so it is refused.
    // Taking the one unit that fits would leave half a character. After "1.2" the sum is 3 + 2 =
    // 5, which fits.
    edit->setMaxLength(5);
    guard.writeText(edit, QStringLiteral("1.23"));
    edit->setFocus(Qt::TabFocusReason);
    edit->end(false);
    // Sends both units as the text of a single key press, so the edit gets the character in one
    // piece.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, emoji, Qt::NoModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("1.23"));
    guard.writeText(edit, QStringLiteral("1.2"));
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, emoji, Qt::NoModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("1.2") + emoji);
}

// A spin edit with the range 3 to 999, which starts at 3 and has the focus. The second edit is
// there to take the focus away.
class SpinEditTest : public testing::Test
{
protected:
    SpinEditTest()
    {
        spin = new ui::SpinEdit(3, 999, &window);
        spin->setGeometry(10, 10, 60, 26);
        other = new ui::Edit(&window);
        other->setGeometry(10, 40, 40, 20);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        spin->setFocus(Qt::TabFocusReason);
    }

    // Replaces the whole text key by key. Emptying it does not bring back the minimum while the
    // focus stays, so the typing starts from an empty text.
    void type(const QString &text)
    {
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_Backspace);
        QTest::keyClicks(spin, text);
    }

    QWidget window;
    ui::SpinEdit *spin;
    ui::Edit *other;
};

TEST_F(SpinEditTest, TakesAnyTypedNumberAndRefusesOtherCharacters)
{
    QSignalSpy changes(spin, &ui::SpinEdit::changed);
    type(QStringLiteral("1x2-.5"));
    // Just the x is refused. A minus or a point is taken wherever it comes, so the text need not
    // be a number while it is being typed.
    EXPECT_EQ(spin->text(), QStringLiteral("12-.5"));
    // Five characters are accepted, and emptying the text first may add a change, hence at least
    // five.
    EXPECT_GE(changes.count(), 5) << "a change for every keystroke";
    type(QStringLiteral("1000"));
    EXPECT_EQ(spin->text(), QStringLiteral("1000"));
    type(QStringLiteral("-"));
    EXPECT_EQ(spin->text(), QStringLiteral("-"));
}

TEST_F(SpinEditTest, ArrowsStepAndClamp)
{
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), QStringLiteral("4"));
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->text(), QStringLiteral("3")) << "held at the minimum";
    type(QStringLiteral("999"));
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), QStringLiteral("999"));
    // The letters are refused, so this leaves the text empty. The two minus signs typed next are
    // no number, so Up steps from the minimum: 3 + 1 = 4.
    type(QStringLiteral("abc"));
    type(QStringLiteral("--"));
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), QStringLiteral("4"))
            << "a text that is no number counts as the minimum";
    spin->stepBy(1);
    EXPECT_EQ(spin->text(), QStringLiteral("5")) << "the arrow buttons step the same way";
}

// Assistive tools read and set the value through Qt's accessible spin box; their Increase and
// Decrease step it by the step read here.
TEST_F(SpinEditTest, AssistiveToolsReadItsValueRangeAndStepAndSetIt)
{
    // Qt keeps this interface for the widget and deletes it, so the test must not.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(spin);
    ASSERT_NE(face, nullptr);
    QAccessibleValueInterface *value = face->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 3);
    EXPECT_EQ(value->minimumValue().toInt(), 3);
    EXPECT_EQ(value->maximumValue().toInt(), 999);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);

    value->setCurrentValue(5000);
    EXPECT_EQ(spin->text(), QStringLiteral("999")) << "a value set is brought into the range";
    // Still in the range and read before the focus leaves, so the value follows the text as it is
    // typed.
    type(QStringLiteral("12"));
    EXPECT_EQ(value->currentValue().toInt(), 12);
    // The x is refused, so the text read here is empty.
    type(QStringLiteral("x"));
    EXPECT_EQ(value->currentValue().toInt(), 3) << "a text that is no number reads as the minimum";
}

TEST_F(SpinEditTest, HoldsOneLineAPastedTextIsCutAtItsFirstLineEnd)
{
    for (const QString &pasted : kSeveralLines) {
        QApplication::clipboard()->setText(pasted);
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(spin->text(), QStringLiteral("5")) << pasted.toStdString();
    }
}

struct ClampCase
{
    const char *typed;
    const char *afterFocusLoss;
    // Lets a failing case be reported by its typed text instead of its raw bytes.
    friend std::ostream &operator<<(std::ostream &os, const ClampCase &c) { return os << c.typed; }
};

class SpinEditClampTest : public SpinEditTest, public testing::WithParamInterface<ClampCase>
{
};

TEST_P(SpinEditClampTest, FocusLossBringsAWholeNumberIntoRange)
{
    type(QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(spin->text(), QString::fromLatin1(GetParam().typed)) << "no clamping while typing";
    // Moving the focus is the step that clamps. The check before it shows that the text was
    // untouched until then.
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(spin->text(), QString::fromLatin1(GetParam().afterFocusLoss));
}

// 1000 comes down to 999, while 1 and -5 go up to 3. "-" and "1.5" are not whole numbers, so they
// stay as typed and are neither rounded nor replaced.
INSTANTIATE_TEST_SUITE_P(Table, SpinEditClampTest,
                         testing::Values(ClampCase{ "1000", "999" }, ClampCase{ "1", "3" },
                                         ClampCase{ "-5", "3" }, ClampCase{ "12", "12" },
                                         ClampCase{ "-", "-" }, ClampCase{ "1.5", "1.5" }));

} // namespace
