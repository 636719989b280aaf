#include "core/readings/DreamBook.h"

#include "core/data/DamagedRecord.h"
#include "core/data/Query.h"
#include "core/data/WindowWords.h"
#include "core/readings/HanziToPinyin.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace lumora {
namespace {

// A query is cut to this many characters: no dream is told longer, and the cost of a
// search grows with the query's length.
constexpr qsizetype kLongestQuery = 32;
constexpr int kLongestSyllable = 8;

// What a user puts before the dream itself, in characters and in pinyin.
constexpr std::array<QStringView, 4> kDreamMarks{u"梦见", u"梦到", u"梦里", u"梦中"};
constexpr std::array<QStringView, 4> kPinyinMarks{u"mengjian", u"mengdao", u"mj", u"md"};

// How well an entry matches; smaller ranks first.
struct Rank {
    int tier = 3;    // 0 the headword exactly, 1 a keyword exactly, 2 part of one, 3 no match
    int matched = 0; // characters in common, or in pinyin the syllableScore

    bool better(const Rank& other) const { return tier != other.tier ? tier < other.tier : matched > other.matched; }
};

QString letters(QStringView text)
{
    QString kept;
    for (const QChar c : text)
        if (c.isLetterOrNumber() || c.isSurrogate())
            kept += c;
    return kept;
}

enum class MarkAt { Anywhere, Start };

// The text after the first 梦见-like mark (empty when nothing follows it), or the whole text. In
// characters the mark may come anywhere (昨晚梦见蛇); in pinyin only at the start, since
// "mj" may as well be the initials of the dream itself.
QString afterMark(const QString& text, std::span<const QStringView> marks, MarkAt where)
{
    for (const QStringView mark : marks) {
        const qsizetype at = where == MarkAt::Start ? (text.startsWith(mark) ? 0 : -1) : text.indexOf(mark);
        if (at >= 0)
            return text.mid(at + mark.size());
    }
    return text;
}

qsizetype longestCommonRun(QStringView a, QStringView b)
{
    std::array<qsizetype, kLongestQuery + 1> previous{};
    std::array<qsizetype, kLongestQuery + 1> current{};
    const QStringView shorter = a.size() <= b.size() ? a : b;
    const QStringView longer = a.size() <= b.size() ? b : a;
    const qsizetype width = std::min<qsizetype>(shorter.size(), kLongestQuery);
    qsizetype best = 0;
    for (const QChar c : longer) {
        for (qsizetype j = 1; j <= width; ++j) {
            current[j] = shorter[j - 1] == c ? previous[j - 1] + 1 : 0;
            best = std::max(best, current[j]);
        }
        std::swap(previous, current);
    }
    return best;
}

qsizetype editDistance(QStringView a, QStringView b)
{
    QList<qsizetype> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

Rank characterRank(const DreamTerm& term, const QString& query, quint64 queryBits)
{
    if ((term.characterBits & queryBits) == 0)
        return {};
    if (term.text == query)
        return {term.headword ? 0 : 1, int(query.size())};
    const qsizetype run = longestCommonRun(term.text, query);
    // The term inside the query (蛇 in 蛇咬手), the query inside the term (蛇 in 毒蛇), or
    // two characters at least in common (蛇咬 of 被蛇咬).
    if (run > 0 && (run == term.text.size() || run == query.size() || run >= 2))
        return {2, int(run)};
    return {};
}

// The score of `length` letters of the term from syllable `first` on: two for each
// syllable they cover whole, one for a last syllable still being typed ("she" of 生).
int syllableScore(const DreamTerm& term, qsizetype first, qsizetype length)
{
    const qsizetype end = term.syllableStarts[first] + length;
    int score = 0;
    for (qsizetype i = first; i < term.syllableStarts.size() && term.syllableStarts[i] < end; ++i) {
        const qsizetype syllableEnd =
            i + 1 < term.syllableStarts.size() ? term.syllableStarts[i + 1] : term.pinyin.size();
        score += syllableEnd <= end ? 2 : 1;
    }
    return score;
}

Rank pinyinRank(const DreamTerm& term, const QString& query)
{
    if (term.pinyin.isEmpty())
        return {};
    if (term.pinyin == query || (term.initials == query && term.initials.size() > 1))
        return {term.headword ? 0 : 1, 2 * int(term.syllableStarts.size())};
    Rank rank;
    const auto take = [&rank](int matched) {
        if (matched > 0 && (rank.tier > 2 || matched > rank.matched))
            rank = {2, matched};
    };
    // The query from a syllable on, its last syllable maybe still being typed ("she" of shenxian).
    for (qsizetype i = 0; i < term.syllableStarts.size(); ++i)
        if (QStringView(term.pinyin).sliced(term.syllableStarts[i]).startsWith(query))
            take(syllableScore(term, i, query.size()));
    if (term.initials.contains(query))
        take(2 * int(query.size()));
    // The whole term said in a longer query ("she" of sheyaoshou); a term of one or two
    // letters would turn up in too many.
    if (term.pinyin.size() >= 3 && query.contains(term.pinyin))
        take(2 * int(term.syllableStarts.size()));
    return rank;
}

DreamTerm termOf(qsizetype entry, bool headword, const QString& text)
{
    DreamTerm term{entry, headword, text, {}, {}, {}, 0};
    for (const QChar c : text) {
        term.characterBits |= characterBit(c);
        const QString syllable = HanziToPinyin(QString(c), kPinyinWholeSyllable, kLongestSyllable).toLower();
        if (syllable.isEmpty() || !syllable.front().isLetter())
            continue;
        term.syllableStarts << term.pinyin.size();
        term.pinyin += syllable;
        term.initials += syllable.front();
    }
    return term;
}

} // namespace

DreamQuery dreamQuery(QStringView typed)
{
    DreamQuery query;
    const QString kept = letters(typed);
    query.pinyin = std::any_of(kept.begin(), kept.end(), [](QChar c) { return c.isLetter() && c.unicode() < 0x80; });
    if (query.pinyin) {
        QString latin;
        for (const QChar c : kept)
            if (c.unicode() < 0x80 && c.isLetter())
                latin += c.toLower();
        query.text = afterMark(latin, kPinyinMarks, MarkAt::Start);
    } else {
        query.text = afterMark(kept, kDreamMarks, MarkAt::Anywhere);
    }
    query.text.truncate(kLongestQuery);
    return query;
}

DreamBook::DreamBook(QList<DreamEntry> entries) : entries_(std::move(entries))
{
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        terms_ << termOf(i, true, entries_[i].headword);
        for (const QString& keyword : entries_[i].keywords)
            terms_ << termOf(i, false, keyword);
    }
}

