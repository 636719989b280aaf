#include "cli/ArgumentText.h"
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/DateArguments.h"
#include "cli/FeedOutput.h"
#include "core/feeds/Anniversary.h"
#include "core/feeds/CalendarFeed.h"

namespace lumora::cli {
namespace {

constexpr int kDefaultYearCount = 10;

struct YearSpan {
    int first = 0;
    int last = 0;
};

// A whole number from `low` to `high`; nothing, after the complaint, for anything else.
std::optional<int> numberArgument(const QString& text, QStringView what, int low, int high, QTextStream& err)
{
    const std::optional<int> number = parseWholeNumber(text);
    if (!number || *number < low || *number > high) {
        err << "anniversary: " << shownArgument(text) << " is not a " << what << " from " << low << " to " << high
            << '\n';
        return std::nullopt;
    }
    return number;
}

// The years asked for; without --from and --to the next ten from today's, the first of
// them this year's when its day is still to come.
std::variant<YearSpan, int> yearsOf(const Invocation& invocation, const LunarDay& lunarDay, QTextStream& err)
{
    const QDate& today = invocation.context.today;
    int start = lunarYearOf(today);
    if (const QDate date = anniversaryIn(start, lunarDay); date.isValid() && date < today)
        ++start;
    YearSpan years{start, start + kDefaultYearCount - 1};
    const QString from = invocation.value(u"--from");
    const QString to = invocation.value(u"--to");
    if (!from.isNull()) {
        const std::optional<int> year = numberArgument(from, u"year", 1, 9999, err);
        if (!year)
            return int(ExitBadInput);
        years = {*year, *year + kDefaultYearCount - 1};
    }
    if (!to.isNull()) {
        const std::optional<int> year = numberArgument(to, u"year", 1, 9999, err);
        if (!year)
            return int(ExitBadInput);
        years.last = *year;
    }
    if (years.last < years.first) {
        err << "anniversary: --to " << years.last << " lies before the first year " << years.first << '\n';
        return int(ExitBadInput);
    }
    if (years.first < kFirstCnYear || years.last > kLastCnYear) {
        err << "anniversary: "
            << outsideTablesComplaint(QStringLiteral("the years %1 to %2").arg(years.first).arg(years.last)) << '\n';
        return int(ExitNotFound);
    }
    return years;
}

// The day in each year of the span; else the exit status after the complaint.
std::variant<QList<QDate>, int> datesOf(const LunarDay& lunarDay, const YearSpan& years, QTextStream& err)
{
    bool leapSeen = false;
    QList<QDate> dates;
    for (int year = years.first; year <= years.last; ++year) {
        const QDate date = anniversaryIn(year, lunarDay);
        if (!date.isValid()) {
            err << "anniversary: "
                << outsideTablesComplaint(
                       QStringLiteral("%1 of the lunar year %2").arg(lunarDayText(lunarDay)).arg(year))
                << '\n';
            return int(ExitNotFound);
        }
        leapSeen = leapSeen || CnDateOf(date) < 0; // only a leap month's day has a negative code
        dates << date;
    }
    if (lunarDay.leap && !leapSeen) {
        err << "anniversary: no lunar year from " << years.first << " to " << years.last << " has a leap month after "
            << CnMonthName(lunarDay.month * 100 + 1) << '\n';
        return int(ExitBadInput);
    }
    return dates;
}

// All-day events named `name` (农历 and the lunar day asked for when empty), each with
// the lunar date it falls on.
IcsCalendar feedOf(const LunarDay& lunarDay, const QList<QDate>& dates, QString name)
{
    if (name.isEmpty())
        name = QStringLiteral("农历") + lunarDayText(lunarDay);
    const QString kind =
        QStringLiteral("anniversary-%1%2-%3").arg(lunarDay.leap ? u"L" : u"").arg(lunarDay.month).arg(lunarDay.day);
    IcsCalendar calendar{name, {}, {}};
    for (const QDate& date : dates)
        calendar.events << IcsEvent{
            icsUid(date, kind), date, date, name, QStringLiteral("农历") + lunarDateText(CnDateOf(date)), {}};
    return calendar;
}

} // namespace

int anniversary(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (invocation.args.size() != 2)
        return usageComplaint(invocation, err);
    const std::optional<int> month = numberArgument(invocation.args[0], u"lunar month", 1, 12, err);
    const std::optional<int> day = month ? numberArgument(invocation.args[1], u"lunar day", 1, 30, err) : std::nullopt;
    if (!month || !day)
        return ExitBadInput;
    const bool feed = invocation.hasFlag(u"--ics");
    for (const QStringView option : {u"-o", u"--name"}) {
        if (!feed && !invocation.value(option).isNull()) {
            err << "anniversary: " << option << " is for a feed; add --ics\n";
            return ExitBadInput;
        }
    }
    const LunarDay lunarDay{*month, *day, invocation.hasFlag(u"--leap")};
    const std::variant<YearSpan, int> span = yearsOf(invocation, lunarDay, err);
    if (const int* status = std::get_if<int>(&span))
        return *status;
    const std::variant<QList<QDate>, int> found = datesOf(lunarDay, std::get<YearSpan>(span), err);
    if (const int* status = std::get_if<int>(&found))
        return *status;
    const QList<QDate>& dates = std::get<QList<QDate>>(found);
    if (feed)
        return writeFeed(invocation, feedOf(lunarDay, dates, invocation.value(u"--name")), out, err);
    for (const QDate& date : dates)
        out << date.toString(Qt::ISODate) << '\t' << lunarDateText(CnDateOf(date)) << '\n';
    return ExitOk;
}

} // namespace lumora::cli
