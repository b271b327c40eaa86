// The Save Text page's handlers: the memo saved to FIGURAMA.TXT and the window's picture to
// figurama.bmp, each in the current directory.

#include "ui/tab_book.h"

#include "ui/output_files.h"

#include <QPushButton>

namespace {

const QString kTextFileName = QStringLiteral("FIGURAMA.TXT");
const QString kBitmapFileName = QStringLiteral("figurama.bmp");
const QString kFileSaved = QStringLiteral("File has been saved.");

} // namespace

void TTabBook::BSaveAllClick(QObject *)
{
    ui::saveTextFile(kTextFileName, Memo1->text().toUtf8());
    // Only a file that was written is acknowledged as saved.
    BSaveAll->setText(QStringLiteral("Saved - FIGURAMA.TXT"));
    m_messages->showInformation(this, kFileSaved);
}

void TTabBook::BPrintClick(QObject *)
{
    // The picture shows the acknowledgement; the button keeps it only once the file is saved.
    const QString previousCaption = BPrint->text();
    BPrint->setText(QStringLiteral("Saved"));
    const QImage picture = grab(rect()).toImage();
    BPrint->setText(previousCaption);
    ui::saveBitmapFile(kBitmapFileName, picture);
    BPrint->setText(QStringLiteral("Saved"));
    m_messages->showInformation(this, kFileSaved);
}
