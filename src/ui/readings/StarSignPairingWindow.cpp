#include "ui/readings/StarSignPairingWindow.h"

#include "core/readings/StarSigns.h"
#include "ui/forms/FormRows.h"
#include "ui/forms/Opener.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTimeEdit>

namespace lumora {

StarSignPairingWindow* starSignPairingWindow = nullptr;

namespace {

constexpr QSize kClientSize(640, 520);
// The birthday a ticked box starts from, until the user changes it.
constexpr int kFirstShownBirthYear = 1990;

} // namespace

StarSignPairingWindow::StarSignPairingWindow(QWidget* parent)
    : PairingDialog(QStringLiteral("StarSignPairingWindow"), QStringLiteral("星座配对"), kClientSize, parent)
{
    persons = {addPersonRow(QStringLiteral("甲方星座："), QStringLiteral("First")),
               addPersonRow(QStringLiteral("乙方星座："), QStringLiteral("Second"))};
}

StarSignPairingWindow::PersonRow StarSignPairingWindow::addPersonRow(const QString& caption, const QString& prefix)
{
    auto* row = new QHBoxLayout;
    addCaption(this, *row, caption);
    PersonRow person{new QComboBox(this), new QCheckBox(QStringLiteral("生日："), this), new QDateEdit(this),
                     new QCheckBox(QStringLiteral("时间："), this), new QTimeEdit(this)};
    person.signList->setObjectName(prefix + QStringLiteral("SignList"));
    for (int sign = 0; sign < int(kStarSigns.size()); ++sign)
        person.signList->addItem(starSignTitle(sign));
    person.birthdayBox->setObjectName(prefix + QStringLiteral("BirthdayBox"));
    person.birthdayEdit->setObjectName(prefix + QStringLiteral("BirthdayEdit"));
    person.birthdayEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    person.birthdayEdit->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    person.birthdayEdit->setDate(QDate(kFirstShownBirthYear, 1, 1));
    person.timeBox->setObjectName(prefix + QStringLiteral("TimeBox"));
    person.timeEdit->setObjectName(prefix + QStringLiteral("TimeEdit"));
    person.timeEdit->setDisplayFormat(QStringLiteral("HH:mm"));
    for (QWidget* widget : {static_cast<QWidget*>(person.signList), static_cast<QWidget*>(person.birthdayBox),
                            static_cast<QWidget*>(person.birthdayEdit), static_cast<QWidget*>(person.timeBox),
                            static_cast<QWidget*>(person.timeEdit)})
        row->addWidget(widget);
    row->addStretch();
    pickingRows->addLayout(row);

    // A birthday stands for the sign; a time belongs to a birthday.
    const auto enable = [person] {
        const bool byBirthday = person.birthdayBox->isChecked();
        person.signList->setEnabled(!byBirthday);
        person.birthdayEdit->setEnabled(byBirthday);
        person.timeBox->setEnabled(byBirthday);
        person.timeEdit->setEnabled(byBirthday && person.timeBox->isChecked());
    };
    connect(person.birthdayBox, &QCheckBox::toggled, this, enable);
    connect(person.timeBox, &QCheckBox::toggled, this, enable);
    enable();
    return person;
}

SignSide StarSignPairingWindow::sideOf(const PersonRow& row) const
{
    if (!row.birthdayBox->isChecked())
        return sideOfSign(row.signList->currentIndex());
    const SignSide side = sideOfBirth(
        row.birthdayEdit->date(), row.timeBox->isChecked() ? std::optional<QTime>(row.timeEdit->time()) : std::nullopt);
    // The list shows the sign the birthday was found to have.
    row.signList->setCurrentIndex(side.sign);
    return side;
}

std::optional<QStringList> StarSignPairingWindow::pairedLines()
{
    const SignSide first = sideOf(persons[0]);
    const SignSide second = sideOf(persons[1]);
    const StarSignTable table = queryStarSignTable(pairingQuery);
    const std::optional<PairReading> reading = queryStarSignPair(pairingQuery, first.sign, second.sign);
    if (!reading)
        return std::nullopt;
    return starSignMemoLines(first, second, table, *reading);
}

void openStarSignPairingWindow()
{
    openReplacing(starSignPairingWindow);
}

} // namespace lumora
