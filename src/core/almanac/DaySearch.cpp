#include "core/almanac/DaySearch.h"

#include "core/almanac/ComputedAlmanac.h"
#include "core/almanac/DailyAlmanac.h"
#include "core/almanac/DayEntryReading.h"
#include "core/almanac/DayHours.h"
#include "core/almanac/DaySearchInput.h"
#include "core/almanac/DaySearchMemo.h"
#include "core/calendar/LunarCalendar.h"
#include "core/calendar/StemBranch.h"
#include "core/data/Error.h"
#include "core/data/Query.h"
#include "core/data/WindowWords.h"

#include <algorithm>

namespace lumora {
namespace {

// The whole span in one query, its columns read by position in this order. Only a search
// for 黄道 days reads the table of further facts, so the plain search needs just `lumora`.
enum Column { Gn, Cong, Yi, Ji, Path };
constexpr QStringView kSpanSql = u"select gn, cong, yi, ji from lumora where gn between #%1# and #%2# order by gn";
constexpr QStringView kSpanWithPathSql =
    u"select lumora.gn, cong, yi, ji, huangdao from lumora left join lumora_extra on lumora_extra.gn = lumora.gn "
    u"where lumora.gn between #%1# and #%2# order by lumora.gn";

QString spanSql(const QDate& first, const QDate& last, bool withPath)
{
    return (withPath ? kSpanWithPathSql : kSpanSql)
        .toString()
        .arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate));
}

QDate dateOfRow(const Query& query)
{
    const QString gn = query.text(Gn);
    const QDate date = QDate::fromString(gn, Qt::ISODate);
    if (!date.isValid())
        throw Error(WindowWords::tr("黄历数据中的日期“%1”无效").arg(gn));
    return date;
}

DayClash clashOf(const QString& cong, const QDate& date)
{
    const std::optional<DayClash> clash = readClash(cong);
    if (!clash)
        throw Error(WindowWords::tr("黄历数据 %1 的冲煞“%2”无法识别").arg(date.toString(Qt::ISODate), cong));
    return *clash;
}

// What the search reads of a day, stored or computed.
struct SearchedDay {
    QString cong;
    QString yi;
    QString ji;
    QString path; // read only for a search of 黄道 days
};

SearchedDay storedDay(const Query& query, bool withPath)
{
    return SearchedDay{query.text(Cong), query.text(Yi), query.text(Ji), withPath ? query.text(Path) : QString()};
}

bool suitsActivity(const SearchedDay& searched, const CheckedConditions& conditions)
{
    if (!conditions.avoid)
        return favoursActivity(searched.yi, conditions.activity);
    return forbidsActivity(searched.yi, searched.ji, conditions.activity);
}

// Nothing when the day does not suit the activity, is not the 黄道 day asked for, clashes
// with a person or has its 煞 in an excluded direction.
std::optional<FoundDay> keptDay(const SearchedDay& searched, const QDate& date, const CheckedConditions& conditions)
{
    if (!suitsActivity(searched, conditions))
        return std::nullopt;
    if (conditions.huangdaoOnly && searched.path != kHuangdaoPath)
        return std::nullopt;
    FoundDay day{date, searched.cong, {}};
    const DayClash clash = clashOf(day.cong, date);
    if (conditions.excludedDirections.contains(clash.direction))
        return std::nullopt;
    const int dayBranch = branchOfCycle(dayCycleOf(date));
    for (const Birth& person : conditions.persons) {
        if (person.branch == clash.branch)
            return std::nullopt;
        day.harmonies << harmonyBetween(dayBranch, person.branch);
    }
    return day;
}

void addDays(QList<QDate>& days, QDate from, const QDate& until)
{
    for (; from < until; from = from.addDays(1))
        days << from;
}

// The stored rows between first and last; a day the table lacks is a day without data.
void searchStored(SearchOutcome& outcome, Query& query, const CheckedConditions& conditions, const QDate& first,
                  const QDate& last)
{
    query.setSql(spanSql(first, last, conditions.huangdaoOnly));
    query.open();
    QDate expected = first; // the day the next row should hold
    for (bool row = query.hasRow(); row; row = query.next()) {
        const QDate date = dateOfRow(query);
        // A field without a value would only drop the day from the result, unseen.
        const QString dateText = date.toString(Qt::ISODate);
        if (const QStringList lost = query.nullColumns(Gn, Path); !lost.isEmpty())
            throw Error(damagedEntryMessage(dateText, u"lumora", lost));
        if (const QStringList lost = query.nullColumns(Path); !lost.isEmpty())
            throw Error(damagedEntryMessage(dateText, u"lumora_extra", lost));
        addDays(outcome.daysWithoutData, expected, date);
        expected = date.addDays(1);
        if (std::optional<FoundDay> day = keptDay(storedDay(query, conditions.huangdaoOnly), date, conditions))
            outcome.days << std::move(*day);
    }
    addDays(outcome.daysWithoutData, expected, last.addDays(1));
    query.close();
}

void searchComputed(SearchOutcome& outcome, const CheckedConditions& conditions, const QDate& date)
{
    const std::optional<ComputedDay> computed = computedAlmanacDay(date);
    if (!computed) {
        outcome.daysWithoutData << date;
        return;
    }
    const SearchedDay searched{computed->row.cong, computed->row.yi, computed->row.ji, computed->facts.path};
    if (std::optional<FoundDay> day = keptDay(searched, date, conditions))
        outcome.days << std::move(*day);
}

// The span day by day: the table's years from the data file in one query, the others
// computed (within 1800–2200).
SearchOutcome search(Query& query, const CheckedConditions& conditions, const QDate& today)
{
    SearchOutcome outcome{today, today.addDays(conditions.spanDays - 1), {}, {}};
    for (QDate date = outcome.first; date <= outcome.last;) {
        if (isStoredAlmanacDay(date)) {
            const QDate last = std::min(outcome.last, QDate(kLastCnYear, 12, 31));
            searchStored(outcome, query, conditions, date, last);
            date = last.addDays(1);
        } else {
            searchComputed(outcome, conditions, date);
            date = date.addDays(1);
        }
    }
    return outcome;
}

} // namespace

DaySearchReport searchDays(const DaySearchConditions& conditions, QDate today, const QString& connectionString)
{
    const auto checked = checkConditions(conditions);
    if (const auto* complaints = std::get_if<QStringList>(&checked))
        return DaySearchReport{true, *complaints, {}, 0, {}, {}, {}, {}, {}};
    const CheckedConditions& valid = std::get<CheckedConditions>(checked);

    Query query;
    query.setConnectionString(connectionString);
    const SearchOutcome outcome = search(query, valid, today);

    DaySearchReport report{false, {}, {}, static_cast<int>(outcome.daysWithoutData.size()), {}, {}, {}, {}, {}};
    report.wanted = wanted(valid);
    report.conditionLines = daySearchHeading(valid, outcome);
    for (const FoundDay& day : outcome.days) {
        report.days << day.date;
        report.dayLines << daySearchDayLine(day, valid.persons);
        report.harmonyDays << harmonisesWithAll(day);
    }
    report.lines = daySearchMemo(valid, outcome, report.conditionLines, report.dayLines);
    if (!outcome.daysWithoutData.isEmpty())
        report.missingData = missingDataLine(outcome);
    return report;
}

} // namespace lumora
