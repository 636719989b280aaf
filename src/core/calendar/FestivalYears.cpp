#include "core/calendar/FestivalYears.h"

#include "core/data/ResourceTable.h"

#include <QHash>
#include <QString>

#include <limits>

namespace lumora {
namespace {

enum Column { Name, Since, Source, ColumnCount };

QHash<QString, int> readFirstYears()
{
    QHash<QString, int> firstYears;
    for (const QStringList& row : readResourceTable(QStringLiteral(":/calendar/festival-first-years.tsv"), ColumnCount))
        firstYears.insert(row[Name], row[Since] == u"-" ? std::numeric_limits<int>::min() : row[Since].toInt());
    return firstYears;
}

} // namespace

bool festivalKeptIn(QStringView name, int year)
{
    static const QHash<QString, int> firstYears = readFirstYears();
    const auto found = firstYears.constFind(name.toString());
    return found == firstYears.cend() || year >= *found;
}

} // namespace lumora
