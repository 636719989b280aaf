#pragma once
// Where the calendar follows the one issued at the time rather than the computation in
// Beijing time (calendar-of-the-time.tsv, with its sources): the Qing court's 时宪历 in
// 1800–1911, and three months of 1914–1920 that the almanacs reckoned in Beijing's local
// mean time (the lunar tables hold those already).
//
//   computed first day of a month ──keptMonthStart──> the day the calendar of the time gave
//   term and its computed day ──keptTerm──> likewise
//   a day of the calendar ──keptDayOn──> the kept month start or term on it

#include <QDate>
#include <QList>
#include <QString>

namespace lumora {

struct KeptDay {
    QDate day;         // as the calendar of the time gave it
    QDate computedDay; // the day of the computed new moon or term, in Beijing time
    int term = 0;      // 1 小寒 … 24 冬至 for a solar term, 0 for a month start
    QString event;     // "七月", "立春"
    QString reckoning; // "时宪历", "北京地方平时"
};

// Every kept day, in date order. Throws lumora::Error when the table is malformed.
const QList<KeptDay>& keptDays();

// The row of the month start whose new moon is computed on `computedDay`, or of that
// term; nullptr where the calendar of the time agrees with the computation.
const KeptDay* keptMonthStart(const QDate& computedDay);
const KeptDay* keptTerm(int term, const QDate& computedDay);
// The row of a month start (term 0) or of the term `term` that the calendar puts on `day`.
const KeptDay* keptDayOn(const QDate& day, int term);

} // namespace lumora
