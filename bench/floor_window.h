#pragma once

#include <QWidget>

namespace ui {
class Notebook;
}

namespace bench {

// The floor the program's window is measured against: built from the same control table, the
// same notebook holding the same number and kinds of widgets, at the same places, with the same
// texts, fonts and colours, but plain Qt widgets with no handlers and no drawing of their own.
class FloorWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FloorWindow(QWidget *parent = nullptr);

    ui::Notebook *notebook() const { return m_notebook; }

    // The floor's widget that stands where the program's control of that name stands.
    QWidget *control(const char *name) const;

private:
    ui::Notebook *m_notebook = nullptr;
};

} // namespace bench
