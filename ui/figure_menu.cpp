// The drawings' context menus and the memo's Print: the figure out of the window, as a file, on
// the clipboard and on paper.

#include "tab_book.h"

#include "core/errors.h"
#include "ui/dialog_service.h"
#include "ui/figure_export.h"
#include "ui/figure_print.h"
#include "ui/message_service.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QVariant>

#include <cmath>
#include <memory>

namespace {

// The export dialog's formats: by extension when the name has one of them, else by the filter
// chosen, whose extension is then added.
struct ExportFilter
{
    const char *filter;
    const char *suffix;
    int pngScale;
};

const ExportFilter kExportFilters[]{
    { "SVG image (*.svg)", "svg", 1 },
    { "PDF document (*.pdf)", "pdf", 1 },
    { "PNG image (*.png)", "png", 1 },
    { "PNG image, 2\u00d7 size (*.png)", "png", 2 },
    { "PNG image, 4\u00d7 size (*.png)", "png", 4 },
    { "TikZ picture for LaTeX (*.tex)", "tex", 1 },
};

QString filterText(const ExportFilter &filter)
{
    return QString::fromUtf8(filter.filter);
}

const ExportFilter &chosenFilter(const QString &text)
{
    for (const ExportFilter &filter : kExportFilters)
        if (filterText(filter) == text)
            return filter;
    return kExportFilters[0];
}

// The file a name from the export dialog is written to: without the blanks and dots the name
// ends in, which the user cannot see and which would stand before the extension ("dot." is
// "dot.svg", not "dot..svg"), and with the filter's extension unless the name has one of the
// formats'. Empty when nothing is left of the name.
QString exportPath(const QString &chosen, const ExportFilter &filter)
{
    const qsizetype nameStart = chosen.lastIndexOf(u'/') + 1;
    qsizetype end = chosen.size();
    while (end > nameStart && (chosen.at(end - 1).isSpace() || chosen.at(end - 1) == u'.'))
        --end;
    if (end == nameStart)
        return {};
    QString path = chosen.left(end);
    if (!ui::figureFormatOf(path))
        path += QLatin1Char('.') + QLatin1String(filter.suffix);
    return path;
}

// The name of the theme icon an action shows in a menu, set when a menu first shows it: looking
// icons up in the desktop's theme reads the theme's folders, which under X cost a fifth of the
// start-up when every action did it at construction.
constexpr const char *kThemeIcon = "figuramaThemeIcon";

void setThemeIcon(QAction *action, const char *name)
{
    action->setProperty(kThemeIcon, QString::fromLatin1(name));
}

void showThemeIcons(const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        const QVariant name = action->property(kThemeIcon);
        if (!name.isValid())
            continue;
        action->setIcon(QIcon::fromTheme(name.toString()));
        action->setProperty(kThemeIcon, QVariant());
    }
}

// Gives the actions of a drawing's menu their icons when the menu is about to show.
class IconsOnFirstMenu : public QObject
{
public:
    explicit IconsOnFirstMenu(QWidget *owner) : QObject(owner) { owner->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu && watched->isWidgetType())
            showThemeIcons(static_cast<QWidget *>(watched)->actions());
        return false;
    }
};

QAction *figureAction(ui::TPaintBox *box, const char *name, const QString &text,
                      const QKeySequence &shortcut, const QString &tip)
{
    auto *action = new QAction(text, box);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // Only the shown page's drawing is visible, so its actions alone answer the shortcut.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    action->setStatusTip(tip);
    action->setToolTip(tip);
    box->addAction(action);
    return action;
}

} // namespace

