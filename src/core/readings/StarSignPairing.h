#pragma once
// The star-sign pairing: two signs, each picked or found from a birthday, and their
// reading from VeltaBirth.dll put into the memo's lines that the window shows and the
// command line prints.
//
//   sign or birthday ──sideOf…──> SignSide
//   two sides ──queryStarSignPair──> PairReading ──starSignMemoLines──> memo lines

#include "core/readings/PairReadings.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <optional>

namespace lumora {

class Query;

// A sign's row of the table `starsigns`: "火", "基本", "03-21", "04-19".
struct StarSignFacts {
    QString element;
    QString quality;
    QString from; // MM-DD, the first day of its usual dates
    QString to;   // MM-DD, the last one
};
using StarSignTable = std::array<StarSignFacts, 12>;

// The twelve signs' rows in zodiac order. Throws lumora::Error when the data file fails,
// a sign is missing or its row is damaged.
StarSignTable queryStarSignTable(Query& query);

// One of the two people: a sign picked, or a birthday (with its time, if given) and the
// sign the calendar gives it.
struct SignSide {
    int sign = 0;
    std::optional<QDate> birthday;
    std::optional<QTime> birthTime; // only beside a birthday
};

SignSide sideOfSign(int sign);
SignSide sideOfBirth(const QDate& birthday, const std::optional<QTime>& birthTime = std::nullopt);

// The reading of the two signs, either way round; see queryPairReading.
std::optional<PairReading> queryStarSignPair(Query& query, int first, int second);

// "双鱼座和天秤座配对结果如下:", an empty line, a line for each side (sign, element,
// quality, usual dates) followed, for a birthday, by its own line (the birth, and beside
// the Sun's entry into a sign its moment and, with a birth time, the Sun's sign then), an
// empty line, the verdict in stars, the elements' relation, an empty line and the text.
QStringList starSignMemoLines(const SignSide& first, const SignSide& second, const StarSignTable& signs,
                              const PairReading& reading);

// "双鱼座配对天秤座": the name the memo's print and save use.
QString starSignPairName(const SignSide& first, const SignSide& second);

} // namespace lumora
