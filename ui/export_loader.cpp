#include "export_loader.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace ui {

namespace {

QString moduleSentence(const QString &where)
{
    return QStringLiteral("SVG and printing need Figurama's module %1, which ").arg(where);
}

} // namespace

QStringList exportModuleFolders()
{
    // The program's own file as the system started it, whatever link or path led to it: never
    // a folder relative to the current one, where anyone could have put a module.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (program.isEmpty() || !QDir::isAbsolutePath(program))
        return {};
    const QDir folder = QFileInfo(program).absoluteDir();
    return { folder.path(),
             QDir::cleanPath(folder.filePath(QStringLiteral(FIGURAMA_MODULE_DIR_FROM_BINDIR))) };
}

const ExportModule *openExportModule(const QStringList &folders, QString &problem)
{
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(QLatin1String(kExportModuleFile));
        if (!QFileInfo::exists(path))
            continue;
        // Never closed: what it made (a printer, a dialog) may outlive the call that made it.
        void *library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            problem =
                    moduleSentence(path) + "cannot be loaded: " + QString::fromLocal8Bit(dlerror());
            return nullptr;
        }
        using Entry = const ExportModule *(*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(library, kExportModuleEntry));
        const ExportModule *module = entry ? entry() : nullptr;
        if (!module || module->interface != kExportModuleInterface) {
            problem = moduleSentence(path) + "belongs to another version of Figurama";
            return nullptr;
        }
        return module;
    }
    problem = moduleSentence(QLatin1String(kExportModuleFile))
            + (folders.isEmpty()
                       ? QStringLiteral("cannot be found: the program's folder is unknown")
                       : "is not in " + folders.join(QStringLiteral(" or ")));
    return nullptr;
}

const ExportModule &exportModule(const QString &failure)
{
    static const ExportModule *opened = nullptr;
    if (!opened) {
        QString problem;
        opened = openExportModule(exportModuleFolders(), problem);
        if (!opened)
            throw core::OutputError((failure + ": " + problem).toStdString());
    }
    return *opened;
}

} // namespace ui
