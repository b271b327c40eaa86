#include "edit_rules.h"

#include "core/number_text.h"

#include <QFocusEvent>

#include <algorithm>

namespace ui {

void keepOneLine(QString &text, int &pos)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c == QChar::Null) {
            text.truncate(i);
            pos = std::min(pos, static_cast<int>(i));
            break;
        }
    }
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            i += 2;
        } else if (text[i].isSurrogate()) {
            text.remove(i, 1);
            if (pos > i)
                --pos;
        } else {
            ++i;
        }
    }
}

bool leavesForAnotherControl(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason
            && event->reason() != Qt::PopupFocusReason;
}

QString spinTextOnLeaving(const QString &text, int minimum, int maximum)
{
    if (const auto typed = core::tryParseInteger(text.toStdString())) {
        if (*typed < minimum)
            return QString::number(minimum);
        if (*typed > maximum)
            return QString::number(maximum);
    }
    return text;
}

} // namespace ui
