#include "calendar/SkyFacts.h"

#include "calendar/DateCn.h"
#include "calendar/SkyEvents.h"

namespace lumora {

QString solarTermWithMoment(const QDate& date)
{
    if (!inComputedCnRange(date))
        return {};
    const int term = SolarTermOf(date.year(), date.month(), date.day());
    if (term == 0)
        return {};
    const sky::BeijingTime moment = sky::beijingTimeOf(sky::solarTermJulianDayTT(date.year(), term));
    return solarTermName(term) + u' ' + moment.clockText();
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
