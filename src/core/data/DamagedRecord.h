#pragma once
// The words for a row of a data file that damage spoilt: fields without a value (SQL NULL,
// which no good row holds) or with what no good row holds. Every reader says it the same
// way and stops, rather than show the row with a hole in it.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace lumora {

class Query;

// "<record>已损坏：<table> 表的字段 <fields> <fault>", record naming the row as its reader
// knows it ("黄历数据中 2015-06-09 的记录"), the fields joined by "、".
QString damagedRecordMessage(const QString& record, QStringView table, const QStringList& fields,
                             const QString& fault = {});

// Throws lumora::Error with that message when the query's current row has columns from
// position `first` up to but not including `end` (-1: to the last) without a value.
void requireValues(const Query& query, const QString& record, QStringView table, int first = 0, int end = -1);

} // namespace lumora
