#include "cli/ArgumentText.h"
#include "cli/Cli.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/DateArguments.h"
#include "cli/HolidayNotes.h"
#include "core/almanac/ActivityWords.h"
#include "core/almanac/DailyAlmanac.h"
#include "core/almanac/DayHours.h"
#include "core/almanac/DayPillars.h"
#include "core/almanac/DayReasons.h"
#include "core/calendar/HolidaySchedule.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/Error.h"
#include "core/data/Query.h"

#include <QCoreApplication>
#include <QDate>

#include <variant>

namespace lumora::cli {
namespace {

// The day a command of the daily almanac is about, as the window's date check yields it
// ("2015-6-9"), today's without `dateArgs`; else the exit status after the complaint.
std::variant<QString, int> dayOf(const Invocation& invocation, QStringList dateArgs, QStringView command,
                                 QTextStream& err)
{
    if (dateArgs.isEmpty()) {
        const QDate& today = invocation.context.today;
        dateArgs = {today.toString(u"yyyy"), today.toString(u"MM"), today.toString(u"dd")};
    }
    const DateArguments parsed = parseDateArguments(dateArgs, 1);
    if (const auto* complaint = std::get_if<DateArgumentComplaint>(&parsed)) {
        switch (complaint->kind) {
        case DateArgumentComplaint::Kind::WrongCount:
            return usageComplaint(invocation, err);
        case DateArgumentComplaint::Kind::Unreadable:
        case DateArgumentComplaint::Kind::NotADate:
            // Where the almanac window's date check refused the parts, in its own words.
            if (!complaint->pickedMessage.isEmpty())
                err << complaint->pickedMessage << '\n';
            else
                err << command << ": " << complaint->message << '\n';
            return ExitBadInput;
        }
    }
    return std::get<QList<DateArgument>>(parsed).first().dateText;
}

int noEntry(const QString& dateText, QTextStream& err)
{
    err << noAlmanacEntryText(dateText) << '\n';
    return ExitNotFound;
}

// Runs `print` on a query of the almanac data file and the day; a data file that fails is
// reported as such.
template <typename Print>
int printDay(const Invocation& invocation, const QStringList& dateArgs, QStringView command, QTextStream& err,
             Print print)
{
    const std::variant<QString, int> day = dayOf(invocation, dateArgs, command, err);
    if (const int* status = std::get_if<int>(&day))
        return *status;
    try {
        Query query;
        query.setConnectionString(birthConnectionStringIn(invocation.context.dataFolder));
        return print(query, std::get<QString>(day));
    } catch (const Error& error) {
        err << error.message() << '\n';
        return ExitDataFile;
    }
}

// The month's branch and the day's 干支 that decide the day's lists; nothing outside the
// computed calendar.
std::optional<DayPillars> pillarsOf(const QString& dateText)
{
    const QStringList parts = dateText.split(u'-');
    return dayPillarsOf(QDate(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt()));
}

// One line per item of the day's lists: 宜 or 忌, the item, the gods that put it there.
void writeReasons(const DayPillars& pillars, QTextStream& out)
{
    for (const ItemReason& reason : itemReasons(pillars.monthBranch(), pillars.day))
        out << (reason.good ? QChar(u'宜') : QChar(u'忌')) << '\t' << reason.item << '\t' << reason.reason << '\n';
}

// Whether `item` is on the day's 宜 or 忌 list.
bool listedOn(const DayPillars& pillars, const QString& item)
{
    for (const ItemReason& reason : itemReasons(pillars.monthBranch(), pillars.day))
        if (reason.item == item)
            return true;
    return false;
}

} // namespace

int almanac(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    return printDay(invocation, invocation.args, u"almanac", err, [&](Query& query, const QString& dateText) {
        const std::optional<AlmanacEntry> entry = queryDailyAlmanac(query, dateText);
        if (!entry)
            return noEntry(dateText, err);
        const std::optional<DayPillars> pillars = pillarsOf(dateText);
        if (invocation.hasFlag(u"--why") && !pillars)
            return noEntry(dateText, err);
        // The further facts are looked up before anything is written, so a day that lacks
        // them prints nothing rather than half an answer.
        std::optional<DayFacts> facts;
        if (invocation.hasFlag(u"--full")) {
            std::optional<HourlyAlmanac> further = queryHourlyAlmanac(query, dateText);
            if (!further)
                return noEntry(dateText, err);
            facts = std::move(further->facts);
            // The official holiday closes the facts, as in the almanac window; the user's
            // holiday file counts here too.
            const UserHolidayFile user = readUserHolidays(invocation.context.userDataFolder, u"almanac", err);
            facts->holiday = scheduledHolidayTitle(query, user, dateOfDayText(dateText));
        }
        out << entry->overview << '\n';
        for (const QString& line : entry->memoLines)
            out << line << '\n';
        if (facts)
            for (const QString& line : facts->shownLines())
                out << '\n' << line << '\n';
        if (invocation.hasFlag(u"--why")) {
            out << '\n';
            writeReasons(*pillars, out);
        }
        return int(ExitOk);
    });
}

int hours(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    return printDay(invocation, invocation.args, u"hours", err, [&](Query& query, const QString& dateText) {
        const std::optional<HourlyAlmanac> day = queryHourlyAlmanac(query, dateText);
        if (!day)
            return noEntry(dateText, err);
        for (const DoubleHour& hour : day->hours)
            out << hour.fields().join(u'\t') << '\n';
        return int(ExitOk);
    });
}

int why(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (invocation.args.size() < 2)
        return usageComplaint(invocation, err);
    const QString item = activityOfCaptionWord(invocation.args.constLast().trimmed());
    return printDay(
        invocation, invocation.args.first(invocation.args.size() - 1), u"why", err,
        [&](Query& query, const QString& dateText) {
            const std::optional<DayPillars> pillars = pillarsOf(dateText);
            if (!pillars || !queryDailyAlmanac(query, dateText))
                return noEntry(dateText, err);
            const QString connection = birthConnectionStringIn(invocation.context.dataFolder);
            if (!listedOn(*pillars, item) && !almanacUsesActivity(connection, item)) {
                err << "why: "
                    << CliText::tr("%1 is no word of the almanac's 宜 and 忌 lists; the closest are: %2")
                           .arg(shownArgument(item),
                                closestWords(item, almanacActivities(connection), kSuggestedActivityWords).join(u'、'))
                    << '\n';
                return int(ExitBadInput);
            }
            out << whyText(pillars->monthBranch(), pillars->day, item) << '\n';
            return int(ExitOk);
        });
}

} // namespace lumora::cli
