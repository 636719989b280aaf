#pragma once
// The star-sign pairing window: for each of the two people pick a sign, or tick 生日 and
// give the birthday (and, ticking 时间, the birth time) for the calendar's sign; 配对 reads
// their pairing into the memo (StarSignPairing.h does the reading).

#include "core/readings/StarSignPairing.h"
#include "ui/readings/PairingDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QTimeEdit;

namespace lumora {

class StarSignPairingWindow final : public PairingDialog {
    Q_OBJECT

public:
    explicit StarSignPairingWindow(QWidget* parent = nullptr);

    // One person's row: the sign list, or the birthday and its time when ticked.
    struct PersonRow {
        QComboBox* signList;
        QCheckBox* birthdayBox;
        QDateEdit* birthdayEdit;
        QCheckBox* timeBox;
        QTimeEdit* timeEdit;
    };
    std::array<PersonRow, 2> persons;

protected:
    std::optional<QStringList> pairedLines() override;

private:
    PersonRow addPersonRow(const QString& caption, const QString& prefix);
    SignSide sideOf(const PersonRow& row) const;
};

// The open instance; cleared when it closes and frees itself (see openReplacing).
extern StarSignPairingWindow* starSignPairingWindow;

// Replaces any earlier instance with a new window and runs it modally.
void openStarSignPairingWindow();

} // namespace lumora
