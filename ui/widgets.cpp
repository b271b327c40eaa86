#include "widgets.h"

#include "core/errors.h"
#include "core/number_text.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <cmath>
#include <utility>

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
            ++i;
        }
    }
    return shown;
}

// ---------------------------------------------------------------------------------------------

Label::Label(const QString &caption, Options options, QWidget *parent)
    : QLabel(parent)
    , m_caption(caption)
    , m_options(options)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment((options & Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
    setText(shownCaption(caption));
}

void Label::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    setText(shownCaption(caption));
    if (!(m_options & FixedSize))
        fitToCaption();
}

void Label::fitToCaption()
{
    const QFontMetricsF metrics(font());
    if (m_options & WordWrap) {
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width(), 1e6),
                                                   alignment() | Qt::TextWordWrap, text());
        resize(width(), static_cast<int>(std::ceil(bounds.height())));
    } else {
        resize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text()))),
               static_cast<int>(std::ceil(metrics.height())));
    }
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont f = font();
    const QFontMetricsF metrics(f);
    int flags = int(alignment());
    if (height() >= 2 * metrics.height()) {
        flags |= Qt::TextWordWrap;
    } else {
        const QString shown = text();
        qsizetype visible = shown.size();
        while (visible > 0 && shown[visible - 1].isSpace())
            --visible;
        const QString ink = shown.left(visible);
        const qreal excess = metrics.horizontalAdvance(ink) - width();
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
        }
    }
    painter.setFont(f);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), flags, text());
}

// ---------------------------------------------------------------------------------------------

namespace {

// A level or upright line of whole layout pixels, both ends included. Filled rather than
// stroked: a stroked line on a screen of two device pixels per layout pixel straddles two
// layout pixels, and half of it is lost at the widget's edge.
void pixelLine(QPainter &painter, QPoint from, QPoint to, const QColor &colour)
{
    painter.fillRect(QRect(from, to).normalized(), colour);
}

} // namespace

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    pixelLine(painter, {0, 0}, {right - 1, 0}, dark);
    pixelLine(painter, {0, 0}, {0, bottom - 1}, dark);
    pixelLine(painter, {right, 0}, {right, bottom}, light);
    pixelLine(painter, {0, bottom}, {right, bottom}, light);
}

// ---------------------------------------------------------------------------------------------

Panel::Panel(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The border is the outermost ring of pixels, the bevel the next two rings, alike on all
    // four sides.
    const QRect outer = rect();
    pixelLine(painter, outer.topLeft(), outer.topRight(), Qt::black);
    pixelLine(painter, outer.topLeft(), outer.bottomLeft(), Qt::black);
    pixelLine(painter, outer.bottomLeft(), outer.bottomRight(), Qt::black);
    pixelLine(painter, outer.topRight(), outer.bottomRight(), Qt::black);
    // Two pixels of lowered bevel inside the single-line border.
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    for (int i = 1; i <= 2; ++i) {
        const QRect r = outer.adjusted(i, i, -i, -i);
        pixelLine(painter, r.topLeft(), r.topRight(), dark);
        pixelLine(painter, r.topLeft(), r.bottomLeft(), dark);
        pixelLine(painter, r.bottomLeft(), r.bottomRight(), light);
        pixelLine(painter, r.topRight(), r.bottomRight(), light);
    }
}

// ---------------------------------------------------------------------------------------------

Canvas::Canvas(QPainter &painter, const QColor &textBackground)
    : m_painter(painter)
{
    // One layout pixel wide. At one device pixel per layout pixel that is the plain one-pixel
    // line. On a finer screen a one-pixel line would be a hairline of half the weight, and a
    // stroke of one layout pixel centred on the point would straddle two layout pixels: the
    // stroke runs through the middle of each layout pixel instead, and covers it.
    if (painter.device() && painter.device()->devicePixelRatioF() > 1) {
        m_painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_lineOffset = QPointF(0.5, 0.5);
        m_wholePixelBackgrounds = true;
    } else {
        m_painter.setPen(QPen(Qt::black, 0));
    }
    m_painter.setBackgroundMode(Qt::OpaqueMode);
    m_painter.setBackground(textBackground);
}

void Canvas::moveTo(int x, int y)
{
    m_pen = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    m_painter.drawLine(QPointF(m_pen) + m_lineOffset, QPointF(x, y) + m_lineOffset);
    m_pen = QPoint(x, y);
}

void Canvas::textOut(int x, int y, const QString &text)
{
    const QRect at(x, y, 0, 0);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    if (!m_wholePixelBackgrounds) {
        m_painter.drawText(at, flags, text);
        return;
    }
    // On a finer screen the background ends where the text's advance ends, part-way through a
    // layout pixel, and leaves a line under it half covered. It is filled here in the whole
    // layout pixels that one device pixel per layout pixel fills: the advance and the height,
    // each rounded to the nearest.
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    m_painter.fillRect(QRect(x, y, qRound(metrics.horizontalAdvance(text)),
                             qRound(metrics.ascent() + metrics.descent())),
                       m_painter.background());
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.drawText(at, flags, text);
    m_painter.setBackgroundMode(Qt::OpaqueMode);
}

TPaintBox::TPaintBox(QWidget *parent)
    : QWidget(parent)
    , m_color(parent ? parent->palette().color(QPalette::Button) : QColor(Qt::white))
{
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    Canvas canvas(painter, m_color);
    m_canvas = &canvas;
    emit paint();
    m_canvas = nullptr;
}

// ---------------------------------------------------------------------------------------------

namespace {

// A single-line control holds one line, as on the platform: a text pasted or dropped into it is
// cut at its first line break, so that no text block built from it breaks a line of its own, and
// at a zero character, which would cut short the message of an error that quotes the text.
// It holds whole characters only: half of a character of two UTF-16 units, as a maximum length
// leaves of one typed last, is dropped.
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

class OneLine : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        keepOneLine(input, pos);
        return Acceptable;
    }
};

