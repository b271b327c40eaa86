// The module libfigurama_export.so: the code that needs Qt SVG or Qt Print Support, opened by
// the program the first time it is needed (ui/export_loader.cpp).

#include "export_module.h"

#include "ui/isolated_text.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>
#include <QSvgGenerator>
#include <QTextDocument>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string>
#include <thread>
#include <utility>

namespace {

QSize sizeOf(const core::Figure &figure)
{
    return { std::max(figure.width, 1), std::max(figure.height, 1) };
}

QByteArray svg(const core::Figure &figure, ui::FigurePainterFunction paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // 96 units per inch and a view box of the figure's pixels: one unit is one CSS pixel.
    svg.setResolution(96);
    svg.setSize(sizeOf(figure));
    svg.setViewBox(QRect(QPoint(0, 0), sizeOf(figure)));
    svg.setTitle(QStringLiteral("Figurama figure"));
    {
        QPainter painter(&svg);
        const core::Colour background = figure.background;
        painter.fillRect(QRect(QPoint(0, 0), sizeOf(figure)),
                         QColor(background.red, background.green, background.blue));
        paint(painter, figure);
    }
    // The generator gives the size in millimetres, rounded; in CSS pixels it is exact.
    const QSize size = sizeOf(figure);
    static const QRegularExpression kSize(QStringLiteral(R"(<svg width="[^"]*" height="[^"]*")"));
    QString text = QString::fromUtf8(bytes);
    const QRegularExpressionMatch match = kSize.match(text);
    if (match.hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(),
                     QStringLiteral(R"(<svg width="%1px" height="%2px")")
                             .arg(size.width())
                             .arg(size.height()));
    return text.toUtf8();
}

QPrinter *newPrinter(const QString &documentName)
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    printer->setDocName(documentName);
    return printer;
}

void deletePrinter(QPrinter *printer)
{
    delete printer;
}

// One of the print dialog's own boxes about the output file, as it shows them, but with the
// name as plain text, set apart.
QMessageBox::StandardButton askAboutFile(QPrintDialog &dialog, QMessageBox::Icon icon,
                                         const char *text, const QString &file,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, dialog.windowTitle(),
                    QCoreApplication::translate("QPrintDialog", text).arg(ui::isolatedText(file)),
                    buttons, &dialog);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    box.exec();
    return box.standardButton(box.clickedButton());
}

// The print dialog's checks of the output file, in its order and words: a folder, a file that
// cannot be written, a file that is there already. Qt's dialog tries the name by opening it,
// which waits for ever on a FIFO that nobody reads, and shows the name in its boxes as rich text.
// Here a name that is or leads to no regular file (a FIFO, a device, a link that leads nowhere),
// which the program would not write anyway (ui/output_files.h), cannot be written, and the try
// never waits.
bool outputFileChosen(QPrintDialog &dialog, const QString &file)
{
    const QFileInfo info(file);
    const bool exists = info.exists();
    if (exists && info.isDir()) {
        askAboutFile(dialog, QMessageBox::Warning,
                     "%1 is a directory.\nPlease choose a different file name.", file,
                     QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    const QByteArray path = QFile::encodeName(file);
    struct stat status
    {
    };
    const bool noFile = lstat(path.constData(), &status) == 0
            && (stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode));
    int tried = -1;
    if (noFile || (exists && !info.isWritable())
        || (tried = open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC,
                         0666))
                < 0) {
        askAboutFile(dialog, QMessageBox::Warning,
                     "File %1 is not writable.\nPlease choose a different file name.", file,
                     QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    ::close(tried);
    if (!exists)
        unlink(path.constData());
    return !exists
            || askAboutFile(dialog, QMessageBox::Question,
                            "%1 already exists.\nDo you want to overwrite it?", file,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
}

// The dialog's Print button checks the output file as outputFileChosen does, then prints; a
// printer is checked by the dialog itself. A dialog not built as this one expects is left as it
// is.
void checkOutputFileFirst(QPrintDialog &dialog)
{
    auto *const name = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!name || dialog.metaObject()->indexOfMethod("_q_checkFields()") < 0)
        return;
    for (QDialogButtonBox *buttons : dialog.findChildren<QDialogButtonBox *>()) {
        if (!QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr))
            continue;
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, name] {
            if (!name->isEnabled())
                QMetaObject::invokeMethod(&dialog, "_q_checkFields");
            else if (outputFileChosen(dialog, name->text()))
                dialog.accept();
        });
    }
}

bool choosePrinter(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    checkOutputFileFirst(dialog);
    return dialog.exec() == QDialog::Accepted;
}

QString cannotPrint(const QPrinter &printer)
{
    const QString where =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    return "Cannot print: the printer " + where + " cannot be started";
}

