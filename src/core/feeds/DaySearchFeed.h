#pragma once
// The days a search kept as an iCalendar feed, for `lumora-cli search --ics` and the search
// windows' "导出到日历…": all-day events named by the activity (宜嫁娶), ★ before the days in
// harmony with every person, the search's conditions and the day's line in the description.

#include "core/almanac/DaySearch.h"
#include "core/feeds/IcsFeed.h"

namespace lumora {

// Nothing but the calendar's name when the report holds no days; its DTSTAMP is left to
// the caller.
IcsCalendar daySearchFeed(const DaySearchReport& report);

} // namespace lumora
