// Draws the Welcome picture once, at build time, and writes its pixels as the C++ array
// ui::kWelcomePixels into the file it is given.

#include "ui/welcome_art.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: figurama_welcome_pixels <output file>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QImage image(ui::kWelcomePictureSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        ui::drawWelcomePicture(painter);
    }

    QByteArray out = "// Generated at build time by figurama_welcome_pixels. Do not edit.\n"
                     "#include \"ui/welcome_art.h\"\n\n"
                     "const unsigned int ui::kWelcomePixels[] = {\n";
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
    out += "};\n";

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        std::fprintf(stderr, "figurama_welcome_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
