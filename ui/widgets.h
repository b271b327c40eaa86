#pragma once

// Small adapters that give Qt widgets the behaviour the window's controls need: labels that
// size themselves to their caption, bevels and panels, paint boxes with a simple canvas, edits
// with exit and click events, spin edits that take any typed number, and the notebook.

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QWidget>

class QPainter;

namespace ui {

// A caption as shown: "&&" stands for one ampersand, a single '&' marks a shortcut letter.
QString shownCaption(const QString &caption);

// A label paints its caption with its own background colour and wraps it at word boundaries
// within its box. Unless fixed size, it fits its box to the caption whenever the caption
// changes: to one line, or, with word wrap, by keeping its width and growing in height.
// A box one line tall shows one line, and never cuts it: a caption a little wider than the box,
// as a layout made with other font metrics can leave it, is set a little tighter; a caption much
// wider, in a box of fixed size, is set in a smaller size of its font.
class Label : public QLabel
{
    Q_OBJECT

public:
    enum Option { AutoSize = 0, FixedSize = 1, WordWrap = 2, Centred = 4 };
    Q_DECLARE_FLAGS(Options, Option)

    Label(const QString &caption, Options options, QWidget *parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    Options options() const { return m_options; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToCaption();

    QString m_caption;
    Options m_options;
};

// A lowered rectangular frame, one pixel of shadow at the top and left, highlight below right.
class Bevel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A panel with a single-line border, a lowered bevel two pixels wide and one pixel of border
// space. Its children are placed relative to the area inside the single-line border.
class Panel : public QWidget
{
    Q_OBJECT

public:
    explicit Panel(QWidget *parent);

    // The origin of the children's coordinates within the panel.
    static constexpr int kClientOffset = 1;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// What a paint handler draws with: integer pixels, the pen of a plain canvas (solid, one
// pixel, black), and texts placed by their top-left corner on an opaque background of the
// paint box's colour, in the paint box's font.
class Canvas
{
public:
    Canvas(QPainter &painter, const QColor &textBackground);

    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void textOut(int x, int y, const QString &text);

private:
    QPainter &m_painter;
    QPoint m_pen;
    QPointF m_lineOffset;
    bool m_wholePixelBackgrounds = false;
};

// Draws nothing by itself: its paint signal runs the handler, which draws on canvas().
class TPaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit TPaintBox(QWidget *parent);

    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }

    // The canvas of the paint in progress; null outside a paint.
    Canvas *canvas() const { return m_canvas; }

signals:
    void paint();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    Canvas *m_canvas = nullptr;
};

// An edit with an exit event on every loss of focus to another control of the window, and a
// click event on a mouse click (not on focus). It holds one line of whole characters: a text
// pasted or dropped into it is cut at its first line break or zero character, and a character
// that its maximum length would split is left out.
class Edit : public QLineEdit
{
    Q_OBJECT

public:
    explicit Edit(QWidget *parent = nullptr);
    explicit Edit(const QString &text, QWidget *parent = nullptr);

signals:
    void exited();
    void clicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// A spin edit holding a whole number as text. The user may type any digits, signs and the
// decimal symbol; other characters are refused with a beep. The arrows and the Up and Down
// keys step the value (the text as a whole number, or the minimum) and clamp it to the range.
// Losing the focus brings a whole number outside the range to the nearest limit and leaves
// any other text as it is. changed() fires on every change of the text. Like an edit, it holds
// one line. Assistive tools read its value, range and step through the properties below, and
// hear of every change of the value.
class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int stepSize READ stepSize CONSTANT)

public:
    SpinEdit(int minimum, int maximum, QWidget *parent);

    QString text() const;
    void setText(const QString &text);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int stepSize() const { return 1; }
    // The text as a whole number, or the minimum when it is none.
    int value() const;
    // Writes the value, brought into the range, as the text.
    void setValue(int value);

    void stepBy(int steps) override;

signals:
    void changed();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void reportValue();

    int m_minimum;
    int m_maximum;
    int m_reportedValue;
};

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

// The notebook's tab row: every tab gets an equal share of the row.
class TabRow : public QTabBar
{
    Q_OBJECT

public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
};

// A tabbed notebook: one row of tabs above the pages. Each page's client area begins at
// (5, 28) and fills the notebook but for five pixels at the sides and the bottom.
class Notebook : public QWidget
{
    Q_OBJECT

public:
    explicit Notebook(QWidget *parent);

    QWidget *addPage(const QString &title, const QString &objectName);
    int count() const;
    QWidget *page(int index) const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    TabRow *tabRow() const { return m_tabs; }

    static constexpr QPoint kPageOrigin {5, 28};

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showCurrentPage();

    TabRow *m_tabs;
    QList<QWidget *> m_pages;
};

} // namespace ui

Q_DECLARE_OPERATORS_FOR_FLAGS(ui::Label::Options)
