#include "core/feeds/DaySearchFeed.h"

#include "core/almanac/DaySearchMemo.h"

namespace lumora {

IcsCalendar daySearchFeed(const DaySearchReport& report)
{
    IcsCalendar calendar{QStringLiteral("Lumora ") + report.wanted, {}, {}};
    const QString conditions = report.conditionLines.join(u'\n');
    for (qsizetype i = 0; i < report.days.size(); ++i) {
        const QDate& date = report.days[i];
        const QString summary = report.harmonyDays[i] ? kHarmonyMark + report.wanted : report.wanted;
        calendar.events << IcsEvent{icsUid(date, QStringLiteral("search-") + report.wanted),  date, date, summary,
                                    conditions + QStringLiteral("\n\n") + report.dayLines[i], {}};
    }
    return calendar;
}

} // namespace lumora
