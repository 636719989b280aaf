#include "ui/forms/ToolForm.h"

#include "core/data/LatinCase.h"
#include "ui/forms/FormRows.h"
#include "ui/forms/FormWindow.h"
#include "ui/platform/ErrorReport.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace lumora {
namespace {

// Shows and returns Latin letters in upper case, whether typed or pasted.
class UpperCaseLatin final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        input = upperCaseLatin(input);
        return Acceptable;
    }
};

} // namespace

ToolForm::ToolForm(const ToolFormWords& words, QWidget* parent) : QDialog(parent), box_(words.box)
{
    setUpFixedDialog(*this, words.objectName, words.caption, words.clientSize);
    setAttribute(Qt::WA_DeleteOnClose);

    column_ = new QVBoxLayout(this);
    auto* inputRow = new QHBoxLayout;
    addCaption(this, *inputRow, words.boxCaption);
    inputBox = new QLineEdit(this);
    inputBox->setObjectName(QStringLiteral("edtmun"));
    inputBox->setMaxLength(words.maxLength);
    if (box_ == ToolBox::Number)
        inputBox->installEventFilter(this);
    else
        inputBox->setValidator(new UpperCaseLatin(inputBox));
    inputRow->addWidget(inputBox, 1);
    queryButton = addButton(this, *inputRow, QStringLiteral("RzBitBtn1"), QStringLiteral("测算"));
    closeButton = addButton(this, *inputRow, QStringLiteral("RzBitBtn2"), QStringLiteral("关闭"));
    // Enter belongs to the box, not to a default button.
    queryButton->setAutoDefault(false);
    closeButton->setAutoDefault(false);
    column_->addLayout(inputRow);

    auto* group = new QGroupBox(QStringLiteral("测算结果"), this);
    results_ = new QGridLayout(group);
    results_->setColumnStretch(1, 1);
    column_->addWidget(group, 1);

    const auto analyse = [this] { runReportingErrors([this] { onQueryClicked(); }); };
    connect(queryButton, &QPushButton::clicked, this, analyse);
    connect(inputBox, &QLineEdit::returnPressed, this, analyse);
    connect(closeButton, &QPushButton::clicked, this, &ToolForm::onCloseClicked);
}

void ToolForm::onCloseClicked()
{
    close();
}

QVBoxLayout& ToolForm::column()
{
    return *column_;
}

QLabel* ToolForm::addResultLine(const QString& caption, const QString& valueName)
{
    auto* group = results_->parentWidget();
    // Lines stay at the top of the group: the stretch moves below the newest one.
    const int row = results_->rowCount() > 0 ? results_->rowCount() - 1 : 0;
    results_->setRowStretch(row, 0);
    if (!caption.isEmpty())
        results_->addWidget(new QLabel(caption, group), row, 0, Qt::AlignTop | Qt::AlignRight);
    auto* value = new QLabel(group);
    value->setObjectName(valueName);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (caption.isEmpty())
        results_->addWidget(value, row, 0, 1, 2, Qt::AlignTop);
    else
        results_->addWidget(value, row, 1, Qt::AlignTop);
    results_->setRowStretch(row + 1, 1);
    return value;
}

QString ToolForm::trimmedInput() const
{
    return inputBox->text().trimmed();
}

bool ToolForm::inputTakes(QChar typed) const
{
    return typed >= u'0' && typed <= u'9';
}

bool ToolForm::onInputKeyPress(const QKeyEvent& event) const
{
    const QString text = event.text();
    // Keys that type nothing (arrows, Delete), control characters (Backspace, Enter) and
    // shortcuts (the clipboard's Ctrl+V) pass; of what is typed, what the box takes.
    if (text.isEmpty() || text.front().category() == QChar::Other_Control ||
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return true;
    return text.size() == 1 && inputTakes(text.front());
}

bool ToolForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == inputBox && event->type() == QEvent::KeyPress && !onInputKeyPress(*static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

ReadingForm::ReadingForm(const ToolFormWords& words, const QString& firstLineCaption, QWidget* parent)
    : ToolForm(words, parent)
{
    subjectLine = addResultLine(firstLineCaption, QStringLiteral("RzLabel11"));
    stateLine = addResultLine(QStringLiteral("状态："), QStringLiteral("RzLabel10"));
    verdictLine = addResultLine(QStringLiteral("吉凶："), QStringLiteral("RzLabel9"));
    verdictLine->setStyleSheet(QStringLiteral("color: #FF0000;"));
    descriptionLine = addResultLine(QStringLiteral("具体表现："), QStringLiteral("RzLabel8"));
    descriptionLine->setWordWrap(true);
}

void ReadingForm::showResult(const QString& number, const QString& state, const QString& verdict, const QString& detail)
{
    for (QLabel* value : {subjectLine, stateLine, verdictLine, descriptionLine})
        value->clear();
    subjectLine->setText(number);
    stateLine->setText(state);
    verdictLine->setText(verdict);
    descriptionLine->setText(detail);
}

} // namespace lumora
