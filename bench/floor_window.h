#pragma once

#include <QList>
#include <QWidget>

class QTabBar;

namespace bench {

// The floor the program's window is measured against: built from the program's control table,
// a notebook of the same five pages holding the same number and kinds of widgets, at the same
// places, with the same texts, fonts and colours, but plain Qt widgets only, with no handlers and
// no drawing of their own, and none of the program's code but the table and its builder.
class FloorWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FloorWindow(QWidget *parent = nullptr);

    void setCurrentPage(int index);

    // The floor's widget that stands where the program's control of that name stands.
    QWidget *control(const char *name) const;

private:
    QTabBar *m_tabs = nullptr;
    QList<QWidget *> m_pages;
};

} // namespace bench
