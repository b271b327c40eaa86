#include "message_service.h"

#include "ui/isolated_text.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace ui {

namespace {

// Room the box keeps around its text: the icon and margins beside it, the title bar, the
// button row and margins above and below it.
constexpr int kRoomBeside = 200;
constexpr int kRoomAbove = 200;
// The widest a long text is set, for lines that still read easily.
constexpr int kWidestText = 600;
// The width the box may choose for a text it wraps itself.
constexpr int kNarrowestText = 300;

// A text the box's own label cannot show within the screen's free area (a word wider than the
// box may grow, or more lines than fit its height) is shown instead in a read-only text view of
// a bounded size, wrapped anywhere a word does not fit and scrolled when taller.
void fitToScreen(QMessageBox &box, const QWidget *parent)
{
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    const int index = grid && label ? grid->indexOf(label) : -1;
    if (!screen || index < 0)
        return;
    const QRect available = screen->availableGeometry();
    const int widest = std::min(kWidestText, available.width() - kRoomBeside);
    const int tallest = available.height() - kRoomAbove;
    const QFontMetrics metrics(label->font());
    const QRect narrow = metrics.boundingRect(QRect(0, 0, kNarrowestText, tallest),
                                              Qt::TextWordWrap, box.text());
    if (metrics.horizontalAdvance(box.text()) <= widest
        || (narrow.width() <= kNarrowestText && narrow.height() <= tallest))
        return;

    auto *view = new QPlainTextEdit(&box);
    view->setObjectName(QStringLiteral("scrolledText"));
    view->setReadOnly(true);
    view->setFrameStyle(QFrame::NoFrame);
    view->setFont(label->font());
    view->setBackgroundVisible(false);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, box.palette().color(QPalette::Window));
    view->setPalette(palette);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setPlainText(box.text());
    const int scrollBar = view->verticalScrollBar()->sizeHint().width();
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, widest - scrollBar, INT_MAX / 4),
                                               Qt::TextWrapAnywhere, box.text());
    const int margins = 2 * int(view->document()->documentMargin()) + 2;
    view->setFixedSize(widest, std::min(wrapped.height() + margins, tallest));

    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    label->hide();
    grid->addWidget(view, row, column, rows, columns);
}

} // namespace

void MessageService::showError(QWidget *parent, const QString &message, const QString &control)
{
    const QString about =
            control.isEmpty() ? QString() : QStringLiteral("About the text in ") + control + u'.';
    present(parent, { QMessageBox::Critical, QStringLiteral("Figurama"), message + u'.', about });
}

void MessageService::showInformation(QWidget *parent, const QString &message)
{
    present(parent,
            { QMessageBox::Information, QStringLiteral("Information"), message, QString() });
}

bool MessageService::askToReplace(QWidget *parent, const QString &caption, const QString &fileName)
{
    // The name set apart, so that direction controls in it cannot turn the question around.
    return ask(parent,
               { QMessageBox::Warning, caption,
                 isolatedText(fileName)
                         + QStringLiteral(" already exists.\nDo you want to replace it?"),
                 QString() });
}

void MessageService::present(QWidget *parent, const MessageBoxContent &content)
{
    QMessageBox box(content.icon, content.caption, content.text, QMessageBox::Ok, parent);
    box.setAccessibleDescription(content.description);
    // Shown as written, never as markup: a message may quote what the user typed.
    box.setTextFormat(Qt::PlainText);
    fitToScreen(box, parent);
    box.exec();
}

bool MessageService::ask(QWidget *parent, const MessageBoxContent &content)
{
    QMessageBox box(content.icon, content.caption, content.text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setAccessibleDescription(content.description);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    fitToScreen(box, parent);
    return box.exec() == QMessageBox::Yes;
}

} // namespace ui
