#pragma once
// Every window of the program stays within the free area of its screen, title bar and
// frame counted: one too large for it shrinks to fit, its contents scrolling where they
// must, and it is moved wholly onto the screen. On a screen where a window fits, nothing
// about it changes. The application does this for each window as it is shown.

#include <QRect>

class QWidget;

namespace lumora {

enum class Placing { Place, Leave };

// Fits one top-level window to its screen and, unless told to leave that, moves it wholly
// onto it; called as it is shown, and again once it is placed and framed.
void keepWithinScreen(QWidget& window, Placing placing = Placing::Place);

// The part of a screen's free area (in logical pixels, at `ratio` device pixels to one) that
// a window and its frame are fitted into. At a fractional ratio Qt gives the frame's device
// pixels rounded to whole logical ones, each side up to half a logical pixel less than it
// is, and the window's size rounds to device pixels, up to half of one more: two logical
// pixels less each way keep the frame's last device pixel on the screen.
QRect fittingArea(const QRect& available, qreal ratio);

} // namespace lumora
