#include "cli/DateArguments.h"

#include "cli/ArgumentText.h"
#include "cli/CliText.h"
#include "core/almanac/DailyAlmanac.h"
#include "core/calendar/LunarCalendar.h"
#include "core/data/PickedDate.h"

#include <QRegularExpression>

namespace lumora::cli {
namespace {

constexpr qsizetype kMaxDigits = 9;

DateArgumentComplaint unreadable(QStringView argument)
{
    return {DateArgumentComplaint::Kind::Unreadable, blankOrControlComplaint(argument), {}};
}

// `shown` is the date's argument or arguments as shownArgument echoes them.
DateArgumentComplaint notADate(const QString& shown, const QString& pickedMessage = {})
{
    return {DateArgumentComplaint::Kind::NotADate, CliText::tr("%1 is not a date (%2)").arg(shown, dateForms()),
            pickedMessage};
}

std::variant<DateArgument, DateArgumentComplaint> checkedDate(const QString& shown, const QString& year,
                                                              const QString& month, const QString& day)
{
    const PickedDateCheck check = CheckPickedDate(year, month, day);
    if (const auto* complaint = std::get_if<PickedDateComplaint>(&check))
        return notADate(shown, complaint->message);
    const PickedDate& picked = std::get<PickedDate>(check);
    return DateArgument{picked.date, picked.dateText};
}

std::variant<DateArgument, DateArgumentComplaint> oneArgumentDate(const QString& argument)
{
    if (holdsBlankOrControl(argument))
        return unreadable(argument);
    const std::optional<std::array<QString, 3>> parts = datePartsOf(argument);
    if (!parts)
        return notADate(shownArgument(argument));
    return checkedDate(shownArgument(argument), (*parts)[0], (*parts)[1], (*parts)[2]);
}

std::variant<DateArgument, DateArgumentComplaint> threeArgumentDate(const QStringList& parts)
{
    QStringList shown;
    for (const QString& part : parts) {
        if (holdsBlankOrControl(part))
            return unreadable(part);
        shown << shownArgument(part);
    }
    return checkedDate(shown.join(u' '), parts[0], parts[1], parts[2]);
}

} // namespace

QString dateForms()
{
    return CliText::tr("YYYY-MM-DD or YEAR MONTH DAY");
}

DateArguments parseDateArguments(const QStringList& args, int count)
{
    const bool oneEach = args.size() == count;
    if (!oneEach && args.size() != 3 * count)
        return DateArgumentComplaint{DateArgumentComplaint::Kind::WrongCount, {}, {}};
    QList<DateArgument> dates;
    for (int i = 0; i < count; ++i) {
        auto date = oneEach ? oneArgumentDate(args[i]) : threeArgumentDate(args.mid(3 * i, 3));
        if (auto* complaint = std::get_if<DateArgumentComplaint>(&date))
            return std::move(*complaint);
        dates << std::get<DateArgument>(date);
    }
    return dates;
}

std::optional<std::array<QString, 3>> datePartsOf(const QString& argument)
{
    // One separator used twice, or 年, 月 and 日 after the three parts; a part holds no
    // separator, so "2015-6/9" and "2015-6-9-1" are no dates.
    static const QRegularExpression shape(QStringLiteral("^([^-/.年月日]*)(?:([-/.])([^-/.年月日]*)\\2([^-/.年月日]*)"
                                                         "|年([^-/.年月日]*)月([^-/.年月日]*)日)$"));
    const QRegularExpressionMatch match = shape.match(argument);
    if (!match.hasMatch())
        return std::nullopt;
    if (match.hasCaptured(2))
        return std::array{match.captured(1), match.captured(3), match.captured(4)};
    return std::array{match.captured(1), match.captured(5), match.captured(6)};
}

std::optional<int> parseWholeNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > kMaxDigits)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace lumora::cli
