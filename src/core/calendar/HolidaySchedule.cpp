#include "core/calendar/HolidaySchedule.h"

#include <algorithm>

namespace lumora {

bool KnownHolidayYears::contains(int year) const
{
    return (shipped && shipped->contains(year)) || user.contains(year);
}

QList<int> KnownHolidayYears::added() const
{
    QList<int> years;
    for (const int year : user)
        if (!shipped || !shipped->contains(year))
            years << year;
    return years;
}

QList<HolidayDay> scheduledHolidays(Query& query, const HolidayFileDays& user, const QDate& first, const QDate& last)
{
    QList<HolidayDay> days;
    for (const HolidayDay& day : queryHolidays(query, first, last))
        if (!user.years.contains(day.date.year()))
            days << day;
    for (auto year = user.years.lowerBound(first.year()); year != user.years.end() && year.key() <= last.year();
         ++year) {
        for (const HolidayDay& day : *year)
            if (day.date >= first && day.date <= last)
                days << day;
    }
    std::stable_sort(days.begin(), days.end(),
                     [](const HolidayDay& a, const HolidayDay& b) { return a.date < b.date; });
    return days;
}

QMap<QDate, HolidayDay> scheduledHolidayMap(Query& query, const HolidayFileDays& user, const QDate& first,
                                            const QDate& last)
{
    QMap<QDate, HolidayDay> days;
    for (const HolidayDay& day : scheduledHolidays(query, user, first, last))
        days.insert(day.date, day);
    return days;
}

QString scheduledHolidayTitle(Query& query, const HolidayFileDays& user, const QDate& date)
{
    const QList<HolidayDay> days = scheduledHolidays(query, user, date, date);
    return days.isEmpty() ? QString() : holidayTitle(days.first());
}

KnownHolidayYears knownHolidayYears(Query& query, const HolidayFileDays& user)
{
    return KnownHolidayYears{queryHolidayYears(query), user.years.keys()};
}

QList<HolidayYears> yearRuns(const QList<int>& ascendingYears)
{
    QList<HolidayYears> runs;
    for (const int year : ascendingYears) {
        if (!runs.isEmpty() && runs.last().last + 1 == year)
            runs.last().last = year;
        else
            runs << HolidayYears{year, year};
    }
    return runs;
}

} // namespace lumora
