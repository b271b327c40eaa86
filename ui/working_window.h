#pragma once

#include "core/working.h"

#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>

class QTextBrowser;
class QPushButton;

namespace ui {

// Where a working window of the wanted size goes, first shown, its frame (of these margins)
// beside the main window's frame on the available area: to its right, or else to its left, a
// small gap between; where neither side has room, in the bottom corner of the side with more,
// over the main window's lower edge rather than its tab row. The frame never reaches beyond the
// available area. Gives the top left corner of the frame and the size of the window inside it.
QRect besidePlace(QSize wanted, const QMargins &frame, const QRect &mainFrame,
                  const QRect &available);

// A window beside the main one that shows a page's working as selectable text. It never
// takes input of its own: the page rewrites it with setWorking after every change. "Copy" puts
// the working on the clipboard as plain text and as HTML; Escape closes the window. Its size
// and place are kept in the program's settings under its key, and restored when it is made.
class WorkingWindow : public QWidget
{
    Q_OBJECT

public:
    // title: the window's title, "Working — Triangles"; key: a name for its settings.
    WorkingWindow(const QString &title, const QString &key, QWidget *parent);
    ~WorkingWindow() override;

    void setWorking(const core::Working &working);

    // Whether the settings held a size and place for it, which it then took.
    bool hasSavedPlace() const { return m_savedPlace; }

    QString plainText() const { return m_plain; }
    QString html() const { return m_html; }
    QTextBrowser *view() const { return m_view; }

    // Where the windows' sizes and places are kept; "figurama" for the program.
    static QString settingsName();

public slots:
    void copy();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void saveGeometry() const;

    QString m_key;
    bool m_savedPlace = false;
    QTextBrowser *m_view;
    QPushButton *m_copy;
    QString m_plain;
    QString m_html;
};

} // namespace ui
