#include "output_files.h"

#include "core/errors.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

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

[[noreturn]] void cannotWrite(const QString &name, const QString &reason)
{
    throw core::OutputError(("Cannot write file " + name + ": " + reason).toStdString());
}

void saveFile(const QString &name, const QByteArray &bytes)
{
    const QFileInfo target(name);
    if ((target.exists() && !writable(target)) || !writable(QFileInfo(target.absolutePath())))
        cannotCreate(name);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        cannotCreate(name);
    // A write that stops short (a disk filling up) says nothing; the next one fails and says
    // why: "No space left on device".
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            cannotWrite(name, file.errorString());
        written += n;
    }
    if (!file.commit())
        cannotWrite(name, file.errorString());
}

} // namespace

void saveTextFile(const QString &name, const QByteArray &bytes)
{
    saveFile(name, bytes);
}

void saveBitmapFile(const QString &name, const QImage &picture)
{
    // 96 pixels per inch for each layout pixel: a picture taken on a screen of two device
    // pixels per layout pixel has twice as many pixels each way, and prints at the same size.
    QImage stamped = picture;
    const int perMetre = qRound(96 / 0.0254 * picture.devicePixelRatio());
    stamped.setDotsPerMeterX(perMetre);
    stamped.setDotsPerMeterY(perMetre);
    // Encoded whole first, then written as the text file is.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(stamped))
        cannotWrite(name, writer.errorString());
    saveFile(name, bytes);
}

} // namespace ui
