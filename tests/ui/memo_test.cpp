// The memo's line limit, met as a user meets it: pasting, typing and sending into a memo that
// is on the screen, where every line is laid out as it changes.

#include "ui/memo.h"

#include "core/errors.h"

#include "expect_throw_msg.h"
#include "window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace {

constexpr qsizetype kLongest = ui::Memo::kLongestLine;
const QString kTooLong =
        QStringLiteral("Cannot paste: a line of the memo holds at most %1 characters.")
                .arg(kLongest);

QString letters(qsizetype count)
{
    QString text(count, u'x');
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(char16_t(u'a' + i % 26));
    return text;
}

// A text as the memo saves it: every line break a CR LF.
QString asSaved(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    text.replace(QChar::LineSeparator, u'\n').replace(QChar::ParagraphSeparator, u'\n');
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

// The formats of a paste as another program offers them, in its order.
using Offer = std::vector<std::pair<QString, QByteArray>>;

QMimeData *mimeData(const Offer &offer)
{
    auto *data = new QMimeData;
    for (const auto &[format, bytes] : offer)
        data->setData(format, bytes);
    return data;
}

// What a plain text edit makes of the offer pasted into it, as the memo saves it.
QString plainEditsPaste(const Offer &offer)
{
    struct PlainEdit : QPlainTextEdit
    {
        using QPlainTextEdit::insertFromMimeData;
    } edit;
    const std::unique_ptr<QMimeData> data(mimeData(offer));
    edit.insertFromMimeData(data.get());
    return asSaved(edit.document()->toRawText());
}

class MemoTest : public WindowFixture
{
protected:
    MemoTest()
    {
        showPage(4);
        window.Memo1->setFocus();
    }

    // The text set as if typed, with the cursor where "|" stands (the bar is left out).
    void holdText(const QString &withCursor)
    {
        const qsizetype at = withCursor.indexOf(u'|');
        window.Memo1->setPlainText(QString(withCursor).remove(at, 1));
        QTextCursor cursor = window.Memo1->textCursor();
        cursor.setPosition(int(at));
        window.Memo1->setTextCursor(cursor);
        settle();
    }

    // Ctrl+V with this text on the clipboard, and the memo painted after it.
    void paste(const QString &text)
    {
        QApplication::clipboard()->setText(text);
        pasteFromClipboard();
    }

    // Ctrl+V with an offer of these formats, in this order, on the clipboard.
    void paste(const Offer &offer)
    {
        QApplication::clipboard()->setMimeData(mimeData(offer));
        pasteFromClipboard();
    }

    void pasteFromClipboard()
    {
        QTest::keyClick(window.Memo1, Qt::Key_V, Qt::ControlModifier);
        window.Memo1->viewport()->repaint();
        settle();
    }

    // The selection from the cursor to so many characters after it.
    void selectRight(int count)
    {
        QTextCursor cursor = window.Memo1->textCursor();
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, count);
        window.Memo1->setTextCursor(cursor);
    }

    // Opens the memo's context menu as a right click would and chooses the action so named.
    void chooseFromMenu(const QString &name)
    {
        bool found = false;
        QTimer::singleShot(0, [&found, &name] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                for (QAction *action : popup->actions())
                    if (action->objectName() == name && action->isEnabled()) {
                        found = true;
                        action->trigger();
                    }
                popup->close();
            }
        });
        QWidget *viewport = window.Memo1->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                viewport->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(viewport, &event);
        settle();
        EXPECT_TRUE(found) << "no " << name.toStdString() << " to choose in the memo's menu";
    }

    // The longest paragraph of the memo's document, which is laid out whole on any change.
    qsizetype longestLine() const
    {
        qsizetype longest = 0;
        for (QTextBlock b = window.Memo1->document()->begin(); b.isValid(); b = b.next())
            longest = std::max(longest, qsizetype(b.length() - 1));
        return longest;
    }
};

