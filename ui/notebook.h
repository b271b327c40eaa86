#pragma once

#include "ui/tab_row.h"

#include <QList>
#include <QWidget>

namespace ui {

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

    static constexpr QPoint kPageOrigin{ 5, 28 };

signals:
    // The page that is to show, just before it shows; also when it is the page already shown.
    void pageAboutToShow(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showCurrentPage();

    TabRow *m_tabs;
    QList<QWidget *> m_pages;
};

} // namespace ui
