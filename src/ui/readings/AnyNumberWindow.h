#pragma once
// The any-number window: any number of up to eighteen digits read through the numerology
// table.

#include "ui/readings/NumberAnalysisForm.h"

namespace lumora {

class AnyNumberWindow final : public NumberAnalysisForm {
    Q_OBJECT

public:
    explicit AnyNumberWindow(QWidget* parent = nullptr);
};

// The open instance; cleared when it closes and frees itself (see openReplacing).
extern AnyNumberWindow* anyNumberWindow;

// Replaces any earlier instance with a new window and runs it modally.
void openAnyNumberWindow();

} // namespace lumora
