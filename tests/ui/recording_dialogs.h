#pragma once

#include "ui/dialog_service.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

// Answers the file and print dialogs as a user would, and records that they were opened. Left
// as it starts, it cancels both, so that no test waits for a dialog.
class RecordingDialogs : public ui::DialogService
{
public:
    // The name the user picks (empty: cancels) and the filter chosen with it; the names in
    // fileNames come first, one a dialog.
    QString fileName;
    QStringList fileNames;
    QString filter;
    // Where the print dialog sends the print (empty: cancels), and in what colours.
    QString printFile;
    QPrinter::ColorMode printColours = QPrinter::Color;

    int fileDialogs = 0;
    QString startPath;
    QStringList filters;
    int printDialogs = 0;

    QString saveFileName(QWidget *, const QString &, const QString &start, const QString &all,
                         QString *selected) override
    {
        ++fileDialogs;
        startPath = start;
        filters = all.split(QStringLiteral(";;"));
        if (!filter.isEmpty())
            *selected = filter;
        return fileNames.isEmpty() ? fileName : fileNames.takeFirst();
    }

    bool choosePrinter(QWidget *, QPrinter &printer) override
    {
        ++printDialogs;
        if (printFile.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile);
        printer.setColorMode(printColours);
        return true;
    }
};
