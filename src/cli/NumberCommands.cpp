#include "cli/ArgumentText.h"
#include "cli/Cli.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/Error.h"
#include "core/data/Query.h"
#include "core/readings/NumberReading.h"
#include "core/readings/Numerology.h"
#include "core/readings/PhoneReading.h"

namespace lumora::cli {
namespace {

constexpr QStringView kStateCaption = u"状态：";
constexpr QStringView kVerdictCaption = u"吉凶：";
constexpr QStringView kDetailsCaption = u"具体表现：";
constexpr QStringView kNumberCaption = u"输入号码是：";
constexpr QStringView kQqNumberCaption = u"qq号码是：";
constexpr QStringView kPhoneNumberCaption = u"手机号码是：";
// The windows' complaints about an empty box, whose words the Chinese translation keeps.
constexpr const char* kNoNumber = QT_TRANSLATE_NOOP("CliText", "Please enter your number!");
constexpr const char* kNoQqNumber = QT_TRANSLATE_NOOP("CliText", "Please enter your QQ number!");
constexpr const char* kNoPhoneNumber = QT_TRANSLATE_NOOP("CliText", "Please enter an 11-digit mobile phone number!");

// The windows' result lines: a caption, then the value.
void writeResultLines(QTextStream& out, QStringView numberCaption, const QString& number, const QString& state,
                      const QString& verdict, const QString& details)
{
    out << numberCaption << number << '\n'
        << kStateCaption << state << '\n'
        << kVerdictCaption << verdict << '\n'
        << kDetailsCaption << details << '\n';
}

} // namespace

int number(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (invocation.args.size() != 1)
        return usageComplaint(invocation, err);
    const bool qq = invocation.hasFlag(u"--qq");
    // Trimmed as the number windows trim their box; what is left is shown as typed.
    const QString typed = invocation.args.first().trimmed();
    if (typed.isEmpty()) {
        err << CliText::tr(qq ? kNoQqNumber : kNoNumber) << '\n';
        return ExitBadInput;
    }
    QString entry;
    try {
        entry = numerologyReading(typed);
    } catch (const Error& error) {
        err << error.message() << '\n';
        return ExitBadInput;
    }
    if (invocation.hasFlag(u"--raw")) {
        out << entry << '\n';
        return ExitOk;
    }
    const NumberReading reading = splitNumberReading(entry);
    writeResultLines(out, qq ? kQqNumberCaption : kNumberCaption, typed, reading.summary, reading.verdict,
                     reading.personality);
    return ExitOk;
}

int phone(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (invocation.args.size() != 1)
        return usageComplaint(invocation, err);
    const QString typed = invocation.args.first().trimmed();
    if (typed.isEmpty()) {
        err << CliText::tr(kNoPhoneNumber) << '\n';
        return ExitBadInput;
    }
    const QString number = withoutCallingCode(typed);
    QString key;
    try {
        key = shoujiinfostr(number);
    } catch (const Error& error) {
        err << error.message() << '\n';
        return ExitBadInput;
    }
    if (invocation.hasFlag(u"--key")) {
        out << key << '\n';
        return ExitOk;
    }

    std::optional<PhoneReading> reading;
    try {
        Query query;
        query.setConnectionString(dreamConnectionStringIn(invocation.context.dataFolder));
        reading = queryPhoneReading(query, key);
    } catch (const Error& error) {
        err << error.message() << '\n';
        return ExitDataFile;
    }
    if (!reading) {
        err << CliText::tr("dream.dll holds no phone number reading for the key %1").arg(key) << '\n';
        return ExitNotFound;
    }
    writeResultLines(out, kPhoneNumberCaption, echoedText(number), reading->title, reading->verdict, reading->content);
    return ExitOk;
}

} // namespace lumora::cli
