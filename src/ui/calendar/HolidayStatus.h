#pragma once
// The perpetual calendar's status line about holidays: that the shown year's arrangement
// is not known yet (no 休 and 班 would otherwise read as a year without holidays), and what
// is wrong with the user's holiday file; empty when there is nothing to say.
//
//   shown year, shipped years, the user's file ──holidayStatus──> a line and its tooltip

#include "core/calendar/HolidayFile.h"
#include "core/calendar/HolidaySchedule.h"

#include <QString>

namespace lumora {

struct HolidayStatus {
    QString line;    // "2027年的节假日安排尚未知晓"; short, for the status line
    QString details; // the whole story, for its tooltip
};

// `years` is nothing when the shipped data could not be read: the marks are an addition,
// and the calendar says nothing of years it cannot check.
HolidayStatus holidayStatus(int shownYear, const std::optional<KnownHolidayYears>& years, const UserHolidayFile& user);

} // namespace lumora
