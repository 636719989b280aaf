#include "cli/HolidayNotes.h"

#include "cli/CliText.h"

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
    QString note;
    if (unknown.size() == 1)
        note = CliText::tr("the official holidays of %1 are not known yet").arg(unknown.first());
    else if (unknown.last() - unknown.first() + 1 == unknown.size())
        note =
            CliText::tr("the official holidays of %1 to %2 are not known yet").arg(unknown.first()).arg(unknown.last());
    else
        note = CliText::tr("the official holidays of some of these years are not known yet");
    if (years)
        note = CliText::tr("%1; the data holds the schedules of %2 to %3")
                   .arg(note, QString::number(years->first), QString::number(years->last));
    err << command << ": " << note << '\n';
}

} // namespace lumora::cli
