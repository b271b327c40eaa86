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
// true-colour picture. Its pixels are as many as the picture's, and the header gives their
// size as 96 per inch times the picture's device pixel ratio (3780 per metre for a picture of
// layout pixels, 7559 for one of two device pixels per layout pixel). Throws as saveTextFile
// does.
void saveBitmapFile(const QString &name, const QImage &picture);

} // namespace ui
