#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace ui {

// The platform's file and print dialogs, which wait for the user. Tests install a service that
// answers them instead.
class DialogService
{
public:
    virtual ~DialogService() = default;

    // The platform's save dialog, starting at startPath with the filters (";;" between them)
    // and *selectedFilter chosen, which the user's choice replaces. An empty name when the user
    // cancels.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                 const QString &filters, QString *selectedFilter);

    // The platform's print dialog for the printer; true when the user chose to print, the
    // printer then set up as the user asked.
    virtual bool choosePrinter(QWidget *parent, QPrinter &printer);
};

} // namespace ui
