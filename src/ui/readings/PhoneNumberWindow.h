#pragma once
// The phone-number window: the last four digits of a mobile number give a key whose
// reading lies in the table `shouji` of dream.dll. The number may be typed with China's
// calling code before it (+86, 0086), which the reading drops.

#include "ui/forms/ToolForm.h"

namespace lumora {

class PhoneNumberWindow final : public ReadingForm {
    Q_OBJECT

public:
    explicit PhoneNumberWindow(QWidget* parent = nullptr);

    QLabel* noteLabel; // the fixed note at the bottom

    void onQueryClicked() override;
    // The key of a trimmed number, "0" … "79"; throws lumora::Error when it has none.
    static QString shoujiinfostr(const QString& trimmedNumber);

protected:
    void showEvent(QShowEvent* event) override;
    // Digits up to eleven after China's calling code, and a '+' to start the code.
    bool inputTakes(QChar typed) const override;

private:
    void onShown();
};

// The open instance; cleared when it closes and frees itself (see openReplacing).
extern PhoneNumberWindow* phoneNumberWindow;

// Replaces any earlier instance with a new window and runs it modally.
void openPhoneNumberWindow();

} // namespace lumora
