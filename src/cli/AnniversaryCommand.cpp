#include "cli/ArgumentText.h"
#include "cli/Cli.h"
#include "cli/CliText.h"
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

constexpr const char* kNotAYear = QT_TRANSLATE_NOOP("CliText", "%1 is not a year from %2 to %3");
constexpr const char* kNotALunarMonth = QT_TRANSLATE_NOOP("CliText", "%1 is not a lunar month from %2 to %3");
constexpr const char* kNotALunarDay = QT_TRANSLATE_NOOP("CliText", "%1 is not a lunar day from %2 to %3");

struct YearSpan {
    int first = 0;
    int last = 0;
};

// A whole number from `low` to `high`; nothing, after the complaint, for anything else.
// `complaint` is marked for translation: "%1 is not a … from %2 to %3".
std::optional<int> numberArgument(const QString& text, const char* complaint, int low, int high, QTextStream& err)
{
    const std::optional<int> number = parseWholeNumber(text);
    if (!number || *number < low || *number > high) {
        err << "anniversary: "
            << CliText::tr(complaint).arg(shownArgument(text), QString::number(low), QString::number(high)) << '\n';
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
        const std::optional<int> year = numberArgument(from, kNotAYear, 1, 9999, err);
        if (!year)
            return int(ExitBadInput);
        years = {*year, *year + kDefaultYearCount - 1};
    }
    if (!to.isNull()) {
        const std::optional<int> year = numberArgument(to, kNotAYear, 1, 9999, err);
        if (!year)
            return int(ExitBadInput);
        years.last = *year;
    }
    if (years.last < years.first) {
        err << "anniversary: " << CliText::tr("--to %1 lies before the first year %2").arg(years.last).arg(years.first)
            << '\n';
        return int(ExitBadInput);
    }
    const YearSpan covered{kFirstComputedCnYear, kLastComputedCnYear};
    if (years.last < covered.first || years.first > covered.last) {
        err << "anniversary: "
            << CliText::tr("the calendar covers the lunar years %1 to %2; %3 to %4 lie outside it")
                   .arg(covered.first)
                   .arg(covered.last)
                   .arg(years.first)
                   .arg(years.last)
            << '\n';
        return int(ExitNotFound);
    }
    if (years.first < covered.first || years.last > covered.last) {
        const YearSpan clipped{std::max(years.first, covered.first), std::min(years.last, covered.last)};
        err << "anniversary: "
            << CliText::tr("warning: the calendar covers the lunar years %1 to %2; showing %3 to %4")
                   .arg(covered.first)
                   .arg(covered.last)
                   .arg(clipped.first)
                   .arg(clipped.last)
            << '\n';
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
            err << "anniversary: "
                << CliText::tr("warning: %1 of the lunar year %2 falls outside the calendar, which runs from %3 to %4")
                       .arg(lunarDayText(lunarDay), QString::number(year), firstComputedCnDay().toString(Qt::ISODate),
                            lastComputedCnDay().toString(Qt::ISODate))
                << '\n';
            continue;
        }
        leapSeen = leapSeen || CnDateOf(date) < 0; // only a leap month's day has a negative code
        dates << date;
    }
    if (dates.isEmpty())
        return int(ExitNotFound);
    if (lunarDay.leap && !leapSeen) {
        err << "anniversary: "
            << CliText::tr("no lunar year from %1 to %2 has a leap month after %3")
                   .arg(QString::number(years.first), QString::number(years.last),
                        CnMonthName(lunarDay.month * 100 + 1))
            << '\n';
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
    const std::optional<int> month = numberArgument(invocation.args[0], kNotALunarMonth, 1, 12, err);
    const std::optional<int> day = month ? numberArgument(invocation.args[1], kNotALunarDay, 1, 30, err) : std::nullopt;
    if (!month || !day)
        return ExitBadInput;
    const bool feed = invocation.hasFlag(u"--ics");
    for (const QStringView option : {u"-o", u"--name"}) {
        if (!feed && !invocation.value(option).isNull()) {
            err << "anniversary: " << CliText::tr("%1 is for a feed; add --ics").arg(option) << '\n';
            return ExitBadInput;
        }
    }
    const QString name = invocation.value(u"--name");
    if (!name.isNull() && name.trimmed().isEmpty()) {
        err << "anniversary: " << CliText::tr("--name is blank; give the events a name, or leave --name out") << '\n';
        return ExitBadInput;
    }
    if (holdsControl(name)) {
        err << "anniversary: "
            << CliText::tr("--name %1 holds a line break or a control character").arg(shownArgument(name)) << '\n';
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
