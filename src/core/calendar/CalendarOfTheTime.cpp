#include "core/calendar/CalendarOfTheTime.h"

#include "core/calendar/LunarCalendar.h"
#include "core/data/Error.h"
#include "core/data/ResourceTable.h"
#include "core/sky/SkyEvents.h"

#include <algorithm>

namespace lumora {
namespace {

enum Column { Day, Event, Reckoning, Source, ColumnCount };

constexpr QStringView kTable = u":/calendar/calendar-of-the-time.tsv";

int termNamed(const QString& name)
{
    for (int term = 1; term <= 24; ++term)
        if (solarTermName(term) == name)
            return term;
    return 0;
}

// The computed day of the event the calendar of the time put on `day`: the new moon
// nearest to it, or the term of its year.
QDate computedDayOf(const QDate& day, int term)
{
    if (term != 0)
        return sky::beijingTimeOf(sky::solarTermJulianDayTT(day.year(), term)).date;
    return sky::beijingTimeOf(sky::newMoonJulianDayTT(static_cast<double>(day.toJulianDay()))).date;
}

QList<KeptDay> readKeptDays()
{
    QList<KeptDay> days;
    for (const QStringList& row : readResourceTable(kTable.toString(), ColumnCount)) {
        const QDate day = QDate::fromString(row[Day], Qt::ISODate);
        if (!day.isValid() || !inComputedCnRange(day))
            throw Error(QStringLiteral("%1: “%2” is no day of the calendar").arg(kTable, row[Day]));
        const int term = termNamed(row[Event]);
        days.append({day, computedDayOf(day, term), term, row[Event], row[Reckoning]});
    }
    std::sort(days.begin(), days.end(), [](const KeptDay& a, const KeptDay& b) { return a.day < b.day; });
    return days;
}

template <typename Matches> const KeptDay* findKept(Matches matches)
{
    const QList<KeptDay>& days = keptDays();
    const auto found = std::find_if(days.cbegin(), days.cend(), matches);
    return found == days.cend() ? nullptr : &*found;
}

} // namespace

const QList<KeptDay>& keptDays()
{
    static const QList<KeptDay> days = readKeptDays();
    return days;
}

const KeptDay* keptMonthStart(const QDate& computedDay)
{
    return keptTerm(0, computedDay);
}

const KeptDay* keptTerm(int term, const QDate& computedDay)
{
    return findKept([&](const KeptDay& kept) { return kept.term == term && kept.computedDay == computedDay; });
}

const KeptDay* keptDayOn(const QDate& day, int term)
{
    return findKept([&](const KeptDay& kept) { return kept.term == term && kept.day == day; });
}

} // namespace lumora
