#include "core/almanac/BirthAnimal.h"

#include "core/almanac/FieldComplaint.h"
#include "core/calendar/LunarCalendar.h"
#include "core/calendar/StemBranch.h"
#include "core/data/WindowWords.h"

#include <algorithm>
#include <optional>

namespace lumora {
namespace {

constexpr int kLastYear = 9999;
constexpr qsizetype kMaxDigits = 4;
constexpr int kNewYearCode = 101; // 正月初一

// ASCII digits only, at most four, within low..high.
std::optional<int> numberIn(QStringView text, int low, int high)
{
    const bool digits = std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (text.isEmpty() || text.size() > kMaxDigits || !digits)
        return std::nullopt;
    const int value = text.toInt();
    return value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
}

// A list item ("子 23", the branch must be the hour's) or a bare hour ("23").
std::optional<int> hourIn(QStringView text)
{
    const qsizetype blank = text.lastIndexOf(u' ');
    const std::optional<int> hour = numberIn(text.sliced(blank + 1), 0, 23);
    if (!hour || (blank >= 0 && text != hourItem(*hour)))
        return std::nullopt;
    return hour;
}

int zodiacBranchOf(const QDate& day)
{
    // CnZodiacName computes the lunar year for 1800–2200 and falls back on the Gregorian
    // year beyond.
    return branchNamed(CnZodiacName(day).front()).value_or(0);
}

} // namespace

QString hourItem(int hour)
{
    const int doubleHour = (hour + 1) / 2 % 12; // 23:00–00:59 子, 01:00–02:59 丑, …
    return branchName(doubleHour) + QStringLiteral(" ") + QString::number(hour);
}

std::variant<Birth, QStringList> checkBirth(const BirthTexts& texts)
{
    const QString year = texts.year.trimmed();
    const QString month = texts.month.trimmed();
    const QString day = texts.day.trimmed();
    const QString hourText = texts.hour.trimmed();
    const QString minuteText = texts.minute.trimmed();

    // "人员1的出生年份" and so on: `part` is marked for translation, "%1" the person.
    const auto field = [&texts](const char* part) { return WindowWords::tr(part).arg(texts.label); };
    QStringList complaints;
    const std::optional<int> y = numberIn(year, 1, kLastYear);
    if (!y)
        complaints << fieldComplaint(field(QT_TRANSLATE_NOOP("WindowWords", "%1的出生年份")), year,
                                     WindowWords::tr("请填写1到9999之间的数字"));
    const std::optional<int> m = numberIn(month, 1, 12);
    if (!m)
        complaints << fieldComplaint(field(QT_TRANSLATE_NOOP("WindowWords", "%1的出生月份")), month,
                                     WindowWords::tr("请填写1到12之间的数字"));
    const std::optional<int> d = numberIn(day, 1, 31);
    if (!d)
        complaints << fieldComplaint(field(QT_TRANSLATE_NOOP("WindowWords", "%1的出生日")), day,
                                     WindowWords::tr("请填写1到31之间的数字"));
    else if (y && m && !QDate::isValid(*y, *m, *d))
        complaints << fieldComplaint(
            field(QT_TRANSLATE_NOOP("WindowWords", "%1的出生日")), day,
            WindowWords::tr("%1年%2月只有%3天").arg(*y).arg(*m).arg(QDate(*y, *m, 1).daysInMonth()));
    const std::optional<int> hour = hourIn(hourText);
    if (!hour)
        complaints << fieldComplaint(field(QT_TRANSLATE_NOOP("WindowWords", "%1的出生时辰")), hourText,
                                     WindowWords::tr("请选择“子 0”到“子 23”中的一项，或填写0到23之间的小时数"));
    const std::optional<int> minute = numberIn(minuteText, 0, 59);
    if (!minute)
        complaints << fieldComplaint(field(QT_TRANSLATE_NOOP("WindowWords", "%1的出生分钟")), minuteText,
                                     WindowWords::tr("请填写0到59之间的数字"));
    if (!complaints.isEmpty())
        return complaints;

    Birth birth{texts.label, QDate(*y, *m, *d), *hour, *minute};
    const QDate nextDay = birth.date.addDays(1);
    birth.bornIntoNewYear = birth.hour >= 23 && CnDateOf(nextDay) == kNewYearCode;
    birth.branch = zodiacBranchOf(birth.bornIntoNewYear ? nextDay : birth.date);
    return birth;
}

} // namespace lumora
