/*
 * Keeps tabs and pages in step by index, with the tab row alone holding which one is current. A
 * change of tab, also one made through setCurrentIndex, comes back as currentChanged, which
 * announces the page, then shows it and hides the others. The layout and the painted frame both
 * derive from kPageOrigin.
 */
#include "notebook.h"

#include "ui/pixel_line.h"

#include <QPainter>

namespace ui {

Notebook::Notebook(QWidget *parent) : QWidget(parent), m_tabs(new TabRow(this))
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
    // Appended before its tab: the first tab added becomes current at once, and the slot that runs
    // then needs the page in the list.
    m_pages.append(page);
    m_tabs->addTab(title);
    // A later tab leaves the current one as it is and sends no signal, so the new page is hidden
    // here.
    showCurrentPage();
    return page;
}

int Notebook::count() const
{
    return m_pages.size();
}

QWidget *Notebook::page(int index) const
{
    // Null for an index out of range, such as the -1 of a notebook without tabs.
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
    emit pageAboutToShow(currentIndex());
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
    // At 400 by 300 the frame spans x 2 to 397 and y 24 to 297, around a page that ends at (394,
    // 294).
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
