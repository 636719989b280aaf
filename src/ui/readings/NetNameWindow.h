#pragma once
// The net-name window: a nickname's personality, from the last letter of its pinyin
// initials.

#include "ui/forms/ToolForm.h"

namespace lumora {

class NetNameWindow final : public ToolForm {
    Q_OBJECT

public:
    explicit NetNameWindow(QWidget* parent = nullptr);

    QLabel* nameLine;  // 你的网名：…, green
    QLabel* traitLine; // 你的性格：…, dark blue

    void onQueryClicked() override;
};

// The open instance; cleared when it closes and frees itself (see openReplacing).
extern NetNameWindow* netNameWindow;

// Replaces any earlier instance with a new window and runs it modally.
void openNetNameWindow();

} // namespace lumora
