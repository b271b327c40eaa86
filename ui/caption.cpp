/*
 * Strips shortcut marks from a caption in one left-to-right pass.
 */
#include "caption.h"

namespace ui {

QString shownCaption(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            shown += u'&';
            // Skips the pair's second ampersand, so "&&&C" gives "&C".
            ++i;
        }
    }
    return shown;
}

} // namespace ui
