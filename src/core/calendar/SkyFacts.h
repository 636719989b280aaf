#pragma once
// The day's solar term and new moon with their moments, as the calendar and almanac
// windows and `lumora-cli almanac --full` show them.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace lumora {

// "冬至 17:20:34" on the day of a solar term (Beijing time), empty on other days and
// outside the computed span.
QString solarTermWithMoment(const QDate& date);
// The moment of the day's solar term in UTC, to the second; invalid on other days and
// outside the computed span.
QDateTime solarTermMomentUtc(const QDate& date);
// "05:57:13" on the day of a new moon (Beijing time), empty on other days.
QString newMoonClock(const QDate& date);

} // namespace lumora
