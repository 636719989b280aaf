#pragma once
// The events of the calendar feed: for each day of a span its lunar date, its lunar and
// Gregorian festivals, its solar term, and the official holidays as blocks of days.
//
//   span, parts, HolidayDays (Holidays.h) ──calendarFeedEvents──> IcsEvents (IcsFeed.h)

#include "core/calendar/Holidays.h"
#include "core/calendar/LunarCalendar.h"
#include "core/feeds/IcsFeed.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumora {

struct FeedParts {
    bool lunar = true;     // each day's lunar date
    bool festivals = true; // lunar and Gregorian festivals
    bool terms = true;     // solar terms
    bool holidays = true;  // off days and make-up workdays

    bool operator==(const FeedParts&) const = default;
};

// The part names a list may hold, as the command line's help shows them.
inline constexpr QStringView kFeedPartNames = u"lunar, festivals, terms, holidays";

// Reads a comma-separated list of part names ("lunar,terms"): only the parts named;
// nothing for an empty list, an unknown name or a name given twice.
std::optional<FeedParts> parseFeedParts(const QString& list);

// "冬月廿一", "闰四月初一": a lunar date as the feed and the anniversaries write it.
QString lunarDateText(CnDateCode code);

// The events of the days from first to last (within kFirstComputedCnYear..kLastComputedCnYear), in date
// order. `holidays` may reach past the span: a block of holidays that touches the span is
// one event over all its days, so its UID is the same whatever span a feed covers.
QList<IcsEvent> calendarFeedEvents(const QDate& first, const QDate& last, const FeedParts& parts,
                                   const QList<HolidayDay>& holidays);

// The feed's calendar name.
inline constexpr QStringView kCalendarFeedName = u"Lumora 农历与节假日";

} // namespace lumora
