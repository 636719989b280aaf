#pragma once
// What the calendar has to say of a new moon, a solar term or a day, beyond its moment:
// the NOTE column of `lumora-cli terms`, `newmoons` and `calendar`, and the perpetual
// calendar's tooltip. Empty when there is nothing to say. The notes are Chinese, like
// the calendar's other words:
// - the calendar of the time had another day (CalendarOfTheTime.h):
//   "时人历书（时宪历）以1804-08-05为七月初一" on the computed moment's line, and on the day
//   the calendar follows "从时人历书（时宪历）；推算之朔在1804-08-04 23:…";
// - a moment closer to midnight (UTC+8) than two published forecasts of ΔT differ
//   (deltaTSpreadSeconds()) may fall on the other side of it:
//   "ΔT未定：距子夜4秒，两种ΔT预报相差32秒，或在2057-09-28".
// Several notes are joined by "；".

#include "core/calendar/LunarCalendar.h"
#include "core/sky/SkyEvents.h"

#include <QDate>
#include <QString>

namespace lumora {

QString newMoonNote(const sky::BeijingTime& moon);
QString solarTermNote(int term, const sky::BeijingTime& moment);
// The notes on the month starting on `date` and on the term falling on it; `code` and
// `term` are the calendar's for the day (CnDateOf, SolarTermOf).
QString dayNote(const QDate& date, CnDateCode code, int term);
QString dayNote(const QDate& date);

} // namespace lumora
