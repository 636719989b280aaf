#include "core/almanac/DayNotes.h"

#include "core/almanac/ComputedAlmanac.h"
#include "core/almanac/DailyAlmanac.h"
#include "core/almanac/DayHours.h"
#include "core/calendar/LunarCalendar.h"
#include "core/data/Query.h"

#include <algorithm>

namespace lumora {
namespace {

// Columns read by position in this order; a day without further facts still has its note.
enum Column { Gn, Nn, Yi, Ji, DutyGod, Path };
constexpr QStringView kNotesSql =
    u"select lumora.gn, nn, yi, ji, zhishen, huangdao from lumora left join lumora_extra on lumora_extra.gn = "
    u"lumora.gn where lumora.gn between #%1# and #%2# order by lumora.gn";

QStringList noteLines(const QDate& date, const QString& nn, const QString& dutyGod, const QString& path,
                      const QString& yi, const QString& ji)
{
    QStringList lines{date.toString(Qt::ISODate) + QStringLiteral("  ") + shownOverview(nn, date)};
    if (!dutyGod.isEmpty())
        lines << dutyGodLine(dutyGod, path);
    lines << QStringLiteral("宜:") + yi << QStringLiteral("忌:") + ji;
    return lines;
}

void addStoredNotes(QMap<QDate, QStringList>& notes, Query& query, const QDate& first, const QDate& last)
{
    query.close();
    query.setSql(kNotesSql.toString().arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate)));
    query.open();
    for (bool row = query.hasRow(); row; row = query.next()) {
        const QDate date = QDate::fromString(query.text(Gn), Qt::ISODate);
        notes.insert(date, noteLines(date, query.text(Nn), query.text(DutyGod), query.text(Path), query.text(Yi),
                                     query.text(Ji)));
    }
}

void addComputedNotes(QMap<QDate, QStringList>& notes, const QDate& first, const QDate& last)
{
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        if (isStoredAlmanacDay(date))
            continue;
        if (const std::optional<ComputedDay> day = computedAlmanacDay(date))
            notes.insert(date,
                         noteLines(date, day->row.nn, day->facts.dutyGod, day->facts.path, day->row.yi, day->row.ji));
    }
}

} // namespace

QMap<QDate, QStringList> queryDayNotes(Query& query, const QDate& first, const QDate& last)
{
    QMap<QDate, QStringList> notes;
    const QDate storedFirst = std::max(first, QDate(kFirstCnYear, 1, 1));
    const QDate storedLast = std::min(last, QDate(kLastCnYear, 12, 31));
    if (storedFirst <= storedLast)
        addStoredNotes(notes, query, storedFirst, storedLast);
    addComputedNotes(notes, std::max(first, firstAlmanacDay()), std::min(last, lastAlmanacDay()));
    return notes;
}

} // namespace lumora
