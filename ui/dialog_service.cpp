#include "dialog_service.h"

#include <QFileDialog>
#include <QPrintDialog>

namespace ui {

QString DialogService::saveFileName(QWidget *parent, const QString &caption,
                                    const QString &startPath, const QString &filters,
                                    QString *selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, startPath, filters, selectedFilter);
}

bool DialogService::choosePrinter(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace ui
