#pragma once

// For the build-time generators that turn a picture into a C++ array of its pixels.

#include <QByteArray>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

namespace ui {

// The pixels of a 32-bit image, row by row, as the initialiser of an unsigned int array: eight
// words to a line, each "0x%08xu,".
inline QByteArray pixelWords(const QImage &image)
{
    QByteArray out;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            char word[16];
            std::snprintf(word, sizeof word, "0x%08xu,", row[x]);
            out += word;
            if (x % 8 == 7)
                out += '\n';
        }
    }
    return out;
}

// Writes the generated source whole, or says why not on stderr and returns false.
inline bool writeGeneratedSource(const char *generator, const char *path, const QByteArray &text)
{
    QSaveFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush()
        && file.commit()) {
        return true;
    }
    std::fprintf(stderr, "%s: cannot write %s\n", generator, path);
    return false;
}

} // namespace ui
