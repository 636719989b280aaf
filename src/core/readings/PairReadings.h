#pragma once
// The pairing readings of VeltaBirth.dll that hold one row for each unordered pair (star
// signs, blood types): a pair reads the same either way round.

#include <QString>
#include <QStringView>

#include <optional>

namespace lumora {

class Query;

struct PairReading {
    int verdict = 0;  // 1..5
    QString elements; // the two signs' elements and qualities; empty for blood types
    QString text;
};

// Where a kind of pairing keeps its readings.
struct PairTable {
    QStringView name; // "starsignpairs"
    bool hasElements; // whether its rows hold the elements' relation
    QStringView noun; // how the damaged-record message names a pair's kind: "星座"
};

inline constexpr PairTable kStarSignPairs{u"starsignpairs", true, u"星座"};
inline constexpr PairTable kBloodTypePairs{u"bloodtypepairs", false, u"血型"};

// The reading of `first` with `second`, stored once under the pair in the table's order
// (first and second as the caller orders them, earlier first); nothing when the table has
// no row. Throws lumora::Error when the data file fails or the row is damaged (a value
// lost, a verdict outside 1..5).
std::optional<PairReading> queryPairReading(Query& query, const PairTable& table, const QString& first,
                                            const QString& second);

// The verdict as five stars, so many of them filled: "★★★☆☆".
QString verdictStars(int verdict);

} // namespace lumora
