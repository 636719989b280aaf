#pragma once
// The blood-type pairing window: pick the two people's blood types; 配对 reads their
// pairing into the memo (BloodTypePairing.h does the reading).

#include "ui/readings/PairingDialog.h"

#include <array>

class QComboBox;

namespace lumora {

class BloodTypePairingWindow final : public PairingDialog {
    Q_OBJECT

public:
    explicit BloodTypePairingWindow(QWidget* parent = nullptr);

    std::array<QComboBox*, 2> typeLists; // 甲方's and 乙方's, on A

protected:
    std::optional<QStringList> pairedLines() override;
};

// The open instance; cleared when it closes and frees itself (see openReplacing).
extern BloodTypePairingWindow* bloodTypePairingWindow;

// Replaces any earlier instance with a new window and runs it modally.
void openBloodTypePairingWindow();

} // namespace lumora
