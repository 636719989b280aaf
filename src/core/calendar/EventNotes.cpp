#include "core/calendar/EventNotes.h"

#include "core/calendar/CalendarOfTheTime.h"
#include "core/sky/DeltaT.h"

#include <QStringList>

#include <cmath>

namespace lumora {
namespace {

constexpr int kSecondsPerDay = 86400;

double decimalYearOf(const QDate& date)
{
    return date.year() + (date.dayOfYear() - 1.0) / date.daysInYear();
}

// The ΔT note of a moment within the forecasts' spread of midnight, on either side.
QString uncertaintyNote(const sky::BeijingTime& moment)
{
    const double spread = sky::deltaTSpreadSeconds(decimalYearOf(moment.date));
    const bool nearStart = moment.second <= spread;
    const bool nearEnd = kSecondsPerDay - moment.second <= spread;
    if (!nearStart && !nearEnd)
        return {};
    const int toMidnight = nearStart ? moment.second : kSecondsPerDay - moment.second;
    const QDate otherDay = moment.date.addDays(nearStart ? -1 : 1);
    return QStringLiteral("ΔT未定：距子夜%1秒，两种ΔT预报相差%2秒，或在%3")
        .arg(toMidnight)
        .arg(std::lround(spread))
        .arg(otherDay.toString(Qt::ISODate));
}

// "时人历书（时宪历）以1804-08-05为七月初一".
QString keptNote(const KeptDay& kept)
{
    return QStringLiteral("时人历书（%1）以%2为%3")
        .arg(kept.reckoning, kept.day.toString(Qt::ISODate),
             kept.term == 0 ? kept.event + QStringLiteral("初一") : kept.event);
}

// "从时人历书（时宪历）；推算之朔在1804-08-04 23:58:12".
QString followedNote(const KeptDay& kept, const sky::BeijingTime& computed)
{
    return QStringLiteral("从时人历书（%1）；推算之%2在%3")
        .arg(kept.reckoning, kept.term == 0 ? QStringLiteral("朔") : kept.event, computed.dateTimeText());
}

QString joined(const QStringList& notes)
{
    QStringList kept = notes;
    kept.removeAll(QString());
    return kept.join(u'；');
}

// Whether a moment of the day's year could be near enough midnight to need a note.
bool forecastYear(const QDate& date)
{
    return sky::deltaTSpreadSeconds(date.year() + 1.0) > 0.0;
}

// The note on the event the calendar puts on `date`, whose computed moment is `computed`.
QString eventDayNote(const QDate& date, int term, const sky::BeijingTime& computed)
{
    if (const KeptDay* kept = keptDayOn(date, term))
        return followedNote(*kept, computed);
    return computed.date == date ? uncertaintyNote(computed) : QString();
}

} // namespace

QString newMoonNote(const sky::BeijingTime& moon)
{
    const KeptDay* kept = keptMonthStart(moon.date);
    return joined({kept != nullptr ? keptNote(*kept) : QString(), uncertaintyNote(moon)});
}

QString solarTermNote(int term, const sky::BeijingTime& moment)
{
    const KeptDay* kept = keptTerm(term, moment.date);
    return joined({kept != nullptr ? keptNote(*kept) : QString(), uncertaintyNote(moment)});
}

QString dayNote(const QDate& date, CnDateCode code, int term)
{
    const bool monthStart = code != 0 && cnDayOf(code) == 1;
    if ((!monthStart && term == 0) || !inComputedCnRange(date))
        return {};
    const bool checkMoments = forecastYear(date);
    QStringList notes;
    if (monthStart && (checkMoments || keptDayOn(date, 0) != nullptr)) {
        const double noon = static_cast<double>(date.toJulianDay());
        notes << eventDayNote(date, 0, sky::beijingTimeOf(sky::newMoonJulianDayTT(noon)));
    }
    if (term != 0 && (checkMoments || keptDayOn(date, term) != nullptr))
        notes << eventDayNote(date, term, sky::beijingTimeOf(sky::solarTermJulianDayTT(date.year(), term)));
    return joined(notes);
}

QString dayNote(const QDate& date)
{
    return dayNote(date, CnDateOf(date), SolarTermOf(date.year(), date.month(), date.day()));
}

} // namespace lumora
