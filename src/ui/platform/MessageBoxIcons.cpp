#include "ui/platform/MessageBoxIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace lumora {
namespace {

// Laid out on a 32-unit square, as the style's pictures are; the shadow falls to the lower
// right.
constexpr QPointF kShadowOffset{2, 2};
constexpr QColor kShadow{128, 128, 128};
constexpr QColor kOutline{0, 0, 0};
constexpr QColor kSignBlue{0, 0, 255};
constexpr QColor kAlarmRed{255, 0, 0};
constexpr QColor kCautionYellow{255, 255, 0};

QPainterPath speechBubble()
{
    QPainterPath bubble;
    bubble.addEllipse(QRectF(1, 1, 28, 22));
    QPainterPath tail;
    tail.moveTo(14, 20);
    tail.lineTo(18, 29);
    tail.lineTo(21, 19);
    tail.closeSubpath();
    return bubble.united(tail);
}

QPainterPath warningTriangle()
{
    QPainterPath triangle;
    triangle.moveTo(15, 1.5);
    triangle.lineTo(29, 27);
    triangle.lineTo(1, 27);
    triangle.closeSubpath();
    return triangle;
}

void paintWithShadow(QPainter& painter, const QPainterPath& shape, const QColor& fill, const QPen& outline)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShadow);
    painter.drawPath(shape.translated(kShadowOffset));
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawPath(shape);
}

void paintMark(QPainter& painter, const QRectF& box, const QString& mark, const QColor& colour)
{
    QFont font(QStringLiteral("Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, mark);
}

// The sign of a logical size `side` at a device pixel ratio; a null pixmap for NoIcon.
QPixmap drawnMessageBoxIcon(QMessageBox::Icon icon, int side, qreal ratio)
{
    if (icon == QMessageBox::NoIcon)
        return {};
    QPixmap picture(QSize(side, side) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(side / 32.0, side / 32.0);
    switch (icon) {
    case QMessageBox::Information:
    case QMessageBox::Question:
        paintWithShadow(painter, speechBubble(), Qt::white, QPen(kOutline, 1));
        paintMark(painter, QRectF(1, 1, 28, 22),
                  icon == QMessageBox::Question ? QStringLiteral("?") : QStringLiteral("i"), kSignBlue);
        break;
    case QMessageBox::Warning:
        paintWithShadow(painter, warningTriangle(), kCautionYellow, QPen(kOutline, 1));
        paintMark(painter, QRectF(1, 8, 28, 19), QStringLiteral("!"), kOutline);
        break;
    case QMessageBox::Critical: {
        QPainterPath disc;
        disc.addEllipse(QRectF(1, 1, 28, 28));
        paintWithShadow(painter, disc, kAlarmRed, Qt::NoPen);
        painter.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(8, 8), QPointF(22, 22));
        painter.drawLine(QPointF(22, 8), QPointF(8, 22));
        break;
    }
    case QMessageBox::NoIcon:
        break;
    }
    return picture;
}

} // namespace

void sharpenMessageBoxIcon(QMessageBox& box)
{
    const qreal ratio = box.devicePixelRatioF();
    if (qFuzzyCompare(ratio, 1.0) || box.icon() == QMessageBox::NoIcon)
        return;
    // The size the style's picture is shown at.
    const int side = qRound(box.iconPixmap().deviceIndependentSize().width());
    box.setIconPixmap(drawnMessageBoxIcon(box.icon(), side, ratio));
}

} // namespace lumora
