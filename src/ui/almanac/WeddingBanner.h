#pragma once

#include "ui/forms/RatioPicture.h"

#include <QPixmap>
#include <QWidget>

namespace lumora {

// The wedding-day window's banner, 500 × 100: a red ground, a lantern with 囍 at each
// end, and the blessing 百年好合 in gold. Drawn, not shipped, at a device pixel ratio. Its
// ground changes only from top to bottom, so its edge columns can widen it.
QPixmap weddingBanner(qreal ratio = 1);

// A picture centred across the strip's whole width, its first and last columns drawn
// out to the strip's edges, drawn at the strip's device pixel ratio.
class BannerStrip final : public QWidget {
public:
    explicit BannerStrip(PictureDrawing draw, QWidget* parent = nullptr);

    // The picture as the strip shows it now.
    const QPixmap& picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RatioPicture picture_;
};

} // namespace lumora
