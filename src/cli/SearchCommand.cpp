#include "cli/ArgumentText.h"
#include "cli/Cli.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/DateArguments.h"
#include "cli/FeedOutput.h"
#include "core/almanac/ActivityWords.h"
#include "core/almanac/DailyAlmanac.h"
#include "core/almanac/DaySearch.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/Error.h"
#include "core/data/WindowWords.h"
#include "core/feeds/DaySearchFeed.h"

#include <QRegularExpression>

#include <algorithm>

namespace lumora::cli {
namespace {

constexpr QStringView kDefaultSpan = u"一月以内";

// "1990-05-01" or "1990-05-01 13:30", the date in any form a date argument takes; the
// parts go to the search as typed, which checks them and names the person and the field
// it refuses. Nothing for another shape.
std::optional<BirthTexts> personOf(const QString& value, const QString& label)
{
    static const QRegularExpression shape(QStringLiteral("^([^ :]*)(?: ([^ :]*):([^ :]*))?$"));
    const QRegularExpressionMatch match = shape.match(value);
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<std::array<QString, 3>> date = datePartsOf(match.captured(1));
    if (!date)
        return std::nullopt;
    const bool timed = match.hasCaptured(2);
    return BirthTexts{label,
                      (*date)[0],
                      (*date)[1],
                      (*date)[2],
                      timed ? match.captured(2) : QStringLiteral("0"),
                      timed ? match.captured(3) : QStringLiteral("0")};
}

// "南,北", "煞南，煞北" or "南、北": each direction with its 煞 or without.
QStringList directionsOf(const QString& value)
{
    static const QRegularExpression separator(QStringLiteral("[,，、]"));
    QStringList directions = value.split(separator);
    for (QString& direction : directions)
        if (direction.startsWith(u'煞'))
            direction.remove(0, 1);
    return directions;
}

// The complaint about an activity the almanac's lists never use, naming the closest words
// they do use; nothing for one they use. An empty word, or one holding a blank, is left
// to the search's own check.
std::optional<QString> unknownActivity(const QString& activity, const QString& connectionString)
{
    if (activity.isEmpty() || std::any_of(activity.begin(), activity.end(), [](QChar c) { return c.isSpace(); }))
        return std::nullopt;
    if (almanacUsesActivity(connectionString, activity))
        return std::nullopt;
    const QStringList known = almanacActivities(connectionString);
    return CliText::tr("--activity %1 is no word of the almanac's 宜 and 忌 lists; the closest are: %2")
        .arg(shownArgument(activity), closestWords(activity, known, kSuggestedActivityWords).join(u'、'));
}

} // namespace

int search(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (!invocation.args.isEmpty())
        return usageComplaint(invocation, err);
    const bool feed = invocation.hasFlag(u"--ics");
    if (!feed && !invocation.value(u"-o").isNull()) {
        err << "search: " << CliText::tr("-o writes a feed; add --ics") << '\n';
        return ExitBadInput;
    }

    const QString from = invocation.value(u"--from");
    QDate today = invocation.context.today;
    if (!from.isNull()) {
        const DateArguments parsed = parseDateArguments({from}, 1);
        if (const auto* complaint = std::get_if<DateArgumentComplaint>(&parsed)) {
            err << "search: --from " << complaint->message << '\n';
            return ExitBadInput;
        }
        today = std::get<QList<DateArgument>>(parsed).first().date;
    }
    // A first day past the data has nothing to search, and one past year 9999 not even a
    // date the data could be asked for.
    if (today < firstAlmanacDay() || today > lastAlmanacDay()) {
        const char* complaint =
            from.isNull()
                ? QT_TRANSLATE_NOOP("CliText", "today, by the system clock, %1 lies outside the almanac data, which "
                                               "covers %2 to %3")
                : QT_TRANSLATE_NOOP("CliText", "--from %1 lies outside the almanac data, which covers %2 to %3");
        err << "search: "
            << CliText::tr(complaint).arg(today.toString(Qt::ISODate), firstAlmanacDay().toString(Qt::ISODate),
                                          lastAlmanacDay().toString(Qt::ISODate))
            << '\n';
        return ExitNotFound;
    }

    DaySearchConditions conditions;
    conditions.startsOnClockToday = from.isNull();
    conditions.activity = invocation.value(u"--activity");
    if (conditions.activity.isNull())
        conditions.activity = kWeddingActivity.toString();
    conditions.span = invocation.value(u"--span");
    if (conditions.span.isNull())
        conditions.span = kDefaultSpan.toString();
    conditions.suitability = invocation.hasFlag(u"--avoid") ? QStringLiteral("忌") : QStringLiteral("宜");
    conditions.huangdaoOnly = invocation.hasFlag(u"--huangdao");
    for (const auto& [option, value] : invocation.values) {
        if (option == u"--exclude") {
            conditions.excludedDirections << directionsOf(value);
        } else if (option == u"--person") {
            // The windows' name for the person, which the output and the feed show too: data,
            // Chinese in every language.
            const QString label = QStringLiteral("人员%1").arg(conditions.persons.size() + 1);
            const std::optional<BirthTexts> person = personOf(value, label);
            if (!person) {
                err << "search: "
                    << CliText::tr("--person %1 is not DATE[ HH:MM] (1990-05-01 or '1990-05-01 13:30')")
                           .arg(shownArgument(value))
                    << '\n';
                return ExitBadInput;
            }
            conditions.persons << *person;
        }
    }

    try {
        const QString connectionString = birthConnectionStringIn(invocation.context.dataFolder);
        conditions.activity = activityOfCaptionWord(conditions.activity.trimmed());
        if (const std::optional<QString> complaint = unknownActivity(conditions.activity, connectionString)) {
            err << *complaint << '\n';
            return ExitBadInput;
        }
        const DaySearchReport report = searchDays(conditions, today, connectionString);
        QTextStream& lines = report.badInput ? err : out;
        if (report.badInput || !feed)
            for (const QString& line : report.lines)
                lines << echoedText(line) << '\n'; // the heading repeats the activity as typed
        if (report.badInput)
            return ExitBadInput;
        if (feed && report.daysWithoutData > 0) {
            // A feed missing some days would pass for the whole answer in a calendar program.
            err << "search: " << CliText::tr("%1 No feed was written.").arg(report.missingData) << '\n';
            return ExitNotFound;
        }
        const int status = feed ? writeFeed(invocation, daySearchFeed(report), out, err) : int(ExitOk);
        return status == ExitOk && report.daysWithoutData > 0 ? ExitNotFound : status;
    } catch (const Error& error) {
        err << error.message() << '\n';
        return ExitDataFile;
    }
}

} // namespace lumora::cli
