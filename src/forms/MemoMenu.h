#pragma once
// A memo's context menu with a window's own entries: Qt's standard entries (copy, select
// all, …) first, then after a separator every entry added to the memo, in the order added.
// Any number of entries, added from any place, share the one menu.

#include <QString>

class QAction;
class QPlainTextEdit;

namespace lumora {

// Adds an entry; the window connects its `triggered` and sets whether it is enabled.
QAction* addMemoMenuEntry(QPlainTextEdit& memo, const QString& text);

} // namespace lumora
