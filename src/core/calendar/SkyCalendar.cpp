#include "core/calendar/SkyCalendar.h"

#include "core/sky/SkyEvents.h"
#include "core/sky/YearMemo.h"

namespace lumora::sky {
namespace {

constexpr int kWinterSolstice = 24;

QDate beijingDateOf(double jdTT)
{
    return beijingTimeOf(jdTT).date;
}

// The new moon (TT) whose Beijing day is the last one on or before `day`, searched from a
// moment near it.
double newMoonOnOrBefore(const QDate& day, double nearJdTT)
{
    double moon = newMoonJulianDayTT(nearJdTT);
    while (beijingDateOf(moon) > day)
        moon = newMoonJulianDayTT(moon - kMeanSynodicMonth);
    for (double next = newMoonJulianDayTT(moon + kMeanSynodicMonth); beijingDateOf(next) <= day;
         next = newMoonJulianDayTT(next + kMeanSynodicMonth))
        moon = next;
    return moon;
}

bool holdsPrincipalTerm(const QList<QDate>& principalTerms, const QDate& first, const QDate& end)
{
    for (const QDate& day : principalTerms)
        if (day >= first && day < end)
            return true;
    return false;
}

Sui computedSui(int year)
{
    const double solsticeBefore = solarTermJulianDayTT(year - 1, kWinterSolstice);
    const double solstice = solarTermJulianDayTT(year, kWinterSolstice);
    const double eleventhBefore = newMoonOnOrBefore(beijingDateOf(solsticeBefore), solsticeBefore);
    const double eleventh = newMoonOnOrBefore(beijingDateOf(solstice), solstice);

    QList<QDate> starts; // first days of the months, then that of the next eleventh month
    for (double moon = eleventhBefore; moon < eleventh + 1.0; moon = newMoonJulianDayTT(moon + kMeanSynodicMonth))
        starts.append(beijingDateOf(moon));

    // The principal terms of the sui: 冬至 of the year before, then 大寒 … 小雪.
    QList<QDate> principalTerms{beijingDateOf(solsticeBefore)};
    for (int term = 2; term < kWinterSolstice; term += 2)
        principalTerms.append(beijingDateOf(solarTermJulianDayTT(year, term)));

    const qsizetype monthCount = starts.size() - 1; // 12 or 13
    Sui sui;
    sui.end = starts.last();
    bool leapFound = monthCount == 12;
    int number = 11;
    for (qsizetype i = 0; i < monthCount; ++i) {
        const bool leap = !leapFound && i > 0 && !holdsPrincipalTerm(principalTerms, starts[i], starts[i + 1]);
        if (i > 0 && !leap)
            number = number % 12 + 1;
        leapFound = leapFound || leap;
        sui.months.append({starts[i], number, leap});
    }
    return sui;
}

// A sui takes a few dozen solutions of the series and a year's terms a few hundred
// microseconds; walks and searches ask for the same years again and again.
YearMemo<Sui> keptSuis(computedSui);
YearMemo<QList<SolarTermMoment>> keptTerms(solarTermsOfYear);

bool inSkySpan(const QDate& date)
{
    return date.isValid() && date.year() >= kFirstSkyYear && date.year() <= kLastSkyYear;
}

} // namespace

Sui suiEndingIn(int year)
{
    return computedSui(year);
}

int skyCnDateOf(const QDate& date)
{
    if (!inSkySpan(date))
        return 0;
    Sui sui = keptSuis(date.year());
    if (date >= sui.end)
        sui = keptSuis(date.year() + 1);
    for (qsizetype i = sui.months.size() - 1; i >= 0; --i) {
        const LunarMonth& month = sui.months[i];
        if (date >= month.firstDay) {
            const int day = static_cast<int>(month.firstDay.daysTo(date)) + 1;
            return month.leap ? -(month.number * 100 + day) : month.number * 100 + day;
        }
    }
    return 0; // not reached: a sui's first month begins before 1 January of its year
}

int skySolarTermOf(const QDate& date)
{
    if (!inSkySpan(date))
        return 0;
    for (const SolarTermMoment& moment : keptTerms(date.year()))
        if (moment.time.date == date)
            return moment.term;
    return 0;
}

} // namespace lumora::sky
