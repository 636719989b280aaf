#include "core/data/DamagedRecord.h"

#include "core/data/Error.h"
#include "core/data/Query.h"
#include "core/data/WindowWords.h"

namespace lumora {

QString damagedRecordMessage(const QString& record, QStringView table, const QStringList& fields, const QString& fault)
{
    return WindowWords::tr("%1已损坏：%2 表的字段 %3 %4")
        .arg(record, table.toString(), fields.join(WindowWords::tr("、")),
             fault.isEmpty() ? WindowWords::tr("没有值") : fault);
}

void requireValues(const Query& query, const QString& record, QStringView table, int first, int end)
{
    if (const QStringList lost = query.nullColumns(first, end); !lost.isEmpty())
        throw Error(damagedRecordMessage(record, table, lost));
}

} // namespace lumora