TEST_F(MemoTest, AMillionCharacterLineIsRefusedAtOnceWithOneBox)
{
    holdText(QStringLiteral("before|after"));
    QElapsedTimer timer;
    timer.start();
    paste(letters(1000000));
    // Laying out the line would take about forty seconds here.
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(window.Memo1->text(), QStringLiteral("beforeafter"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(messages.boxes[0].text, kTooLong);
}

// Whether a paste fits is a matter of the lines it makes, with the text around the cursor.
struct PasteCase
{
    const char *name;
    QString held; // "|" marks the cursor
    QString pasted;
    bool taken;
    friend std::ostream &operator<<(std::ostream &os, const PasteCase &c) { return os << c.name; }
};

class PasteTest : public MemoTest, public testing::WithParamInterface<PasteCase>
{
};

TEST_P(PasteTest, TakesWhatFitsAndRefusesTheRest)
{
    const PasteCase &c = GetParam();
    holdText(c.held);
    const QString before = window.Memo1->text();
    paste(c.pasted);
    if (c.taken) {
        EXPECT_EQ(window.Memo1->text(), asSaved(QString(c.held).replace(u'|', c.pasted)));
        EXPECT_TRUE(messages.boxes.empty());
    } else {
        EXPECT_EQ(window.Memo1->text(), before);
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].text, kTooLong);
    }
    EXPECT_LE(longestLine(), kLongest);
}

INSTANTIATE_TEST_SUITE_P(
        Table, PasteTest,
        testing::Values(
                PasteCase{ "ExactlyTheLongestLine", "|", letters(kLongest), true },
                PasteCase{ "OneMore", "|", letters(kLongest + 1), false },
                PasteCase{ "JoinedToTheTextBefore", letters(kLongest - 10) + u'|', letters(11),
                           false },
                PasteCase{ "JoinedToTheTextAfter", u'|' + letters(kLongest - 10), letters(11),
                           false },
                PasteCase{ "FirstLineJoinsTheTextBefore", letters(kLongest - 10) + u'|',
                           letters(11) + u'\n' + letters(5), false },
                PasteCase{ "LastLineJoinsTheTextAfter", u'|' + letters(kLongest - 10),
                           letters(5) + QStringLiteral("\r\n") + letters(11), false },
                PasteCase{ "BrokenLinesAroundTheCursor", letters(kLongest - 10) + u'|',
                           letters(10) + u'\n' + letters(kLongest) + u'\n', true },
                PasteCase{ "ManyShortLines", "|",
                           QString(300000 / 50, u'x').replace(u'x', letters(49) + u'\n'), true },
                PasteCase{ "ALineSeparatorBreaksALineToo", letters(kLongest - 10) + u'|',
                           letters(10) + QChar(QChar::LineSeparator) + letters(20), true },
                PasteCase{ "LinesJoinedByLineSeparators", "|",
                           QStringList(20, letters(9000)).join(QChar::LineSeparator), true },
                PasteCase{ "ALineSeparatedLineTooLong", "|",
                           letters(20) + QChar(QChar::LineSeparator) + letters(kLongest + 1),
                           false }),
        [](const testing::TestParamInfo<PasteCase> &info) { return info.param.name; });

