#pragma once
// What the commands that show holidays say on standard error besides their output: the
// faults of the user's holiday file, as warnings the command goes on after, and the years
// whose schedule is not known yet: without a word, a year with no 休 and 班 would pass for
// one without holidays.

#include "core/calendar/HolidayFile.h"
#include "core/calendar/HolidaySchedule.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTextStream>

namespace lumora::cli {

// The holiday file in the user data folder, after writing "COMMAND: warning: FILE:LINE: …"
// to err for each line left out, or a warning that the file could not be read at all.
UserHolidayFile readUserHolidays(const QString& userDataFolder, QStringView command, QTextStream& err);

// "; the holiday file ~/.local/share/Lumora/holidays.tsv adds 2027", when the user's file
// holds years the shipped data lacks; else empty.
QString addedYearsText(const KnownHolidayYears& years, const UserHolidayFile& user);

// Writes "COMMAND: the official holidays of 2027 are not known yet; …" to err when a year
// from first to last has no schedule, shipped or the user's.
void noteYearsWithoutSchedule(const KnownHolidayYears& years, const UserHolidayFile& user, const QDate& first,
                              const QDate& last, QStringView command, QTextStream& err);

} // namespace lumora::cli
