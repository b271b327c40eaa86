#include "memo.h"

#include "core/errors.h"
#include "ui/edit_rules.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ui {

namespace {

bool isLineBreak(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The offer the plain text edit takes in place of the text when it is listed first.
constexpr const char *kMarkdownFormat = "text/markdown";

// Every character that ends a line of a text typed or pasted.
bool endsALine(QChar c)
{
    return c == u'\n' || c == u'\r' || isLineBreak(c);
}

// The text with each line separator a paragraph separator, which the memo inserts as a
// paragraph break.
QString withParagraphBreaks(QString text)
{
    return text.replace(QChar::LineSeparator, QChar::ParagraphSeparator);
}

// A markdown offer as the plain text edit reads it, with each hard line break (a line separator
// within a paragraph) a paragraph break of its own.
QTextDocumentFragment markdownFragment(const QByteArray &markdown)
{
    const QTextDocumentFragment fragment =
            QTextDocumentFragment::fromMarkdown(QString::fromUtf8(markdown));
    if (!fragment.toRawText().contains(QChar::LineSeparator))
        return fragment;
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertFragment(fragment);
    // From the end, so that the positions of the separators still to replace stay as they are.
    const QString raw = document.toRawText();
    for (qsizetype at = raw.size(); at-- > 0;) {
        if (raw[at] != QChar::LineSeparator)
            continue;
        cursor.setPosition(int(at));
        cursor.setPosition(int(at) + 1, QTextCursor::KeepAnchor);
        cursor.insertBlock();
    }
    return QTextDocumentFragment(&document);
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
    cursor.insertText(withParagraphBreaks(appended));
}

bool Memo::keepsLinesShort(const QString &inserted) const
{
    return keepsLinesShort(inserted, textCursor());
}

bool Memo::keepsLinesShort(const QString &inserted, const QTextCursor &cursor) const
{
    // A line is a paragraph of the document, which is laid out whole on every change to it.
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    const qsizetype after = last.position() + last.length() - 1 - cursor.selectionEnd();
    qsizetype line = cursor.selectionStart() - first.position();
    for (const QChar c : inserted) {
        if (!endsALine(c)) {
            ++line;
        } else if (std::exchange(line, 0) > kLongestLine) {
            return false;
        }
    }
    return line + after <= kLongestLine;
}

bool Memo::takesPaste(const QString &inserted)
{
    const QTextCursor cursor = textCursor();
    const qsizetype kept =
            document()->characterCount() - (cursor.selectionEnd() - cursor.selectionStart());
    if (kept + inserted.size() > kCapacity) {
        emit refused(QStringLiteral("Cannot paste: the memo holds at most %1 characters")
                             .arg(kCapacity));
        return false;
    }
    if (!keepsLinesShort(inserted)) {
        emit refused(QStringLiteral("Cannot paste: a line of the memo holds at most %1 characters")
                             .arg(kLongestLine));
        return false;
    }
    return true;
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    if (!source || !(textInteractionFlags() & Qt::TextEditable)) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // What the plain text edit would insert, read from the offer once, checked before anything
    // is laid out and then inserted as checked: a markdown offer listed first, else the text in
    // any of its formats (text() also reads "text/plain;charset=utf-8" and links, of which
    // hasText() may tell nothing). A line separator goes in as a paragraph break, as the file
    // writes both.
    QTextDocumentFragment fragment;
    if (source->formats().value(0) == QLatin1String(kMarkdownFormat)) {
        fragment = markdownFragment(source->data(QLatin1String(kMarkdownFormat)));
        if (!takesPaste(fragment.toRawText()))
            return;
    } else {
        const QString offered = source->text();
        if (offered.isNull())
            return;
        const QString text = withParagraphBreaks(offered);
        if (!takesPaste(text))
            return;
        fragment = QTextDocumentFragment::fromPlainText(text);
    }
    QTextCursor cursor = textCursor();
    cursor.insertFragment(fragment);
    setTextCursor(cursor);
    ensureCursorVisible();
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
    return removingKeepsLinesShort(cursor);
}

bool Memo::removingKeepsLinesShort(const QTextCursor &removed) const
{
    return keepsLinesShort(QString(), removed);
}

QMenu *Memo::createContextMenu(const QPoint &position)
{
    QMenu *menu = createStandardContextMenu(position);
    // The standard Cut and Delete take the selection out unchecked.
    for (QAction *action : menu->actions()) {
        const bool cutting = action->objectName() == QLatin1String("edit-cut");
        if (!cutting && action->objectName() != QLatin1String("edit-delete"))
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this, cutting] { removeSelection(cutting); });
    }
    return menu;
}

