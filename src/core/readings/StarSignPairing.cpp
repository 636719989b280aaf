#include "core/readings/StarSignPairing.h"

#include "core/data/DamagedRecord.h"
#include "core/data/Error.h"
#include "core/data/Query.h"
#include "core/data/WindowWords.h"
#include "core/readings/StarSigns.h"

#include <utility>

namespace lumora {
namespace {

constexpr std::array<QStringView, 2> kSideNames{u"甲方", u"乙方"};
constexpr QStringView kIndent = u"　　";

// "3月21日" of a table's "03-21".
QString monthDayText(const QString& monthDay)
{
    return QStringLiteral("%1月%2日").arg(monthDay.left(2).toInt()).arg(monthDay.mid(3).toInt());
}

QString sideLine(QStringView name, const SignSide& side, const StarSignTable& signs)
{
    const StarSignFacts& facts = signs[static_cast<std::size_t>(side.sign)];
    return QStringLiteral("%1：%2，%3象星座，%4宫（%5—%6）")
        .arg(name, starSignTitle(side.sign), facts.element, facts.quality, monthDayText(facts.from),
             monthDayText(facts.to));
}

// "　　生于 2024年3月20日 12:00。太阳于 3月20日 11:06 入白羊，出生时太阳已在白羊座。"
QString birthLine(const QDate& birthday, const std::optional<QTime>& birthTime)
{
    QString line = kIndent.toString() +
                   QStringLiteral("生于 %1年%2月%3日").arg(birthday.year()).arg(birthday.month()).arg(birthday.day());
    if (birthTime)
        line += u' ' + birthTime->toString(QStringLiteral("HH:mm"));
    line += u'。';
    const std::optional<SignIngress> ingress = ingressNear(birthday);
    if (!ingress)
        return line;
    const QDate& day = ingress->time.date;
    const QTime clock = QTime(0, 0).addSecs(ingress->time.second);
    line += QStringLiteral("太阳于 %1月%2日 %3 入%4")
                .arg(day.month())
                .arg(day.day())
                .arg(clock.toString(QStringLiteral("HH:mm")), kStarSigns[static_cast<std::size_t>(ingress->sign)]);
    if (birthTime) {
        if (const std::optional<int> sign = sunSignAt(birthday, *birthTime))
            line += QStringLiteral("，出生时太阳在%1").arg(starSignTitle(*sign));
    }
    return line + u'。';
}

} // namespace

StarSignTable queryStarSignTable(Query& query)
{
    query.close();
    query.setSql(QStringLiteral("select sign,element,quality,datefrom,dateto from starsigns order by no"));
    query.open();
    StarSignTable table;
    std::array<bool, 12> found{};
    for (bool more = query.hasRow(); more; more = query.next()) {
        const QString record = WindowWords::tr("VeltaBirth.dll 中星座%1的记录").arg(query.text(0));
        requireValues(query, record, u"starsigns");
        const std::optional<int> sign = starSignOfName(query.text(0));
        if (!sign)
            throw Error(damagedRecordMessage(record, u"starsigns", {QStringLiteral("sign")},
                                             WindowWords::tr("不是十二星座之一")));
        table[static_cast<std::size_t>(*sign)] = {query.text(1), query.text(2), query.text(3), query.text(4)};
        found[static_cast<std::size_t>(*sign)] = true;
    }
    query.close();
    for (std::size_t sign = 0; sign < found.size(); ++sign) {
        if (!found[sign])
            throw Error(WindowWords::tr("VeltaBirth.dll 中没有%1的记录").arg(starSignTitle(int(sign))));
    }
    return table;
}

SignSide sideOfSign(int sign)
{
    return SignSide{sign, std::nullopt, std::nullopt};
}

SignSide sideOfBirth(const QDate& birthday, const std::optional<QTime>& birthTime)
{
    return SignSide{starSignOfDay(birthday), birthday, birthTime};
}

std::optional<PairReading> queryStarSignPair(Query& query, int first, int second)
{
    if (first > second)
        std::swap(first, second);
    return queryPairReading(query, kStarSignPairs, kStarSigns[static_cast<std::size_t>(first)].toString(),
                            kStarSigns[static_cast<std::size_t>(second)].toString());
}

QStringList starSignMemoLines(const SignSide& first, const SignSide& second, const StarSignTable& signs,
                              const PairReading& reading)
{
    QStringList lines{starSignTitle(first.sign) + QStringLiteral("和") + starSignTitle(second.sign) +
                          QStringLiteral("配对结果如下:"),
                      QString()};
    const std::array<const SignSide*, 2> sides{&first, &second};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        lines << sideLine(kSideNames[i], *sides[i], signs);
        if (sides[i]->birthday)
            lines << birthLine(*sides[i]->birthday, sides[i]->birthTime);
    }
    lines << QString() << QStringLiteral("配对指数：") + verdictStars(reading.verdict)
          << QStringLiteral("元素关系：") + reading.elements << QString() << reading.text;
    return lines;
}

QString starSignPairName(const SignSide& first, const SignSide& second)
{
    return starSignTitle(first.sign) + QStringLiteral("配对") + starSignTitle(second.sign);
}

} // namespace lumora
