#pragma once

#include "ui/caption.h"

#include <QLabel>
#include <QTextLayout>

namespace ui {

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

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToCaption();
    // The text as shown laid out on one line in the label's font, its top left corner at the
    // label's: shaped once for each text and font, as every update that changes a caption
    // both fits the box to it and paints it, and each would shape it again.
    const QTextLayout &shaped();
    // The advance of the text as shown without its trailing spaces, and with them.
    qreal inkAdvance();
    qreal advance();

    QString m_caption;
    Options m_options;
    QTextLayout m_layout;
    bool m_shaped = false; // whether m_layout holds the text and font as they are
    qreal m_inkAdvance = 0;
    qreal m_advance = 0;
};

} // namespace ui

Q_DECLARE_OPERATORS_FOR_FLAGS(ui::Label::Options)
