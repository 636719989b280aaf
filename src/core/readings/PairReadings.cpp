#include "core/readings/PairReadings.h"

#include "core/data/DamagedRecord.h"
#include "core/data/Error.h"
#include "core/data/Query.h"
#include "core/data/WindowWords.h"

namespace lumora {
namespace {

constexpr int kMostStars = 5;

} // namespace

std::optional<PairReading> queryPairReading(Query& query, const PairTable& table, const QString& first,
                                            const QString& second)
{
    const QString columns =
        table.hasElements ? QStringLiteral("verdict,elements,reading") : QStringLiteral("verdict,reading");
    query.close();
    query.setSql(QStringLiteral("select %1 from %2 where a = %3 and b = %4")
                     .arg(columns, table.name.toString(), Query::quoted(first), Query::quoted(second)));
    query.open();
    std::optional<PairReading> reading;
    if (query.hasRow()) {
        const QString record = WindowWords::tr("VeltaBirth.dll 中%1与%2的%3配对").arg(first, second, table.noun);
        requireValues(query, record, table.name);
        bool isNumber = false;
        reading.emplace();
        reading->verdict = query.text(0).toInt(&isNumber);
        if (!isNumber || reading->verdict < 1 || reading->verdict > kMostStars)
            throw Error(
                damagedRecordMessage(record, table.name, {QStringLiteral("verdict")}, WindowWords::tr("不是 1 到 5")));
        reading->elements = table.hasElements ? query.text(1) : QString();
        reading->text = query.text(table.hasElements ? 2 : 1);
    }
    query.close();
    return reading;
}

QString verdictStars(int verdict)
{
    return QString(verdict, u'★') + QString(kMostStars - verdict, u'☆');
}

} // namespace lumora
