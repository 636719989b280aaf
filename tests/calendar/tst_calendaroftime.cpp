// The calendar of the time (CalendarOfTheTime.h) and the notes on terms, new moons and
// days (EventNotes.h).
#include "core/almanac/ComputedAlmanac.h"
#include "core/almanac/DayPillars.h"
#include "core/calendar/CalendarOfTheTime.h"
#include "core/calendar/EventNotes.h"
#include "core/calendar/LunarCalendar.h"
#include "core/feeds/Anniversary.h"
#include "core/sky/DeltaT.h"
#include "core/sky/SkyEvents.h"

#include <QtTest>

using namespace lumora;

namespace {

int monthNumberNamed(const QString& name)
{
    for (int month = 1; month <= 12; ++month)
        if (CnMonthName(month * 100 + 1) == name)
            return month;
    return 0;
}

} // namespace

class TestCalendarOfTheTime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every kept day, both ways: the calendar puts the month's first day or the term on
    // it, not on the computed day; the lunar date leads back to it; and the almanac
    // computed for the day says the same, its month pillar turning there on a 节.
    void everyKeptDayHoldsBothWays()
    {
        QCOMPARE(keptDays().size(), 6 + 36 + 3);
        for (const KeptDay& kept : keptDays()) {
            const QByteArray name = (kept.day.toString(Qt::ISODate) + u' ' + kept.event).toUtf8();
            QVERIFY2(qAbs(kept.day.daysTo(kept.computedDay)) == 1, name);
            const std::optional<ComputedDay> almanac = computedAlmanacDay(kept.day);
            QVERIFY2(almanac.has_value(), name);
            if (kept.term == 0) {
                const CnDateCode code = CnDateOf(kept.day);
                QVERIFY2(cnDayOf(code) == 1 && cnMonthOf(code) == monthNumberNamed(kept.event), name);
                QVERIFY2(cnDayOf(CnDateOf(kept.computedDay)) != 1, name);
                const LunarDay lunarDay{cnMonthOf(code), 1, false};
                QVERIFY2(anniversaryIn(lunarYearOf(kept.day), lunarDay) == kept.day, name);
                QVERIFY2(almanac->row.nn.contains(kept.event + QStringLiteral("初一")), name);
            } else {
                QVERIFY2(SolarTermOf(kept.day.year(), kept.day.month(), kept.day.day()) == kept.term, name);
                QVERIFY2(SolarTermOf(kept.computedDay.year(), kept.computedDay.month(), kept.computedDay.day()) == 0,
                         name);
                QVERIFY2(almanac->row.nn.endsWith(kept.event), name);
                if (kept.term % 2 == 1) { // a 节 opens the month pillar on its day
                    const int month = dayPillarsOf(kept.day)->month;
                    QVERIFY2(dayPillarsOf(kept.day.addDays(-1))->month == (month + 59) % 60, name);
                    QVERIFY2(dayPillarsOf(kept.day.addDays(1))->month == month, name);
                }
            }
        }
    }

    // Over the whole span every new moon begins a month and every term falls on its day,
    // save where a kept day says otherwise: the table is complete, tables included.
    void keptDaysAreTheOnlyDepartures()
    {
        for (int year = kFirstComputedCnYear; year <= kLastComputedCnYear; ++year) {
            for (const sky::BeijingTime& moon : sky::newMoonsOfYear(year)) {
                const bool begins = cnDayOf(CnDateOf(moon.date)) == 1;
                QVERIFY2(begins != (keptMonthStart(moon.date) != nullptr), qPrintable(moon.dateTimeText()));
            }
            for (const sky::SolarTermMoment& moment : sky::solarTermsOfYear(year)) {
                const QDate& day = moment.time.date;
                const bool falls = SolarTermOf(day.year(), day.month(), day.day()) == moment.term;
                QVERIFY2(falls != (keptTerm(moment.term, day) != nullptr), qPrintable(moment.time.dateTimeText()));
            }
        }
    }

    void deltaTSpread_data()
    {
        QTest::addColumn<double>("year");
        QTest::addColumn<double>("spread");
        QTest::newRow("2000, observed") << 2000.0 << 0.0;
        QTest::newRow("2057") << 2057.0 << 30.7;  // 107.4 s against 76.7 s
        QTest::newRow("2100") << 2100.0 << 109.5; // 202.7 s against 93.2 s
        QTest::newRow("2200") << 2200.0 << 279.1; // 442.1 s against 163.0 s
    }
    void deltaTSpread()
    {
        QFETCH(double, year);
        QFETCH(double, spread);
        QVERIFY2(qAbs(sky::deltaTSpreadSeconds(year) - spread) < 0.1,
                 qPrintable(QString::number(sky::deltaTSpreadSeconds(year))));
    }

    // The note on the computed moment's line, and on the day the calendar puts it on.
    void notes_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("term");
        QTest::addColumn<QString>("momentNote");
        QTest::addColumn<QString>("dayNote");
        QTest::newRow("2057-09-29 new moon 00:00:04")
            << QDate(2057, 9, 29) << 0 << "ΔT未定：距子夜4秒，两种ΔT预报相差32秒，或在2057-09-28"
            << "ΔT未定：距子夜4秒，两种ΔT预报相差32秒，或在2057-09-28";
        QTest::newRow("2097-08-07 new moon 23:59:42")
            << QDate(2097, 8, 7) << 0 << "ΔT未定：距子夜18秒，两种ΔT预报相差105秒，或在2097-08-08"
            << "ΔT未定：距子夜18秒，两种ΔT预报相差105秒，或在2097-08-08";
        QTest::newRow("2191-07-23 大暑 00:00:04")
            << QDate(2191, 7, 23) << 14 << "ΔT未定：距子夜4秒，两种ΔT预报相差267秒，或在2191-07-22"
            << "ΔT未定：距子夜4秒，两种ΔT预报相差267秒，或在2191-07-22";
        QTest::newRow("2089-09-04 new moon 23:57:35, beyond the spread") << QDate(2089, 9, 4) << 0 << ""
                                                                         << "";
        QTest::newRow("1804 七月, computed 08-06")
            << QDate(1804, 8, 6) << 0 << "时人历书（时宪历）以1804-08-05为七月初一"
            << "";
        QTest::newRow("1804-08-05, the calendar's 七月初一") << QDate(1804, 8, 5) << 0 << ""
                                                             << "从时人历书（时宪历）；推算之朔在1804-08-06 00:05:10";
        QTest::newRow("1848 冬至, computed 12-21 23:59:34")
            << QDate(1848, 12, 21) << 24 << "时人历书（时宪历）以1848-12-22为冬至"
            << "";
        QTest::newRow("1914-11-17, kept by the tables") << QDate(1914, 11, 17) << 0 << ""
                                                        << "从时人历书（北京地方平时）；推算之朔在1914-11-18 00:01:42";
        QTest::newRow("1914-11-18 new moon 00:01:42")
            << QDate(1914, 11, 18) << 0 << "时人历书（北京地方平时）以1914-11-17为十月初一"
            << "";
    }
    void notes()
    {
        QFETCH(QDate, day);
        QFETCH(int, term);
        QFETCH(QString, momentNote);
        QFETCH(QString, dayNote);
        if (term == 0) {
            const sky::BeijingTime moon =
                sky::beijingTimeOf(sky::newMoonJulianDayTT(static_cast<double>(day.toJulianDay())));
            if (moon.date == day)
                QCOMPARE(newMoonNote(moon), momentNote);
        } else {
            const sky::BeijingTime moment = sky::beijingTimeOf(sky::solarTermJulianDayTT(day.year(), term));
            QCOMPARE(moment.date, day);
            QCOMPARE(solarTermNote(term, moment), momentNote);
        }
        QCOMPARE(lumora::dayNote(day), dayNote);
    }
};

QTEST_GUILESS_MAIN(TestCalendarOfTheTime)
#include "tst_calendaroftime.moc"
