#include "core/almanac/DailyAlmanac.h"

#include "core/almanac/ComputedAlmanac.h"
#include "core/calendar/FestivalYears.h"
#include "core/calendar/LunarCalendar.h"
#include "core/data/DamagedRecord.h"
#include "core/data/Error.h"
#include "core/data/Query.h"
#include "core/data/WindowWords.h"

#include <array>

namespace lumora {
namespace {

struct LabelledColumn {
    const char* column;
    const char16_t* label;
    QString AlmanacRow::*field;
};

// The nine items of the memo, in the order they are shown.
// clang-format off
constexpr std::array<LabelledColumn, 9> kMemoItems{{
    {"suici",  u"岁次:",         &AlmanacRow::suici},
    {"tszf",   u"每日胎神占方:", &AlmanacRow::tszf},
    {"wuhang", u"五行:",         &AlmanacRow::wuhang},
    {"cong",   u"冲:",           &AlmanacRow::cong},
    {"pzbj",   u"彭祖百忌:",     &AlmanacRow::pzbj},
    {"jsyq",   u"吉神宜趋:",     &AlmanacRow::jsyq},
    {"yi",     u"宜:",           &AlmanacRow::yi},
    {"xsyq",   u"凶神宜忌:",     &AlmanacRow::xsyq},
    {"ji",     u"忌:",           &AlmanacRow::ji},
}};
// clang-format on

// Words the data keeps in the form printed almanacs took under the Qing taboo on the
// emperor's name (玄 written 元), shown as the day's other facts name the same god.
struct ShownWord {
    QStringView stored;
    QStringView shown;
};
constexpr std::array<ShownWord, 1> kShownWords{{{u"元武", u"玄武"}}};

// A list of words as shown: each stored word in its shown form.
QString shownWords(const QString& words)
{
    QStringList parts = words.split(u' ');
    for (QString& part : parts) {
        for (const ShownWord& word : kShownWords) {
            if (part == word.stored)
                part = word.shown.toString();
        }
    }
    return parts.join(u' ');
}

AlmanacRow storedRow(const Query& query)
{
    AlmanacRow row;
    row.nn = query.text(QStringLiteral("nn"));
    for (const LabelledColumn& item : kMemoItems)
        row.*item.field = query.text(QString::fromLatin1(item.column));
    return row;
}

AlmanacEntry entryOf(const QString& dateText, const QDate& date, const AlmanacRow& row)
{
    AlmanacEntry entry;
    entry.overview = dateText + QStringLiteral("  ") + shownOverview(row.nn, date);
    for (const LabelledColumn& item : kMemoItems) {
        if (!entry.memoLines.isEmpty())
            entry.memoLines << QString();
        entry.memoLines << QString::fromUtf16(item.label) + shownWords(row.*item.field);
    }
    return entry;
}

} // namespace

QString dailyAlmanacSql(const QString& dateText)
{
    return QStringLiteral("Select top 1 * from lumora where gn = #") + dateText + QLatin1Char('#');
}

QDate firstAlmanacDay()
{
    return QDate(kFirstComputedCnYear, 1, 1);
}

QDate lastAlmanacDay()
{
    return QDate(kLastComputedCnYear, 12, 31);
}

bool isStoredAlmanacDay(const QDate& date)
{
    return inCnRange(date);
}

QDate dateOfDayText(const QString& dateText)
{
    const QStringList parts = dateText.split(u'-');
    if (parts.size() != 3)
        return {};
    return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

QString shownOverview(const QString& nn, const QDate& date)
{
    QStringList words = nn.split(u' ');
    words.removeIf([&](const QString& word) { return !festivalKeptIn(word, date.year()); });
    return words.join(u' ');
}

QString noAlmanacEntryText(const QString& dateText)
{
    return WindowWords::tr("没有 %1 的黄历记录（数据覆盖 %2 至 %3）")
        .arg(dateText, firstAlmanacDay().toString(Qt::ISODate), lastAlmanacDay().toString(Qt::ISODate));
}

std::optional<AlmanacEntry> queryDailyAlmanac(Query& query, const QString& dateText)
{
    const QDate date = dateOfDayText(dateText);
    if (!isStoredAlmanacDay(date)) {
        const std::optional<ComputedDay> day = computedAlmanacDay(date);
        return day ? std::optional(entryOf(dateText, date, day->row)) : std::nullopt;
    }
    query.close();
    query.setSql(dailyAlmanacSql(dateText));
    query.open();
    if (!query.hasRow())
        return std::nullopt;
    if (const QStringList damaged = query.nullColumns(); !damaged.isEmpty())
        throw Error(damagedEntryMessage(dateText, u"lumora", damaged));
    return entryOf(dateText, date, storedRow(query));
}

QString damagedEntryMessage(const QString& dateText, QStringView table, const QStringList& fields)
{
    return damagedRecordMessage(WindowWords::tr("黄历数据中 %1 的记录").arg(dateText), table, fields);
}

} // namespace lumora
