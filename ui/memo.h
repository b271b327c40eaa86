#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class QMenu;
class QTextCursor;

namespace ui {

// Whether moving the characters from start to end of the text (a memo's raw text, its lines
// ended by U+2029 or U+2028) to the position, as a drag within the memo does, keeps every line it
// touches within longest characters: the line it is taken out of, and those it lands in.
bool moveKeepsLinesShort(QString text, qsizetype start, qsizetype end, qsizetype position,
                         qsizetype longest);

// The results memo: plain text with lines that wrap at its width and a vertical scroll bar.
// Its text is a sequence of lines separated by CR LF; the program only ever appends whole
// lines at its end, and the user may edit it freely.
//
// A line holds at most kLongestLine characters: laying out a line takes time that grows with
// the square of its length when it has no spaces (a million characters: about forty seconds),
// and the window would not answer meanwhile. A paste or drop that would make a longer line, or
// take the memo past its capacity, is refused whole and refused() says why; a typed character
// or tab that would lengthen such a line, and a deletion or cut that would join two lines into
// one, are refused with a beep; a selection dragged within the memo to where it would make such
// a line stays where it was, and refused() says why. A key with Alt types nothing.
//
// A line is a paragraph of the document: a line separator (U+2028, as Shift+Enter types it),
// pasted, dropped, typed or appended, goes in as a paragraph break, as the saved text has a CR LF
// for either.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Memo(QWidget *parent);

    // How many characters the memo holds before an append fails.
    static constexpr qsizetype kCapacity = 4 * 1024 * 1024;
    static constexpr qsizetype kLongestLine = 10000;

    // The whole text, lines separated by CR LF, every character as typed.
    QString text() const;

    // Appends the lines at the end, each by the memo's rule: after a line break (or into an
    // empty memo) the line and a CR LF; after text the user left unbroken, a CR LF and the
    // line. Throws core::OutputError "Unable to insert a line" when the lines do not fit (the
    // memo's capacity, or a line longer than kLongestLine), and then appends none of them.
    void appendLines(const QStringList &lines);

    // The memo's own context menu (undo, cut, copy, paste, ...), for the caller to show and
    // delete; its Cut and Delete are refused with a beep, as the keys are, where they would join
    // two lines into one too long.
    QMenu *createContextMenu(const QPoint &position);

signals:
    // A paste or drop was refused, for the reason given: "Cannot paste: a line of the memo
    // holds at most 10000 characters".
    void refused(const QString &reason);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Whether the text pasted or dropped in place of the selection fits the memo; when it does
    // not, refused() says why.
    bool takesPaste(const QString &inserted);
    // Whether the text typed or pasted in place of the selection keeps every line it touches
    // within kLongestLine.
    bool keepsLinesShort(const QString &inserted) const;
    bool keepsLinesShort(const QString &inserted, const QTextCursor &cursor) const;
    // The key as if it were this one, typing this text.
    void passKey(QKeyEvent *event, int key, Qt::KeyboardModifiers modifiers, const QString &text);
    // Whether the deletion the key asks for (a character or word either way, the selection, a
    // cut) keeps the line it joins within kLongestLine.
    bool keepsLinesShortDeleting(QKeyEvent *event) const;
    // Whether taking out the cursor's selection keeps the line it joins within kLongestLine: the
    // one check of every cut and deletion of a selection, by key or by menu.
    bool removingKeepsLinesShort(const QTextCursor &removed) const;
    // Takes the selection out, onto the clipboard too when cutting, or beeps where that would
    // join two lines into one too long.
    void removeSelection(bool toClipboard);
};

} // namespace ui
