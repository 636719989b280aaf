#include "core/sky/DeltaT.h"
#include "core/sky/SkyEvents.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace lumora::sky;

namespace {

constexpr double kFiveSeconds = 5.0 / 86400.0;

} // namespace

class TestSkyEvents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Reference moments in TT from the JPL ephemeris DE440 (its 2023–2025 excerpt, read
    // with python3-skyfield 1.45: apparent ecliptic longitude of date, IAU 2006/2000A).
    void solarTermAgreesWithDe440_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("term");
        QTest::addColumn<double>("jdTT");
        QTest::newRow("2023-02-04 立春") << 2023 << 3 << 2459979.613684316;
        QTest::newRow("2023-12-22 冬至") << 2023 << 24 << 2460300.644804040;
        QTest::newRow("2024-01-06 小寒") << 2024 << 1 << 2460315.368422726;
        QTest::newRow("2024-01-20 大寒") << 2024 << 2 << 2460330.089235157;
        QTest::newRow("2024-02-04 立春") << 2024 << 3 << 2460344.852971951;
        QTest::newRow("2024-02-19 雨水") << 2024 << 4 << 2460359.676614671;
        QTest::newRow("2024-03-05 惊蛰") << 2024 << 5 << 2460374.599945840;
        QTest::newRow("2024-03-20 春分") << 2024 << 6 << 2460389.630246982;
        QTest::newRow("2024-04-04 清明") << 2024 << 7 << 2460404.794061122;
        QTest::newRow("2024-04-19 谷雨") << 2024 << 8 << 2460420.083965817;
        QTest::newRow("2024-05-05 立夏") << 2024 << 9 << 2460435.507803737;
        QTest::newRow("2024-05-20 小满") << 2024 << 10 << 2460451.042124416;
        QTest::newRow("2024-06-05 芒种") << 2024 << 11 << 2460466.674338608;
        QTest::newRow("2024-06-21 夏至") << 2024 << 12 << 2460482.369548491;
        QTest::newRow("2024-07-06 小暑") << 2024 << 13 << 2460498.098062399;
        QTest::newRow("2024-07-22 大暑") << 2024 << 14 << 2460513.823320836;
        QTest::newRow("2024-08-07 立秋") << 2024 << 15 << 2460529.507241185;
        QTest::newRow("2024-08-22 处暑") << 2024 << 16 << 2460545.122362839;
        QTest::newRow("2024-09-07 白露") << 2024 << 17 << 2460560.633680790;
        QTest::newRow("2024-09-22 秋分") << 2024 << 18 << 2460576.031119714;
        QTest::newRow("2024-10-08 寒露") << 2024 << 19 << 2460591.292436609;
        QTest::newRow("2024-10-23 霜降") << 2024 << 20 << 2460606.427703820;
        QTest::newRow("2024-11-07 立冬") << 2024 << 21 << 2460621.431408981;
        QTest::newRow("2024-11-22 小雪") << 2024 << 22 << 2460636.331700666;
        QTest::newRow("2024-12-06 大雪") << 2024 << 23 << 2460651.137636817;
        QTest::newRow("2024-12-21 冬至") << 2024 << 24 << 2460665.890085402;
        QTest::newRow("2025-03-20 春分") << 2025 << 6 << 2460754.876830075;
        QTest::newRow("2025-06-21 夏至") << 2025 << 12 << 2460847.613482232;
        QTest::newRow("2025-09-23 秋分") << 2025 << 18 << 2460941.264232489;
        QTest::newRow("2025-12-21 冬至") << 2025 << 24 << 2461031.127943710;
    }
    void solarTermAgreesWithDe440()
    {
        QFETCH(int, year);
        QFETCH(int, term);
        QFETCH(double, jdTT);
        const double difference = solarTermJulianDayTT(year, term) - jdTT;
        QVERIFY2(std::abs(difference) < kFiveSeconds, qPrintable(QString::number(difference * 86400.0) + " s"));
    }

    void newMoonAgreesWithDe440_data()
    {
        QTest::addColumn<double>("jdTT");
        QTest::newRow("2024-01-11 朔") << 2460320.999001718;
        QTest::newRow("2024-02-10 朔") << 2460350.458565350;
        QTest::newRow("2024-03-10 朔") << 2460379.876104951;
        QTest::newRow("2024-04-09 朔") << 2460409.265286242;
        QTest::newRow("2024-05-08 朔") << 2460438.641033396;
        QTest::newRow("2024-06-06 朔") << 2460468.027007848;
        QTest::newRow("2024-07-06 朔") << 2460497.457330756;
        QTest::newRow("2024-08-04 朔") << 2460526.968205578;
        QTest::newRow("2024-09-03 朔") << 2460556.581071209;
        QTest::newRow("2024-10-03 朔") << 2460586.285023535;
        QTest::newRow("2024-11-01 朔") << 2460616.033539058;
        QTest::newRow("2024-12-01 朔") << 2460645.765676893;
        QTest::newRow("2024-12-31 朔") << 2460675.436077583;
        QTest::newRow("2025-01-29 朔") << 2460705.025788069;
        QTest::newRow("2025-02-28 朔") << 2460734.531929434;
        QTest::newRow("2025-03-29 朔") << 2460763.957628512;
        QTest::newRow("2025-04-28 朔") << 2460793.314102495;
        QTest::newRow("2025-05-27 朔") << 2460822.627433303;
        QTest::newRow("2025-06-25 朔") << 2460851.939424461;
        QTest::newRow("2025-07-25 朔") << 2460881.300245759;
        QTest::newRow("2025-08-23 朔") << 2460910.755349502;
        QTest::newRow("2025-09-22 朔") << 2460940.330058376;
    }
    void newMoonAgreesWithDe440()
    {
        QFETCH(double, jdTT);
        // Started half a day off, the search must still land on this new moon.
        const double difference = newMoonJulianDayTT(jdTT + 0.5) - jdTT;
        QVERIFY2(std::abs(difference) < kFiveSeconds, qPrintable(QString::number(difference * 86400.0) + " s"));
    }

    // Moments as published in Beijing time.
    void beijingMoments_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("term");
        QTest::addColumn<QString>("published");
        // As the Purple Mountain Observatory published them, to the minute.
        QTest::newRow("2024 立春") << 2024 << 3 << u"2024-02-04 16:27"_qs;
        QTest::newRow("2024 冬至") << 2024 << 24 << u"2024-12-21 17:20"_qs;
    }
    void beijingMoments()
    {
        QFETCH(int, year);
        QFETCH(int, term);
        QFETCH(QString, published);
        const BeijingTime time = solarTermsOfYear(year).at(term - 1).time;
        QCOMPARE(time.dateTimeText().left(16), published);
    }

    // New moons as F. Espenak's "Six Millennium Catalog of Phases of the Moon" (NASA) gives
    // them, UT to the minute, here in Beijing time: the computed moment rounds to it.
    void newMoonsAsPublished_data()
    {
        QTest::addColumn<QDateTime>("published");
        QTest::newRow("2017-08-21 18:30 UT, a total eclipse") << QDateTime(QDate(2017, 8, 22), QTime(2, 30), Qt::UTC);
        QTest::newRow("2024-01-11 11:57 UT") << QDateTime(QDate(2024, 1, 11), QTime(19, 57), Qt::UTC);
        QTest::newRow("2024-04-08 18:21 UT, a total eclipse") << QDateTime(QDate(2024, 4, 9), QTime(2, 21), Qt::UTC);
    }
    void newMoonsAsPublished()
    {
        QFETCH(QDateTime, published);
        const QList<BeijingTime> moons = newMoonsOfYear(published.date().year());
        const bool found = std::any_of(moons.begin(), moons.end(), [&published](const BeijingTime& moon) {
            const QDateTime moment(moon.date, QTime(0, 0).addSecs(moon.second),
                                   Qt::UTC); // both in Beijing time, read as UTC so no daylight saving shifts them
            return std::abs(moment.secsTo(published)) <= 30;
        });
        QVERIFY(found);
    }

    // Every year of the span: 24 terms in order, 14 to 16.5 days apart, and new moons 29.2
    // to 29.9 days apart, twelve or thirteen a year; none outside the span.
    void wholeSpanInvariants()
    {
        QVERIFY(solarTermsOfYear(kFirstSkyYear - 1).isEmpty());
        QVERIFY(newMoonsOfYear(kLastSkyYear + 1).isEmpty());
        const auto seconds = [](const BeijingTime& time) {
            return static_cast<double>(time.date.toJulianDay()) * 86400.0 + time.second;
        };
        double previousMoon = 0.0;
        for (int year = kFirstSkyYear; year <= kLastSkyYear; ++year) {
            const QList<SolarTermMoment> terms = solarTermsOfYear(year);
            QCOMPARE(terms.size(), 24);
            for (int i = 0; i < terms.size(); ++i) {
                QCOMPARE(terms[i].term, i + 1);
                QCOMPARE(terms[i].time.date.year(), year);
                if (i > 0) {
                    const double gap = (seconds(terms[i].time) - seconds(terms[i - 1].time)) / 86400.0;
                    QVERIFY2(gap > 14.0 && gap < 16.5, qPrintable(terms[i].time.dateTimeText()));
                }
            }
            const QList<BeijingTime> moons = newMoonsOfYear(year);
            QVERIFY(moons.size() == 12 || moons.size() == 13);
            for (const BeijingTime& moon : moons) {
                if (previousMoon != 0.0) {
                    const double gap = (seconds(moon) - previousMoon) / 86400.0;
                    QVERIFY2(gap > 29.2 && gap < 29.9, qPrintable(moon.dateTimeText()));
                }
                previousMoon = seconds(moon);
            }
        }
    }

    void deltaT_data()
    {
        QTest::addColumn<double>("year");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("1900, observed") << 1900.0 << -2.1 << -1.8;
        QTest::newRow("2000, observed") << 2000.0 << 63.7 << 63.9;
        QTest::newRow("2025, the last observed") << 2025.0 << 69.0 << 69.3;
        QTest::newRow("2050, the forecast joins the polynomial") << 2050.0 << 92.9 << 93.1;
        QTest::newRow("2200, the long-term parabola") << 2200.0 << 442.0 << 443.0;
    }
    void deltaT()
    {
        QFETCH(double, year);
        QFETCH(double, low);
        QFETCH(double, high);
        const double value = deltaTSeconds(year);
        QVERIFY2(value >= low && value <= high, qPrintable(QString::number(value)));
    }
};

QTEST_GUILESS_MAIN(TestSkyEvents)
#include "tst_skyevents.moc"