// Focus that leaves for a message box, a menu or another program is not an exit: the edit
// still holds the focus within the window.
bool leavesForAnotherControl(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason
            && event->reason() != Qt::PopupFocusReason;
}

} // namespace

Edit::Edit(QWidget *parent)
    : Edit(QString(), parent)
{
}

Edit::Edit(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    setValidator(new OneLine(this));
}

void Edit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (leavesForAnotherControl(event))
        emit exited();
}

void Edit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    m_pressed = event->button() == Qt::LeftButton;
}

void Edit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool click = m_pressed && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

// ---------------------------------------------------------------------------------------------

SpinEdit::SpinEdit(int minimum, int maximum, QWidget *parent)
    : QAbstractSpinBox(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_reportedValue(minimum)
{
    setAccelerated(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setText(QString::number(minimum));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::reportValue);
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
}

void SpinEdit::reportValue()
{
    const int now = value();
    if (now == std::exchange(m_reportedValue, now) || !QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(this, now);
    QAccessible::updateAccessibility(&event);
}

QString SpinEdit::text() const
{
    return lineEdit()->text();
}

void SpinEdit::setText(const QString &text)
{
    lineEdit()->setText(text);
}

int SpinEdit::value() const
{
    return core::TryParseInteger(text().toStdString()).value_or(m_minimum);
}

void SpinEdit::setValue(int value)
{
    setText(QString::number(std::clamp(value, m_minimum, m_maximum)));
}

void SpinEdit::stepBy(int steps)
{
    const long long next = static_cast<long long>(value()) + steps;
    setText(QString::number(std::clamp<long long>(next, m_minimum, m_maximum)));
}

QValidator::State SpinEdit::validate(QString &input, int &pos) const
{
    keepOneLine(input, pos);
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        QAbstractSpinBox::keyPressEvent(event);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        event->ignore();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        QApplication::beep();
        event->accept();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    const bool character = !typed.isEmpty() && typed[0].isPrint()
            && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (character) {
        const QString separator = QString::fromStdString(core::DecimalSeparator());
        for (const QChar c : typed) {
            const bool allowed = c.isDigit() && c.unicode() < 128;
            if (!allowed && c != u'+' && c != u'-' && !separator.contains(c)) {
                QApplication::beep();
                event->accept();
                return;
            }
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusOutEvent(event);
    if (!leavesForAnotherControl(event))
        return;
    if (const auto typed = core::TryParseInteger(text().toStdString())) {
        if (*typed < m_minimum)
            setText(QString::number(m_minimum));
        else if (*typed > m_maximum)
            setText(QString::number(m_maximum));
    }
}

// ---------------------------------------------------------------------------------------------

Memo::Memo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(false);
}

namespace {

bool isLineBreak(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

} // namespace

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

// ---------------------------------------------------------------------------------------------

QSize TabRow::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    if (count() > 0)
        size.setWidth(width() / count());
    return size;
}

QSize TabRow::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

Notebook::Notebook(QWidget *parent)
    : QWidget(parent)
    , m_tabs(new TabRow(this))
{
    m_tabs->setObjectName(QStringLiteral("FiguramaTabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    connect(m_tabs, &QTabBar::currentChanged, this, &Notebook::showCurrentPage);
}

QWidget *Notebook::addPage(const QString &title, const QString &objectName)
{
    auto *page = new QWidget(this);
    page->setObjectName(objectName);
    page->setAutoFillBackground(true);
    page->setGeometry(QRect(
            kPageOrigin, size() - QSize(2 * kPageOrigin.x(), kPageOrigin.y() + kPageOrigin.x())));
    m_pages.append(page);
    m_tabs->addTab(title);
    showCurrentPage();
    return page;
}

int Notebook::count() const
{
    return m_pages.size();
}

QWidget *Notebook::page(int index) const
{
    return m_pages.value(index);
}

int Notebook::currentIndex() const
{
    return m_tabs->currentIndex();
}

void Notebook::setCurrentIndex(int index)
{
    m_tabs->setCurrentIndex(index);
}

void Notebook::showCurrentPage()
{
    // Only the page shown can hold controls that take the focus.
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == currentIndex());
}

void Notebook::resizeEvent(QResizeEvent *)
{
    m_tabs->setGeometry(2, 2, width() - 4, kPageOrigin.y() - 4);
    for (QWidget *page : m_pages)
        page->setGeometry(kPageOrigin.x(), kPageOrigin.y(), width() - 2 * kPageOrigin.x(),
                          height() - kPageOrigin.y() - kPageOrigin.x());
}

void Notebook::paintEvent(QPaintEvent *)
{
    // A raised frame around the page area, open towards the selected tab.
    QPainter painter(this);
    const QRect frame(2, kPageOrigin.y() - 4, width() - 4, height() - kPageOrigin.y() + 2);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Shadow);
    const QColor dark = palette().color(QPalette::Dark);
    pixelLine(painter, frame.topLeft(), frame.topRight(), light);
    pixelLine(painter, frame.topLeft(), frame.bottomLeft(), light);
    pixelLine(painter, frame.bottomLeft(), frame.bottomRight(), shadow);
    pixelLine(painter, frame.topRight(), frame.bottomRight(), shadow);
    pixelLine(painter, frame.bottomLeft() + QPoint(1, -1), frame.bottomRight() + QPoint(-1, -1),
              dark);
    pixelLine(painter, frame.topRight() + QPoint(-1, 1), frame.bottomRight() + QPoint(-1, -1),
              dark);
}

} // namespace ui
