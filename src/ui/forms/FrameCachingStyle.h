#pragma once
// The application's style: the platform's own, with one change. Fusion draws a group
// box's frame by stretching a small translucent picture over the whole box, on every
// paint; this stretch cost more than all else in a window of three group boxes, and Qt
// spreads it over worker threads the painting thread then waits for. The frame depends
// only on the box's size and title, so it is drawn once per size and copied after, which
// gives the same pixels.

#include <QProxyStyle>

namespace lumora {

class FrameCachingStyle final : public QProxyStyle {
public:
    // Wraps the style the platform would choose.
    FrameCachingStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace lumora
