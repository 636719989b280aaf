#pragma once
// The perpetual calendar's month as terminal text: what `lumora-cli month` prints.

#include "core/calendar/Holidays.h"

#include <QDate>
#include <QMap>
#include <QString>

namespace lumora::cli {

// A header (year, month, zodiac of the month's first day), the week-day headings from
// Sunday, then per week a line of day numbers and under it a line of cell texts, each
// centred in a column eight terminal cells wide. With `colour`, the texts carry the
// calendar window's tones and `today`'s number the window's green mark, in colours of the
// 256-colour palette that read on dark and light terminals; without it the text is plain
// and the same whatever `today` is. A day in `holidays` has 休 or 班 after its number, in
// red or grey when in colour. `year` is
// kFirstComputedCnYear..kLastComputedCnYear (LunarCalendar.h), `month` 1..12.
QString monthGridText(int year, int month, bool colour, const QDate& today,
                      const QMap<QDate, HolidayDay>& holidays = {});

} // namespace lumora::cli
