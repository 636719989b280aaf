#include "core/almanac/ComputedAlmanac.h"

#include "core/almanac/AlmanacRules.h"
#include "core/almanac/DayPillars.h"
#include "core/calendar/LunarCalendar.h"
#include "core/calendar/SkyCalendar.h"
#include "core/calendar/StemBranch.h"

namespace lumora {
namespace {

// "冬月", "闰四月".
QString cnMonthText(CnDateCode code)
{
    const QString name = CnMonthName(code);
    return cnMonthOf(code) < 0 ? name + u'月' : name;
}

// The overview: lunar date and weekday, then the day's festivals and solar term.
QString overviewOf(const QDate& date, const DayPillars& pillars)
{
    const CnDateCode code = CnDateOf(date);
    QString text = QStringLiteral("农历%1年%2%3 %4")
                       .arg(cycleName(pillars.year), cnMonthText(code), CnDayName(code), weekdayName(date.dayOfWeek()));
    const int cnMonth = cnMonthOf(code);
    const bool lastCnDay = cnMonthOf(CnDateOf(date.addDays(1))) != cnMonth;
    for (const OverviewFestival& festival : AlmanacRules::instance().overviewFestivals())
        if (festival.fallsOn(date, cnMonth, cnDayOf(code), lastCnDay))
            text += u' ' + festival.name;
    if (const QString term = solarTermName(sky::skySolarTermOf(date)); !term.isEmpty())
        text += u' ' + term;
    return text;
}

} // namespace

QStringList AlmanacRow::fields() const
{
    return {nn, suici, tszf, wuhang, cong, pzbj, jsyq, yi, xsyq, ji};
}

std::optional<ComputedDay> computedAlmanacDay(const QDate& date)
{
    const std::optional<DayPillars> pillars = dayPillarsOf(date);
    if (!pillars)
        return std::nullopt;
    const AlmanacRules& rules = AlmanacRules::instance();
    const int stem = pillars->day % 10;
    const int branch = branchOfCycle(pillars->day);
    const int monthBranch = pillars->monthBranch();
    const CycleDayFacts& cycleDay = rules.cycleDay(pillars->day);
    const StemFacts& stemFacts = rules.stem(stem);
    const DayLists& lists = rules.lists(monthBranch, pillars->day);
    const NamedLuck& dutyGod = rules.dutyGod(monthBranch, branch);
    const NamedLuck& mansion = rules.mansion(date);

    ComputedDay day;
    day.row = AlmanacRow{
        overviewOf(date, *pillars),
        QStringLiteral("%1年 %2月 %3日")
            .arg(cycleName(pillars->year), cycleName(pillars->month), cycleName(pillars->day)),
        cycleDay.tszf,
        cycleDay.nayin + u' ' + rules.officer(monthBranch, branch) + QStringLiteral("执位"),
        cycleDay.cong,
        stemFacts.pzbj + u' ' + rules.branchPzbj(branch),
        lists.jsyq,
        lists.yi,
        lists.xsyq,
        lists.ji,
    };
    day.ganZhi = cycleName(pillars->day);
    day.facts.dutyGod = dutyGod.name;
    day.facts.path = dutyGod.luck;
    day.facts.mansion = mansion.name;
    day.facts.mansionLuck = mansion.luck;
    day.facts.joy = stemFacts.joy;
    day.facts.fortune = stemFacts.fortune;
    day.facts.wealth = stemFacts.wealth;
    day.facts.yangNoble = stemFacts.yangNoble;
    day.facts.yinNoble = stemFacts.yinNoble;
    return day;
}

} // namespace lumora
