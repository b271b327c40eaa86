// Reads the icon's PNG sizes, rendered from its drawing, and writes their pixels as the C++
// table ui::kWindowIconPixels (ui/window_icon.h) into the first file it is given.
//
//   figurama_icon_pixels <output file> <png>...

#include "ui/generated_pixels.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: figurama_icon_pixels <output file> <png>...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QByteArray out = "// Generated at build time by figurama_icon_pixels. Do not edit.\n"
                     "#include \"ui/window_icon.h\"\n\nnamespace {\n\n";
    QByteArray table = "} // namespace\n\nconst ui::IconPixels ui::kWindowIconPixels[] = {\n";
    for (int i = 2; i < argc; ++i) {
        const QImage read(QString::fromLocal8Bit(argv[i]));
        if (read.isNull() || read.width() != read.height()) {
            std::fprintf(stderr, "figurama_icon_pixels: %s is no square picture\n", argv[i]);
            return 1;
        }
        const QImage image = read.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QByteArray name = "kPixels" + QByteArray::number(image.width());
        out += "const unsigned int " + name + "[] = {\n" + ui::pixelWords(image);
        out += "};\n\n";
        table += "    {" + QByteArray::number(image.width()) + ", " + name + "},\n";
    }
    out += table + "};\nconst int ui::kWindowIconPixelsCount = " + QByteArray::number(argc - 2)
            + ";\n";

    if (!ui::writeGeneratedSource("figurama_icon_pixels", argv[1], out))
        return 1;
    return 0;
}
