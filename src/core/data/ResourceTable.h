#pragma once
// A table of rules compiled into the program as a resource: UTF-8 text, one row a line,
// tab-separated columns; lines starting with "#" (the table's description and source) and
// the first other line (the column names) are skipped.

#include <QList>
#include <QString>
#include <QStringList>

namespace lumora {

// The rows of the table at `path` (":/almanac/stems.tsv"), each with exactly `columns`
// fields. Throws lumora::Error naming the table when it is missing or a row is malformed.
QList<QStringList> readResourceTable(const QString& path, int columns);

} // namespace lumora
