#include "floor_window.h"

#include "bench/floor_blueprint.h"
#include "ui/notebook.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <vector>

// The blueprint read off the program's window when the floor was built.
#include "floor_blueprint.inc"

namespace bench {

namespace {

QString utf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

void applyFont(QWidget *widget, const FontLook &look)
{
    if (!look.family)
        return;
    QFont f(QString::fromUtf8(look.family));
    f.setPixelSize(look.pixelSize);
    f.setBold(look.bold);
    f.setItalic(look.italic);
    widget->setFont(f);
}

QWidget *makeWidget(const WidgetLook &look, QWidget *parent)
{
    switch (look.kind) {
    case Kind::Plain:
        return new QWidget(parent);
    case Kind::Label: {
        auto *label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(look.wordWrap);
        label->setAlignment(Qt::Alignment(look.alignment));
        label->setMargin(0);
        label->setIndent(0);
        label->setText(utf8(look.text));
        return label;
    }
    case Kind::LineEdit: {
        auto *edit = new QLineEdit(utf8(look.text), parent);
        edit->setMaxLength(look.maxLength);
        edit->setCursorPosition(0);
        return edit;
    }
    case Kind::SpinBox: {
        auto *spin = new QSpinBox(parent);
        spin->setRange(look.minimum, look.maximum);
        return spin;
    }
    case Kind::PlainTextEdit: {
        auto *memo = new QPlainTextEdit(parent);
        memo->setFrameStyle(look.frameStyle);
        memo->setLineWrapMode(QPlainTextEdit::LineWrapMode(look.lineWrapMode));
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(look.verticalPolicy));
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(look.horizontalPolicy));
        return memo;
    }
    case Kind::PushButton: {
        auto *button = new QPushButton(utf8(look.text), parent);
        button->setAutoDefault(look.autoDefault);
        return button;
    }
    case Kind::CheckBox:
        return new QCheckBox(utf8(look.text), parent);
    case Kind::Page:
        break;
    }
    return nullptr;
}

} // namespace

FloorWindow::FloorWindow(QWidget *parent)
    : QWidget(parent, Qt::WindowFlags(kWindow.flags))
{
    setObjectName(utf8(kWindow.name));
    setWindowTitle(utf8(kWindow.title));
    applyFont(this, kWindow.font);
    setFixedSize(kWindow.width, kWindow.height);

    m_notebook = new ui::Notebook(this);
    m_notebook->setObjectName(utf8(kWindow.notebookName));
    m_notebook->setGeometry(rect());
    applyFont(m_notebook->tabRow(), kWindow.tabFont);

    std::vector<QWidget *> made(kWidgetCount, nullptr);
    std::vector<int> pages;
    for (int i = 0; i < kWidgetCount; ++i) {
        const WidgetLook &look = kWidgets[i];
        if (look.kind == Kind::Page) {
            made[i] = m_notebook->addPage(utf8(look.text), utf8(look.name));
            pages.push_back(i);
            continue;
        }
        QWidget *w = makeWidget(look, made[look.parent]);
        w->setObjectName(utf8(look.name));
        w->setGeometry(look.x, look.y, look.width, look.height);
        applyFont(w, look.font);
        if (look.hasPalette) {
            QPalette palette = w->palette();
            palette.setColor(QPalette::WindowText, QColor::fromRgba(look.textColour));
            palette.setColor(QPalette::Window, QColor::fromRgba(look.backgroundColour));
            w->setPalette(palette);
        }
        if (look.toolTip)
            w->setToolTip(utf8(look.toolTip));
        w->setAutoFillBackground(look.autoFillBackground);
        w->setFocusPolicy(Qt::FocusPolicy(look.focusPolicy));
        if (look.hidden)
            w->hide();
        made[i] = w;
    }
    // As the program does: the pages' font once they hold their controls.
    for (int i : pages)
        applyFont(made[i], kWidgets[i].font);
    m_notebook->setCurrentIndex(0);

    const auto inTabOrder = [&](int index) {
        return index < 0 ? static_cast<QWidget *>(m_notebook->tabRow()) : made[index];
    };
    for (int i = 1; i < kTabOrderCount; ++i)
        setTabOrder(inTabOrder(kTabOrder[i - 1]), inTabOrder(kTabOrder[i]));
}

QWidget *FloorWindow::control(const char *name) const
{
    return findChild<QWidget *>(QString::fromLatin1(name));
}

} // namespace bench
