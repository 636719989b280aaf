#pragma once
// Every window of the program stays within the free area of its screen, title bar and
// frame counted: one too large for it shrinks to fit, its contents scrolling where they
// must, and it is moved wholly onto the screen. On a screen where a window fits, nothing
// about it changes. The application does this for each window as it is shown.

class QWidget;

namespace lumora {

enum class Placing { Place, Leave };

// Fits one top-level window to its screen and, unless told to leave that, moves it wholly
// onto it; called as it is shown, and again once it is placed and framed.
void keepWithinScreen(QWidget& window, Placing placing = Placing::Place);

} // namespace lumora
