// Draws the Welcome picture once, at build time, and writes its pixels as the C++ array
// ui::kWelcomePixels into the file it is given.

#include "ui/welcome_art.h"

#include "ui/generated_pixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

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
    out += ui::pixelWords(image);
    out += "};\n";

    if (!ui::writeGeneratedSource("figurama_welcome_pixels", argv[1], out))
        return 1;
    return 0;
}
