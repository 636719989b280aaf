#pragma once
// Windows opened from a modal window. A modal window blocks input to every other window
// but its own, so such a window is shown as one of the modal window's own (its transient
// child) and takes input at once; when the owner hides, the window goes on by itself.

class QWidget;

namespace lumora {

// Shows the parentless top-level `window` as one of `owner`'s own, raised and active.
void showAsOwnedWindow(QWidget& window, QWidget& owner);

// Whether `window` is `owner` or one of its own windows at any depth (a message box of
// one of them too).
bool isOwnedWindow(const QWidget& owner, const QWidget& window);

} // namespace lumora
