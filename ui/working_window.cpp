/*
 * Works out where a secondary window fits beside the main one, and runs that window, which shows a
 * working as rich text. The constructor builds the widgets and then restores the geometry stored
 * under the window's key; hiding or destroying the window writes it back to the same entry.
 * setWorking keeps an HTML and a plain form together, and copy hands over those stored strings,
 * not the view's contents.
 */
#include "working_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace ui {

QRect besidePlace(QSize wanted, const QMargins &frame, const QRect &mainFrame,
                  const QRect &available)
{
    const QSize margins(frame.left() + frame.right(), frame.top() + frame.bottom());
    // The limit applies to the frame, margins included, so that the clamp below never gets an
    // upper bound under its lower one.
    const QSize size = (wanted + margins).boundedTo(available.size());
    constexpr int kGap = 8;
    const int availableRight = available.left() + available.width();
    const int availableBottom = available.top() + available.height();
    // QRect::right() is the last pixel inside, hence the 1: a main frame at left 100, 800 wide,
    // has right() 899, so this window starts at 908.
    const int right = mainFrame.right() + 1 + kGap;
    const int left = mainFrame.left() - kGap - size.width();
    int x = 0;
    int top = std::clamp(mainFrame.top(), available.top(), availableBottom - size.height());
    if (right + size.width() <= availableRight) {
        x = right;
    } else if (left >= available.left()) {
        x = left;
    } else {
        const bool rightHasMore =
                availableRight - 1 - mainFrame.right() >= mainFrame.left() - available.left();
        x = rightHasMore ? availableRight - size.width() : available.left();
        top = availableBottom - size.height();
    }
    // The position is the frame's corner but the size excludes the frame, matching what
    // QWidget::move and resize take.
    return { QPoint(x, top), size - margins };
}

namespace {

QString geometryKey(const QString &key)
{
    // Windows given the same key share one stored geometry.
    return QStringLiteral("working/%1/geometry").arg(key);
}

} // namespace

WorkingWindow::WorkingWindow(const QString &title, const QString &key, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_key(key),
      m_view(new QTextBrowser(this)),
      m_copy(new QPushButton(QStringLiteral("Copy"), this))
{
    setObjectName(QStringLiteral("Working") + key);
    setWindowTitle(title);
    setAccessibleName(title);

    // Read-only text, selectable with the mouse and the keyboard; links are never followed, as
    // the text is ours and holds none.
    m_view->setObjectName(QStringLiteral("WorkingText"));
    m_view->setAccessibleName(title);
    m_view->setOpenLinks(false);
    m_view->setOpenExternalLinks(false);
    m_view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_copy->setObjectName(QStringLiteral("WorkingCopy"));
    m_copy->setAutoDefault(false);
    connect(m_copy, &QPushButton::clicked, this, &WorkingWindow::copy);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_copy);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttons);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    resize(520, 560);
    const QSettings settings(settingsName(), settingsName());
    const QByteArray geometry = settings.value(geometryKey(m_key)).toByteArray();
    // Data that restoreGeometry rejects counts as no saved place, and the size set above stays.
    m_savedPlace = !geometry.isEmpty() && restoreGeometry(geometry);
}

WorkingWindow::~WorkingWindow()
{
    // Once this destructor ends, the base class can no longer reach the hideEvent override, so a
    // window still showing must save here.
    if (isVisible())
        saveGeometry();
}

QString WorkingWindow::settingsName()
{
    return QStringLiteral("figurama");
}

void WorkingWindow::setWorking(const core::Working &working)
{
    QString html = QString::fromStdString(core::workingHtml(working));
    // The same working again keeps the view as it is, with the reader's selection and place.
    if (html == m_html && !m_plain.isEmpty())
        return;
    m_plain = QString::fromStdString(core::workingText(working));
    m_html = std::move(html);
    // The HTML is built from escaped texts only, so nothing typed on a page becomes markup.
    const int scrolled = m_view->verticalScrollBar() ? m_view->verticalScrollBar()->value() : 0;
    // setHtml sends the view back to the top; the old offset is put back after it, cut to the new
    // range if the text got shorter.
    m_view->setHtml(m_html);
    m_view->verticalScrollBar()->setValue(scrolled);
}

void WorkingWindow::copy()
{
    auto *data = new QMimeData;
    data->setText(m_plain);
    data->setHtml(m_html);
    // The clipboard takes ownership of the data.
    QApplication::clipboard()->setMimeData(data);
}

void WorkingWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Spontaneous hides come from the window system, such as minimising, and store nothing.
    if (!event->spontaneous())
        saveGeometry();
}

void WorkingWindow::saveGeometry() const
{
    QSettings settings(settingsName(), settingsName());
    settings.setValue(geometryKey(m_key), QWidget::saveGeometry());
}

} // namespace ui
