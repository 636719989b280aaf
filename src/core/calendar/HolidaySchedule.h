#pragma once
// The official holidays as both programs show them: the shipped schedules, with each year
// that the user's holiday file (HolidayFile.h) holds taking the place of that year wholly,
// so a corrected year loses the shipped days the user left out.
//
//   shipped table (Query) + the user's years ──scheduledHolidays──> the days of a span
//                                            ──knownHolidayYears──> the years with a schedule

#include "core/calendar/HolidayFile.h"
#include "core/calendar/Holidays.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace lumora {

class Query;

struct KnownHolidayYears {
    std::optional<HolidayYears> shipped; // nothing when the shipped table is empty
    QList<int> user;                     // the years of the user's file, ascending

    bool contains(int year) const;
    // The user's years the shipped data lacks, ascending.
    QList<int> added() const;
};

// The listed days between first and last, both included, in date order. Throws
// lumora::Error as queryHolidays does when the shipped data fails.
QList<HolidayDay> scheduledHolidays(Query& query, const HolidayFileDays& user, const QDate& first, const QDate& last);
QMap<QDate, HolidayDay> scheduledHolidayMap(Query& query, const HolidayFileDays& user, const QDate& first,
                                            const QDate& last);
// "春节（休）" when the day is listed, else empty.
QString scheduledHolidayTitle(Query& query, const HolidayFileDays& user, const QDate& date);

// Throws lumora::Error when the shipped data fails.
KnownHolidayYears knownHolidayYears(Query& query, const HolidayFileDays& user);

// Years as runs of consecutive ones: {2004, 2005, 2006, 2030} gives {2004–2006, 2030–2030}.
QList<HolidayYears> yearRuns(const QList<int>& ascendingYears);

} // namespace lumora
