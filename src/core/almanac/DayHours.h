#pragma once
// The hour-level almanac of a day and its further facts, read like the daily entry:
//
//   date text ──lumora_extra (gn)──> DayFacts: 值神, 星宿, 吉神方位; the sky engine adds the
//   moments of the day's solar term and new moon
//                                  └─ the day's 干支 ──shichen──> thirteen DoubleHours
//
// A day of 1800–2200 outside the tables' years takes its facts and 干支 from the almanac
// engine (ComputedAlmanac.h) and its hours from shichen by that 干支; beyond, neither.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora {

class Query;

struct DoubleHour {
    QString range;   // "00:00-00:59"
    QString ganZhi;  // "戊子"
    QString dutyGod; // "天牢"
    QString path;    // "黄道" or "黑道"
    QString luck;    // "吉" or "凶"
    QString clash;   // "冲马(壬午)煞南"
    QString yi;      // items separated by single spaces, "无" when there are none
    QString ji;

    // The eight fields in the order above, as `lumora-cli hours` prints them.
    QStringList fields() const;
    bool isAuspicious() const;
};

struct DayFacts {
    QString dutyGod;     // "天牢"
    QString path;        // "黄道" or "黑道"
    QString mansion;     // "翼火蛇"
    QString mansionLuck; // "吉" or "凶"
    QString joy;         // the directions of the gods of joy, fortune and wealth and of the
    QString fortune;     // two nobles: "西南", "正西", …
    QString wealth;
    QString yangNoble;
    QString yinNoble;
    QString solarTerm; // "冬至 17:20:34" on the day of a solar term (Beijing time), else empty
    QString newMoon;   // "19:57:25" on the day of a new moon, else empty

    // The official holiday of the day, "春节（休）"; empty on other days. The window fills
    // it in (Holidays.h); the command line's facts leave it out.
    QString holiday;

    bool isHuangdao() const;
    // "值神:天牢(黑道)", "星宿:翼火蛇(凶)", "吉神方位:喜神西南 福神西北 …", then on the
    // days that hold them "节气:冬至 17:20:34" and "朔:19:57:25".
    QStringList lines() const;
    // What the almanac window shows: the lines, then "节假日:春节（休）" on a holiday.
    QStringList shownLines() const;
};

// What the almanac window shows beside the entry.
struct HourlyAlmanac {
    DayFacts facts;
    QList<DoubleHour> hours; // kDoubleHourCount of them, in the day's order
};

constexpr int kDoubleHourCount = 13; // 00:00 early 子 … 23:00 late 子
constexpr QStringView kHuangdaoPath = u"黄道";

// "值神:天牢(黑道)".
QString dutyGodLine(const QString& dutyGod, const QString& path);

// The day's facts and hours. dateText as CheckPickedDate yields it (e.g. "2015-6-9").
// Nothing when there is no entry for the day; throws lumora::Error when the data
// file fails or holds other than thirteen hours for the day.
std::optional<HourlyAlmanac> queryHourlyAlmanac(Query& query, const QString& dateText);

} // namespace lumora