void TTabBook::createFigureMenus()
{
    static ui::DialogService platformDialogs;
    // A test may have installed its own before the menus were made.
    if (!m_dialogs)
        m_dialogs = &platformDialogs;
    m_exportFilter = filterText(kExportFilters[0]);

    for (ui::TPaintBox *box : { PBTriangle, PBPoly, PBTriple }) {
        box->setContextMenuPolicy(Qt::ActionsContextMenu);
        new IconsOnFirstMenu(box);
        setThemeIcon(figureAction(box, "CopyFigure", QStringLiteral("Copy Figure"),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                                  QStringLiteral("Copies the drawing as a picture and as SVG")),
                     "edit-copy");
        setThemeIcon(figureAction(box, "ExportFigure", QStringLiteral("Export Figure\u2026"),
                                  QKeySequence(Qt::CTRL | Qt::Key_E),
                                  QStringLiteral("Saves the drawing as SVG, PDF, PNG or TikZ")),
                     "document-export");
        setThemeIcon(figureAction(box, "PrintFigure", QStringLiteral("Print Figure\u2026"),
                                  QKeySequence::Print,
                                  QStringLiteral("Prints the drawing at its size")),
                     "document-print");
    }

    m_printMemo = new QAction(QStringLiteral("Print\u2026"), Memo1);
    m_printMemo->setObjectName(QStringLiteral("PrintMemo"));
    setThemeIcon(m_printMemo, "document-print");
    m_printMemo->setShortcut(QKeySequence::Print);
    m_printMemo->setShortcutContext(Qt::WindowShortcut);
    m_printMemo->setShortcutVisibleInContextMenu(true);
    Memo1->addAction(m_printMemo);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
}

void TTabBook::showMemoMenu(const QPoint &position)
{
    // The memo's own menu (undo, cut, copy, paste, ...) with Print at its end.
    const std::unique_ptr<QMenu> menu(Memo1->createContextMenu(position));
    showThemeIcons({ m_printMemo });
    menu->addSeparator();
    menu->addAction(m_printMemo);
    menu->exec(Memo1->viewport()->mapToGlobal(position));
}

const core::Figure &TTabBook::figureOf(const ui::TPaintBox *box) const
{
    if (box == PBPoly)
        return polyFigure;
    if (box == PBTriple)
        return pythFigure;
    return triangleDrawing.figure;
}

void TTabBook::copyFigureClick(ui::TPaintBox *Sender)
{
    // Twice the screen's resolution, so that a pasted picture stays sharp when enlarged.
    const int scale = 2 * std::max(1, static_cast<int>(std::lround(devicePixelRatioF())));
    QGuiApplication::clipboard()->setMimeData(ui::figureMimeData(figureOf(Sender), scale));
}

void TTabBook::exportFigureClick(ui::TPaintBox *Sender)
{
    const QString caption = QStringLiteral("Export Figure");
    const QString name = Sender == PBPoly ? QStringLiteral("polygon")
            : Sender == PBTriple          ? QStringLiteral("triple")
                                          : QStringLiteral("triangle");
    QString filters;
    for (const ExportFilter &filter : kExportFilters)
        filters += (filters.isEmpty() ? QString() : QStringLiteral(";;")) + filterText(filter);
    // In the folder the program writes its other files in. The name has no extension, so that
    // the format follows the filter chosen unless the user types one.
    QString start = QDir::current().filePath(name);
    for (;;) {
        QString selected = m_exportFilter;
        const QString chosen = m_dialogs->saveFileName(this, caption, start, filters, &selected);
        if (chosen.isEmpty())
            return;
        m_exportFilter = selected;
        const ExportFilter &filter = chosenFilter(selected);
        const QString path = exportPath(chosen, filter);
        if (path.isEmpty()) {
            // Nothing was left of the name, as if none had been typed: the dialog again.
            start = QDir(QFileInfo(chosen).path()).filePath(name);
            continue;
        }
        // The dialog asked before replacing the file it named, not this one; No, as in the
        // dialog, lets the user choose again.
        const QFileInfo target(path);
        if (path != chosen && (target.exists() || target.isSymLink())
            && !messages().askToReplace(this, caption, target.fileName())) {
            start = path;
            continue;
        }
        // A PNG takes the scale of the PNG filter chosen; one typed under another filter, 1.
        const bool pngFilter = QLatin1String(filter.suffix) == QLatin1String("png");
        ui::writeFigure(figureOf(Sender), path, pngFilter ? filter.pngScale : 1);
        return;
    }
}

void TTabBook::printFigureClick(ui::TPaintBox *Sender)
{
    const ui::Printer printer = ui::makePrinter(QStringLiteral("Figurama figure"));
    if (!m_dialogs->choosePrinter(this, *printer))
        return;
    ui::printFigure(*printer, figureOf(Sender));
}

void TTabBook::printMemoClick(QObject *)
{
    const ui::Printer printer = ui::makePrinter(QStringLiteral("Figurama results"));
    if (!m_dialogs->choosePrinter(this, *printer))
        return;
    ui::printText(*printer, Memo1->toPlainText(), Memo1->font());
}
