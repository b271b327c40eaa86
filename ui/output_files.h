#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// Every file the program writes, written whole or not at all: the new content goes to a
// temporary file in the folder of the file it replaces and takes its place only once completely
// written and flushed to the disk, so a failure part-way (a full disk, a size limit, no write
// access) leaves any earlier file as it was and no temporary file behind.
namespace ui {

// Replaces the file with exactly these bytes. The name may be a symbolic link to a regular
// file: the file it leads to is replaced, keeping its permissions and owner. A new file gets
// the usual permissions (0666 less the umask).
//
// Throws core::OutputError "Cannot create file <name>", with nothing changed, when the name is
// or leads to anything but a regular file or nothing (a folder, a device, a FIFO, a link that
// leads nowhere or in a loop), or when the file or the folder it is written in may not be
// written: for the administrator, whatever its permission bits mark read-only; for every other
// user, whatever the system would refuse (owner, groups, access lists). Throws "Cannot write
// file <name>: <reason>" when writing fails after that, for example
// "Cannot write file FIGURAMA.TXT: No space left on device".
void saveFileAtomically(const QString &name, const QByteArray &bytes);

// The picture encoded in the format ("png", "bmp"), its header giving 96 pixels per inch for
// each layout pixel of devicePixelsPerPixel device pixels, so that it prints at the layout's
// size. Empty, with the writer's reason in error, when it cannot be encoded.
QByteArray encodedPicture(const QImage &picture, qreal devicePixelsPerPixel, const char *format,
                          QString &error);

// Replaces the file with the picture as an uncompressed Windows bitmap: the 14-byte "BM"
// header, the 40-byte information header, rows from bottom to top, 24 bits per pixel for a
// true-colour picture. Its pixels are as many as the picture's, and the header gives their
// size as 96 per inch times the picture's device pixel ratio (3780 per metre for a picture of
// layout pixels, 7559 for one of two device pixels per layout pixel). Throws as
// saveFileAtomically does.
void saveBitmapFile(const QString &name, const QImage &picture);

} // namespace ui
