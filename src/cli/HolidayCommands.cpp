#include "cli/ArgumentText.h"
#include "cli/Cli.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/DateArguments.h"
#include "cli/FeedOutput.h"
#include "cli/HolidayNotes.h"
#include "core/calendar/HolidaySchedule.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/Error.h"
#include "core/data/Query.h"
#include "core/feeds/CalendarFeed.h"

namespace lumora::cli {
namespace {

// A holiday block may begin or end up to this many days outside a feed's span; its days
// are read too, so the block's event is the same whatever the span.
constexpr int kHolidayReach = 31;

// "the schedule of 2027 is not in the data, which holds the years 2004 to 2026"
QString notInDataComplaint(const QString& asked, const std::optional<HolidayYears>& years)
{
    if (!years)
        return CliText::tr("the schedule of %1 is not in the data, which holds no schedule at all").arg(asked);
    return CliText::tr("the schedule of %1 is not in the data, which holds the years %2 to %3")
        .arg(asked, QString::number(years->first), QString::number(years->last));
}

QString notAYearComplaint(const QString& shown, const std::optional<HolidayYears>& years)
{
    if (!years)
        return CliText::tr("%1 is not a year; the data holds no schedule").arg(shown);
    return CliText::tr("%1 is not a year; the data holds the schedules of %2 to %3")
        .arg(shown, QString::number(years->first), QString::number(years->last));
}

} // namespace

int holidays(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (invocation.args.isEmpty() || invocation.args.size() > 2)
        return usageComplaint(invocation, err);
    try {
        Query query;
        query.setConnectionString(birthConnectionStringIn(invocation.context.dataFolder));
        const UserHolidayFile user = readUserHolidays(invocation.context.userDataFolder, u"holidays", err);
        const KnownHolidayYears known = knownHolidayYears(query, user);
        QList<int> span;
        for (const QString& yearText : invocation.args) {
            const std::optional<int> year = parseWholeNumber(yearText);
            if (!year || *year < 1 || *year > 9999) {
                err << "holidays: " << notAYearComplaint(shownArgument(yearText), known.shipped)
                    << addedYearsText(known, user) << '\n';
                return ExitBadInput;
            }
            span << *year;
        }
        const int first = span.first();
        const int last = span.last();
        if (last < first) {
            err << "holidays: " << CliText::tr("%1 lies before %2").arg(last).arg(first) << '\n';
            return ExitBadInput;
        }
        for (int year = first; year <= last; ++year) {
            if (known.contains(year))
                continue;
            const QString asked = first == last ? QString::number(first) : CliText::tr("%1 to %2").arg(first).arg(last);
            err << "holidays: " << notInDataComplaint(asked, known.shipped) << addedYearsText(known, user) << '\n';
            return ExitNotFound;
        }
        for (const HolidayDay& day : scheduledHolidays(query, user, QDate(first, 1, 1), QDate(last, 12, 31)))
            out << day.date.toString(Qt::ISODate) << '\t' << holidayMark(day.kind) << '\t' << day.name << '\n';
        return ExitOk;
    } catch (const Error& error) {
        err << error.message() << '\n';
        return ExitDataFile;
    }
}

int ics(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (!invocation.args.isEmpty())
        return usageComplaint(invocation, err);
    const int thisYear = invocation.context.today.year();
    const std::optional<QDate> first = dateOption(invocation, u"--from", QDate(thisYear, 1, 1), u"ics", err);
    const std::optional<QDate> last =
        first ? dateOption(invocation, u"--to", QDate(thisYear, 12, 31), u"ics", err) : std::nullopt;
    if (!first || !last)
        return ExitBadInput;
    if (*last < *first) {
        err << "ics: "
            << CliText::tr("--to %1 lies before --from %2")
                   .arg(last->toString(Qt::ISODate), first->toString(Qt::ISODate))
            << '\n';
        return ExitBadInput;
    }
    for (const QDate& date : {*first, *last}) {
        if (!inComputedCnRange(date)) {
            err << "ics: " << outsideComputedComplaint(date.toString(Qt::ISODate)) << '\n';
            return ExitNotFound;
        }
    }
    FeedParts parts;
    if (const QString list = invocation.value(u"--include"); !list.isNull()) {
        const std::optional<FeedParts> named = parseFeedParts(list);
        if (!named) {
            err << "ics: "
                << CliText::tr("--include %1 is not a list of %2, separated by commas, each once")
                       .arg(shownArgument(list), kFeedPartNames)
                << '\n';
            return ExitBadInput;
        }
        parts = *named;
    }

    QList<HolidayDay> holidayDays;
    if (parts.holidays) {
        try {
            Query query;
            query.setConnectionString(birthConnectionStringIn(invocation.context.dataFolder));
            const UserHolidayFile user = readUserHolidays(invocation.context.userDataFolder, u"ics", err);
            holidayDays = scheduledHolidays(query, user, first->addDays(-kHolidayReach), last->addDays(kHolidayReach));
            noteYearsWithoutSchedule(knownHolidayYears(query, user), user, *first, *last, u"ics", err);
        } catch (const Error& error) {
            err << error.message() << '\n';
            return ExitDataFile;
        }
    }
    return writeFeed(
        invocation,
        IcsCalendar{kCalendarFeedName.toString(), {}, calendarFeedEvents(*first, *last, parts, holidayDays)}, out, err);
}

} // namespace lumora::cli
