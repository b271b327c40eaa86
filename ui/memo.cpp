#include "memo.h"

#include "core/errors.h"

#include <QTextCursor>
#include <QTextDocument>

namespace ui {

namespace {

bool isLineBreak(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

} // namespace

Memo::Memo(QWidget *parent)
    : QPlainTextEdit(parent)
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
    for (const QString &line : lines)
        added += line.size() + 1;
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

} // namespace ui
