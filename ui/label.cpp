#include "label.h"

#include "ui/caption.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace ui {

Label::Label(const QString &caption, Options options, QWidget *parent)
    : QLabel(parent), m_caption(caption), m_options(options)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment((options & Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setText(shownCaption(caption));
}

void Label::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_shaped = false;
    setText(shownCaption(caption));
    if (!(m_options & FixedSize))
        fitToCaption();
}

namespace {

qsizetype inkLength(const QString &shown)
{
    qsizetype visible = shown.size();
    while (visible > 0 && shown[visible - 1].isSpace())
        --visible;
    return visible;
}

} // namespace

void Label::fitToCaption()
{
    const QFontMetricsF metrics(font());
    if (m_options & WordWrap) {
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width(), 1e6),
                                                   alignment() | Qt::TextWordWrap, text());
        resize(width(), static_cast<int>(std::ceil(bounds.height())));
    } else {
        resize(static_cast<int>(std::ceil(advance())),
               static_cast<int>(std::ceil(metrics.height())));
    }
}

const QTextLayout &Label::shaped()
{
    const QString shown = text();
    if (m_shaped && m_layout.text() == shown)
        return m_layout;
    // As a painter on this label lays out its text: in the font resolved for the label.
    m_layout.setFont(QFont(font(), this));
    m_layout.setText(shown);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout.setTextOption(option);
    // Kept whole after the layout, so that painting it draws the glyphs shaped here.
    m_layout.setCacheEnabled(true);
    m_layout.beginLayout();
    const QTextLine line = m_layout.createLine();
    m_layout.endLayout();
    // A position's x on the line is the advance of the text before it, as the font metrics
    // measure that text.
    m_inkAdvance = line.cursorToX(static_cast<int>(inkLength(shown)));
    m_advance = line.cursorToX(static_cast<int>(shown.size()));
    m_shaped = true;
    return m_layout;
}

qreal Label::inkAdvance()
{
    shaped();
    return m_inkAdvance;
}

qreal Label::advance()
{
    shaped();
    return m_advance;
}

void Label::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_shaped = false;
    QLabel::changeEvent(event);
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The background is painted here rather than filled by Qt: a widget Qt fills is cut out of
    // the paint region of what lies beneath it, and a drawing partly under a label (the
    // polygon's name, the triangle's letters) would then be clipped to a region of several
    // rectangles, which costs its lines twice the time of one rectangle. The pixels are the same.
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    QFont f = font();
    const QFontMetricsF metrics(f);
    int flags = int(alignment());
    bool oneLine = false;
    if (height() >= 2 * metrics.height()) {
        flags |= Qt::TextWordWrap;
    } else {
        const QString shown = text();
        const qsizetype visible = inkLength(shown);
        const QString ink = shown.left(visible);
        const qreal excess = inkAdvance() - width();
        // At most half a pixel less between letters, which no reader notices.
        constexpr qreal kMostTightening = 0.5;
        if (excess > 0 && visible > 1 && excess / (visible - 1) <= kMostTightening) {
            f.setLetterSpacing(QFont::AbsoluteSpacing, -excess / (visible - 1) - 0.01);
        } else if (excess > 0 && f.pixelSize() > 0) {
            // Too long for its box even set tight, as a long status message is: a smaller size
            // of the same face, centred in the line's height, shows it whole instead of cut.
            while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(ink) > width())
                f.setPixelSize(f.pixelSize() - 1);
            flags = (flags & ~int(Qt::AlignVertical_Mask)) | Qt::AlignVCenter;
        } else {
            oneLine = true;
        }
    }
    painter.setFont(f);
    painter.setPen(palette().color(foregroundRole()));
    // One line at the top left, the most common caption, is drawn at its baseline: the same
    // pixels as laying it out in the box, without the paragraph layout a caption changed on
    // every keystroke would otherwise go through on each paint.
    if (oneLine && flags == int(Qt::AlignLeft | Qt::AlignTop) && !text().contains(u'\n')) {
        shaped().draw(&painter, QPointF(0, 0));
        return;
    }
    painter.drawText(rect(), flags, text());
}

} // namespace ui
