// The reasons for a day's 宜 and 忌 items (DayReasons.h): on chosen days, the gods of that day whose
// 卷十 lists name the item; on every key, each god a reason names is one of the day's gods (of its
// lists or its officer, or placed there by its rule and marked so); the answer for one item, listed
// or not. Prints the share of items traced over 1901–2050.

#include "core/almanac/AlmanacRules.h"
#include "core/almanac/DayPillars.h"
#include "core/almanac/DayReasons.h"
#include "core/almanac/GodRules.h"
#include "core/calendar/StemBranch.h"

#include <QtTest>

using namespace lumora;

namespace {

struct Key {
    int month = 0;
    int day = 0;
};

Key keyOf(const QString& isoDate)
{
    const std::optional<DayPillars> pillars = dayPillarsOf(QDate::fromString(isoDate, Qt::ISODate));
    return pillars ? Key{pillars->monthBranch(), pillars->day} : Key{-1, -1};
}

QString reasonOf(const Key& key, bool good, const QString& item)
{
    for (const ItemReason& reason : itemReasons(key.month, key.day))
        if (reason.good == good && reason.item == item)
            return reason.reason;
    return QStringLiteral("(not listed)");
}

} // namespace

// A god's name at the head of a reason's clause: the longest name of the day's lists, officer or
// rule table that the clause starts with, followed by its rule text or by 宜 or 忌.
QString godOfClause(const QString& clause, const QStringList& names)
{
    QString found;
    for (const QString& name : names)
        if (name.size() > found.size() && clause.startsWith(name) &&
            QStringView(QStringLiteral("（宜忌")).contains(clause.at(name.size())))
            found = name;
    return found;
}

class TestDayReasons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reasonNamesTheDaysGods_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("good");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("reason");
        QTest::newRow("2021-10-01 宜嫁娶 by two gods") << "2021-10-01" << true << "嫁娶"
                                                       << "四相（秋壬日）宜结婚姻；不将（酉月壬午日）宜嫁娶";
        QTest::newRow("2021-10-01 忌入宅 for 般移") << "2021-10-01" << false << "入宅"
                                                    << "大时（酉月午日）忌般移；收日（酉月午日）忌般移";
        QTest::newRow("1950-06-15 宜嫁娶 one god, two words") << "1950-06-15" << true << "嫁娶"
                                                              << "月德合（午月辛日）宜结婚姻、嫁娶";
        QTest::newRow("2000-01-01 宜破屋 by the officer") << "2000-01-01" << true << "破屋"
                                                          << "破日（子月午日）宜破屋坏垣";
        QTest::newRow("2024-02-10 忌安葬 by 复日") << "2024-02-10" << false << "安葬"
                                                   << "复日（寅月甲日）忌安葬";
        QTest::newRow("2024-02-10 宜开光 untraced") << "2024-02-10" << true << "开光"
                                                    << "无对应神煞";
        QTest::newRow("2024-12-26 宜沐浴 by a rule the lists omit") << "2024-12-26" << true << "沐浴"
                                                                    << "亥子日（子日，原表未列）宜沐浴";
        QTest::newRow("1800-03-10 outside the data") << "1800-03-10" << false << "嫁娶"
                                                     << "月煞（卯月戌日）忌结婚姻、嫁娶";
    }

    void reasonNamesTheDaysGods()
    {
        QFETCH(QString, date);
        QFETCH(bool, good);
        QFETCH(QString, item);
        QFETCH(QString, reason);
        QCOMPARE(reasonOf(keyOf(date), good, item), reason);
    }

    // On every key, each item has a reason, and each god a reason names is of the day's lists, its
    // officer, or placed there by its rule and marked 原表未列.
    void everyReasonNamesOnlyTheDaysGods()
    {
        const GodRules& rules = GodRules::instance();
        QStringList names;
        for (const GodRule& rule : rules.rules())
            names << rule.name;
        for (int month = 0; month < 12; ++month) {
            for (int day = 0; day < 60; ++day) {
                const DayLists& lists = AlmanacRules::instance().lists(month, day);
                const QStringList listed = (lists.jsyq + u' ' + lists.xsyq).split(u' ', Qt::SkipEmptyParts);
                QStringList placed;
                for (const GodRule* rule : rules.godsOn(month, day))
                    placed << rule->name;
                const QString officer = AlmanacRules::instance().officer(month, branchOfCycle(day)) + u'日';
                for (const ItemReason& reason : itemReasons(month, day)) {
                    QVERIFY(!reason.reason.isEmpty());
                    if (reason.reason == kNoReason)
                        continue;
                    for (const QString& clause : reason.reason.split(u'；')) {
                        const QString god = godOfClause(clause, names + listed);
                        const QString where = QStringLiteral("%1月 %2 %3: %4")
                                                  .arg(branchName(month))
                                                  .arg(cycleName(day), reason.item, clause);
                        QVERIFY2(!god.isEmpty(), qPrintable(where));
                        const bool marked = clause.contains(u"原表未列");
                        QVERIFY2(listed.contains(god) || god == officer || (marked && placed.contains(god)),
                                 qPrintable(where));
                        QVERIFY2(marked == !(listed.contains(god) || god == officer), qPrintable(where));
                    }
                }
            }
        }
    }

    void whyAnswersForListedAndUnlistedItems_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("answer");
        QTest::newRow("in 忌") << "2021-10-01"
                               << "入宅"
                               << "入宅：不宜，因为 大时（酉月午日）忌般移；收日（酉月午日）忌般移";
        QTest::newRow("in 宜") << "2000-01-01"
                               << "破屋"
                               << "破屋：宜，因为 破日（子月午日）宜破屋坏垣";
        QTest::newRow("unlisted, the gods speak") << "2024-02-10"
                                                  << "纳财"
                                                  << "纳财：未列入：本日满日（寅月辰日）宜纳财；九空（寅月辰日）忌纳财";
        QTest::newRow("unlisted, silent gods") << "2024-02-10"
                                               << "开光"
                                               << "开光：宜，因为 无对应神煞";
        QTest::newRow("unlisted, no god speaks") << "2024-02-10"
                                                 << "入殓"
                                                 << "入殓：未列入：本日神煞于此无宜无忌";
    }

    void whyAnswersForListedAndUnlistedItems()
    {
        QFETCH(QString, date);
        QFETCH(QString, item);
        QFETCH(QString, answer);
        const Key key = keyOf(date);
        QCOMPARE(whyText(key.month, key.day, item), answer);
    }

    // Not a check: how many of the items of 1901–2050 some god accounts for.
    void shareOfItemsTraced()
    {
        int items = 0;
        int traced = 0;
        std::array<int, 2> byList{};
        std::array<int, 2> tracedByList{};
        for (QDate date(1901, 1, 1); date <= QDate(2050, 12, 31); date = date.addDays(1)) {
            const std::optional<DayPillars> pillars = dayPillarsOf(date);
            QVERIFY(pillars);
            for (const ItemReason& reason : itemReasons(pillars->monthBranch(), pillars->day)) {
                const bool found = reason.reason != kNoReason;
                ++items;
                traced += found;
                ++byList[reason.good ? 0 : 1];
                tracedByList[reason.good ? 0 : 1] += found;
            }
        }
        qInfo("traced %d of %d items (%.1f%%); 宜 %d of %d, 忌 %d of %d", traced, items, 100.0 * traced / items,
              tracedByList[0], byList[0], tracedByList[1], byList[1]);
    }
};

QTEST_GUILESS_MAIN(TestDayReasons)
#include "tst_dayreasons.moc"