// The pages a printer writes into a file, caught in memory. The printer is pointed at a pipe
// whose other end a thread reads: a pipe takes every byte, whatever the file size limit or the
// disk's free space, and is no file another program could see or a name could lead to (the
// chosen name may be a FIFO nobody reads). The printer keeps its every setting, so the pages
// are exactly those it would have written into the file.
class PagesInMemory
{
public:
    explicit PagesInMemory(QPrinter &printer)
        : m_printer(printer), m_chosen(printer.outputFileName())
    {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            m_problem = std::strerror(errno);
            return;
        }
        m_readEnd = ends[0];
        m_writeEnd = ends[1];
        try {
            m_reader = std::thread([this] { read(); });
        } catch (const std::exception &e) {
            m_problem = e.what();
            return;
        }
        printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(m_writeEnd));
    }
    ~PagesInMemory() { finish(); }
    PagesInMemory(const PagesInMemory &) = delete;
    PagesInMemory &operator=(const PagesInMemory &) = delete;

    // Why the pages cannot be caught, or empty.
    const QString &problem() const { return m_problem; }

    // Once the printer has ended, and so closed its end of the pipe: the pages, and the
    // printer back on the chosen file.
    QByteArray take()
    {
        finish();
        return std::move(m_pages);
    }

private:
    void read()
    {
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(m_readEnd, chunk, sizeof chunk);
            if (n == 0)
                return;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                m_readProblem = std::strerror(errno);
                return;
            }
            // Out of memory, the rest is still read, so that the printer never waits.
            if (!m_readProblem.empty())
                continue;
            try {
                m_pages.append(chunk, n);
            } catch (const std::exception &e) {
                m_readProblem = e.what();
                m_pages.clear();
            }
        }
    }

    void finish()
    {
        if (m_printer.outputFileName() != m_chosen)
            m_printer.setOutputFileName(m_chosen);
        if (m_writeEnd >= 0)
            ::close(std::exchange(m_writeEnd, -1));
        if (m_reader.joinable())
            m_reader.join();
        if (m_readEnd >= 0)
            ::close(std::exchange(m_readEnd, -1));
        if (m_problem.isEmpty() && !m_readProblem.empty())
            m_problem = QString::fromLocal8Bit(m_readProblem.c_str());
    }

    QPrinter &m_printer;
    const QString m_chosen;
    int m_readEnd = -1;
    int m_writeEnd = -1;
    std::thread m_reader;
    QByteArray m_pages;
    std::string m_readProblem;
    QString m_problem;
};

// Runs print, which answers whether the printer printed. A printer that prints into a file
// prints into memory instead, and file gets its name and the pages.
template<typename Print>
QString printInto(QPrinter &printer, ui::PrintedFile &file, Print print)
{
    file = {};
    if (printer.outputFileName().isEmpty())
        return print() ? QString() : cannotPrint(printer);
    PagesInMemory pages(printer);
    if (!pages.problem().isEmpty())
        return "Cannot print: " + pages.problem();
    const bool printedAll = print();
    QByteArray bytes = pages.take();
    if (!printedAll)
        return cannotPrint(printer);
    if (!pages.problem().isEmpty())
        return "Cannot print: " + pages.problem();
    file.name = printer.outputFileName();
    file.pages = std::move(bytes);
    return {};
}

QString printFigure(QPrinter &printer, const core::Figure &figure, ui::FigurePainterFunction paint,
                    ui::PrintedFile &file)
{
    return printInto(printer, file, [&] {
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        // At its physical size: 96 layout pixels to the inch.
        const qreal scale = printer.resolution() / 96.0;
        painter.scale(scale, scale);
        paint(painter, figure);
        return painter.end();
    });
}

QString printText(QPrinter &printer, const QString &text, const QFont &font, ui::PrintedFile &file)
{
    if (!printer.isValid())
        return cannotPrint(printer);
    // A size in pixels means layout pixels, 96 to the inch, on paper as on the screen: the same
    // size in points, which the printer's resolution does not change.
    QFont printed = font;
    if (font.pixelSize() > 0)
        printed.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    QTextDocument document;
    document.setDefaultFont(printed);
    document.setPlainText(text);
    return printInto(printer, file, [&] {
        document.print(&printer);
        return printer.printerState() != QPrinter::Error;
    });
}

constexpr ui::ExportModule kModule{
    ui::kExportModuleInterface,
    svg,
    newPrinter,
    deletePrinter,
    choosePrinter,
    printFigure,
    printText,
};

} // namespace

extern "C" Q_DECL_EXPORT const ui::ExportModule *figuramaExportModule()
{
    return &kModule;
}
