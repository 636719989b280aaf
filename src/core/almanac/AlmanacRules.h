#pragma once
// The rule tables of the almanac engine (tables/*.tsv, each naming its source), read once
// from the program's resources. Each answers one part of a day's entry from the key that
// decides it (tools/almanac-rules/README.md).

#include <QDate>
#include <QList>
#include <QString>

#include <array>

namespace lumora {

struct DayLists {
    QString jsyq; // 吉神宜趋
    QString yi;
    QString xsyq; // 凶神宜忌
    QString ji;
};

struct CycleDayFacts {
    QString nayin; // "海中金"
    QString tszf;  // "占门碓 外东南"
    QString cong;  // "冲马(戊午)煞南"
};

struct StemFacts {
    QString pzbj; // "甲不开仓财物耗散"
    QString joy;  // the directions of the gods of joy, fortune and wealth and the two nobles
    QString fortune;
    QString wealth;
    QString yangNoble;
    QString yinNoble;
};

struct NamedLuck {
    QString name; // a duty god "青龙" or a mansion "角木蛟"
    QString luck; // "黄道"/"黑道", or "吉"/"凶"
};

struct OverviewFestival {
    enum class Calendar { Lunar, Gregorian };
    QString name;
    Calendar calendar = Calendar::Gregorian;
    int month = 0;   // 1..12
    int day = 0;     // 1..31, kLastDay, or 0 for a festival set by weekday
    int weekday = 0; // 1 Monday … 7 Sunday
    int week = 0;    // 1..4 or kLastWeek

    static constexpr int kLastDay = -1;
    static constexpr int kLastWeek = -1;

    bool fallsOn(const QDate& date, int cnMonth, int cnDay, bool lastCnDay) const;
};

class AlmanacRules {
public:
    // The tables, read on first use. Throws lumora::Error when a table is damaged.
    static const AlmanacRules& instance();

    // By the month's branch (0 子 … 11 亥) and the day's cycle number (0 甲子 … 59 癸亥).
    const DayLists& lists(int monthBranch, int dayCycle) const;
    const CycleDayFacts& cycleDay(int dayCycle) const;
    const StemFacts& stem(int stem) const;
    const QString& branchPzbj(int branch) const;
    // 建 … 闭, by the day's branch and the month's.
    const QString& officer(int monthBranch, int dayBranch) const;
    const NamedLuck& dutyGod(int monthBranch, int dayBranch) const;
    const NamedLuck& mansion(const QDate& date) const;
    // In the order the overview names them.
    const QList<OverviewFestival>& overviewFestivals() const { return festivals_; }

private:
    AlmanacRules();

    std::array<DayLists, 720> lists_;
    std::array<CycleDayFacts, 60> cycleDays_;
    std::array<StemFacts, 10> stems_;
    std::array<QString, 12> branchPzbj_;
    std::array<QString, 12> officers_;
    std::array<NamedLuck, 12> dutyGods_;
    std::array<NamedLuck, 28> mansions_;
    QList<OverviewFestival> festivals_;
};

} // namespace lumora
