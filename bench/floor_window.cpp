#include "floor_window.h"

#include "ui/control_builder.h"
#include "ui/control_table.h"
#include "ui/label.h"
#include "ui/notebook.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace bench {

namespace {

// The plain Qt widget that stands for a control, set as the program's control sets itself.
QWidget *makeFloorControl(const ui::ControlSpec &spec, QWidget *container)
{
    const QString caption = QString::fromUtf8(spec.caption);
    switch (spec.kind) {
    case ui::ControlKind::Picture:
    case ui::ControlKind::Bevel:
    case ui::ControlKind::PaintBox:
        return new QWidget(container);
    case ui::ControlKind::Panel: {
        auto *panel = new QWidget(container);
        panel->setAutoFillBackground(true);
        return panel;
    }
    case ui::ControlKind::Label: {
        auto *label = new QLabel(container);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment((spec.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        label->setMargin(0);
        label->setIndent(0);
        label->setAutoFillBackground(true);
        label->setText(ui::shownCaption(caption));
        return label;
    }
    case ui::ControlKind::Edit: {
        auto *edit = new QLineEdit(caption, container);
        if (spec.maxLength > 0)
            edit->setMaxLength(spec.maxLength);
        edit->setCursorPosition(0);
        return edit;
    }
    case ui::ControlKind::SpinEdit: {
        auto *spin = new QSpinBox(container);
        spin->setRange(spec.minimum, spec.maximum);
        return spin;
    }
    case ui::ControlKind::Memo: {
        auto *memo = new QPlainTextEdit(container);
        memo->setFrameStyle(QFrame::NoFrame);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return memo;
    }
    case ui::ControlKind::Button: {
        auto *button = new QPushButton(caption, container);
        button->setAutoDefault(false);
        return button;
    }
    case ui::ControlKind::CheckBox: {
        auto *box = new QCheckBox(caption, container);
        box->setAutoFillBackground(true);
        return box;
    }
    }
    return nullptr;
}

} // namespace

FloorWindow::FloorWindow(QWidget *parent)
    : QWidget(parent, ui::windowFlags())
{
    m_notebook = ui::buildWindow(*this, makeFloorControl).notebook;
}

QWidget *FloorWindow::control(const char *name) const
{
    return findChild<QWidget *>(QString::fromLatin1(name));
}

} // namespace bench
