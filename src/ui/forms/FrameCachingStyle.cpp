#include "ui/forms/FrameCachingStyle.h"

#include <QGroupBox>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>

#include <cmath>
#include <optional>

namespace lumora {

namespace {

// What Fusion's group box frame depends on: the box's size, the pixel ratio, where the
// frame's top edge lies, which follows the title font and whether there is a title or a
// check box, and the painter's hints, which choose how the picture is stretched.
QString frameKey(const QStyleOption& option, qreal ratio, QPainter::RenderHints hints, const QWidget* widget)
{
    const auto* group = qobject_cast<const QGroupBox*>(widget);
    const bool titled = group == nullptr || !group->title().isEmpty();
    const bool checkable = group != nullptr && group->isCheckable();
    return QStringLiteral("lumora-group-frame:%1x%2@%3:%4:%5%6:%7")
        .arg(option.rect.width())
        .arg(option.rect.height())
        .arg(ratio)
        .arg(option.fontMetrics.height())
        .arg(int(titled))
        .arg(int(checkable))
        .arg(int(hints));
}

bool whole(qreal value)
{
    return value == std::floor(value);
}

// The scale at which the box lands on the device, if a copy gives the very pixels of a
// direct drawing there: the box must cover whole device pixels, at a whole scale (copies
// at 1.5 came out unlike the drawing), and the copy be blended as the drawing would be.
std::optional<qreal> copyScale(const QPainter& painter, const QRect& box)
{
    const QTransform transform = painter.deviceTransform();
    const qreal scale = transform.m11();
    if (transform.type() > QTransform::TxScale || transform.m22() != scale || scale < 1 || !whole(scale))
        return std::nullopt;
    if (painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    const QRectF onDevice = transform.mapRect(QRectF(box));
    if (!whole(onDevice.x()) || !whole(onDevice.y()) || !whole(onDevice.width()) || !whole(onDevice.height()))
        return std::nullopt;
    return scale;
}

} // namespace

FrameCachingStyle::FrameCachingStyle() : QProxyStyle(nullptr) {}

void FrameCachingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    const bool fusionFrame = element == PE_FrameGroupBox && baseStyle()->name() == u"fusion";
    const std::optional<qreal> scale =
        fusionFrame && !option->rect.isEmpty() ? copyScale(*painter, option->rect) : std::nullopt;
    if (!scale) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = *scale;
    const QString key = frameKey(*option, ratio, painter->renderHints(), widget);
    QPixmap frame;
    if (!QPixmapCache::find(key, &frame)) {
        frame = QPixmap(option->rect.size() * ratio);
        frame.setDevicePixelRatio(ratio);
        frame.fill(Qt::transparent);
        QStyleOption atOrigin = *option;
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QPainter framePainter(&frame);
        framePainter.setRenderHints(painter->renderHints());
        QProxyStyle::drawPrimitive(element, &atOrigin, &framePainter, widget);
        framePainter.end();
        QPixmapCache::insert(key, frame);
    }
    painter->drawPixmap(option->rect.topLeft(), frame);
}

} // namespace lumora
