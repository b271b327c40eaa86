#pragma once

#include "ui/export_module.h"

#include <QString>
#include <QStringList>

// Opens the export module (ui/export_module.h) the first time a figure goes out as SVG or onto
// paper, and keeps it open.
namespace ui {

// The module's file name.
constexpr char kExportModuleFile[] = "libfigurama_export.so";

// Where the module is looked for, in turn: beside the program, then in the folder it is
// installed in, relative to the program's (FIGURAMA_MODULE_DIR_FROM_BINDIR).
QStringList exportModuleFolders();

// The module from the first of the folders that holds it, or nullptr with the reason, a
// sentence a user can act on, in problem.
const ExportModule *openExportModule(const QStringList &folders, QString &problem);

// The module from exportModuleFolders(), opened once. Throws core::OutputError
// "<failure>: <the reason>" when it cannot be opened, for example "Cannot print: SVG and
// printing need Figurama's module libfigurama_export.so, which is not in /usr/bin or
// /usr/lib/figurama".
const ExportModule &exportModule(const QString &failure);

} // namespace ui
