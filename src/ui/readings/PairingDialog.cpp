#include "ui/readings/PairingDialog.h"

#include "core/data/ConnectionStrings.h"
#include "ui/forms/FormRows.h"
#include "ui/forms/FormWindow.h"
#include "ui/platform/ErrorReport.h"
#include "ui/platform/MemoPrinter.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lumora {

PairingDialog::PairingDialog(const QString& objectName, const QString& caption, QSize clientSize, QWidget* parent)
    : QDialog(parent)
{
    setUpFixedDialog(*this, objectName, caption, clientSize);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    pickingRows = new QVBoxLayout;
    layout->addLayout(pickingRows);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pairButton = addButton(this, *buttons, QStringLiteral("PairButton"), QStringLiteral("配对"));
    copyButton = addButton(this, *buttons, QStringLiteral("CopyButton"), QStringLiteral("复制"));
    printButton = addButton(this, *buttons, QStringLiteral("PrintButton"), QStringLiteral("打印"));
    closeButton = addButton(this, *buttons, QStringLiteral("CloseButton"), QStringLiteral("关闭"));
    pairButton->setDefault(true);
    layout->addLayout(buttons);

    resultMemo = newMemo(this, QStringLiteral("ResultMemo"));
    layout->addWidget(resultMemo, 1);

    pairingQuery.setConnectionString(BirthConnectionString());
    connect(pairButton, &QPushButton::clicked, this, [this] { runReportingErrors([this] { onPairClicked(); }); });
    connect(copyButton, &QPushButton::clicked, this, &PairingDialog::onCopyClicked);
    connect(printButton, &QPushButton::clicked, this, &PairingDialog::onPrintClicked);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void PairingDialog::onPairClicked()
{
    resultMemo->clear();
    if (const std::optional<QStringList> lines = pairedLines())
        resultMemo->setPlainText(lines->join(QLatin1Char('\n')));
}

void PairingDialog::onCopyClicked()
{
    const QString text = resultMemo->toPlainText();
    if (!text.trimmed().isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void PairingDialog::onPrintClicked()
{
    runReportingErrors([this] { printMemoReport(resultMemo->toPlainText()); });
}

} // namespace lumora
