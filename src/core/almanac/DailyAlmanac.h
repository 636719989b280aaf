#pragma once
// The daily almanac entry of one day, laid out as the almanac window shows it: read from
// the table `lumora` of the almanac data file for the days it holds (1901–2050), computed
// by the almanac engine (ComputedAlmanac.h) for the other days of 1800–2200.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora {

class Query;

struct AlmanacEntry {
    QString overview;      // date text, two spaces, the day's overview
    QStringList memoLines; // nine labelled items separated by empty lines: 17 lines
};

// The SQL text for a day; dateText as CheckPickedDate yields it (e.g. "2015-6-9").
QString dailyAlmanacSql(const QString& dateText);

// The days the almanac answers for, from the table or computed.
QDate firstAlmanacDay();
QDate lastAlmanacDay();
// The days the table holds rows for: every day of the lunar tables' years.
bool isStoredAlmanacDay(const QDate& date);

// The day of a text as CheckPickedDate yields it ("2015-6-9"); invalid for anything else.
QDate dateOfDayText(const QString& dateText);

// The overview line (`nn`) as shown: without the Gregorian festivals not yet kept in the
// day's year (FestivalYears.h), since the table names every festival in every year.
QString shownOverview(const QString& nn, const QDate& date);

// What is said of a day the almanac has no entry for, naming the days it covers.
QString noAlmanacEntryText(const QString& dateText);

// Runs the day's query on `query` (whose connection text is already set), or computes a
// day outside the table's years. Nothing when there is no entry for the day; throws lumora::Error when the data file
// fails or the day's row is damaged (a field without a value).
std::optional<AlmanacEntry> queryDailyAlmanac(Query& query, const QString& dateText);

// The words for a day whose row in `table` has fields without a value.
QString damagedEntryMessage(const QString& dateText, QStringView table, const QStringList& fields);

} // namespace lumora
