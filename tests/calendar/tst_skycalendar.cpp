#include "core/calendar/LunarCalendar.h"
#include "core/calendar/SkyCalendar.h"

#include <QtTest>

#include <algorithm>

using namespace lumora;

namespace {

QDate solsticeOf(int year)
{
    for (QDate date(year, 12, 19); date.month() == 12; date = date.addDays(1))
        if (sky::skySolarTermOf(date) == 24)
            return date;
    return {};
}

} // namespace

class TestSkyCalendar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every day the tables cover: the computed lunar date and solar term are the tables',
    // the three months of 1914–1920 that the tables keep from the almanacs of the time
    // included (calendar-of-the-time.tsv).
    void equalsTablesOnEveryDay()
    {
        for (QDate date(kFirstCnYear, 1, 1); date <= QDate(kLastCnYear, 12, 31); date = date.addDays(1)) {
            const QByteArray day = date.toString(Qt::ISODate).toLatin1();
            QVERIFY2(sky::skySolarTermOf(date) == SolarTermOf(date.year(), date.month(), date.day()), day);
            QVERIFY2(sky::skyCnDateOf(date) == CnDateOf(date), day);
        }
    }

    // Months whose first day turns on a new moon close to midnight, where libraries with
    // other ΔT forecasts part ways, and leap months outside the tables.
    void monthStarts_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("code");
        QTest::newRow("2057-09-29 九月初一, new moon 00:00:04") << QDate(2057, 9, 29) << 901;
        QTest::newRow("2057-09-28 八月三十") << QDate(2057, 9, 28) << 830;
        QTest::newRow("2089-09-04 八月初一, new moon 23:57:35") << QDate(2089, 9, 4) << 801;
        QTest::newRow("2097-08-07 七月初一, new moon 23:59:42") << QDate(2097, 8, 7) << 701;
        QTest::newRow("1800-05-24 闰四月初一") << QDate(1800, 5, 24) << -401;
        QTest::newRow("2058-05-22 闰四月初一") << QDate(2058, 5, 22) << -401;
        QTest::newRow("2090-09-24 闰八月初一") << QDate(2090, 9, 24) << -801;
        QTest::newRow("1800-01-01, the first day") << QDate(1800, 1, 1) << 1207;
        QTest::newRow("2200-12-31, the last day") << QDate(2200, 12, 31) << 1125;
    }
    void monthStarts()
    {
        QFETCH(QDate, date);
        QFETCH(int, code);
        QCOMPARE(sky::skyCnDateOf(date), code);
    }

    // The rules themselves, on every sui of the span: 12 or 13 months of 29 or 30 days, the
    // eleventh month holding the winter solstice, a leap month only in a sui of 13.
    void everySuiKeepsTheRules()
    {
        for (int year = 1801; year <= 2200; ++year) { // 1800's needs 冬至 1799, outside the span
            const sky::Sui sui = sky::suiEndingIn(year);
            const QByteArray name = QByteArray::number(year);
            QVERIFY2(sui.months.size() == 12 || sui.months.size() == 13, name);
            const auto leaps = std::count_if(sui.months.begin(), sui.months.end(),
                                             [](const sky::LunarMonth& month) { return month.leap; });
            QCOMPARE(leaps, sui.months.size() - 12);
            QCOMPARE(sui.months.first().number, 11);
            const QDate solstice = solsticeOf(year - 1);
            QVERIFY2(solstice >= sui.months[0].firstDay && solstice < sui.months[1].firstDay, name);
            for (qsizetype i = 0; i < sui.months.size(); ++i) {
                const QDate end = i + 1 < sui.months.size() ? sui.months[i + 1].firstDay : sui.end;
                const qint64 length = sui.months[i].firstDay.daysTo(end);
                QVERIFY2(length == 29 || length == 30, name);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSkyCalendar)
#include "tst_skycalendar.moc"