// A paste is checked on what the memo inserts from the offer, whichever of its formats that
// comes from: the text under another name than "text/plain", or markdown listed first, whatever
// the plain text beside it. What fits goes in as a plain text edit would take it.
TEST_F(MemoTest, APasteIsCheckedOnTheFormatItIsInsertedFrom)
{
    const QByteArray tooLong(20000, 'q');
    const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
    const QString plain = QStringLiteral("text/plain"), markdown = QStringLiteral("text/markdown");
    const struct
    {
        const char *name;
        Offer offer;
        bool taken;
    } cases[] = {
        { "Utf8Only", { { utf8, tooLong } }, false },
        { "Utf8OnlyFits", { { utf8, "caf\xc3\xa9\nand more" } }, true },
        { "Utf8BesidePlain", { { plain, "short" }, { utf8, tooLong } }, false },
        { "MarkdownFirst", { { markdown, tooLong }, { plain, "short" } }, false },
        { "MarkdownFirstFits",
          { { markdown, "# Head\n\n*em* text\n\n1. one\n2. two" }, { plain, "x" } },
          true },
        { "MarkdownAfterPlain", { { plain, "short" }, { markdown, tooLong } }, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        holdText(QStringLiteral("before\n|after"));
        messages.boxes.clear();
        paste(c.offer);
        if (c.taken) {
            EXPECT_TRUE(messages.boxes.empty());
            EXPECT_EQ(window.Memo1->text(),
                      QStringLiteral("before\r\n") + plainEditsPaste(c.offer)
                              + QStringLiteral("after"));
        } else {
            EXPECT_EQ(window.Memo1->text(), QStringLiteral("before\r\nafter"));
            EXPECT_EQ(messages.boxes.size(), 1u);
            EXPECT_TRUE(!messages.boxes.empty() && messages.boxes[0].text == kTooLong);
        }
        EXPECT_LE(longestLine(), kLongest);
    }
}

// A line separator goes in as a paragraph break by every way into the memo, so that its
// document's paragraphs are the lines of the saved text, which is as it was with the separator.
TEST_F(MemoTest, ALineSeparatorGoesInAsAParagraphBreak)
{
    const QChar L = QChar::LineSeparator;
    const QString text = QStringLiteral("ab") + L + "cd" + L + L + "\r\n" + L + "ef";
    const QString saved = QStringLiteral("ab\r\ncd\r\n\r\n\r\n\r\nef");
    // A hard line break in markdown is a paragraph break already; the separator itself is not.
    const Offer markdown{ { QStringLiteral("text/markdown"),
                            "ab\xe2\x80\xa8"
                            "cd\\\nef" } };
    QMimeData dropped;
    dropped.setText(text);
    const struct
    {
        const char *name;
        std::function<void()> put;
        QString saved;
    } cases[] = {
        { "Pasted", [&] { paste(text); }, saved },
        { "PastedAsUtf8",
          [&] {
              paste(Offer{ { QStringLiteral("text/plain;charset=utf-8"), text.toUtf8() } });
          },
          saved },
        { "Markdown", [&] { paste(markdown); }, QStringLiteral("ab\r\ncd\r\nef") },
        { "Dropped",
          [&] {
              QWidget *viewport = window.Memo1->viewport();
              const QPoint at = viewport->rect().center();
              QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
              QApplication::sendEvent(viewport, &enter);
              QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
              QApplication::sendEvent(viewport, &drop);
          },
          saved },
        { "ShiftEnterAndTheSeparatorTyped",
          [&] {
              QTest::keyClicks(window.Memo1, QStringLiteral("ab"));
              QTest::keyClick(window.Memo1, Qt::Key_Return, Qt::ShiftModifier);
              QTest::keyClicks(window.Memo1, QStringLiteral("cd"));
              QKeyEvent separator(QEvent::KeyPress, 0, Qt::NoModifier, QString(L));
              QApplication::sendEvent(window.Memo1, &separator);
              QTest::keyClicks(window.Memo1, QStringLiteral("ef"));
          },
          QStringLiteral("ab\r\ncd\r\nef") },
        { "Appended", [&] { window.Memo1->appendLines({ QStringLiteral("ab") + L + "cd" }); },
          QStringLiteral("ab\r\ncd\r\n") },
    };
    EXPECT_EQ(plainEditsPaste(markdown), QStringLiteral("ab\r\ncd\r\nef"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        holdText(QStringLiteral("|"));
        c.put();
        settle();
        EXPECT_EQ(window.Memo1->text(), c.saved);
        EXPECT_EQ(window.Memo1->document()->blockCount(),
                  c.saved.count(QStringLiteral("\r\n")) + 1);
        EXPECT_FALSE(window.Memo1->document()->toRawText().contains(L));
        EXPECT_TRUE(messages.boxes.empty());
    }
}

TEST_F(MemoTest, APasteOverASelectionCountsWithoutIt)
{
    holdText(letters(kLongest) + u'|');
    QTextCursor cursor = window.Memo1->textCursor();
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 20);
    window.Memo1->setTextCursor(cursor);
    paste(QStringLiteral("0123456789"));
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(window.Memo1->toPlainText(), letters(kLongest - 20) + QStringLiteral("0123456789"));
}

TEST_F(MemoTest, APastePastTheCapacityIsRefusedWhole)
{
    const QString line = letters(63) + u'\n';
    QString nearlyFull;
    for (qsizetype size = 0; size + line.size() < ui::Memo::kCapacity - 100; size += line.size())
        nearlyFull += line;
    holdText(nearlyFull + u'|');
    const qsizetype before = window.Memo1->document()->characterCount();
    paste(QString(200, u'y').replace(u'y', QStringLiteral("a\n")));
    EXPECT_EQ(window.Memo1->document()->characterCount(), before);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text,
              QStringLiteral("Cannot paste: the memo holds at most %1 characters.")
                      .arg(ui::Memo::kCapacity));
    // The same text offered only as UTF-8.
    paste(Offer{ { QStringLiteral("text/plain;charset=utf-8"),
                   QString(200, u'y').replace(u'y', QStringLiteral("a\n")).toUtf8() } });
    EXPECT_EQ(window.Memo1->document()->characterCount(), before);
    EXPECT_EQ(messages.boxes.size(), 2u);
    paste(QStringLiteral("a\nb"));
    EXPECT_TRUE(window.Memo1->text().endsWith(QStringLiteral("a\r\nb")));
}

