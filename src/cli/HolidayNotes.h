#pragma once
// What the commands that show holidays say when a year's schedule is not in the data yet:
// without a word, a year with no 休 and 班 would pass for one without holidays.

#include <QDate>
#include <QStringView>
#include <QTextStream>

namespace lumora {
class Query;
}

namespace lumora::cli {

// Writes "COMMAND: the official holidays of 2027 are not known yet; …" to err when a year
// from first to last has no schedule in the data. Throws lumora::Error when the data fails.
void noteYearsWithoutSchedule(Query& query, const QDate& first, const QDate& last, QStringView command,
                              QTextStream& err);

} // namespace lumora::cli
