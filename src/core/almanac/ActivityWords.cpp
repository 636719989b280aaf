#include "core/almanac/ActivityWords.h"

#include "core/almanac/DayEntryReading.h"
#include "core/data/Query.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <numeric>

namespace lumora {
namespace {

// Each distinct list once, with the number of days that have it: a few hundred rows
// where the table has tens of thousands.
enum Column { List, Days };
constexpr QStringView kListsSql = u"select yi, count(*) from lumora group by yi "
                                  u"union all select ji, count(*) from lumora group by ji";
// The first day whose list holds the item, found without reading the lists out.
constexpr QStringView kFirstUseSql = u"select top 1 gn from lumora where instr(' ' || yi || ' ', %1) > 0 "
                                     u"or instr(' ' || ji || ' ', %1) > 0";

// Letters go into an SQL text unchanged by the dialect's translation; any other word is
// looked up in the lists read out.
bool allLetters(const QString& word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Characters, not UTF-16 units: a character beyond the basic plane counts once.
QList<uint> charactersOf(QStringView text)
{
    return text.toUcs4();
}

int editDistance(const QList<uint>& from, const QList<uint>& to)
{
    // One row of the classic table: distances from a prefix of `from` to each prefix of `to`.
    QList<int> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= from.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= to.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

QString activityOfCaptionWord(const QString& word)
{
    return word == kWeddingCaptionWord ? kWeddingActivity.toString() : word;
}

bool almanacUsesActivity(const QString& connectionString, const QString& activity)
{
    if (activity.isEmpty() || !isActivityItem(activity))
        return false;
    if (!allLetters(activity))
        return almanacActivities(connectionString).contains(activity);
    Query query;
    query.setConnectionString(connectionString);
    query.setSql(kFirstUseSql.toString().arg(Query::quoted(u' ' + activity + u' ')));
    query.open();
    return query.hasRow();
}

QStringList almanacActivities(const QString& connectionString)
{
    Query query;
    query.setConnectionString(connectionString);
    query.setSql(kListsSql.toString());
    query.open();
    QHash<QString, int> uses; // days whose lists hold the activity
    for (bool row = query.hasRow(); row; row = query.next()) {
        const int days = query.text(Days).toInt();
        for (const QString& item : query.text(List).split(u' ', Qt::SkipEmptyParts))
            if (isActivityItem(item))
                uses[item] += days;
    }
    QStringList activities = uses.keys();
    std::sort(activities.begin(), activities.end(), [&uses](const QString& a, const QString& b) {
        return uses.value(a) != uses.value(b) ? uses.value(a) > uses.value(b) : a < b;
    });
    return activities;
}

QStringList closestWords(QStringView word, const QStringList& known, int count)
{
    const QList<uint> typed = charactersOf(word);
    QList<std::pair<int, qsizetype>> ranked; // distance, position in `known`
    for (qsizetype i = 0; i < known.size(); ++i)
        ranked.append({editDistance(typed, charactersOf(known[i])), i});
    std::stable_sort(ranked.begin(), ranked.end());
    QStringList closest;
    for (qsizetype i = 0; i < std::min<qsizetype>(count, ranked.size()); ++i)
        closest << known[ranked[i].second];
    return closest;
}

} // namespace lumora
