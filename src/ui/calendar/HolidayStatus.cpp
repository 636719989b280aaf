#include "ui/calendar/HolidayStatus.h"

#include "core/data/LocalPath.h"
#include "core/data/ShownText.h"

#include <QStringList>

namespace lumora {
namespace {

// A file that is no holiday file at all would give a tooltip taller than the screen.
constexpr qsizetype kListedProblems = 10;

QString faultText(const HolidayLineProblem& problem)
{
    switch (problem.fault) {
    case HolidayLineFault::NotUtf8:
        return QStringLiteral("不是UTF-8文本");
    case HolidayLineFault::FieldCount:
        return QStringLiteral("有%1个字段，应为3个（日期、休或班、名称，以Tab分隔）").arg(problem.text);
    case HolidayLineFault::BadDate:
        return QStringLiteral("日期“%1”无效，应写作YYYY-MM-DD").arg(shownText(problem.text));
    case HolidayLineFault::BadKind:
        return QStringLiteral("“%1”不是“休”或“班”").arg(shownText(problem.text));
    case HolidayLineFault::EmptyName:
        return QStringLiteral("节日名称是空的");
    case HolidayLineFault::ControlCharacter:
        return QStringLiteral("名称“%1”含有控制字符").arg(shownText(problem.text));
    case HolidayLineFault::RepeatedDate:
        return QStringLiteral("%1已在第%2行列出").arg(problem.text).arg(problem.earlierLine);
    }
    return {};
}

QString fileFaultText(const UserHolidayFile& file)
{
    switch (file.state) {
    case UserHolidayFile::State::NotRegular:
        return QStringLiteral("用户节假日文件不是普通文件，未读取");
    case UserHolidayFile::State::TooLarge:
        return QStringLiteral("用户节假日文件超过%1 KiB，未读取").arg(kHolidayFileLimit / 1024);
    case UserHolidayFile::State::Unreadable:
        return QStringLiteral("无法读取用户节假日文件（%1）").arg(file.reason);
    case UserHolidayFile::State::Missing:
    case UserHolidayFile::State::Read:
        break;
    }
    return {};
}

QString yearRunsText(const QList<int>& years)
{
    QStringList runs;
    for (const HolidayYears& run : yearRuns(years))
        runs << (run.first == run.last ? QString::number(run.first)
                                       : QStringLiteral("%1至%2").arg(run.first).arg(run.last));
    return runs.join(u'、');
}

// The years known, and where a year can be added.
QString knownYearsText(const KnownHolidayYears& years, const UserHolidayFile& user)
{
    QString text = years.shipped
                       ? QStringLiteral("节假日数据含%1至%2年的安排").arg(years.shipped->first).arg(years.shipped->last)
                       : QStringLiteral("节假日数据中没有任何一年的安排");
    if (const QList<int> added = years.added(); !added.isEmpty())
        text += QStringLiteral("，用户节假日文件另含%1年").arg(yearRunsText(added));
    text += u'。';
    if (!user.path.isEmpty())
        text += QStringLiteral("可在 %1 中按同样格式自行添加一年：每行“日期<Tab>休或班<Tab>节日名”。")
                    .arg(shownPath(user.path));
    return text;
}

} // namespace

HolidayStatus holidayStatus(int shownYear, const std::optional<KnownHolidayYears>& years, const UserHolidayFile& user)
{
    QStringList lines;
    QStringList details;
    if (const QString fault = fileFaultText(user); !fault.isEmpty()) {
        lines << fault;
        details << fault + QStringLiteral("：") + shownPath(user.path);
    }
    if (!user.problems.isEmpty()) {
        const HolidayLineProblem& first = user.problems.first();
        lines << QStringLiteral("用户节假日文件有%1行未读入：第%2行%3")
                     .arg(user.problems.size())
                     .arg(first.line)
                     .arg(faultText(first));
        for (const HolidayLineProblem& problem : user.problems.first(std::min(user.problems.size(), kListedProblems)))
            details << QStringLiteral("%1 第%2行：%3，此行未读入")
                           .arg(shownPath(user.path))
                           .arg(problem.line)
                           .arg(faultText(problem));
        if (const qsizetype more = user.problems.size() - kListedProblems; more > 0)
            details << QStringLiteral("另有%1行未读入").arg(more);
    }
    if (years && !years->contains(shownYear)) {
        lines << QStringLiteral("%1年的节假日安排尚未知晓").arg(shownYear);
        details << lines.last() + QStringLiteral("，日历上没有休、班标记。") + knownYearsText(*years, user);
    }
    return {lines.join(QStringLiteral("；")), details.join(u'\n')};
}

} // namespace lumora
