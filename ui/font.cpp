/*
 * Reduces both font descriptions to the four-argument makeFont, which alone sets the pixel size.
 */
#include "font.h"

namespace ui {

QFont makeFont(const QString &family, int pixelSize, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont makeFont(const FontSpec &row)
{
    if (!row.family)
        return QFont();
    // Any style but Regular is bold, so BoldItalic sets both flags and italic never comes without
    // bold.
    return makeFont(QString::fromUtf8(row.family), row.pixelSize, row.style != FontStyle::Regular,
                    row.style == FontStyle::BoldItalic);
}

QFont makeFont(const core::Font &font)
{
    return makeFont(QString::fromStdString(font.family), font.pixelSize, font.bold, font.italic);
}

} // namespace ui
