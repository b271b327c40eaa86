#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace ui {

// The results memo: plain text with lines that wrap at its width and a vertical scroll bar.
// Its text is a sequence of lines separated by CR LF; the program only ever appends whole
// lines at its end, and the user may edit it freely.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Memo(QWidget *parent);

    // How many characters the memo holds before an append fails.
    static constexpr qsizetype kCapacity = 4 * 1024 * 1024;

    // The whole text, lines separated by CR LF, every character as typed.
    QString text() const;

    // Appends the lines at the end, each by the memo's rule: after a line break (or into an
    // empty memo) the line and a CR LF; after text the user left unbroken, a CR LF and the
    // line. Throws core::OutputError "Unable to insert a line" when the lines do not fit, and
    // then appends none of them.
    void appendLines(const QStringList &lines);
};

} // namespace ui
