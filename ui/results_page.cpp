// The Save Text page's handlers: the three working pages send their results to the memo, the
// memo is saved to FIGURAMA.TXT and the window's picture to figurama.bmp, each in the current
// directory.

#include "ui/tab_book.h"

#include "ui/output_files.h"
#include "ui/text_blocks.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStringList>

namespace {

const QString kTextFileName = QStringLiteral("FIGURAMA.TXT");
const QString kBitmapFileName = QStringLiteral("figurama.bmp");
const QString kFileSaved = QStringLiteral("File has been saved.");

std::string text(const ui::Label *label)
{
    return label->caption().toStdString();
}

std::string text(const QString &s)
{
    return s.toStdString();
}

} // namespace

void TTabBook::sendToMemo(const std::vector<std::string> &block, QPushButton *sendButton,
                          const QString &sent)
{
    QStringList lines;
    for (const std::string &line : block)
        lines << QString::fromStdString(line);
    // Appended first: a memo too full for the block acknowledges nothing.
    Memo1->appendLines(lines);
    BSaveAll->setText(QStringLiteral("Save information to FIGURAMA.TXT"));
    sendButton->setText(sent);
    messages().showInformation(this, QStringLiteral("Information has been sent."));
}

void TTabBook::BTriToMemoClick(QObject *)
{
    // The whole block is built before anything changes, so a value too large to show leaves
    // the memo and the captions as they were.
    const ui::TriangleReport report = ui::triangleReport(text(Lwarning), TriangleValues,
                                                         AngleDisplayFactor, text(DegRad->text()));
    sendToMemo(ui::triangleBlock(report), BTriToMemo, QStringLiteral("Sent."));
}

void TTabBook::BPythToMemoClick(QObject *)
{
    sendToMemo(ui::tripleBlock(text(SpinU->text()), text(SpinV->text()), PythTriple.TwoUV,
                               PythTriple.DiffSquares, PythTriple.SumSquares),
               BPythToMemo, QStringLiteral("Sent"));
}

void TTabBook::BPlyToMemoClick(QObject *)
{
    ui::PolygonReport report;
    report.name = text(LName);
    report.sides = text(NumSide->text());
    report.length = text(SideLength->text());
    report.exteriorAngle = text(LExtAng);
    report.interiorAngle = text(LIntAng);
    report.angleSum = text(LTotAng);
    report.area = text(LArea);
    report.outerRadius = text(LOuterR);
    report.outerArea = text(LOuterA);
    report.innerRadius = text(LInnerR);
    report.innerArea = text(LInnerA);
    report.upperBound = text(LBigPi);
    report.lowerBound = text(LSmallPi);
    sendToMemo(ui::polygonBlock(report), BPlyToMemo, QStringLiteral("Sent"));
}

void TTabBook::BSaveAllClick(QObject *)
{
    ui::saveFileAtomically(kTextFileName, Memo1->text().toUtf8());
    // Only a file that was written is acknowledged as saved.
    BSaveAll->setText(QStringLiteral("Saved - FIGURAMA.TXT"));
    messages().showInformation(this, kFileSaved);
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
    messages().showInformation(this, kFileSaved);
}
