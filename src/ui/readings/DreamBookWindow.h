#pragma once
// The whole dream book, browsed by category, or searched as the lookup window searches.

#include "ui/readings/DreamForm.h"

namespace lumora {

class DreamBookWindow final : public DreamForm {
    Q_OBJECT

public:
    explicit DreamBookWindow(QWidget* parent = nullptr);
};

// The open instance; cleared when it closes and frees itself (see openReplacing).
extern DreamBookWindow* dreamBookWindow;

// Replaces any earlier instance with a new window and runs it modally.
void openDreamBookWindow();

} // namespace lumora
