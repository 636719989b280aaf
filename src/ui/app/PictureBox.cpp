#include "ui/app/PictureBox.h"

#include <QPainter>

#include <utility>

namespace lumora {

PictureBox::PictureBox(PictureDrawing draw, QWidget* parent) : QWidget(parent), picture_(std::move(draw)) {}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_.at(devicePixelRatioF()));
}

} // namespace lumora
