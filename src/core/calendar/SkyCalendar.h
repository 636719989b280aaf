#pragma once
// The Chinese lunar calendar computed from the sky (SkyEvents.h) for 1800–2200, reckoned
// in Beijing time (UTC+8):
// - a month begins on the day of a new moon;
// - the month holding the winter solstice (冬至) is the eleventh;
// - where the calendar issued at the time began a month or placed a term on another day,
//   that day (CalendarOfTheTime.h);
// - when thirteen months run from one eleventh month to the next (a sui of 13), the first
//   of them holding no principal term (中气: the even-numbered terms, 大寒 … 冬至) is the
//   leap month, named after the month before it.
//
//   QDate ──skyCnDateOf──> month × 100 + day, negative in a leap month (the lunar calendar's code)
//   QDate ──skySolarTermOf──> 1..24 on the day of a solar term, else 0

#include <QDate>
#include <QList>

namespace lumora::sky {

struct LunarMonth {
    QDate firstDay;
    int number = 0; // 1..12
    bool leap = false;
};

// The months from the eleventh month holding the winter solstice of `year` − 1 up to the
// one before the eleventh month holding that of `year`; `end` is that next eleventh
// month's first day. 12 or 13 months.
struct Sui {
    QList<LunarMonth> months;
    QDate end;
};
Sui suiEndingIn(int year);

struct TermDay {
    int term = 0; // 1 小寒 … 24 冬至
    QDate day;
};
// The days of the 24 solar terms of `year`, in time order, as the calendar gives them;
// empty outside kFirstSkyYear..kLastSkyYear.
QList<TermDay> termDaysOfYear(int year);

// Both answer for dates within kFirstSkyYear..kLastSkyYear, and 0 outside.
int skyCnDateOf(const QDate& date);
int skySolarTermOf(const QDate& date);

} // namespace lumora::sky
