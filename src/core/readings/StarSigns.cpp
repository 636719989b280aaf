#include "core/readings/StarSigns.h"

#include "core/calendar/LunarCalendar.h"

#include <algorithm>
#include <cstdlib>

namespace lumora {
namespace {

// The Sun enters a sign at every even solar term: 春分 (6) begins 白羊, 谷雨 (8) 金牛, and so
// on round the year to 冬至 (24), 摩羯.
constexpr int kFirstSignTerm = 6;

std::optional<int> signEnteredAt(int term)
{
    if (term % 2 != 0)
        return std::nullopt;
    return ((term - kFirstSignTerm) / 2 + 12) % 12;
}

} // namespace

std::optional<int> starSignOfName(QStringView name)
{
    if (name.endsWith(u'座'))
        name.chop(1);
    const auto found = std::find(kStarSigns.begin(), kStarSigns.end(), name);
    if (found == kStarSigns.end())
        return std::nullopt;
    return int(found - kStarSigns.begin());
}

QString starSignTitle(int sign)
{
    return kStarSigns[static_cast<std::size_t>(sign)].toString() + u'座';
}

int starSignOfDay(const QDate& date)
{
    // The calendar's table names every day's sign; each of its names is one of ours.
    return starSignOfName(ConstellationName(date)).value();
}

std::optional<SignIngress> ingressNear(const QDate& date)
{
    for (const sky::SolarTermMoment& moment : sky::solarTermsOfYear(date.year())) {
        const std::optional<int> sign = signEnteredAt(moment.term);
        if (sign && std::abs(date.daysTo(moment.time.date)) <= 1)
            return SignIngress{*sign, moment.time};
    }
    return std::nullopt;
}

std::optional<int> sunSignAt(const QDate& date, const QTime& time)
{
    const QList<sky::SolarTermMoment> moments = sky::solarTermsOfYear(date.year());
    if (moments.isEmpty())
        return std::nullopt;
    const int second = time.msecsSinceStartOfDay() / 1000;
    // Before 大寒 the Sun is still in the sign it entered at the last year's 冬至.
    int sign = *signEnteredAt(24);
    for (const sky::SolarTermMoment& moment : moments) {
        const bool passed = moment.time.date < date || (moment.time.date == date && moment.time.second <= second);
        if (!passed)
            break;
        if (const std::optional<int> entered = signEnteredAt(moment.term))
            sign = *entered;
    }
    return sign;
}

} // namespace lumora
