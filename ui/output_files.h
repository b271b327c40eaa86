#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// The program's two output files, each written whole or not at all: the new content goes to a
// temporary file beside the old one and replaces it only once completely written, so a failure
// part-way (a full disk, no write access) leaves any earlier file as it was.
namespace ui {

// Replaces the file with exactly these bytes. Throws core::OutputError "Cannot create file
// <name>" when the file cannot be created (a directory or an existing file without write
// permission), or "Cannot write file <name>: <reason>" when writing fails after that.
void saveTextFile(const QString &name, const QByteArray &bytes);

// Replaces the file with the picture as an uncompressed Windows bitmap: the 14-byte "BM"
// header, the 40-byte information header, rows from bottom to top, 24 bits per pixel for a
// true-colour picture. Throws as saveTextFile does.
void saveBitmapFile(const QString &name, const QImage &picture);

} // namespace ui
