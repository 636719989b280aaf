#include "ui/app/BakedPixels.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace lumora {
namespace {

using Header = std::array<std::int32_t, 4>; // width, height, format, bytes per line

} // namespace

QByteArray bakedPixels(const QImage& image)
{
    const Header header{image.width(), image.height(), image.format(), std::int32_t(image.bytesPerLine())};
    QByteArray bytes(reinterpret_cast<const char*>(header.data()), sizeof(Header));
    bytes.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return bytes;
}

std::optional<QImage> imageFromBakedPixels(const QByteArray& bytes)
{
    Header header;
    if (bytes.size() < qsizetype(sizeof(Header)))
        return std::nullopt;
    std::memcpy(header.data(), bytes.constData(), sizeof(Header));
    const auto [width, height, format, bytesPerLine] = header;
    if (width <= 0 || height <= 0 || format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return std::nullopt;
    QImage image(width, height, QImage::Format(format));
    if (image.isNull() || image.bytesPerLine() != bytesPerLine ||
        bytes.size() != qsizetype(sizeof(Header)) + image.sizeInBytes())
        return std::nullopt;
    std::memcpy(image.bits(), bytes.constData() + sizeof(Header), image.sizeInBytes());
    return image;
}

} // namespace lumora
