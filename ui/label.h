#pragma once

#include "ui/caption.h"

#include <QLabel>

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
    // The advance of the text as shown without its trailing spaces, in the label's font:
    // measured once for each text and font, as every update that changes a caption both
    // fits the box and paints the caption.
    qreal inkAdvance();

    QString m_caption;
    Options m_options;
    QString m_measuredText;
    qreal m_inkAdvance = -1; // < 0: not measured for the text and font as they are
};

} // namespace ui

Q_DECLARE_OPERATORS_FOR_FLAGS(ui::Label::Options)
