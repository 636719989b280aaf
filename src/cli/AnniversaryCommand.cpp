#include "cli/ArgumentText.h"
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/DateArguments.h"
#include "cli/FeedOutput.h"
#include "core/feeds/Anniversary.h"
#include "core/feeds/CalendarFeed.h"

#include <QCryptographicHash>

namespace lumora::cli {
namespace {

constexpr int kDefaultYearCount = 10;
// A name longer than this many UTF-8 bytes enters a UID as a hash, so UIDs stay short.
constexpr qsizetype kLongestNameInUid = 24;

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
    const YearSpan covered{kFirstComputedCnYear, kLastComputedCnYear};
    if (years.last < covered.first || years.first > covered.last) {
        err << "anniversary: the calendar covers the lunar years " << covered.first << " to " << covered.last << "; "
            << years.first << " to " << years.last << " lie outside it\n";
        return int(ExitNotFound);
    }
    if (years.first < covered.first || years.last > covered.last) {
        const YearSpan clipped{std::max(years.first, covered.first), std::min(years.last, covered.last)};
        err << "anniversary: warning: the calendar covers the lunar years " << covered.first << " to " << covered.last
            << "; showing " << clipped.first << " to " << clipped.last << '\n';
        years = clipped;
    }
    return years;
}

// The day in each year of the span; else the exit status after the complaint. Only the
// first and last lunar years of the calendar can lack the day (their other end lies
// outside it): such a year is left out with a warning.
std::variant<QList<QDate>, int> datesOf(const LunarDay& lunarDay, const YearSpan& years, QTextStream& err)
{
    bool leapSeen = false;
    QList<QDate> dates;
    for (int year = years.first; year <= years.last; ++year) {
        const QDate date = anniversaryIn(year, lunarDay);
        if (!date.isValid()) {
            err << "anniversary: warning: " << lunarDayText(lunarDay) << " of the lunar year " << year
                << " falls outside the calendar, which runs from " << firstComputedCnDay().toString(Qt::ISODate)
                << " to " << lastComputedCnDay().toString(Qt::ISODate) << '\n';
            continue;
        }
        leapSeen = leapSeen || CnDateOf(date) < 0; // only a leap month's day has a negative code
        dates << date;
    }
    if (dates.isEmpty())
        return int(ExitNotFound);
    if (lunarDay.leap && !leapSeen) {
        err << "anniversary: no lunar year from " << years.first << " to " << years.last << " has a leap month after "
            << CnMonthName(lunarDay.month * 100 + 1) << '\n';
        return int(ExitBadInput);
    }
    return dates;
}

// A given name as a UID carries it: trimmed and in NFC, so that the same name typed
// another way is the same; a hash of it when long.
QString nameInUid(const QString& name)
{
    const QByteArray bytes = name.trimmed().normalized(QString::NormalizationForm_C).toUtf8();
    if (bytes.size() <= kLongestNameInUid)
        return QString::fromUtf8(bytes);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));
}

// All-day events named `name` (农历 and the lunar day asked for when empty), each with
// the lunar date it falls on. A given name is part of every UID, so that two people's
// feeds on one lunar date stay apart in a calendar program.
IcsCalendar feedOf(const LunarDay& lunarDay, const QList<QDate>& dates, QString name)
{
    QString kind =
        QStringLiteral("anniversary-%1%2-%3").arg(lunarDay.leap ? u"L" : u"").arg(lunarDay.month).arg(lunarDay.day);
    if (name.isEmpty())
        name = QStringLiteral("农历") + lunarDayText(lunarDay);
    else
        kind += u'-' + nameInUid(name);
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
    const QString name = invocation.value(u"--name");
    if (!name.isNull() && name.trimmed().isEmpty()) {
        err << "anniversary: --name is blank; give the events a name, or leave --name out\n";
        return ExitBadInput;
    }
    if (holdsControl(name)) {
        err << "anniversary: --name " << shownArgument(name) << " holds a line break or a control character\n";
        return ExitBadInput;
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
        return writeFeed(invocation, feedOf(lunarDay, dates, name.trimmed()), out, err);
    for (const QDate& date : dates)
        out << date.toString(Qt::ISODate) << '\t' << lunarDateText(CnDateOf(date)) << '\n';
    return ExitOk;
}

} // namespace lumora::cli
