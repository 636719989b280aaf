#include "cli/ArgumentText.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/DateArguments.h"
#include "core/calendar/EventNotes.h"
#include "core/calendar/LunarCalendar.h"
#include "core/sky/SkyEvents.h"

#include <optional>

namespace lumora::cli {
namespace {

struct YearSpan {
    int from = 0;
    int to = 0;
};

// FROM_YEAR [TO_YEAR] of `terms` and `newmoons`; the exit status after the complaint when
// they are no such years.
std::variant<YearSpan, int> yearSpanOf(const Invocation& invocation, QStringView command, QTextStream& err)
{
    const QStringList& args = invocation.args;
    if (args.isEmpty() || args.size() > 2)
        return usageComplaint(invocation, err);
    QList<int> years;
    for (const QString& arg : args) {
        if (holdsBlankOrControl(arg)) {
            err << command << ": " << blankOrControlComplaint(arg) << '\n';
            return int(ExitBadInput);
        }
        const std::optional<int> year = parseWholeNumber(arg);
        if (!year) {
            err << command << ": " << CliText::tr("%1 is not a year").arg(shownArgument(arg)) << '\n';
            return int(ExitBadInput);
        }
        years << *year;
    }
    const YearSpan span{years.first(), years.last()};
    if (span.to < span.from) {
        err << command << ": " << CliText::tr("TO_YEAR %1 lies before FROM_YEAR %2").arg(span.to).arg(span.from)
            << '\n';
        return int(ExitBadInput);
    }
    for (const int year : years) {
        if (year < sky::kFirstSkyYear || year > sky::kLastSkyYear) {
            err << command << ": " << outsideComputedComplaint(CliText::tr("year %1").arg(year)) << '\n';
            return int(ExitNotFound);
        }
    }
    return span;
}

} // namespace

QDate firstComputedCnDay()
{
    return QDate(kFirstComputedCnYear, 1, 1);
}

QDate lastComputedCnDay()
{
    return QDate(kLastComputedCnYear, 12, 31);
}

QString outsideComputedComplaint(QStringView what)
{
    return CliText::tr("%1 lies outside the computed calendar, which covers %2 to %3")
        .arg(what.toString(), firstComputedCnDay().toString(Qt::ISODate), lastComputedCnDay().toString(Qt::ISODate));
}

int terms(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    const std::variant<YearSpan, int> span = yearSpanOf(invocation, u"terms", err);
    if (const int* status = std::get_if<int>(&span))
        return *status;
    for (int year = std::get<YearSpan>(span).from; year <= std::get<YearSpan>(span).to; ++year)
        for (const sky::SolarTermMoment& moment : sky::solarTermsOfYear(year))
            out << solarTermName(moment.term) << '\t' << moment.time.dateTimeText() << '\t'
                << solarTermNote(moment.term, moment.time) << '\n';
    return ExitOk;
}

int newmoons(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    const std::variant<YearSpan, int> span = yearSpanOf(invocation, u"newmoons", err);
    if (const int* status = std::get_if<int>(&span))
        return *status;
    for (int year = std::get<YearSpan>(span).from; year <= std::get<YearSpan>(span).to; ++year)
        for (const sky::BeijingTime& moon : sky::newMoonsOfYear(year))
            out << moon.dateTimeText() << '\t' << newMoonNote(moon) << '\n';
    return ExitOk;
}

} // namespace lumora::cli
