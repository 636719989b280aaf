#include "core/data/PickedDate.h"
#include "core/data/WindowWords.h"

#include <optional>

namespace lumora {
namespace {

// A non-empty run of ASCII digits read as a number; -1 otherwise or when it is too long
// to be any valid part of a date.
int digitsValue(const QString& part)
{
    if (part.isEmpty() || part.size() > 9)
        return -1;
    int value = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// The real Gregorian day the three texts name, if they name one.
std::optional<QDate> dateOfParts(const QString& year, const QString& month, const QString& day)
{
    const int y = digitsValue(year);
    const int m = digitsValue(month);
    const int d = digitsValue(day);
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > QDate(y, m, 1).daysInMonth())
        return std::nullopt;
    return QDate(y, m, d);
}

} // namespace

PickedDateCheck CheckPickedDate(const QString& year, const QString& month, const QString& day)
{
    PickedDate picked{year.trimmed(), month.trimmed(), day.trimmed(), QString(), QDate()};
    if (picked.year.isEmpty())
        return PickedDateComplaint{WindowWords::tr("请选择年!")};
    if (picked.month.isEmpty())
        return PickedDateComplaint{WindowWords::tr("请选择月!")};
    if (picked.day.isEmpty())
        return PickedDateComplaint{WindowWords::tr("请选择日!")};
    const std::optional<QDate> date = dateOfParts(picked.year, picked.month, picked.day);
    if (!date)
        return PickedDateComplaint{WindowWords::tr("请选择有效的日期!")};
    picked.date = *date;
    picked.dateText = picked.year + QLatin1Char('-') + picked.month + QLatin1Char('-') + picked.day;
    return picked;
}

} // namespace lumora
