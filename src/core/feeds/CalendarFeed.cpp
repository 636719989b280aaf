#include "core/feeds/CalendarFeed.h"

#include "core/calendar/SkyFacts.h"

#include <array>

namespace lumora {
namespace {

struct PartName {
    QStringView name;
    bool FeedParts::*member;
};

// clang-format off
constexpr std::array kPartNames{
    PartName{u"lunar",     &FeedParts::lunar},
    PartName{u"festivals", &FeedParts::festivals},
    PartName{u"terms",     &FeedParts::terms},
    PartName{u"holidays",  &FeedParts::holidays},
};
// clang-format on

IcsEvent dayEvent(const QDate& date, const QString& kind, const QString& summary)
{
    return IcsEvent{icsUid(date, kind), date, date, summary, {}, {}};
}

// A solar term is an event at its moment, which the sky engine knows to the second; its
// UID keeps the Beijing day, as the calendar counts it.
IcsEvent solarTermEvent(const QDate& date)
{
    IcsEvent event = dayEvent(date, QStringLiteral("term"), SolarTermName(date));
    event.moment = solarTermMomentUtc(date);
    return event;
}

// Runs of consecutive days of the same kind and name, each as one event.
QList<IcsEvent> holidayBlocks(const QDate& first, const QDate& last, const QList<HolidayDay>& days)
{
    QList<IcsEvent> blocks;
    for (qsizetype start = 0; start < days.size();) {
        qsizetype end = start;
        while (end + 1 < days.size() && days[end + 1].date == days[end].date.addDays(1) &&
               days[end + 1].kind == days[start].kind && days[end + 1].name == days[start].name)
            ++end;
        const HolidayDay& head = days[start];
        if (days[end].date >= first && head.date <= last) {
            const QString kind = head.kind == HolidayKind::Off ? QStringLiteral("holiday") : QStringLiteral("workday");
            blocks << IcsEvent{icsUid(head.date, kind), head.date, days[end].date, holidayTitle(head), {}, {}};
        }
        start = end + 1;
    }
    return blocks;
}

} // namespace

std::optional<FeedParts> parseFeedParts(const QString& list)
{
    FeedParts parts{false, false, false, false};
    const QStringList names = list.split(u',');
    for (const QString& name : names) {
        const auto* found =
            std::find_if(kPartNames.begin(), kPartNames.end(), [&](const PartName& part) { return part.name == name; });
        if (found == kPartNames.end() || parts.*found->member)
            return std::nullopt;
        parts.*found->member = true;
    }
    return parts;
}

QString lunarDateText(CnDateCode code)
{
    const QString month = CnMonthName(code);
    return (cnMonthOf(code) < 0 ? month + u'月' : month) + CnDayName(code);
}

QList<IcsEvent> calendarFeedEvents(const QDate& first, const QDate& last, const FeedParts& parts,
                                   const QList<HolidayDay>& holidays)
{
    QList<IcsEvent> events;
    QList<IcsEvent> blocks = parts.holidays ? holidayBlocks(first, last, holidays) : QList<IcsEvent>();
    qsizetype nextBlock = 0;
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        // A block that began before the span comes first.
        while (nextBlock < blocks.size() && blocks[nextBlock].first <= date)
            events << blocks[nextBlock++];
        const CnDateCode code = CnDateOf(date);
        if (parts.lunar)
            events << dayEvent(date, QStringLiteral("lunar"), lunarDateText(code));
        if (parts.festivals) {
            if (const QString festival = CnFestival(code, CnDateOf(date.addDays(1))); !festival.isEmpty())
                events << dayEvent(date, QStringLiteral("lunar-festival"), festival);
            if (const QString festival = GregFestival(date.day(), date); !festival.isEmpty())
                events << dayEvent(date, QStringLiteral("festival"), festival);
        }
        if (parts.terms && SolarTermOf(date.year(), date.month(), date.day()) != 0)
            events << solarTermEvent(date);
    }
    return events;
}

} // namespace lumora
