#pragma once
// The QQ-number window: a QQ account number read through the numerology table.

#include "ui/readings/NumberAnalysisForm.h"

namespace lumora {

class QQNumberWindow final : public NumberAnalysisForm {
    Q_OBJECT

public:
    explicit QQNumberWindow(QWidget* parent = nullptr);
};

// The open instance; cleared when it closes and frees itself (see openReplacing).
extern QQNumberWindow* qqNumberWindow;

// Replaces any earlier instance with a new window and runs it modally.
void openQQNumberWindow();

} // namespace lumora
