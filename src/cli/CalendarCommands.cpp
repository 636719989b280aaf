#include "cli/ArgumentText.h"
#include "cli/Cli.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/DateArguments.h"
#include "cli/HolidayNotes.h"
#include "cli/MonthGrid.h"
#include "core/calendar/EventNotes.h"
#include "core/calendar/LunarCalendar.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/Error.h"
#include "core/data/Query.h"
#include "core/readings/ConceptionChart.h"

#include <QDate>
#include <QVarLengthArray>

#include <array>
#include <charconv>

namespace lumora::cli {
namespace {

// A chunk of the dump's lines. Appending to it is inlined, where each QString::append is
// a call that checks for sharing and room: the dump appends about twenty times a day.
using DumpText = QVarLengthArray<char16_t, 32 * 1024>;

void appendText(DumpText& text, QStringView part)
{
    text.append(part.utf16(), part.size());
}

// Appends n in decimal, without a QString for it as QString::number would make.
void appendNumber(DumpText& text, int n)
{
    std::array<char, 12> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr;
    for (const char* at = digits.data(); at != end; ++at)
        text.append(static_cast<char16_t>(*at));
}

void appendTwoDigits(DumpText& text, int n)
{
    text.append(static_cast<char16_t>(u'0' + n / 10));
    text.append(static_cast<char16_t>(u'0' + n % 10));
}

// The fields in the order of the command table's calendar columns, appended to `text`. The
// lunar codes of the day and the next come from the caller, which walks the days and so
// knows both already.
void appendCalendarLine(DumpText& text, const QDate& date, CnDateCode code, CnDateCode nextDayCode)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    const char16_t tab = u'\t';
    appendNumber(text, year);
    text.append(u'-');
    appendTwoDigits(text, month);
    text.append(u'-');
    appendTwoDigits(text, day);
    text.append(tab);
    appendNumber(text, code);
    text.append(tab);
    const int term = SolarTermOf(year, month, day);
    appendNumber(text, term);
    for (const QString& field :
         {CnMonthName(code), CnDayName(code), CnFestival(code, nextDayCode), CnZodiacName(date), solarTermName(term),
          GregFestival(day, date), ConstellationName(date), dayNote(date, code, term)}) {
        text.append(tab);
        appendText(text, field);
    }
    text.append(u'\n');
}

// The month's official holidays, after saying on err which years have none in the data.
// Throws lumora::Error when the data file fails: a month shown without its 休 and 班 would
// pass for one without holidays.
QMap<QDate, HolidayDay> monthHolidays(const Invocation& invocation, const QDate& firstDay, QTextStream& err)
{
    Query query;
    query.setConnectionString(birthConnectionStringIn(invocation.context.dataFolder));
    const UserHolidayFile user = readUserHolidays(invocation.context.userDataFolder, u"month", err);
    noteYearsWithoutSchedule(knownHolidayYears(query, user), user, firstDay, firstDay, u"month", err);
    return scheduledHolidayMap(query, user, firstDay, firstDay.addDays(firstDay.daysInMonth() - 1));
}

} // namespace

int calendar(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    const qsizetype argCount = invocation.args.size();
    const DateArguments parsed = parseDateArguments(invocation.args, argCount == 2 || argCount == 6 ? 2 : 1);
    if (const auto* complaint = std::get_if<DateArgumentComplaint>(&parsed)) {
        if (complaint->kind == DateArgumentComplaint::Kind::WrongCount)
            return usageComplaint(invocation, err);
        err << "calendar: " << complaint->message << '\n';
        return ExitBadInput;
    }
    const QList<DateArgument>& dates = std::get<QList<DateArgument>>(parsed);
    const DateArgument& from = dates.first();
    const DateArgument& to = dates.last();
    if (to.date < from.date) {
        err << "calendar: " << CliText::tr("TO %1 lies before FROM %2").arg(to.dateText, from.dateText) << '\n';
        return ExitBadInput;
    }
    for (const DateArgument& date : dates) {
        if (!inComputedCnRange(date.date)) {
            err << "calendar: " << outsideComputedComplaint(date.dateText) << '\n';
            return ExitNotFound;
        }
    }

    if (invocation.hasFlag(u"--header")) {
        QStringList names;
        for (const HelpRow& column : invocation.columns)
            names << column.name.toString();
        out << names.join(u'\t') << '\n';
    }
    // Lines go to the stream a few hundred at a time: one write per field made the stream
    // the slowest part of a long dump.
    DumpText lines;
    CnDateCode code = CnDateOf(from.date);
    for (QDate date = from.date; date <= to.date; date = date.addDays(1)) {
        const CnDateCode nextDayCode = CnDateOf(date.addDays(1));
        appendCalendarLine(lines, date, code, nextDayCode);
        code = nextDayCode;
        if (lines.size() > lines.capacity() - 256) {
            out << QStringView(lines.data(), lines.size());
            lines.clear();
        }
    }
    out << QStringView(lines.data(), lines.size());
    return ExitOk;
}

int month(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    // "2026 2", or one word "2026-2" / "2026-02" as a date is written.
    QStringList parts = invocation.args;
    if (parts.size() == 1 && parts.first().count(u'-') == 1 && !parts.first().startsWith(u'-'))
        parts = parts.first().split(u'-');
    if (parts.size() != 2)
        return usageComplaint(invocation, err);
    const QString& yearText = parts[0];
    const QString& monthText = parts[1];
    for (const QString& arg : invocation.args) {
        if (holdsBlankOrControl(arg)) {
            err << "month: " << blankOrControlComplaint(arg) << '\n';
            return ExitBadInput;
        }
    }
    const std::optional<int> year = parseWholeNumber(yearText);
    if (!year) {
        err << "month: " << CliText::tr("%1 is not a year").arg(shownArgument(yearText)) << '\n';
        return ExitBadInput;
    }
    const std::optional<int> monthNumber = parseWholeNumber(monthText);
    if (!monthNumber || *monthNumber < 1 || *monthNumber > 12) {
        err << "month: " << CliText::tr("%1 is not a month from 1 to 12").arg(shownArgument(monthText)) << '\n';
        return ExitBadInput;
    }
    if (*year < kFirstComputedCnYear || *year > kLastComputedCnYear) {
        err << "month: " << outsideComputedComplaint(CliText::tr("year %1").arg(*year)) << '\n';
        return ExitNotFound;
    }
    QMap<QDate, HolidayDay> holidays;
    try {
        holidays = monthHolidays(invocation, QDate(*year, *monthNumber, 1), err);
    } catch (const Error& error) {
        err << error.message() << '\n';
        return ExitDataFile;
    }
    out << monthGridText(*year, *monthNumber, invocation.colour, invocation.context.today, holidays);
    return ExitOk;
}

int chart(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (!invocation.args.isEmpty())
        return usageComplaint(invocation, err);
    out << conceptionChartText() << '\n';
    return ExitOk;
}

} // namespace lumora::cli
