// The almanac engine against the stored tables: on every day the data file holds, the
// computed entry equals the stored `lumora` row field by field, its facts the
// `lumora_extra` row, and its 干支 (the key of the day's hours) the stored one.

#include "core/almanac/ComputedAlmanac.h"
#include "core/almanac/DayPillars.h"
#include "core/calendar/StemBranch.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/Query.h"

#include <QtTest>

using namespace lumora;

namespace {

constexpr int kStoredDays = 54787; // 1901-01-01 .. 2050-12-31
constexpr int kMismatchesShown = 20;

const QStringList kRowColumns{"nn", "suici", "tszf", "wuhang", "cong", "pzbj", "jsyq", "yi", "xsyq", "ji"};
const QStringList kExtraColumns{"rgz",    "zhishen", "huangdao", "xiu",     "xiuluck",
                                "xishen", "fushen",  "caishen",  "yanggui", "yingui"};

QStringList computedExtra(const ComputedDay& day)
{
    const DayFacts& f = day.facts;
    return {day.ganZhi, f.dutyGod, f.path,   f.mansion,   f.mansionLuck,
            f.joy,      f.fortune, f.wealth, f.yangNoble, f.yinNoble};
}

// Mismatches as "1917-12-08 nn: stored … computed …", at most kMismatchesShown of them.
class Mismatches {
public:
    void compare(const QString& day, const QStringList& columns, const QStringList& stored, const QStringList& computed)
    {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (stored.value(i) == computed.value(i))
                continue;
            if (++count_ <= kMismatchesShown)
                lines_ << QStringLiteral("%1 %2: stored “%3”, computed “%4”")
                              .arg(day, columns[i], stored.value(i), computed.value(i));
        }
    }
    int count() const { return count_; }
    QString report() const { return lines_.join(u'\n'); }

private:
    int count_ = 0;
    QStringList lines_;
};

} // namespace

class TestAlmanacEngine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyStoredDayIsComputed()
    {
        Query query;
        query.setConnectionString(BirthConnectionString());
        query.setSql(QStringLiteral("select lumora.gn, %1, lumora_extra.%2 from lumora join lumora_extra on "
                                    "lumora_extra.gn = lumora.gn order by lumora.gn")
                         .arg(kRowColumns.join(u", "), kExtraColumns.join(u", lumora_extra.")));
        query.open();
        Mismatches mismatches;
        int days = 0;
        QDate expected(1901, 1, 1);
        for (bool row = query.hasRow(); row; row = query.next(), ++days) {
            const QString gn = query.text(0);
            QCOMPARE(gn, expected.toString(Qt::ISODate));
            QStringList stored;
            for (int column = 1; column <= kRowColumns.size() + kExtraColumns.size(); ++column)
                stored << query.text(column);
            const std::optional<ComputedDay> day = computedAlmanacDay(expected);
            QVERIFY(day);
            mismatches.compare(gn, kRowColumns, stored.mid(0, kRowColumns.size()), day->row.fields());
            mismatches.compare(gn, kExtraColumns, stored.mid(kRowColumns.size()), computedExtra(*day));
            expected = expected.addDays(1);
        }
        QCOMPARE(days, kStoredDays);
        QVERIFY2(
            mismatches.count() == 0,
            qPrintable(QStringLiteral("%1 fields differ; the first:\n").arg(mismatches.count()) + mismatches.report()));
    }

    void pillarsAtTheEdges_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("suici");
        // The 节 day belongs wholly to the new month, even when the 节 comes late at night;
        // the year changes at 正月初一, not at 立春.
        QTest::newRow("1800-01-01, first day") << QDate(1800, 1, 1) << "己未年 丙子月 庚寅日";
        QTest::newRow("1850-10-01, before 寒露") << QDate(1850, 10, 1) << "庚戌年 乙酉月 乙酉日";
        QTest::newRow("2051-02-05, after 立春, before 正月初一") << QDate(2051, 2, 5) << "庚午年 庚寅月 辛酉日";
        QTest::newRow("2200-12-31, last day") << QDate(2200, 12, 31) << "庚子年 戊子月 辛卯日";
    }
    void pillarsAtTheEdges()
    {
        QFETCH(QDate, date);
        QFETCH(QString, suici);
        const std::optional<ComputedDay> day = computedAlmanacDay(date);
        QVERIFY(day);
        QCOMPARE(day->row.suici, suici);
        QCOMPARE(day->ganZhi, cycleName(dayCycleOf(date)));
    }

    void nothingOutsideTheComputedYears_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::newRow("1799-12-31") << QDate(1799, 12, 31);
        QTest::newRow("2201-01-01") << QDate(2201, 1, 1);
        QTest::newRow("invalid") << QDate();
    }
    void nothingOutsideTheComputedYears()
    {
        QFETCH(QDate, date);
        QVERIFY(!computedAlmanacDay(date));
        QVERIFY(!dayPillarsOf(date));
    }
};

QTEST_GUILESS_MAIN(TestAlmanacEngine)
#include "tst_almanacengine.moc"
