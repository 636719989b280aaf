#include "cli/HolidayNotes.h"

#include "core/calendar/Holidays.h"

namespace lumora::cli {

void noteYearsWithoutSchedule(Query& query, const QDate& first, const QDate& last, QStringView command,
                              QTextStream& err)
{
    const std::optional<HolidayYears> years = queryHolidayYears(query);
    QList<int> unknown;
    for (int year = first.year(); year <= last.year(); ++year)
        if (!years || !years->contains(year))
            unknown << year;
    if (unknown.isEmpty())
        return;
    err << command << ": the official holidays of ";
    if (unknown.size() == 1)
        err << unknown.first() << " are";
    else if (unknown.last() - unknown.first() + 1 == unknown.size())
        err << unknown.first() << " to " << unknown.last() << " are";
    else
        err << "some of these years are";
    err << " not known yet";
    if (years)
        err << "; the data holds the schedules of " << years->first << " to " << years->last;
    err << '\n';
}

} // namespace lumora::cli
