#pragma once
// Pictures stored as their pixels, for the program's resources: a small header (width,
// height, QImage format, bytes per line, as native 32-bit integers) and the rows as the
// image holds them. Read back without decoding, where a PNG of the main window's pictures
// took longer to decode than to draw. Written and read on the machine that builds the
// program, so the byte order is its own.

#include <QByteArray>
#include <QImage>

#include <optional>

namespace lumora {

QByteArray bakedPixels(const QImage& image);
// Empty when the bytes are not a whole picture in that form.
std::optional<QImage> imageFromBakedPixels(const QByteArray& bytes);

} // namespace lumora
