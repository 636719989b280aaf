#pragma once
// The perpetual calendar window: one Gregorian month as a grid of 37 day cells, each a
// day number over the text the month sheet chooses for it, with spinners for the year
// (1800..2200) and the month, "今天", and the zodiac and constellation of the shown days.
//
//   spinners, "今天" ──> showMonth(date) ──monthSheetTexts──> cell labels, selection mark
//   press on a cell ──> selection mark moves;  click ──> selectedDay_ (no redraw)
//   showMonth ──DayNotesReader──> each drawn cell's tooltip: overview, 值神, 宜, 忌, and on a
//   solar term's day the term with its moment (SkyFacts)
//   double-click on a cell ──DayAlmanacOpener──> the day's almanac, a window of the calendar
//   showMonth ──HolidayMarks──> 休 / 班 in the corner of holiday cells, their name in the tooltip
//   showMonth ──holidayStatus──> the status line: a year whose arrangement is not known yet,
//   what is wrong with the user's holiday file
//   keys: arrows move the marked day, Page Up/Down the month, Home goes to today, Enter opens
//   the marked day's almanac; the month spinner steps on past December and back past January

#include "core/data/Query.h"
#include "ui/calendar/HolidayMarks.h"

#include <QDate>
#include <QDialog>
#include <QMap>
#include <QStringList>

#include <array>
#include <optional>

class QFrame;
class QKeyEvent;
class QLabel;
class QSpinBox;

namespace lumora {

// Opens the almanac of `day` as one of `owner`'s windows. The calendar knows no almanac:
// the application wires the opener in.
using DayAlmanacOpener = void (*)(QWidget& owner, const QDate& day);
void setDayAlmanacOpener(DayAlmanacOpener opener);

class PerpetualCalendarWindow final : public QDialog {
    Q_OBJECT

public:
    explicit PerpetualCalendarWindow(QWidget* parent = nullptr);

    QFrame* backgroundFrame;  // white frame filling the window
    QLabel* yearWatermark;    // year watermark
    QLabel* monthWatermark;   // month watermark
    QFrame* selectionMark;    // selection mark, under the cell labels
    QLabel* monthNumberLabel; // month number
    QLabel* monthUnitLabel;   // 月
    QSpinBox* monthSpinner;   // month, 1..12, stepping into the next or last year
    QLabel* yearNumberLabel;  // year number
    QLabel* yearUnitLabel;    // 年
    QSpinBox* yearSpinner;    // year, 1800..2200
    QLabel* todayLabel;       // 今天
    QLabel* sundayHeading;    // upper week-day headings, Sunday..Saturday
    QLabel* mondayHeading;
    QLabel* tuesdayHeading;
    QLabel* wednesdayHeading;
    QLabel* thursdayHeading;
    QLabel* fridayHeading;
    QLabel* saturdayHeading;
    QFrame* upperRule;
    QLabel* dayTemplate;   // hidden template of the day numbers
    QLabel* cnDayTemplate; // hidden template of the texts under them
    QFrame* lowerRule;
    QLabel* sundayName; // lower week-day names, Sunday..Saturday
    QLabel* mondayName;
    QLabel* tuesdayName;
    QLabel* wednesdayName;
    QLabel* thursdayName;
    QLabel* fridayName;
    QLabel* saturdayName;
    QLabel* zodiacLabel;        // zodiac of the shown date's lunar year
    QLabel* constellationLabel; // constellation of the marked day
    QLabel* statusLabel;        // the status line under the grid, empty when all is well

    // Draws the month that `date` lies in and marks its day.
    void showMonth(const QDate& date);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int kCellCount = 37;

    void createHeader();
    void createGridFrame();
    void buildDayCells();
    // The tooltips of the cells of the month's days, from the almanac data file.
    void setDayNotes(const QDate& firstDay, int dayCount);
    // The 休 and 班 of the month, and the status line about the year's holidays.
    void showHolidays(const QDate& firstDay);

    void onShown();
    void onYearStepped();
    void onMonthStepped();
    void onYearNumberClicked();
    void onMonthNumberClicked();
    void onDayPressed(const QLabel& dayLabel);
    void onCnDayPressed(const QLabel& cnDayLabel);
    void onDayClicked(int cell);
    void onCnDayClicked(int cell);
    // Either label of a cell, double-clicked: the day's almanac.
    void onDayDoubleClicked(int cell);
    void onTodayClicked();
    void onDeactivated();
    void onClosed(QCloseEvent* event);

    // (year, month, day) with the day cut to the month's length.
    static QDate clampedDate(int year, int month, int day);
    // The day the mark stands on.
    QDate markedDate() const;
    // The chosen day's month `months` on, its day kept (cut to that month's length);
    // nothing beyond the calendar's years.
    std::optional<QDate> monthStep(int months) const;
    // Chooses the day, as the spinners and a click together would, and draws its month;
    // a day beyond the calendar's years is not taken.
    void chooseDay(const QDate& day, int keptDay);

    // Cell i (1..37) is dayLabels_[i] over cnDayLabels_[i]; index 0 is unused.
    std::array<QLabel*, kCellCount + 1> dayLabels_{};
    std::array<QLabel*, kCellCount + 1> cnDayLabels_{};
    // The cell that holds day 1 of the shown month, 1..7 (1 for Sunday).
    int firstCell_ = 1;
    QDate shownFirstDay_; // the 1st of the shown month
    Query notesQuery_;
    HolidayMarks holidayMarks_;

    // The user's last choice; selectedDay_ may exceed the length of the shown month.
    quint16 selectedYear_ = 0;
    quint16 selectedMonth_ = 0;
    quint16 selectedDay_ = 0;
    // What onShown displays: today at creation and after "今天".
    QDate startDate_;
};

// The open instance, hidden but kept after closing until the next opening replaces it.
extern PerpetualCalendarWindow* perpetualCalendarWindow;

// Reads the notes of the days first..last (both included) over the window's query of
// the almanac data file, by day; throws lumora::Error when the file fails. The calendar
// knows no almanac: the application wires its reader in, and without one the day cells
// have no tooltips.
using DayNotesReader = QMap<QDate, QStringList> (*)(Query& query, const QDate& first, const QDate& last);
void setDayNotesReader(DayNotesReader reader);

// Replaces any earlier instance with a new window and runs it modally.
void openPerpetualCalendar();

} // namespace lumora
