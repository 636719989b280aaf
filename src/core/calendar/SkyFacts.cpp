#include "core/calendar/SkyFacts.h"

#include "core/calendar/LunarCalendar.h"
#include "core/sky/SkyEvents.h"

namespace lumora {

namespace {

// The term of the day and its Beijing moment; term 0 on other days and outside the span.
struct DayTerm {
    int term = 0;
    sky::BeijingTime moment;
};

DayTerm dayTermOf(const QDate& date)
{
    if (!inComputedCnRange(date))
        return {};
    const int term = SolarTermOf(date.year(), date.month(), date.day());
    if (term == 0)
        return {};
    return {term, sky::beijingTimeOf(sky::solarTermJulianDayTT(date.year(), term))};
}

} // namespace

QString solarTermWithMoment(const QDate& date)
{
    const DayTerm day = dayTermOf(date);
    return day.term == 0 ? QString() : solarTermName(day.term) + u' ' + day.moment.clockText();
}

QDateTime solarTermMomentUtc(const QDate& date)
{
    const DayTerm day = dayTermOf(date);
    if (day.term == 0)
        return {};
    constexpr int kBeijingOffsetSeconds = 8 * 3600;
    return QDateTime(day.moment.date, QTime(0, 0), Qt::UTC).addSecs(day.moment.second - kBeijingOffsetSeconds);
}

QString newMoonClock(const QDate& date)
{
    if (!inComputedCnRange(date))
        return {};
    // Noon of the day in TT is near enough: the nearest new moon is the day's, if any.
    const double noon = static_cast<double>(date.toJulianDay());
    const sky::BeijingTime moon = sky::beijingTimeOf(sky::newMoonJulianDayTT(noon));
    return moon.date == date ? moon.clockText() : QString();
}

} // namespace lumora
