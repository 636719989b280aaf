#pragma once
// Pictures drawn for the screen's device pixel ratio: the logical size stays, the pixels
// grow with the ratio, so artwork is as sharp as the text beside it at any scale. At ratio
// 1 each picture is the very pixmap it always was.

#include <QIcon>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QSize>

#include <functional>

namespace lumora {

// Draws a picture at a device pixel ratio; the pixmap's ratio is set to it.
using PictureDrawing = std::function<QPixmap(qreal ratio)>;

// A pixmap of `logical` size for drawing at `ratio`, its pixels not yet set (fill it or
// paint it whole): a QPainter on it works in logical pixels.
QPixmap ratioCanvas(QSize logical, qreal ratio);

// A drawing and the pixmap last drawn from it, drawn anew when asked for another ratio.
class RatioPicture {
public:
    explicit RatioPicture(PictureDrawing draw);
    const QPixmap& at(qreal ratio);

private:
    PictureDrawing draw_;
    QPixmap drawn_;
};

// An icon that draws every size asked of it in that many device pixels; `sides` are what it
// names to a window system that wants a list.
QIcon drawnIcon(std::function<QPixmap(int side)> drawSquare, const QList<int>& sides);

// A label showing a drawing, drawn again when the label comes onto a screen of another
// device pixel ratio.
class PictureLabel final : public QLabel {
public:
    explicit PictureLabel(PictureDrawing draw, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RatioPicture picture_;
};

} // namespace lumora
