#include "cli/HolidayNotes.h"

#include "cli/ArgumentText.h"
#include "cli/CliText.h"
#include "core/data/LocalPath.h"

#include <algorithm>

namespace lumora::cli {
namespace {

// More bad lines than this are counted, not listed: a file that is not a holiday file at
// all would otherwise fill the terminal.
constexpr qsizetype kListedProblems = 10;

QString faultText(const HolidayLineProblem& problem)
{
    switch (problem.fault) {
    case HolidayLineFault::NotUtf8:
        return CliText::tr("the line is not UTF-8 text");
    case HolidayLineFault::FieldCount:
        return CliText::tr("the line is not the 3 tab-separated fields DATE<TAB>休|班<TAB>NAME (fields found: %1)")
            .arg(problem.text);
    case HolidayLineFault::BadDate:
        return CliText::tr("%1 is not a day written YYYY-MM-DD").arg(shownArgument(problem.text));
    case HolidayLineFault::BadKind:
        return CliText::tr("%1 is neither 休 (a day off) nor 班 (a make-up workday)").arg(shownArgument(problem.text));
    case HolidayLineFault::EmptyName:
        return CliText::tr("the holiday's name is empty");
    case HolidayLineFault::ControlCharacter:
        return CliText::tr("the name %1 holds a control character").arg(shownArgument(problem.text));
    case HolidayLineFault::RepeatedDate:
        return CliText::tr("%1 is listed already, on line %2").arg(problem.text).arg(problem.earlierLine);
    }
    return {};
}

QString fileFaultText(const UserHolidayFile& file, const QString& path)
{
    switch (file.state) {
    case UserHolidayFile::State::NotRegular:
        return CliText::tr("%1 is not a regular file").arg(path);
    case UserHolidayFile::State::TooLarge:
        return CliText::tr("%1 is larger than %2 KiB").arg(path).arg(kHolidayFileLimit / 1024);
    case UserHolidayFile::State::Unreadable:
        return CliText::tr("%1 cannot be read (%2)").arg(path, file.reason);
    case UserHolidayFile::State::Missing:
    case UserHolidayFile::State::Read:
        break;
    }
    return {};
}

QString yearRunsText(const QList<int>& years)
{
    QStringList runs;
    for (const HolidayYears& run : yearRuns(years))
        runs << (run.first == run.last ? QString::number(run.first)
                                       : CliText::tr("%1 to %2").arg(run.first).arg(run.last));
    return runs.join(QStringLiteral(", "));
}

} // namespace

UserHolidayFile readUserHolidays(const QString& userDataFolder, QStringView command, QTextStream& err)
{
    UserHolidayFile file = readHolidayFile(userDataFolder);
    const QString path = shownPath(file.path);
    if (const QString fault = fileFaultText(file, path); !fault.isEmpty()) {
        err << CliText::tr("%1: warning: %2; only the shipped holidays are shown").arg(command, fault) << '\n';
        return file;
    }
    for (const HolidayLineProblem& problem : file.problems.first(std::min(file.problems.size(), kListedProblems)))
        err << CliText::tr("%1: warning: %2:%3: %4; the line is left out")
                   .arg(command, path)
                   .arg(problem.line)
                   .arg(faultText(problem))
            << '\n';
    if (const qsizetype more = file.problems.size() - kListedProblems; more > 0)
        err << CliText::tr("%1: warning: %2: %3 more lines are left out").arg(command, path).arg(more) << '\n';
    return file;
}

QString addedYearsText(const KnownHolidayYears& years, const UserHolidayFile& user)
{
    const QList<int> added = years.added();
    if (added.isEmpty())
        return {};
    return CliText::tr("; the holiday file %1 adds %2").arg(shownPath(user.path), yearRunsText(added));
}

void noteYearsWithoutSchedule(const KnownHolidayYears& years, const UserHolidayFile& user, const QDate& first,
                              const QDate& last, QStringView command, QTextStream& err)
{
    QList<int> unknown;
    for (int year = first.year(); year <= last.year(); ++year)
        if (!years.contains(year))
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
    if (years.shipped)
        note = CliText::tr("%1; the data holds the schedules of %2 to %3")
                   .arg(note, QString::number(years.shipped->first), QString::number(years.shipped->last));
    err << command << ": " << note << addedYearsText(years, user) << '\n';
}

} // namespace lumora::cli
