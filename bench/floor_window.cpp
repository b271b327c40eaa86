/*
 * Builds a window out of stock Qt widgets from the program's control table. The constructor sets
 * up a tab row, then hands ui::buildControls two callbacks, one making a page and the other the
 * widget for a table row. Tabs and m_pages grow together, so one index serves both, and a change
 * of the current tab shows the page at that index and hides the others.
 */
#include "floor_window.h"

#include "ui/caption.h"
#include "ui/control_builder.h"
#include "ui/control_table.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

namespace bench {

namespace {

// The plain Qt widget that stands for a control, set as the program's control sets itself.
QWidget *makeFloorControl(const ui::ControlSpec &row, QWidget *container)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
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
        // Otherwise QLabel guesses the format and would render a caption that looks like HTML as
        // rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment((row.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        label->setMargin(0);
        label->setIndent(0);
        label->setAutoFillBackground(true);
        label->setText(ui::shownCaption(caption));
        return label;
    }
    case ui::ControlKind::Edit: {
        auto *edit = new QLineEdit(caption, container);
        // A limit of 0 would cut the text to nothing, so a row without a positive one keeps
        // QLineEdit's default.
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
        // Setting the text leaves the cursor at its end, which would scroll a long text out of
        // view at the start.
        edit->setCursorPosition(0);
        return edit;
    }
    case ui::ControlKind::SpinEdit: {
        auto *spin = new QSpinBox(container);
        spin->setRange(row.minimum, row.maximum);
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

FloorWindow::FloorWindow(QWidget *parent) : QWidget(parent, ui::windowFlags())
{
    // The geometry below is computed once from the window's size, with no layout to adjust it
    // later, so this comes first.
    ui::applyWindowLook(*this);

    // The notebook as the program lays it out: a row of tabs above pages whose client area
    // begins at (5, 28).
    auto *notebook = new QWidget(this);
    notebook->setObjectName(QString::fromUtf8(ui::kWindowSpec.notebookName));
    notebook->setGeometry(rect());
    m_tabs = new QTabBar(notebook);
    m_tabs->setDrawBase(false);
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    m_tabs->setGeometry(2, 2, width() - 4, 24);
    // Leaves 5 pixels at the left, right and bottom: 28 above and 5 below make the 33.
    const QRect pageArea(5, 28, width() - 10, height() - 33);
    const auto addPage = [&](const ui::PageSpec &row) {
        auto *page = new QWidget(notebook);
        page->setObjectName(QString::fromUtf8(row.name));
        page->setAutoFillBackground(true);
        page->setGeometry(pageArea);
        m_tabs->addTab(QString::fromUtf8(row.title));
        m_pages.append(page);
        return page;
    };
    ui::buildControls(m_tabs, addPage, makeFloorControl);

    // Connected after the pages exist, so the currentChanged that QTabBar emits on gaining its
    // first tab does not reach this handler.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        for (int page = 0; page < m_pages.size(); ++page)
            m_pages[page]->setVisible(page == index);
    });
    setCurrentPage(0);
    // Tab 0 is already current, so the call above emits nothing and the other pages, all in the
    // same rectangle, must be hidden here.
    for (int page = 1; page < m_pages.size(); ++page)
        m_pages[page]->hide();
}

// The page switch follows from the tab bar's signal; QTabBar ignores an index out of range, which
// leaves the page as it was.
void FloorWindow::setCurrentPage(int index)
{
    m_tabs->setCurrentIndex(index);
}

// Searches all descendants, pages and notebook included, and returns null when no object name
// matches.
QWidget *FloorWindow::control(const char *name) const
{
    return findChild<QWidget *>(QString::fromLatin1(name));
}

} // namespace bench
