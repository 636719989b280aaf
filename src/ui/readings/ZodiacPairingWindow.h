#pragma once
// The zodiac pairing window: pick the man's and the woman's animal, read their pairing
// from VeltaBirth.dll into the memo (ZodiacPairing.h does the reading), save it as a text
// file. Modal; it frees itself when it closes.

#include "core/data/Query.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace lumora {

class ZodiacPairingWindow final : public QDialog {
    Q_OBJECT

public:
    explicit ZodiacPairingWindow(QWidget* parent = nullptr);

    QComboBox* manAnimalList;   // the man's animal
    QComboBox* womanAnimalList; // the woman's animal
    QPushButton* pairButton;    // 配对
    QPushButton* saveButton;    // 保存
    QPushButton* closeButton;   // 关闭
    QPlainTextEdit* resultMemo;

    // The suggested name of the saved result, "鼠配对牛"; empty until a pairing finds its row.
    QString shownPairName;

    // The pairing query, on VeltaBirth.dll once the window is shown.
    Query pairingQuery;

    void onPairClicked();
    void onSaveClicked();
    void onCloseClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onShown();
};

// The open instance; cleared when it closes and frees itself (see openReplacing).
extern ZodiacPairingWindow* zodiacPairingWindow;

// Replaces any earlier instance with a new window and runs it modally.
void openZodiacPairingWindow();

} // namespace lumora
