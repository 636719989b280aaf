#include "cli/FeedOutput.h"

#include "cli/Cli.h"
#include "cli/CliText.h"
#include "cli/DateArguments.h"
#include "core/data/Error.h"
#include "core/data/SafeFileWriting.h"

namespace lumora::cli {

std::optional<QDate> dateOption(const Invocation& invocation, QStringView option, const QDate& fallback,
                                QStringView command, QTextStream& err)
{
    const QString value = invocation.value(option);
    if (value.isNull())
        return fallback;
    const DateArguments parsed = parseDateArguments({value}, 1);
    if (const auto* complaint = std::get_if<DateArgumentComplaint>(&parsed)) {
        err << command << ": " << option << ' ' << complaint->message << '\n';
        return std::nullopt;
    }
    return std::get<QList<DateArgument>>(parsed).first().date;
}

int writeFeed(const Invocation& invocation, IcsCalendar calendar, QTextStream& out, QTextStream& err)
{
    calendar.stamp = invocation.context.now.isValid() ? invocation.context.now : feedMoment();
    const QByteArray text = icsText(calendar);
    const QString path = invocation.value(u"-o");
    // "-" is standard output, as for most tools that take a file name.
    if (path.isNull() || path == u"-") {
        out << QString::fromUtf8(text);
        return ExitOk;
    }
    try {
        writeFileWhole(path, text);
    } catch (const Error& error) {
        err << error.message() << '\n';
        return ExitWriteFailed;
    }
    return ExitOk;
}

} // namespace lumora::cli
