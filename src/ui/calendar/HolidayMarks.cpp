#include "ui/calendar/HolidayMarks.h"

#include "core/calendar/HolidaySchedule.h"
#include "core/data/Error.h"
#include "ui/forms/FormFonts.h"

#include <QLabel>

namespace lumora {
namespace {

constexpr QRgb kOffDayColour = 0xE00000;
constexpr QRgb kWorkdayColour = 0x808080;
constexpr int kMarkSize = 11;
constexpr int kMarkPixels = 9;

void prependTip(QLabel& label, const QString& line)
{
    const QString tip = label.toolTip();
    label.setToolTip(tip.isEmpty() ? line : line + u'\n' + tip);
}

} // namespace

void HolidayMarks::build(QWidget& window, const QList<QLabel*>& dayLabels)
{
    marks_ = {nullptr};
    for (qsizetype cell = 1; cell < dayLabels.size(); ++cell) {
        const QLabel& day = *dayLabels[cell];
        auto* mark = new QLabel(&window);
        mark->setObjectName(QStringLiteral("HolidayMark%1").arg(cell));
        // In the top right corner of the cell, clear of a two-digit day number.
        mark->setGeometry(day.x() + day.width() - kMarkSize + 4, day.y() - 2, kMarkSize, kMarkSize);
        mark->setAlignment(Qt::AlignCenter);
        mark->setFont(formFont(FormFace::Song, kMarkPixels));
        // Clicks and tooltips belong to the cell under the mark.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->hide();
        marks_ << mark;
    }
}

void HolidayMarks::show(Query& query, const HolidayFileDays& user, const QDate& firstDay, int firstCell,
                        const QList<QLabel*>& cellLabels, const QList<QLabel*>& cnDayLabels)
{
    for (QLabel* mark : marks_)
        if (mark)
            mark->hide();
    const QDate lastDay = firstDay.addDays(firstDay.daysInMonth() - 1);
    QMap<QDate, HolidayDay> days;
    try {
        days = scheduledHolidayMap(query, user, firstDay, lastDay);
    } catch (const Error&) {
        return; // the marks are an addition: the calendar shows the month without them
    }
    for (const HolidayDay& day : days) {
        const int cell = firstCell + static_cast<int>(firstDay.daysTo(day.date));
        if (cell <= 0 || cell >= marks_.size())
            continue;
        QLabel& mark = *marks_[cell];
        mark.setText(holidayMark(day.kind));
        QPalette palette = mark.palette();
        palette.setColor(QPalette::WindowText, QColor(day.kind == HolidayKind::Off ? kOffDayColour : kWorkdayColour));
        mark.setPalette(palette);
        mark.show();
        mark.raise();
        prependTip(*cellLabels[cell], holidayTitle(day));
        prependTip(*cnDayLabels[cell], holidayTitle(day));
    }
}

} // namespace lumora
