#include "forms/RatioPicture.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <utility>

namespace lumora {
namespace {

class DrawnIconEngine final : public QIconEngine {
public:
    DrawnIconEngine(std::function<QPixmap(int)> drawSquare, QList<int> sides)
        : drawSquare_(std::move(drawSquare)), sides_(std::move(sides))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        const int side = std::min(rect.width(), rect.height());
        QPixmap square = pixmap(QSize(side, side) * ratio, mode, state);
        square.setDevicePixelRatio(ratio);
        const QRect target = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(side, side), rect);
        painter->drawPixmap(target, square);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QPixmap square = drawSquare_(std::min(size.width(), size.height()));
        if (mode == QIcon::Normal || mode == QIcon::Active || !qApp)
            return square;
        // Greyed as the style greys every other icon.
        const QStyleOption option;
        return QApplication::style()->generatedIconPixmap(mode, square, &option);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : sides_)
            sizes << QSize(side, side);
        return sizes;
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(drawSquare_, sides_); }
    QString key() const override { return QStringLiteral("lumora-drawn"); }

private:
    std::function<QPixmap(int)> drawSquare_;
    QList<int> sides_;
};

} // namespace

QPixmap ratioCanvas(QSize logical, qreal ratio)
{
    QPixmap canvas(logical * ratio);
    canvas.setDevicePixelRatio(ratio);
    return canvas;
}

RatioPicture::RatioPicture(PictureDrawing draw) : draw_(std::move(draw)) {}

const QPixmap& RatioPicture::at(qreal ratio)
{
    if (drawn_.isNull() || !qFuzzyCompare(drawn_.devicePixelRatio(), ratio))
        drawn_ = draw_(ratio);
    return drawn_;
}

QIcon drawnIcon(std::function<QPixmap(int side)> drawSquare, const QList<int>& sides)
{
    return QIcon(new DrawnIconEngine(std::move(drawSquare), sides));
}

PictureLabel::PictureLabel(PictureDrawing draw, QWidget* parent) : QLabel(parent), picture_(std::move(draw))
{
    setPixmap(picture_.at(devicePixelRatioF()));
}

void PictureLabel::paintEvent(QPaintEvent* event)
{
    const QPixmap& current = picture_.at(devicePixelRatioF());
    if (pixmap().cacheKey() != current.cacheKey())
        setPixmap(current);
    QLabel::paintEvent(event);
}

} // namespace lumora
