#pragma once
// Every window of the program stays within the free area of its screen, title bar and
// frame counted: one too large for it shrinks to fit, its contents scrolling where they
// must, and it is moved wholly onto the screen. On a screen where a window fits, nothing
// about it changes. The application does this for each window as it is shown.

class QWidget;

namespace lumora {

// Fits and places one top-level window; called as it is shown, again once its frame is
// known.
void keepWithinScreen(QWidget& window);

} // namespace lumora