void Memo::removeSelection(bool toClipboard)
{
    QTextCursor cursor = textCursor();
    if (isReadOnly() || !cursor.hasSelection())
        return;
    if (!removingKeepsLinesShort(cursor)) {
        QApplication::beep();
        return;
    }
    if (toClipboard)
        cut();
    else
        cursor.removeSelectedText();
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

void Memo::inputMethodEvent(QInputMethodEvent *event)
{
    if (commitsWithAlt(event))
        return refuse(event);
    // The plain text edit takes out the selection whenever the input method commits, replaces or
    // changes the text it composes.
    const QTextCursor cursor = textCursor();
    const bool editing = !event->commitString().isEmpty() || event->replacementLength() > 0
            || (cursor.hasSelection()
                && event->preeditString() != cursor.block().layout()->preeditAreaText());
    if (editing && !isReadOnly() && !inputKeepsLinesShort(*event))
        return refuse(event);
    if (event->commitString().contains(QChar::LineSeparator)) {
        QInputMethodEvent passed(event->preeditString(), event->attributes());
        passed.setCommitString(withParagraphBreaks(event->commitString()),
                               event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&passed);
        event->setAccepted(passed.isAccepted());
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

bool Memo::inputKeepsLinesShort(const QInputMethodEvent &event) const
{
    // The edit as the plain text edit makes it: the selection taken out, then the range given
    // around the cursor replaced by the commit string, a range outside the text left empty.
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart(), removed = cursor.selectionEnd() - start;
    const int length = document()->characterCount() - removed;
    const auto within = [length](int position, int otherwise) {
        return position >= 0 && position < length ? position : otherwise;
    };
    const int from = within(start + event.replacementStart(), start);
    const int to = within(from + event.replacementLength(), from);
    const QString &commit = event.commitString();
    if (length - std::abs(to - from) + commit.size() > kCapacity)
        return false;

    // The lines it touches, from the start of the first to the end of the last.
    const auto original = [start, removed](int position) {
        return position <= start ? position : position + removed;
    };
    const QTextBlock first = document()->findBlock(std::min({ start, from, to }));
    const QTextBlock last =
            document()->findBlock(std::max({ start + removed, original(from), original(to) }));
    QTextCursor region(document());
    region.setPosition(first.position());
    region.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    QString lines = region.selectedText();
    lines.remove(start - first.position(), removed);
    QString inserted = commit;
    inserted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar &c : inserted)
        if (endsALine(c))
            c = QChar::ParagraphSeparator;
    lines.replace(std::min(from, to) - first.position(), std::abs(to - from), inserted);
    return linesWithin(lines, 0, lines.size(), kLongestLine);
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
    if (typesWithAlt(event))
        return refuse(event);
    const QString typed = event->text();
    // A tab is typed into the line as a printable character is.
    const bool printable = !typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == u'\t');
    const bool tooLong = printable ? !keepsLinesShort(typed) : !keepsLinesShortDeleting(event);
    if (tooLong && !isReadOnly() && !event->matches(QKeySequence::Paste))
        return refuse(event);
    // A line break within a paragraph (Shift+Enter, or the line separator typed) goes in as a
    // paragraph break: the document's paragraphs are the lines, each laid out on its own.
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        passKey(event, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    } else if (typed.contains(QChar::LineSeparator)) {
        passKey(event, event->key(), event->modifiers(), withParagraphBreaks(typed));
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
}

void Memo::passKey(QKeyEvent *event, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent passed(event->type(), key, modifiers, text, event->isAutoRepeat(),
                     quint16(event->count()));
    QPlainTextEdit::keyPressEvent(&passed);
    event->setAccepted(passed.isAccepted());
}

} // namespace ui
