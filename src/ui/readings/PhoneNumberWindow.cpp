#include "ui/readings/PhoneNumberWindow.h"

#include "core/data/ConnectionStrings.h"
#include "core/data/Error.h"
#include "core/data/Query.h"
#include "core/readings/PhoneReading.h"
#include "ui/forms/Opener.h"
#include "ui/platform/ErrorReport.h"
#include "ui/platform/Platform.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include <optional>

namespace lumora {

PhoneNumberWindow* phoneNumberWindow = nullptr;

PhoneNumberWindow::PhoneNumberWindow(QWidget* parent)
    : ReadingForm({QStringLiteral("TFrm_SJcs"), QStringLiteral("手机号码测算"), QStringLiteral("输入号码："),
                   ToolBox::Number, int(kPhoneNumberDigits + kLongestCallingCode), QSize(440, 360)},
                  QStringLiteral("手机号码是："), parent)
{
    auto* hint = new QLabel(QStringLiteral("请注意：手机号码是11位，请正确输入。"), this);
    column().insertWidget(1, hint);

    noteLabel =
        new QLabel(QStringLiteral("注：有些人会问，手机号码为什么会影响一个人的运势？其实这就像风水、阳宅会影响运势"
                                  "命运的意义是一样的。虽然这只是一个号码，但是它与您的生活息息相关，也代表您与所"
                                  "有人的沟通桥梁！"),
                   this);
    noteLabel->setObjectName(QStringLiteral("RzLabel3"));
    noteLabel->setWordWrap(true);
    column().addWidget(noteLabel);
}

QString PhoneNumberWindow::shoujiinfostr(const QString& trimmedNumber)
{
    return lumora::shoujiinfostr(trimmedNumber);
}

bool PhoneNumberWindow::inputTakes(QChar typed) const
{
    if (typed != u'+' && !ToolForm::inputTakes(typed))
        return false;
    // The box's text once the key has replaced the selection or gone in at the cursor.
    QString after = inputBox->text();
    const qsizetype at = inputBox->hasSelectedText() ? inputBox->selectionStart() : inputBox->cursorPosition();
    after.remove(at, inputBox->selectedText().size());
    after.insert(at, typed);
    if (typed == u'+')
        return after.lastIndexOf(u'+') == 0;
    return withoutCallingCode(after).size() <= kPhoneNumberDigits;
}

void PhoneNumberWindow::onQueryClicked()
{
    const QString number = withoutCallingCode(trimmedInput());
    if (number.isEmpty()) {
        platform().showTip(QStringLiteral("请输入11位手机号码！"));
        return;
    }
    // Another number's reading must not stand under this one, whatever follows: a number
    // without a key goes to the error box, a data file that fails leaves the lines empty.
    showResult({}, {}, {}, {});
    const QString key = shoujiinfostr(number);
    std::optional<PhoneReading> reading;
    try {
        Query query;
        query.setConnectionString(DreamConnectionString());
        reading = queryPhoneReading(query, key);
    } catch (const Error&) {
        return; // without a word, as the data file's other readers in these windows
    }
    // No row for the key: the number alone.
    const PhoneReading shown = reading.value_or(PhoneReading{});
    showResult(number, shown.title, shown.verdict, shown.content);
}

void PhoneNumberWindow::onShown()
{
    if (!inputBox->text().isEmpty())
        onQueryClicked();
}

void PhoneNumberWindow::showEvent(QShowEvent* event)
{
    ReadingForm::showEvent(event);
    if (!event->spontaneous())
        runReportingErrors([this] { onShown(); });
}

void openPhoneNumberWindow()
{
    openReplacing(phoneNumberWindow);
}

} // namespace lumora
