#pragma once
// The day search's memo: a heading that restates the conditions, one line per day kept,
// what the data lacked, and a closing count (or the line that nothing was found).

#include "core/almanac/BranchRelations.h"
#include "core/almanac/DaySearchInput.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace lumora {

struct FoundDay {
    QDate date;
    QString cong;                   // the day's clash as the table writes it
    QList<BranchHarmony> harmonies; // the day's branch to each person's, in their order
};

struct SearchOutcome {
    QDate first; // today
    QDate last;  // the span's last day
    QList<FoundDay> days;
    QList<QDate> daysWithoutData; // in date order
};

// The line that says which days of the span the data lacks (outcome.daysWithoutData not empty).
QString missingDataLine(const SearchOutcome& outcome);

// The memo: the heading and the kept days' lines (daySearchHeading, daySearchDayLine, made
// once by the caller, which keeps them for a calendar feed too), then what the search could
// not reach and how many days it found.
QStringList daySearchMemo(const CheckedConditions& conditions, const SearchOutcome& outcome, const QStringList& heading,
                          const QStringList& dayLines);

// The day a line of the memo begins with, as the lines of found days do ("2015-06-10 星期三
// …"); nothing for any other line.
std::optional<QDate> dayOfMemoLine(QStringView line);
// The memo's parts: "宜嫁娶" or "忌嫁娶"; the heading that restates the conditions; a kept
// day's line, "2015-06-10 星期三 农历四月廿四 丁巳日 冲猪(辛亥)煞东", and "★人员1三合" after
// it on a day in harmony with every person.
QString wanted(const CheckedConditions& conditions);
QStringList daySearchHeading(const CheckedConditions& conditions, const SearchOutcome& outcome);
QString daySearchDayLine(const FoundDay& day, const QList<Birth>& persons);
// Whether the day is in 六合 or 三合 with every person (there is at least one): marked ★.
bool harmonisesWithAll(const FoundDay& day);
inline constexpr QChar kHarmonyMark = u'★';

} // namespace lumora
