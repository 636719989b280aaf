#pragma once
// A day's almanac entry computed from its pillars (DayPillars.h) and the rule tables
// (AlmanacRules.h), field for field as the stored tables hold it: the `lumora` row, the
// `lumora_extra` facts and the 干支 that keys the day's hours in `shichen`.

#include "core/almanac/DayHours.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora {

// The fields of a `lumora` row after its date, in the table's order.
struct AlmanacRow {
    QString nn; // "农历庚子年冬月十一 星期二 元旦节"
    QString suici;
    QString tszf;
    QString wuhang;
    QString cong;
    QString pzbj;
    QString jsyq;
    QString yi;
    QString xsyq;
    QString ji;

    QStringList fields() const;
};

struct ComputedDay {
    AlmanacRow row;
    QString ganZhi; // the day's 干支, the key of its hours
    DayFacts facts; // without the moments of the day's term and new moon
};

// Nothing outside the computed calendar's years, 1800–2200.
std::optional<ComputedDay> computedAlmanacDay(const QDate& date);

} // namespace lumora
