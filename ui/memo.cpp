#include "memo.h"

#include "core/errors.h"
#include "ui/edit_rules.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace ui {

namespace {

bool isLineBreak(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Every character that ends a line of a text typed or pasted.
bool endsALine(QChar c)
{
    return c == u'\n' || c == u'\r' || isLineBreak(c);
}

} // namespace

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(false);
}

QString Memo::text() const
{
    // The raw text keeps every character the user typed (a plain-text export would turn
    // non-breaking spaces into spaces); its paragraph and line separators become CR LF.
    QString raw = document()->toRawText();
    QString text;
    text.reserve(raw.size() + raw.size() / 16);
    for (const QChar c : raw) {
        if (isLineBreak(c))
            text += QStringLiteral("\r\n");
        else
            text += c;
    }
    return text;
}

void Memo::appendLines(const QStringList &lines)
{
    qsizetype added = 0;
    for (const QString &line : lines) {
        if (line.size() > kLongestLine)
            throw core::OutputError("Unable to insert a line");
        added += line.size() + 1;
    }
    if (document()->characterCount() + added > kCapacity)
        throw core::OutputError("Unable to insert a line");

    // The document ends in a paragraph separator of its own after the last character typed.
    const int last = document()->characterCount() - 2;
    const bool atLineStart = last < 0 || isLineBreak(document()->characterAt(last));
    QString appended;
    for (const QString &line : lines)
        appended += atLineStart ? line + u'\n' : u'\n' + line;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(appended);
}

bool Memo::keepsLinesShort(const QString &inserted) const
{
    return keepsLinesShort(inserted, textCursor());
}

bool Memo::keepsLinesShort(const QString &inserted, const QTextCursor &cursor) const
{
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    const QString before = first.text().left(cursor.selectionStart() - first.position());
    const QString after = last.text().mid(cursor.selectionEnd() - last.position());
    qsizetype line = before.size() - (before.lastIndexOf(QChar::LineSeparator) + 1);
    for (const QChar c : inserted) {
        if (!endsALine(c)) {
            ++line;
        } else if (std::exchange(line, 0) > kLongestLine) {
            return false;
        }
    }
    const qsizetype rest = after.indexOf(QChar::LineSeparator);
    return line + (rest < 0 ? after.size() : rest) <= kLongestLine;
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    // Checked before anything is laid out: the text as the memo would insert it.
    if (source && source->hasText()) {
        const QString text = source->text();
        const QTextCursor cursor = textCursor();
        const qsizetype kept =
                document()->characterCount() - (cursor.selectionEnd() - cursor.selectionStart());
        if (kept + text.size() > kCapacity) {
            emit refused(QStringLiteral("Cannot paste: the memo holds at most %1 characters")
                                 .arg(kCapacity));
            return;
        }
        if (!keepsLinesShort(text)) {
            emit refused(
                    QStringLiteral("Cannot paste: a line of the memo holds at most %1 characters")
                            .arg(kLongestLine));
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

bool Memo::keepsLinesShortDeleting(QKeyEvent *event) const
{
    const bool back =
            event->key() == Qt::Key_Backspace || event->matches(QKeySequence::DeleteStartOfWord);
    const bool forward =
            event->matches(QKeySequence::Delete) || event->matches(QKeySequence::DeleteEndOfWord);
    const bool cut = event->matches(QKeySequence::Cut);
    if (!back && !forward && !cut)
        return true;
    QTextCursor cursor = textCursor();
    // Without a selection, only the line break next to the cursor can join two lines: deleting
    // more (a word) leaves the joined line only shorter.
    if (!cursor.hasSelection() && !cut)
        cursor.movePosition(back ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter,
                            QTextCursor::KeepAnchor);
    return keepsLinesShort(QString(), cursor);
}

namespace {

// Whether every line of the text from the one that holds from to the one that holds to keeps
// within longest characters.
bool linesWithin(const QString &text, qsizetype from, qsizetype to, qsizetype longest)
{
    while (from > 0 && !isLineBreak(text[from - 1]))
        --from;
    qsizetype line = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (!isLineBreak(text[i])) {
            if (++line > longest)
                return false;
        } else if (i >= to) {
            break;
        } else {
            line = 0;
        }
    }
    return true;
}

} // namespace

bool moveKeepsLinesShort(QString text, qsizetype start, qsizetype end, qsizetype position,
                         qsizetype longest)
{
    const QString moved = text.mid(start, end - start);
    text.remove(start, end - start);
    const qsizetype at = position > end ? position - moved.size() : position;
    text.insert(at, moved);
    // Where the text was taken out, as it stands after the move.
    const qsizetype out = at <= start ? start + moved.size() : start;
    return linesWithin(text, out, out, longest)
            && linesWithin(text, at, at + moved.size(), longest);
}

void Memo::dropEvent(QDropEvent *event)
{
    // A move within the memo takes the selection out before the moved text goes in, where
    // insertFromMimeData could only refuse the second half of it.
    const QTextCursor selection = textCursor();
    const bool moving = event->dropAction() == Qt::MoveAction && selection.hasSelection()
            && (event->source() == this || event->source() == viewport());
    if (moving && !isReadOnly()) {
        const int position = cursorForPosition(event->position().toPoint()).position();
        const bool intoItself =
                position >= selection.selectionStart() && position <= selection.selectionEnd();
        if (!intoItself
            && !moveKeepsLinesShort(document()->toRawText(), selection.selectionStart(),
                                    selection.selectionEnd(), position, kLongestLine)) {
            event->ignore();
            emit refused(QStringLiteral("Cannot move the text: a line of the memo holds at most %1 "
                                        "characters")
                                 .arg(kLongestLine));
            return;
        }
    }
    QPlainTextEdit::dropEvent(event);
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    if (typesWithAlt(event)) {
        QApplication::beep();
        event->accept();
        return;
    }
    const QString typed = event->text();
    // A tab is typed into the line as a printable character is.
    const bool printable = !typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == u'\t');
    const bool tooLong = printable ? !keepsLinesShort(typed) : !keepsLinesShortDeleting(event);
    if (tooLong && !isReadOnly() && !event->matches(QKeySequence::Paste)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace ui
