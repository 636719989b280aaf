#include "ui/readings/ZodiacPairingWindow.h"

#include "core/data/ConnectionStrings.h"
#include "core/data/Error.h"
#include "core/data/SafeFileWriting.h"
#include "core/readings/ZodiacPairing.h"
#include "ui/forms/FormRows.h"
#include "ui/forms/FormWindow.h"
#include "ui/forms/Opener.h"
#include "ui/platform/ErrorReport.h"
#include "ui/platform/Platform.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include <optional>

namespace lumora {

ZodiacPairingWindow* zodiacPairingWindow = nullptr;

namespace {

constexpr QSize kClientSize(560, 480);

// A pure selection list of the twelve animals, on 鼠.
QComboBox* addAnimalList(QWidget* parent, QBoxLayout& row, const QString& objectName)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setEditable(false);
    for (const QStringView animal : kZodiacAnimals)
        list->addItem(animal.toString());
    row.addWidget(list);
    return list;
}

} // namespace

ZodiacPairingWindow::ZodiacPairingWindow(QWidget* parent) : QDialog(parent)
{
    setUpFixedDialog(*this, QStringLiteral("TFrm_SxPeid"), QStringLiteral("生肖配对"), kClientSize);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    auto* animals = new QHBoxLayout;
    addCaption(this, *animals, QStringLiteral("男的生肖："));
    manAnimalList = addAnimalList(this, *animals, QStringLiteral("ComboBoxDL"));
    animals->addSpacing(24);
    addCaption(this, *animals, QStringLiteral("女的生肖："));
    womanAnimalList = addAnimalList(this, *animals, QStringLiteral("ComboBoxXX"));
    animals->addStretch();
    layout->addLayout(animals);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pairButton = addButton(this, *buttons, QStringLiteral("RzBitBtn1"), QStringLiteral("配对"));
    saveButton = addButton(this, *buttons, QStringLiteral("RzBitBtn2"), QStringLiteral("保存"));
    closeButton = addButton(this, *buttons, QStringLiteral("RzBitBtn4"), QStringLiteral("关闭"));
    layout->addLayout(buttons);

    resultMemo = newMemo(this, QStringLiteral("RzMemo1"));
    layout->addWidget(resultMemo, 1);

    connect(pairButton, &QPushButton::clicked, this, [this] { runReportingErrors([this] { onPairClicked(); }); });
    connect(saveButton, &QPushButton::clicked, this, [this] { runReportingErrors([this] { onSaveClicked(); }); });
    connect(closeButton, &QPushButton::clicked, this, &ZodiacPairingWindow::onCloseClicked);
}

void ZodiacPairingWindow::onShown()
{
    shownPairName.clear();
    pairingQuery.setConnectionString(BirthConnectionString());
}

void ZodiacPairingWindow::onPairClicked()
{
    const QString man = manAnimalList->currentText().trimmed();
    const QString woman = womanAnimalList->currentText().trimmed();
    std::optional<PairingRow> row;
    try {
        row = queryPairing(pairingQuery, man, woman);
    } catch (const Error&) {
        return; // a data file that fails leaves the memo and the name as they were, without a word
    }
    resultMemo->clear();
    if (!row)
        return;
    const QStringList lines = pairingMemoLines(man, woman, *row, [] { platform().beep(); });
    setMemoText(*resultMemo, lines.join(QLatin1Char('\n')));
    shownPairName = pairName(man, woman);
}

void ZodiacPairingWindow::onSaveClicked()
{
    const QString memoText = resultMemo->toPlainText();
    if (shownPairName.isEmpty() || memoText.trimmed().isEmpty())
        return;
    const QString chosen = platform().saveFileName(this, QStringLiteral("保存"), QStringLiteral("文本文件 (*.txt)"),
                                                   suggestedSaveName(shownPairName));
    if (chosen.isEmpty())
        return;
    // Whatever name was chosen, ".txt" follows it: abc.txt becomes abc.txt.txt.
    const QString path = chosen + QStringLiteral(".txt");
    try {
        writeFileWhole(path, pairingFileBytes(memoText.split(QLatin1Char('\n'))));
    } catch (const Error& error) {
        // Silence here would let the user believe the result was saved.
        platform().showTip(error.message());
    }
}

void ZodiacPairingWindow::onCloseClicked()
{
    close();
}

void ZodiacPairingWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        onShown();
}

void openZodiacPairingWindow()
{
    openReplacing(zodiacPairingWindow);
}

} // namespace lumora