TEST_F(MemoTest, TypingStopsAtTheLongestLineAndALineBreakStillGoes)
{
    holdText(letters(kLongest) + u'|');
    QTest::keyClicks(window.Memo1, QStringLiteral("yz"));
    EXPECT_EQ(window.Memo1->toPlainText(), letters(kLongest));
    QTest::keyClick(window.Memo1, Qt::Key_Return);
    QTest::keyClicks(window.Memo1, QStringLiteral("yz"));
    EXPECT_EQ(window.Memo1->toPlainText(), letters(kLongest) + QStringLiteral("\nyz"));
    EXPECT_TRUE(messages.boxes.empty()) << "a typed key is only refused, with a beep";
}

// No edit makes a line longer than the longest: a tab is typed as a character is, and a
// deletion or cut that would join two lines into one too long is refused as typing is, while one
// that keeps the joined line within the longest joins it.
TEST_F(MemoTest, NoKeyJoinsLinesIntoOneTooLong)
{
    const QString half = letters(kLongest / 2 + 1);
    const struct
    {
        const char *name;
        QString text; // the cursor at "|", a selection from "[" to "]"
        QKeySequence key;
    } cases[] = {
        { "Tab", letters(kLongest) + u'|', QKeySequence(Qt::Key_Tab) },
        { "Backspace", half + u'\n' + u'|' + half, QKeySequence(Qt::Key_Backspace) },
        { "WordBack", half + u'\n' + u'|' + half, QKeySequence::DeleteStartOfWord },
        { "Delete", half + u'|' + u'\n' + half, QKeySequence(Qt::Key_Delete) },
        { "WordForward", half + u'|' + u'\n' + half, QKeySequence::DeleteEndOfWord },
        { "SelectionDeleted", half + u'[' + QStringLiteral("a\nb\nc") + u']' + half,
          QKeySequence(Qt::Key_Delete) },
        { "SelectionCut", half + u'[' + QStringLiteral("a\nb") + u']' + half, QKeySequence::Cut },
        { "SelectionCutByShiftDelete", half + u'[' + QStringLiteral("a\nb") + u']' + half,
          QKeySequence(Qt::SHIFT | Qt::Key_Delete) },
        { "SelectionBackspace", half + u'[' + QStringLiteral("a\nb") + u']' + half,
          QKeySequence(Qt::Key_Backspace) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString text = c.text;
        const qsizetype at = text.indexOf(u'|');
        const qsizetype from = text.indexOf(u'['), to = text.indexOf(u']') - 1;
        text.remove(QRegularExpression(QStringLiteral("[|\\[\\]]")));
        window.Memo1->setPlainText(text);
        QTextCursor cursor = window.Memo1->textCursor();
        cursor.setPosition(int(at >= 0 ? at : from));
        if (at < 0)
            cursor.setPosition(int(to), QTextCursor::KeepAnchor);
        window.Memo1->setTextCursor(cursor);
        QTest::keySequence(window.Memo1, c.key);
        EXPECT_EQ(window.Memo1->toPlainText(), text);
        EXPECT_LE(longestLine(), kLongest);
    }
    // Two lines short enough together are joined as ever.
    holdText(QStringLiteral("ab\n|cd"));
    QTest::keyClick(window.Memo1, Qt::Key_Backspace);
    EXPECT_EQ(window.Memo1->toPlainText(), QStringLiteral("abcd"));
    EXPECT_TRUE(messages.boxes.empty());
}

// The memo's menu cuts and deletes the selection only where its keys would: not where that
// joins two lines into one too long, the clipboard then as it was.
TEST_F(MemoTest, TheMenusCutAndDeleteJoinNoLinesIntoOneTooLong)
{
    const QString as(9000, u'a'), bs(9000, u'b');
    for (const bool cutting : { true, false }) {
        const QString name = cutting ? QStringLiteral("edit-cut") : QStringLiteral("edit-delete");
        SCOPED_TRACE(name.toStdString());
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        holdText(as + u'|' + u'\n' + bs);
        selectRight(1);
        chooseFromMenu(name);
        EXPECT_EQ(window.Memo1->toPlainText(), as + u'\n' + bs);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
        EXPECT_LE(longestLine(), kLongest);

        holdText(QStringLiteral("ab|\ncd"));
        selectRight(2);
        chooseFromMenu(name);
        EXPECT_EQ(window.Memo1->toPlainText(), QStringLiteral("abd"));
        EXPECT_EQ(QApplication::clipboard()->text(),
                  cutting ? QStringLiteral("\nc") : QStringLiteral("kept"));
    }
    EXPECT_TRUE(messages.boxes.empty()) << "a cut or deletion is only refused, with a beep";
}

// A drag within the memo takes its text out and puts it in where it is dropped, and neither may
// leave a line longer than the longest: the line it left, joined where a line break was taken
// out, and the line it lands in.
TEST(MemoMove, KeepsTheLinesItLeavesAndTheLinesItJoinsShort)
{
    const QChar P = QChar::ParagraphSeparator;
    const struct
    {
        const char *name;
        QString text;
        qsizetype start, end, position, longest;
        bool keeps;
    } rows[] = {
        // As a user drags the end of one long line and its break into the next one.
        { "BreakIntoTheNextLine", QString(8, u'A') + P + QString(8, u'B'), 7, 9, 13, 10, false },
        { "ShortLines", QStringLiteral("ab") + P + QStringLiteral("cd"), 1, 2, 5, 10, true },
        { "BreakTakenOut", QString(6, u'A') + P + QString(6, u'B') + P + u'C', 6, 7, 15, 10,
          false },
        { "BreakTakenOutRoomEnough", QString(4, u'A') + P + QString(4, u'B') + P + u'C', 4, 5, 11,
          10, true },
        { "IntoAnEarlierLine", u'x' + QString(P) + QString(9, u'A') + P + QString(5, u'B'), 12, 17,
          2, 10, false },
        { "IntoAnEarlierLineRoomEnough",
          u'x' + QString(P) + QString(9, u'A') + P + QString(5, u'B'), 12, 17, 2, 20, true },
    };
    for (const auto &row : rows)
        EXPECT_EQ(ui::moveKeepsLinesShort(row.text, row.start, row.end, row.position, row.longest),
                  row.keeps)
                << row.name;
}

TEST_F(MemoTest, AnAppendOfALineTooLongAppendsNone)
{
    window.Memo1->appendLines({ "one" });
    EXPECT_THROW_MSG(window.Memo1->appendLines({ "two", letters(kLongest + 1) }), core::OutputError,
                     "Unable to insert a line");
    EXPECT_EQ(window.Memo1->text(), QStringLiteral("one\r\n"));
    window.Memo1->appendLines({ letters(kLongest) });
    EXPECT_EQ(window.Memo1->text(),
              QStringLiteral("one\r\n") + letters(kLongest) + QStringLiteral("\r\n"));
}

} // namespace
