#include "ui/forms/RatioPicture.h"

#include <QApplication>
#include <QHash>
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

    // Qt keeps no copy of an engine's pixmaps, and menus ask again at every repaint: each
    // size and mode is drawn once.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        QPixmap& drawn = drawn_[std::pair(side, int(mode))];
        if (drawn.isNull())
            drawn = drawnPixmap(side, mode);
        return drawn;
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
    QPixmap drawnPixmap(int side, QIcon::Mode mode) const
    {
        const QPixmap square = drawSquare_(side);
        if (mode == QIcon::Normal || mode == QIcon::Active || !qApp)
            return square;
        // Greyed as the style greys every other icon.
        const QStyleOption option;
        return QApplication::style()->generatedIconPixmap(mode, square, &option);
    }

    std::function<QPixmap(int)> drawSquare_;
    QList<int> sides_;
    QHash<std::pair<int, int>, QPixmap> drawn_; // by side and mode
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
