#pragma once
// The official holidays: off days (休) and make-up workdays (班) of the yearly schedules,
// read from the table `holidays` of the almanac data file through Query.
//
//   Query ──queryHolidays(first, last)──> HolidayDay per listed day ──holidayMark──> 休 / 班
//   Query ──queryHolidayYears──> the first and last year the data holds a schedule for

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace lumora {

class Query;

enum class HolidayKind {
    Off,     // 休: a day off
    Workday, // 班: a weekend day worked to make up for the days off
};

struct HolidayDay {
    QDate date;
    HolidayKind kind = HolidayKind::Off;
    QString name; // "春节"
};

// "休" or "班".
QString holidayMark(HolidayKind kind);
// "春节（休）", as tooltips and the almanac's facts name the day.
QString holidayTitle(const HolidayDay& day);

// The listed days between first and last, both included, in date order. Throws
// lumora::Error when the data file fails or a row is damaged: a field without a value, a
// kind other than 休 and 班, a name empty or holding a control character.
QList<HolidayDay> queryHolidays(Query& query, const QDate& first, const QDate& last);
// The same by date, for looking days up.
QMap<QDate, HolidayDay> queryHolidayMap(Query& query, const QDate& first, const QDate& last);

// "春节（休）" when the day is an off day or make-up workday, else empty. Throws like
// queryHolidays.
QString queryHolidayTitle(Query& query, const QDate& date);

struct HolidayYears {
    int first = 0;
    int last = 0;
    bool contains(int year) const { return year >= first && year <= last; }
};

// The years the data holds schedules for (every year between the first and the last has
// one); nothing when the table is empty. Throws lumora::Error when the data file fails.
std::optional<HolidayYears> queryHolidayYears(Query& query);

} // namespace lumora
