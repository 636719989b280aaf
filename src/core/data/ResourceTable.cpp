#include "core/data/ResourceTable.h"

#include "core/data/Error.h"

#include <QFile>

#include <utility>

namespace lumora {

QList<QStringList> readResourceTable(const QString& path, int columns)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("程序内置的表 %1 无法读取").arg(path));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QList<QStringList> rows;
    bool headerSeen = false;
    for (const QString& line : lines) {
        if (line.startsWith(u'#'))
            continue;
        if (!std::exchange(headerSeen, true))
            continue;
        QStringList fields = line.split(u'\t');
        if (fields.size() != columns)
            throw Error(QStringLiteral("程序内置的表 %1 有一行不是 %2 列：%3").arg(path).arg(columns).arg(line));
        rows << std::move(fields);
    }
    return rows;
}

} // namespace lumora
