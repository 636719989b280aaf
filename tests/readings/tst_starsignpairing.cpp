// The star-sign and blood-type pairings: a birthday's sign and the Sun's ingress said
// beside it, and the readings of the built VeltaBirth.dll for every pair.

#include "core/data/ConnectionStrings.h"
#include "core/data/Query.h"
#include "core/readings/BloodTypePairing.h"
#include "core/readings/StarSignPairing.h"
#include "core/readings/StarSigns.h"

#include <QSet>
#include <QtTest>

using namespace lumora;

namespace {

QString builtBirthFile()
{
    return birthConnectionStringIn(QCoreApplication::applicationDirPath());
}

// A table and reading of no consequence: the lines about the birth are what is looked at.
StarSignTable anyTable()
{
    StarSignTable table;
    table.fill({QStringLiteral("火"), QStringLiteral("基本"), QStringLiteral("03-21"), QStringLiteral("04-19")});
    return table;
}

} // namespace

class TestStarSignPairing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The moments are checked against the published equinox and solstice times (UTC, to
    // the minute) plus the 8 hours of Beijing time: 2024-03-20 03:06, 2025-03-20 09:01,
    // 2024-12-21 09:20. A birthday keeps the calendar's sign whatever the Sun did that day.
    void aBirthdayBesideTheIngressSaysItsMoment_data()
    {
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<QTime>("birthTime");
        QTest::addColumn<QString>("tableSign");
        QTest::addColumn<QString>("birthLine");
        const QTime none;
        QTest::newRow("2024 equinox, the same day") << QDate(2024, 3, 20) << none << "双鱼座"
                                                    << "　　生于 2024年3月20日。太阳于 3月20日 11:06 入白羊。";
        QTest::newRow("2024 equinox, the day before") << QDate(2024, 3, 19) << none << "双鱼座"
                                                      << "　　生于 2024年3月19日。太阳于 3月20日 11:06 入白羊。";
        QTest::newRow("2025 equinox, born a minute before")
            << QDate(2025, 3, 20) << QTime(17, 0) << "双鱼座"
            << "　　生于 2025年3月20日 17:00。太阳于 3月20日 17:01 入白羊，出生时太阳在双鱼座。";
        QTest::newRow("2025 equinox, born a minute after")
            << QDate(2025, 3, 20) << QTime(17, 2) << "双鱼座"
            << "　　生于 2025年3月20日 17:02。太阳于 3月20日 17:01 入白羊，出生时太阳在白羊座。";
        QTest::newRow("2024 December solstice")
            << QDate(2024, 12, 21) << QTime(18, 0) << "射手座"
            << "　　生于 2024年12月21日 18:00。太阳于 12月21日 17:20 入摩羯，出生时太阳在摩羯座。";
        QTest::newRow("two days from an ingress") << QDate(2024, 3, 22) << none << "白羊座"
                                                  << "　　生于 2024年3月22日。";
    }
    void aBirthdayBesideTheIngressSaysItsMoment()
    {
        QFETCH(QDate, birthday);
        QFETCH(QTime, birthTime);
        QFETCH(QString, tableSign);
        QFETCH(QString, birthLine);
        const SignSide side =
            sideOfBirth(birthday, birthTime.isValid() ? std::optional<QTime>(birthTime) : std::nullopt);
        QCOMPARE(starSignTitle(side.sign), tableSign);
        const QStringList lines = starSignMemoLines(side, sideOfSign(0), anyTable(), PairReading{3, {}, {}});
        QVERIFY2(lines[2].startsWith(QStringLiteral("甲方：") + tableSign), qPrintable(lines[2]));
        QCOMPARE(lines[3], birthLine);
        QVERIFY(lines[4].startsWith(QStringLiteral("乙方：白羊座")));
    }

    void namesReadWithOrWithoutTheirSuffix()
    {
        QCOMPARE(starSignOfName(u"摩羯"), std::optional<int>(9));
        QCOMPARE(starSignOfName(u"摩羯座"), std::optional<int>(9));
        for (const QStringView name : {u"", u"座", u"魔羯", u"白羊座座", u" 白羊"})
            QCOMPARE(starSignOfName(name), std::nullopt);
        QCOMPARE(bloodTypeOfName(u"ab型"), std::optional<int>(3));
        for (const QStringView name : {u"", u"型", u"C", u"AO", u"A 型"})
            QCOMPARE(bloodTypeOfName(name), std::nullopt);
    }

    // The usual dates the memo shows are the calendar's: every day of a leap year falls
    // within the dates of the sign the calendar gives it.
    void theShownDatesAreTheCalendars()
    {
        Query query;
        query.setConnectionString(builtBirthFile());
        const StarSignTable table = queryStarSignTable(query);
        for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
            const StarSignFacts& facts = table[static_cast<std::size_t>(starSignOfDay(day))];
            const QString monthDay = day.toString(QStringLiteral("MM-dd"));
            const bool within = facts.from <= facts.to ? facts.from <= monthDay && monthDay <= facts.to
                                                       : monthDay >= facts.from || monthDay <= facts.to;
            QVERIFY2(within, qPrintable(day.toString(Qt::ISODate)));
        }
    }

    void everyPairOfSignsHasOneReadingEitherWayRound()
    {
        Query query;
        query.setConnectionString(builtBirthFile());
        QSet<QString> texts;
        for (int a = 0; a < int(kStarSigns.size()); ++a)
            for (int b = a; b < int(kStarSigns.size()); ++b) {
                const std::optional<PairReading> reading = queryStarSignPair(query, a, b);
                const std::optional<PairReading> reversed = queryStarSignPair(query, b, a);
                QVERIFY2(reading && reversed, qPrintable(starSignTitle(a) + starSignTitle(b)));
                QCOMPARE(reversed->text, reading->text);
                QVERIFY(reading->verdict >= 1 && reading->verdict <= 5);
                QVERIFY(!reading->elements.isEmpty() && !reading->text.isEmpty());
                texts.insert(reading->text);
            }
        QCOMPARE(texts.size(), 78);
    }

    void everyPairOfBloodTypesHasOneReadingEitherWayRound()
    {
        Query query;
        query.setConnectionString(builtBirthFile());
        QSet<QString> texts;
        for (int a = 0; a < int(kBloodTypes.size()); ++a)
            for (int b = a; b < int(kBloodTypes.size()); ++b) {
                const std::optional<PairReading> reading = queryBloodTypePair(query, a, b);
                const std::optional<PairReading> reversed = queryBloodTypePair(query, b, a);
                QVERIFY2(reading && reversed, qPrintable(bloodTypeTitle(a) + bloodTypeTitle(b)));
                QCOMPARE(reversed->text, reading->text);
                QVERIFY(reading->verdict >= 1 && reading->verdict <= 5);
                texts.insert(reading->text);
            }
        QCOMPARE(texts.size(), 10);
    }
};

QTEST_GUILESS_MAIN(TestStarSignPairing)
#include "tst_starsignpairing.moc"