QStringList DreamBook::categories() const
{
    QStringList categories;
    for (const DreamEntry& entry : entries_)
        if (!categories.contains(entry.category))
            categories << entry.category;
    return categories;
}

QList<qsizetype> DreamBook::search(QStringView typed) const
{
    const DreamQuery query = dreamQuery(typed);
    if (query.text.isEmpty())
        return {};
    quint64 queryBits = 0;
    for (const QChar c : query.text)
        queryBits |= characterBit(c);
    QList<Rank> ranks(entries_.size());
    for (const DreamTerm& term : terms_) {
        const Rank rank = query.pinyin ? pinyinRank(term, query.text) : characterRank(term, query.text, queryBits);
        if (rank.better(ranks[term.entry]))
            ranks[term.entry] = rank;
    }
    QList<qsizetype> found;
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (ranks[i].tier < 3)
            found << i;
    std::stable_sort(found.begin(), found.end(), [&](qsizetype a, qsizetype b) {
        if (ranks[a].better(ranks[b]) || ranks[b].better(ranks[a]))
            return ranks[a].better(ranks[b]);
        return entries_[a].headword.size() < entries_[b].headword.size();
    });
    return found;
}

QList<qsizetype> DreamBook::closest(QStringView typed, qsizetype count) const
{
    const DreamQuery query = dreamQuery(typed);
    QList<std::pair<qsizetype, qsizetype>> distances; // edits, entry
    for (const DreamTerm& term : terms_) {
        if (!term.headword)
            continue;
        const qsizetype edits =
            query.pinyin ? std::min(editDistance(query.text, term.pinyin), editDistance(query.text, term.initials))
                         : editDistance(query.text, term.text);
        distances.append({edits, term.entry});
    }
    const qsizetype kept = std::min(count, distances.size());
    std::partial_sort(distances.begin(), distances.begin() + kept, distances.end());
    QList<qsizetype> closest;
    for (qsizetype i = 0; i < kept; ++i)
        closest << distances[i].second;
    return closest;
}

DreamBook readDreamBook(Query& query)
{
    query.close();
    query.setSql(QStringLiteral("select id,category,headword,keywords,reading from dreams order by id"));
    query.open();
    QList<DreamEntry> entries;
    for (bool row = query.hasRow(); row; row = query.next()) {
        requireValues(query, WindowWords::tr("dream.dll 中第 %1 条梦").arg(query.text(0)), u"dreams");
        entries.append({query.text(0).toInt(), query.text(1), query.text(2),
                        query.text(3).split(QLatin1Char(','), Qt::SkipEmptyParts), query.text(4)});
    }
    return DreamBook(std::move(entries));
}

QString dreamTitle(const DreamEntry& entry)
{
    return QStringLiteral("梦见") + entry.headword;
}

QStringList dreamMemoLines(const DreamEntry& entry)
{
    return {QStringLiteral("%1（%2）").arg(dreamTitle(entry), entry.category), entry.reading};
}

} // namespace lumora
