#pragma once
// The dream lookup window: type what was dreamt, pick among the entries found, read it.

#include "ui/readings/DreamForm.h"

namespace lumora {

class DreamLookupWindow final : public DreamForm {
    Q_OBJECT

public:
    explicit DreamLookupWindow(QWidget* parent = nullptr);
};

// The open instance; cleared when it closes and frees itself (see openReplacing).
extern DreamLookupWindow* dreamLookupWindow;

// Replaces any earlier instance with a new window and runs it modally.
void openDreamLookupWindow();

} // namespace lumora
