#include "floor_window.h"

#include "bench/floor_blueprint.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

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

    // The notebook as the program lays it out: a row of tabs above pages whose client area
    // begins at (5, 28).
    auto *notebook = new QWidget(this);
    notebook->setObjectName(utf8(kWindow.notebookName));
    notebook->setGeometry(rect());
    m_tabs = new QTabBar(notebook);
    m_tabs->setDrawBase(false);
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    m_tabs->setGeometry(2, 2, width() - 4, 24);
    applyFont(m_tabs, kWindow.tabFont);
    const QRect pageArea(5, 28, width() - 10, height() - 33);

    std::vector<QWidget *> made(kWidgetCount, nullptr);
    std::vector<int> pages;
    for (int i = 0; i < kWidgetCount; ++i) {
        const WidgetLook &look = kWidgets[i];
        if (look.kind == Kind::Page) {
            auto *page = new QWidget(notebook);
            page->setObjectName(utf8(look.name));
            page->setAutoFillBackground(true);
            page->setGeometry(pageArea);
            m_tabs->addTab(utf8(look.text));
            m_pages.append(page);
            made[i] = page;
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
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        for (int page = 0; page < m_pages.size(); ++page)
            m_pages[page]->setVisible(page == index);
    });
    setCurrentPage(0);
    for (int page = 1; page < m_pages.size(); ++page)
        m_pages[page]->hide();

    const auto inTabOrder = [&](int index) {
        return index < 0 ? static_cast<QWidget *>(m_tabs) : made[index];
    };
    for (int i = 1; i < kTabOrderCount; ++i)
        setTabOrder(inTabOrder(kTabOrder[i - 1]), inTabOrder(kTabOrder[i]));
}

void FloorWindow::setCurrentPage(int index)
{
    m_tabs->setCurrentIndex(index);
}

QWidget *FloorWindow::control(const char *name) const
{
    return findChild<QWidget *>(QString::fromLatin1(name));
}

} // namespace bench
