#include "ui/readings/BloodTypePairingWindow.h"

#include "core/readings/BloodTypePairing.h"
#include "ui/forms/FormRows.h"
#include "ui/forms/Opener.h"

#include <QBoxLayout>
#include <QComboBox>

namespace lumora {

BloodTypePairingWindow* bloodTypePairingWindow = nullptr;

namespace {

constexpr QSize kClientSize(520, 400);

QComboBox* addTypeList(QWidget* parent, QBoxLayout& row, const QString& objectName)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    for (int type = 0; type < int(kBloodTypes.size()); ++type)
        list->addItem(bloodTypeTitle(type));
    row.addWidget(list);
    return list;
}

} // namespace

BloodTypePairingWindow::BloodTypePairingWindow(QWidget* parent)
    : PairingDialog(QStringLiteral("BloodTypePairingWindow"), QStringLiteral("血型配对"), kClientSize, parent)
{
    auto* row = new QHBoxLayout;
    addCaption(this, *row, QStringLiteral("甲方血型："));
    typeLists[0] = addTypeList(this, *row, QStringLiteral("FirstTypeList"));
    row->addSpacing(24);
    addCaption(this, *row, QStringLiteral("乙方血型："));
    typeLists[1] = addTypeList(this, *row, QStringLiteral("SecondTypeList"));
    row->addStretch();
    pickingRows->addLayout(row);
}

std::optional<QStringList> BloodTypePairingWindow::pairedLines()
{
    const int first = typeLists[0]->currentIndex();
    const int second = typeLists[1]->currentIndex();
    const std::optional<PairReading> reading = queryBloodTypePair(pairingQuery, first, second);
    if (!reading)
        return std::nullopt;
    return bloodTypeMemoLines(first, second, *reading);
}

void openBloodTypePairingWindow()
{
    openReplacing(bloodTypePairingWindow);
}

} // namespace lumora
