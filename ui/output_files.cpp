#include "output_files.h"

#include "core/errors.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <functional>

#include <unistd.h>

namespace ui {

namespace {

[[noreturn]] void cannotCreate(const QString &name)
{
    throw core::OutputError(("Cannot create file " + name).toStdString());
}

// The permission bits decide too, also for a user whom the system would let write anyway (the
// administrator): a file or folder marked read-only is not written behind its owner's back.
bool writable(const QFileInfo &info)
{
    if (!info.isWritable())
        return false;
    const QFile::Permissions bits = info.permissions();
    if (info.ownerId() == geteuid())
        return bits & QFile::WriteOwner;
    if (info.groupId() == getegid())
        return bits & QFile::WriteGroup;
    return bits & QFile::WriteOther;
}

void saveFile(const QString &name, const std::function<bool(QSaveFile &)> &write)
{
    const QFileInfo target(name);
    if ((target.exists() && !writable(target)) || !writable(QFileInfo(target.absolutePath())))
        cannotCreate(name);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        cannotCreate(name);
    if (!write(file) || !file.commit())
        throw core::OutputError(
                ("Cannot write file " + name + ": " + file.errorString()).toStdString());
}

} // namespace

void saveTextFile(const QString &name, const QByteArray &bytes)
{
    saveFile(name, [&bytes](QSaveFile &file) { return file.write(bytes) == bytes.size(); });
}

void saveBitmapFile(const QString &name, const QImage &picture)
{
    // 96 pixels per inch for each layout pixel: a picture taken on a screen of two device
    // pixels per layout pixel has twice as many pixels each way, and prints at the same size.
    QImage stamped = picture;
    const int perMetre = qRound(96 / 0.0254 * picture.devicePixelRatio());
    stamped.setDotsPerMeterX(perMetre);
    stamped.setDotsPerMeterY(perMetre);
    saveFile(name, [&stamped](QSaveFile &file) {
        QImageWriter writer(&file, "bmp");
        return writer.write(stamped);
    });
}

} // namespace ui
