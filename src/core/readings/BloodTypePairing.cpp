#include "core/readings/BloodTypePairing.h"

#include <algorithm>
#include <utility>

namespace lumora {

std::optional<int> bloodTypeOfName(QStringView name)
{
    if (name.endsWith(u'型'))
        name.chop(1);
    const auto found = std::find_if(kBloodTypes.begin(), kBloodTypes.end(),
                                    [name](QStringView type) { return type.compare(name, Qt::CaseInsensitive) == 0; });
    if (found == kBloodTypes.end())
        return std::nullopt;
    return int(found - kBloodTypes.begin());
}

QString bloodTypeTitle(int type)
{
    return kBloodTypes[static_cast<std::size_t>(type)].toString() + u'型';
}

std::optional<PairReading> queryBloodTypePair(Query& query, int first, int second)
{
    if (first > second)
        std::swap(first, second);
    return queryPairReading(query, kBloodTypePairs, kBloodTypes[static_cast<std::size_t>(first)].toString(),
                            kBloodTypes[static_cast<std::size_t>(second)].toString());
}

QStringList bloodTypeMemoLines(int first, int second, const PairReading& reading)
{
    // No study has found blood type to bear on temperament; the reader is told so.
    return {bloodTypeTitle(first) + QStringLiteral("和") + bloodTypeTitle(second) + QStringLiteral("配对结果如下:"),
            QString(),
            QStringLiteral("配对指数：") + verdictStars(reading.verdict),
            QString(),
            reading.text,
            QString(),
            QStringLiteral("（血型配对是民间流传的说法，并无科学依据，只供消遣。）")};
}

QString bloodTypePairName(int first, int second)
{
    return bloodTypeTitle(first) + QStringLiteral("配对") + bloodTypeTitle(second);
}

} // namespace lumora
