#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the paint events the widgets it watches receive, for tests and benchmarks that wait
// for a repaint or check that none came.
class PaintCounter : public QObject
{
public:
    PaintCounter() = default;
    explicit PaintCounter(QWidget *widget) { watch(widget); }

    void watch(QWidget *widget) { widget->installEventFilter(this); }
    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }

private:
    int m_paints = 0;
};
