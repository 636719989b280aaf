#pragma once
// What the star-sign and blood-type pairing windows share: the picking rows above (each
// window's own), the buttons 配对, 复制, 打印 and 关闭, and the memo the pairing fills.
// Modal; each window frees itself when it closes.

#include "core/data/Query.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace lumora {

class PairingDialog : public QDialog {
    Q_OBJECT

public:
    QPushButton* pairButton;  // 配对, the default button: Enter pairs
    QPushButton* copyButton;  // 复制: the memo to the clipboard
    QPushButton* printButton; // 打印
    QPushButton* closeButton; // 关闭
    QPlainTextEdit* resultMemo;

    // The pairing query, on VeltaBirth.dll.
    Query pairingQuery;

    void onPairClicked();
    void onCopyClicked();
    void onPrintClicked();

protected:
    PairingDialog(const QString& objectName, const QString& caption, QSize clientSize, QWidget* parent);

    // Where the window puts its picking rows, above the buttons.
    QVBoxLayout* pickingRows;

    // The memo's lines for what is picked, read with pairingQuery; nothing when the data
    // file holds no reading. Throws lumora::Error when the data file fails.
    virtual std::optional<QStringList> pairedLines() = 0;
};

} // namespace lumora
