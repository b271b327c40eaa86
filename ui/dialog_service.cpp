#include "dialog_service.h"

#include "ui/figure_print.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace ui {

namespace {

// "svg" of "SVG image (*.svg)": the extension the filter's first pattern names.
QString suffixOf(const QString &filter)
{
    static const QRegularExpression kPattern(QStringLiteral(R"(\(\*\.(\w+))"));
    return kPattern.match(filter).captured(1);
}

} // namespace

QString DialogService::saveFileName(QWidget *parent, const QString &caption,
                                    const QString &startPath, const QString &filters,
                                    QString *selectedFilter)
{
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    // A name typed without an extension gets the chosen filter's, before the dialog asks
    // whether to replace a file of that name.
    QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString &filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (selectedFilter && !selectedFilter->isEmpty()) {
        dialog.selectNameFilter(*selectedFilter);
        dialog.setDefaultSuffix(suffixOf(*selectedFilter));
    }
    const QFileInfo start(startPath);
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

bool DialogService::choosePrinter(QWidget *parent, QPrinter &printer)
{
    return choosePrinterInDialog(parent, printer);
}

} // namespace ui
