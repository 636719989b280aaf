#pragma once
// The perpetual calendar's marks of the official holidays: a small red 休 on the days off
// and a grey 班 on the make-up workdays, in the corner of their cells, and the holiday's
// name leading the day's tooltip, from the shipped schedules and the user's holiday file.
// The marks only add to the window: without a readable data file, or in a year without a
// schedule, there are none.
//
//   month shown ──scheduledHolidayMap (HolidaySchedule.h)──> a mark per listed day, tooltips

#include <QDate>
#include <QList>

class QLabel;
class QWidget;

namespace lumora {

class Query;
struct HolidayFileDays;

class HolidayMarks {
public:
    // One mark label per cell, "HolidayMark1" …, over the corner of its day number label.
    void build(QWidget& window, const QList<QLabel*>& dayLabels);

    // Marks the days of the month whose day 1 is in cell `firstCell` (1-based), and puts
    // the holiday's name before the tooltips the cells' labels already hold.
    void show(Query& query, const HolidayFileDays& user, const QDate& firstDay, int firstCell,
              const QList<QLabel*>& cellLabels, const QList<QLabel*>& cnDayLabels);

private:
    QList<QLabel*> marks_; // by cell, 1-based like the window's cells; index 0 unused
};

} // namespace lumora
