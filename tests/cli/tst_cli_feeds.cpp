// The official holidays, the iCalendar feeds and the lunar anniversaries, run in-process.
// Every feed is read back with libical and compared day by day with what the program's
// own `calendar`, `holidays` and `search` print.

#include "CliRun.h"
#include "core/calendar/Holidays.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/Query.h"
#include "core/feeds/IcsFeed.h"
#include "support/IcsEvents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray feedOf(const QStringList& args, const lumora::CliContext& context = pinnedContext())
{
    const CliRun result = run(args, context);
    if (result.status != lumora::ExitOk)
        qWarning() << args << result.status << result.err;
    return result.out.toUtf8();
}

QStringList linesOf(const QString& text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

// The kind of an event, from its UID "20150219-lunar-festival@lumora": "lunar-festival".
QString kindOf(const ParsedEvent& event)
{
    return event.uid.section(u'@', 0, 0).section(u'-', 1);
}

// "date<TAB>text" for every day of every event of a kind, a block spread over its days.
QStringList eventDays(const ParsedFeed& feed, const QString& kind)
{
    QStringList days;
    for (const ParsedEvent& event : feed.events) {
        if (kindOf(event) != kind)
            continue;
        for (QDate date = event.start; date < event.end; date = date.addDays(1))
            days << date.toString(Qt::ISODate) + u'\t' + event.summary;
    }
    return days;
}

// What a feed's raw text must be, whatever a parser forgives: CRLF after every line, no
// line over 75 octets, every line whole UTF-8 (a fold never splits a character).
void checkRawLines(const QByteArray& text)
{
    QVERIFY(text.endsWith("\r\n"));
    const QList<QByteArray> lines = text.chopped(1).split('\n');
    for (const QByteArray& line : lines) {
        QVERIFY2(line.endsWith('\r'), line.constData());
        const QByteArray content = line.chopped(1);
        QVERIFY2(!content.contains('\r'), content.constData());
        QVERIFY2(content.size() <= 75, content.constData());
        QVERIFY2(QUtf8StringView(content).isValidUtf8(), content.toHex().constData());
    }
}

void checkConventions(const ParsedFeed& feed)
{
    QVERIFY(feed.parsed);
    QCOMPARE(feed.errors, 0);
    QCOMPARE(feed.version, QStringLiteral("2.0"));
    QCOMPARE(feed.calendarScale, QStringLiteral("GREGORIAN"));
    // No METHOD: PUBLISH would want an ORGANIZER, and a subscribed file needs neither.
    QVERIFY(!feed.publish);
    QVERIFY(!feed.productId.isEmpty());
    QVERIFY(!feed.name.isEmpty());
    QSet<QString> uids;
    for (const ParsedEvent& event : feed.events) {
        // Whole days, or a moment (a solar term) that ends where it starts.
        QVERIFY2(event.allDay != event.moment.isValid(), qPrintable(event.uid));
        QVERIFY2(event.transparent && event.stamped, qPrintable(event.uid));
        QVERIFY2(event.allDay ? event.end > event.start : event.end == event.start, qPrintable(event.uid));
        QVERIFY2(!uids.contains(event.uid), qPrintable(event.uid));
        uids << event.uid;
    }
}

QStringList uidsOf(const ParsedFeed& feed)
{
    QStringList uids;
    for (const ParsedEvent& event : feed.events)
        uids << event.uid;
    return uids;
}

// A year's State Council notice in figures, as tools/holiday-data/notices.tsv records it.
struct Notice {
    int year = 0;
    QDate first; // the first and the last day it lists, 元旦's perhaps in the December before
    QDate last;
    int off = 0;      // days off (休)
    int workdays = 0; // make-up workdays (班)
    QStringList runs; // its holidays in date order
};

QList<Notice> notices()
{
    QFile file(QStringLiteral(LUMORA_HOLIDAY_NOTICES));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", LUMORA_HOLIDAY_NOTICES);
    QList<Notice> read;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        const Notice notice{fields.value(0).toInt(),
                            QDate::fromString(fields.value(1), Qt::ISODate),
                            QDate::fromString(fields.value(2), Qt::ISODate),
                            fields.value(3).toInt(),
                            fields.value(4).toInt(),
                            fields.value(5).split(u' ', Qt::SkipEmptyParts)};
        // A line read wrong would let the checks below pass for the wrong reason.
        if (fields.size() != 8 || notice.year == 0 || !notice.first.isValid() || !notice.last.isValid() ||
            notice.off <= 0 || notice.runs.isEmpty() || fields[6].isEmpty())
            qFatal("not a notice: %s", qPrintable(line));
        read << notice;
    }
    return read;
}

// The listed days between first and last, both included, from the data file the build made.
QList<lumora::HolidayDay> builtHolidays(const QDate& first, const QDate& last)
{
    lumora::Query query;
    query.setConnectionString(lumora::BirthConnectionString());
    return lumora::queryHolidays(query, first, last);
}

} // namespace

class TestCliFeeds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void holidayDays_data();
    void holidayDays();
    void holidaySchedules();
    void holidaySpans();
    void feedSaysWhichYearsHaveNoSchedule();
    void holidayYearsMatchTheirNotices_data();
    void holidayYearsMatchTheirNotices();
    void noticesHoldEveryListedDay();
    void yearWithoutSchedule_data();
    void yearWithoutSchedule();
    void monthMarksHolidaysInColour();
    void feedMatchesCalendar();
    void feedReachesTheComputedYears_data();
    void feedReachesTheComputedYears();
    void feedParts_data();
    void feedParts();
    void uidsStayTheSame();
    void feedIntoFile();
    void feedIntoOtherTargets_data();
    void feedIntoOtherTargets();
    void feedOptionsGivenWrong_data();
    void feedOptionsGivenWrong();
    void feedIntoAMissingFolder_data();
    void feedIntoAMissingFolder();
    void feedStamp();
    void searchFeedPastTheData();
    void searchFeed();
    void anniversaries_data();
    void anniversaries();
    void anniversaryComplaints_data();
    void anniversaryComplaints();
    void anniversaryFeed();
    void anniversaryUidsKeepTheName();
    void anniversarySpanPastTheCalendar();
};

void TestCliFeeds::holidayDays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("expected"); // lines that `holidays YEAR` prints, in a row
    QTest::newRow("2015 春节 block with make-up Sunday and Saturday")
        << 2015 << QStringList{"2015-02-15\t班\t春节", "2015-02-18\t休\t春节", "2015-02-19\t休\t春节",
                               "2015-02-20\t休\t春节", "2015-02-21\t休\t春节", "2015-02-22\t休\t春节",
                               "2015-02-23\t休\t春节", "2015-02-24\t休\t春节", "2015-02-28\t班\t春节"};
    QTest::newRow("2015 端午节 off Saturday, made up Monday, the Sunday between in the run")
        << 2015 << QStringList{"2015-06-20\t休\t端午节", "2015-06-21\t休\t端午节", "2015-06-22\t休\t端午节"};
    QTest::newRow("2020 春节 lengthened")
        << 2020
        << QStringList{"2020-01-19\t班\t春节", "2020-01-24\t休\t春节", "2020-01-25\t休\t春节", "2020-01-26\t休\t春节",
                       "2020-01-27\t休\t春节", "2020-01-28\t休\t春节", "2020-01-29\t休\t春节", "2020-01-30\t休\t春节",
                       "2020-01-31\t休\t春节", "2020-02-01\t休\t春节", "2020-02-02\t休\t春节"};
}

void TestCliFeeds::holidayDays()
{
    QFETCH(int, year);
    QFETCH(QStringList, expected);
    const CliRun result = run({"holidays", QString::number(year)});
    QCOMPARE(result.status, lumora::ExitOk);
    QVERIFY(result.err.isEmpty());
    const QStringList lines = linesOf(result.out);
    const qsizetype first = lines.indexOf(expected.first());
    QVERIFY2(first >= 0, qPrintable(expected.first()));
    QCOMPARE(lines.mid(first, expected.size()), expected);
}

// Every year of the data: lines in date order within the year, each day once, a make-up
// workday always a weekend day.
// A span of years lists what each year lists, in order.
void TestCliFeeds::holidaySpans()
{
    const CliRun span = run({"holidays", "2024", "2026"});
    QCOMPARE(span.status, lumora::ExitOk);
    QString each;
    for (const char* year : {"2024", "2025", "2026"})
        each += run({"holidays", year}).out;
    QCOMPARE(span.out, each);
}

// A feed over years without a schedule says so: no 休 there does not mean no holidays.
void TestCliFeeds::feedSaysWhichYearsHaveNoSchedule()
{
    const CliRun unknown = run({"ics", "--from", "2026-12-01", "--to", "2028-01-31"});
    QCOMPARE(unknown.status, lumora::ExitOk);
    QCOMPARE(unknown.err, QStringLiteral("ics: the official holidays of 2027 to 2028 are not known yet; the data "
                                         "holds the schedules of 2004 to 2026\n"));
    QVERIFY(run({"ics", "--from", "2026-01-01", "--to", "2026-12-31"}).err.isEmpty());
    QVERIFY(run({"ics", "--from", "2030-01-01", "--to", "2030-01-31", "--include", "lunar"}).err.isEmpty());
}

void TestCliFeeds::holidaySchedules()
{
    for (int year = 2004; year <= 2026; ++year) {
        const CliRun result = run({"holidays", QString::number(year)});
        QCOMPARE(result.status, lumora::ExitOk);
        QDate previous;
        for (const QString& line : linesOf(result.out)) {
            const QStringList fields = line.split(u'\t');
            QCOMPARE(fields.size(), 3);
            const QDate date = QDate::fromString(fields[0], Qt::ISODate);
            QVERIFY2(date.isValid() && date.year() == year, qPrintable(line));
            QVERIFY2(!previous.isValid() || previous < date, qPrintable(line));
            QVERIFY2(fields[1] == u"休" || (fields[1] == u"班" && date.dayOfWeek() >= 6), qPrintable(line));
            QVERIFY2(!fields[2].isEmpty(), qPrintable(line));
            previous = date;
        }
        QVERIFY2(previous.isValid(), qPrintable(QString::number(year)));
    }
}

void TestCliFeeds::holidayYearsMatchTheirNotices_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<int>("off");
    QTest::addColumn<int>("workdays");
    QTest::addColumn<QStringList>("runs");
    for (const Notice& notice : notices()) {
        QTest::addRow("%d", notice.year) << notice.first << notice.last << notice.off << notice.workdays << notice.runs;
    }
}

// A year's days against its notice: the first and the last, the counts of days off and
// make-up days, and the days off of each holiday one unbroken run of calendar days (the
// weekend days inside a break are listed), named and ordered as the notice has them; a
// split run shows up as its name twice. Every make-up day serves one of the year's runs.
void TestCliFeeds::holidayYearsMatchTheirNotices()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(int, off);
    QFETCH(int, workdays);
    QFETCH(QStringList, runs);
    const QList<lumora::HolidayDay> days = builtHolidays(first, last);
    QVERIFY(!days.isEmpty());
    QCOMPARE(days.first().date, first);
    QCOMPARE(days.last().date, last);

    QStringList foundRuns;
    QList<lumora::HolidayDay> offDays;
    QList<lumora::HolidayDay> makeUpDays;
    for (const lumora::HolidayDay& day : days) {
        if (day.kind == lumora::HolidayKind::Workday) {
            makeUpDays << day;
            continue;
        }
        if (offDays.isEmpty() || offDays.last().name != day.name || offDays.last().date.addDays(1) != day.date)
            foundRuns << day.name;
        offDays << day;
    }
    // Written out rather than compared as lists, so that a failure reads in Chinese.
    QVERIFY2(foundRuns == runs,
             qPrintable(QStringLiteral("runs: %1; the notice: %2").arg(foundRuns.join(u' '), runs.join(u' '))));
    QCOMPARE(offDays.size(), off);
    QCOMPARE(makeUpDays.size(), workdays);
    for (const lumora::HolidayDay& day : makeUpDays)
        QVERIFY2(runs.contains(day.name), qPrintable(day.date.toString(Qt::ISODate) + u' ' + day.name));
}

// The notices follow one another a year apart without overlapping, and together hold
// every listed day: the data has no day that no notice gives and no year without one.
void TestCliFeeds::noticesHoldEveryListedDay()
{
    const QList<Notice> all = notices();
    QVERIFY(!all.isEmpty());
    qsizetype listed = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (i > 0) {
            QCOMPARE(all[i].year, all[i - 1].year + 1);
            QVERIFY2(all[i].first > all[i - 1].last, qPrintable(QString::number(all[i].year)));
        }
        listed += all[i].off + all[i].workdays;
    }
    QCOMPARE(builtHolidays(QDate(1800, 1, 1), QDate(2200, 12, 31)).size(), listed);

    lumora::Query query;
    query.setConnectionString(lumora::BirthConnectionString());
    const std::optional<lumora::HolidayYears> years = lumora::queryHolidayYears(query);
    QVERIFY(years.has_value());
    QCOMPARE(years->first, all.first().year);
    QCOMPARE(years->last, all.last().year);
}

void TestCliFeeds::yearWithoutSchedule_data()
{
    QTest::addColumn<QStringList>("years");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QString held = QStringLiteral(" is not in the data, which holds the years 2004 to 2026\n");
    QTest::newRow("before the first schedule")
        << QStringList{"2003"} << int(lumora::ExitNotFound) << "holidays: the schedule of 2003" + held;
    QTest::newRow("after the last schedule")
        << QStringList{"2030"} << int(lumora::ExitNotFound) << "holidays: the schedule of 2030" + held;
    QTest::newRow("a span reaching past the last")
        << QStringList{"2025", "2027"} << int(lumora::ExitNotFound) << "holidays: the schedule of 2025 to 2027" + held;
    QTest::newRow("not a year") << QStringList{"twenty"} << int(lumora::ExitBadInput)
                                << "holidays: 'twenty' is not a year; the data holds the schedules of 2004 to 2026\n";
    QTest::newRow("too many digits")
        << QStringList{"99999"} << int(lumora::ExitBadInput)
        << "holidays: '99999' is not a year; the data holds the schedules of 2004 to 2026\n";
    QTest::newRow("a span backwards") << QStringList{"2026", "2025"} << int(lumora::ExitBadInput)
                                      << "holidays: 2025 lies before 2026\n";
}

void TestCliFeeds::yearWithoutSchedule()
{
    QFETCH(QStringList, years);
    QFETCH(int, status);
    QFETCH(QString, message);
    const CliRun result = run(QStringList{"holidays"} + years);
    QCOMPARE(result.status, status);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(result.err, message);
}

// The marks read without colour; in colour 休 is red and 班 grey, the numbers unpainted.
void TestCliFeeds::monthMarksHolidaysInColour()
{
    const CliRun result = run({"--color=always", "month", "2015", "2"});
    QCOMPARE(result.status, lumora::ExitOk);
    QVERIFY(result.out.contains(QStringLiteral("15\x1b[38;5;244m班\x1b[0m")));
    QVERIFY(result.out.contains(QStringLiteral("18\x1b[38;5;196m休\x1b[0m")));
    QCOMPARE(result.out.count(u'休'), 7);
    QCOMPARE(result.out.count(u'班'), 2);
}

// A year with a leap month (闰四月 2020) and a 春节 block that begins in January.
void TestCliFeeds::feedMatchesCalendar()
{
    const QByteArray text = feedOf({"ics", "--from", "2020-01-01", "--to", "2020-12-31"});
    checkRawLines(text);
    const ParsedFeed feed = parseIcs(text);
    checkConventions(feed);

    QStringList lunar;
    QStringList festivals;
    QStringList terms;
    for (const QString& line : linesOf(run({"calendar", "2020-01-01", "2020-12-31"}).out)) {
        const QStringList fields = line.split(u'\t');
        const QString month = fields[3].startsWith(u'闰') ? fields[3] + u'月' : fields[3];
        lunar << fields[0] + u'\t' + month + fields[4];
        for (const QString& festival : {fields[5], fields[8]})
            if (!festival.isEmpty())
                festivals << fields[0] + u'\t' + festival;
        if (!fields[7].isEmpty())
            terms << fields[0] + u'\t' + fields[7];
    }
    QCOMPARE(eventDays(feed, "lunar"), lunar);
    QVERIFY(lunar.contains("2020-05-23\t闰四月初一"));
    QStringList feedFestivals = eventDays(feed, "lunar-festival") + eventDays(feed, "festival");
    feedFestivals.sort();
    festivals.sort();
    QCOMPARE(feedFestivals, festivals);
    // Each term at its moment, the moment `terms` gives, on the day `calendar` gives.
    QStringList termDays;
    QStringList termMoments;
    for (const ParsedEvent& event : feed.events) {
        if (kindOf(event) != QLatin1String("term"))
            continue;
        const QDateTime beijing = event.moment.toOffsetFromUtc(8 * 3600);
        termDays << beijing.date().toString(Qt::ISODate) + u'\t' + event.summary;
        termMoments << event.summary + u'\t' + beijing.toString(u"yyyy-MM-dd HH:mm:ss");
    }
    QCOMPARE(termDays, terms);
    QStringList printedMoments; // NAME and MOMENT, the note left out
    for (const QString& line : linesOf(run({"terms", "2020"}).out))
        printedMoments << line.section(u'\t', 0, 1);
    QCOMPARE(termMoments, printedMoments);

    QStringList holidays;
    for (const QString& line : linesOf(run({"holidays", "2020"}).out)) {
        const QStringList fields = line.split(u'\t');
        holidays << fields[0] + u'\t' + fields[2] + u'（' + fields[1] + u'）';
    }
    QStringList feedHolidays = eventDays(feed, "holiday") + eventDays(feed, "workday");
    feedHolidays.sort();
    QCOMPARE(feedHolidays, holidays);
    // The 春节 block is one event over its ten days.
    const auto block = std::find_if(feed.events.begin(), feed.events.end(),
                                    [](const ParsedEvent& event) { return event.uid == u"20200124-holiday@lumora"; });
    QVERIFY(block != feed.events.end());
    QCOMPARE(block->end, QDate(2020, 2, 3));
    QCOMPARE(block->summary, QStringLiteral("春节（休）"));
}

void TestCliFeeds::feedReachesTheComputedYears_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("festivals"); // of the feed, or the complaint
    QTest::newRow("1850, before 元旦节, 国庆节 and most others began")
        << QStringList{"ics", "--from", "1850-01-01", "--to", "1850-12-31", "--include", "festivals"}
        << int(lumora::ExitOk)
        << QStringList{"1850-01-20\t腊八节", "1850-02-11\t除夕",   "1850-02-12\t春节",   "1850-02-14\t情人节",
                       "1850-02-26\t元宵节", "1850-04-01\t愚人节", "1850-06-14\t端午节", "1850-08-14\t七夕节",
                       "1850-09-20\t中秋节", "1850-10-06\t老人节", "1850-10-13\t重阳节", "1850-10-31\t万圣节",
                       "1850-12-25\t圣诞节"};
    QTest::newRow("past the computed calendar")
        << QStringList{"ics", "--from", "2200-12-31", "--to", "2201-01-01"} << int(lumora::ExitNotFound)
        << QStringList{"ics: 2201-01-01 lies outside the computed calendar, which covers 1800-01-01 to 2200-12-31"};
}

void TestCliFeeds::feedReachesTheComputedYears()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QStringList, festivals);
    const CliRun result = run(args);
    QCOMPARE(result.status, status);
    if (status != lumora::ExitOk) {
        QCOMPARE(linesOf(result.err), festivals);
        return;
    }
    const ParsedFeed feed = parseIcs(result.out.toUtf8());
    QStringList named = eventDays(feed, "lunar-festival") + eventDays(feed, "festival");
    named.sort();
    QCOMPARE(named, festivals);
}

void TestCliFeeds::feedParts_data()
{
    QTest::addColumn<QString>("include");
    QTest::addColumn<QStringList>("kinds"); // empty: refused
    QTest::newRow("terms") << "terms" << QStringList{"term"};
    QTest::newRow("lunar and holidays") << "holidays,lunar" << QStringList{"holiday", "lunar", "workday"};
    QTest::newRow("unknown part") << "lunar,moons" << QStringList{};
    QTest::newRow("a part twice") << "terms,terms" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestCliFeeds::feedParts()
{
    QFETCH(QString, include);
    QFETCH(QStringList, kinds);
    const CliRun result = run({"ics", "--from", "2015-01-01", "--to", "2015-03-31", "--include", include});
    if (kinds.isEmpty()) {
        QCOMPARE(result.status, lumora::ExitBadInput);
        QVERIFY(result.out.isEmpty());
        QVERIFY(result.err.startsWith("ics: --include"));
        return;
    }
    QCOMPARE(result.status, lumora::ExitOk);
    const ParsedFeed feed = parseIcs(result.out.toUtf8());
    checkConventions(feed);
    QSet<QString> seen;
    for (const ParsedEvent& event : feed.events)
        seen << kindOf(event);
    QStringList seenKinds = seen.values();
    seenKinds.sort();
    QCOMPARE(seenKinds, kinds);
}

// A feed made again, on another day or over a part of the span, names the same events
// by the same UIDs: a block of holidays reaching past the span's edge included.
void TestCliFeeds::uidsStayTheSame()
{
    const QStringList yearArgs{"ics", "--from", "2015-01-01", "--to", "2015-12-31"};
    lumora::CliContext later = pinnedContext();
    later.today = QDate(2016, 3, 1);
    later.now = QDateTime(QDate(2016, 3, 1), QTime(8, 0), Qt::UTC);
    const QByteArray first = feedOf(yearArgs);
    const QByteArray again = feedOf(yearArgs, later);
    QVERIFY(first != again); // the stamp is the moment the feed was made
    const QStringList uids = uidsOf(parseIcs(first));
    QCOMPARE(uidsOf(parseIcs(again)), uids);

    const ParsedFeed part = parseIcs(feedOf({"ics", "--from", "2015-02-20", "--to", "2015-02-21"}));
    const QStringList partUids = uidsOf(part);
    QVERIFY(partUids.contains("20150218-holiday@lumora"));
    for (const QString& uid : partUids)
        QVERIFY2(uids.contains(uid), qPrintable(uid));
}

void TestCliFeeds::feedIntoFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("lumora.ics");
    const QStringList args{"ics", "--from", "2015-02-01", "--to", "2015-02-28"};
    const CliRun written = run(args + QStringList{"-o", path});
    QCOMPARE(written.status, lumora::ExitOk);
    QVERIFY(written.out.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), feedOf(args));

    const CliRun refused = run(args + QStringList{"-o", folder.path()});
    QCOMPARE(refused.status, lumora::ExitWriteFailed);
    QVERIFY(!refused.err.isEmpty());
}

// Where -o leads other than to a new file: what a shell's redirection would do, and a
// failure that leaves the target as it was.
void TestCliFeeds::feedIntoOtherTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("a symbolic link to a file") << "link";
    QTest::newRow("a dangling symbolic link") << "dangling";
    QTest::newRow("a named pipe") << "fifo";
    QTest::newRow("a device that is always full") << "/dev/full";
    QTest::newRow("standard output") << "-";
    QTest::newRow("a read-only file") << "read-only";
}

void TestCliFeeds::feedIntoOtherTargets()
{
    QFETCH(QString, target);
    QTemporaryDir folder;
    const QStringList args{"ics", "--from", "2015-02-01", "--to", "2015-02-28"};
    const QByteArray feed = feedOf(args);
    const QString file = folder.filePath("feed.ics");
    const QString link = folder.filePath("link.ics");

    if (target == "link" || target == "dangling") {
        if (target == "link")
            QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(file, link));
        const CliRun result = run(args + QStringList{"-o", link});
        QCOMPARE(result.status, lumora::ExitOk);
        QVERIFY(QFileInfo(link).isSymLink());
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), feed);
    } else if (target == "fifo") {
        const QByteArray fifo = QFile::encodeName(folder.filePath("pipe"));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        // A reader already there, so that the writer does not wait for one.
        const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        const CliRun result = run(args + QStringList{"-o", QFile::decodeName(fifo)});
        QCOMPARE(result.status, lumora::ExitOk);
        QByteArray read(feed.size() + 1, '\0');
        QCOMPARE(::read(reader, read.data(), read.size()), feed.size());
        ::close(reader);
        QCOMPARE(read.left(feed.size()), feed);
        QVERIFY(QFileInfo(QFile::decodeName(fifo)).exists() && !QFileInfo(QFile::decodeName(fifo)).isFile());
    } else if (target == "/dev/full") {
        if (!QFileInfo::exists(target))
            QSKIP("this system has no /dev/full");
        const CliRun result = run(args + QStringList{"-o", target});
        QCOMPARE(result.status, lumora::ExitWriteFailed);
        QVERIFY2(result.err.contains(target), qPrintable(result.err));
        QVERIFY(!QFileInfo(target).isFile()); // still the device, not a file put in its place
    } else if (target == "-") {
        const CliRun result = run(args + QStringList{"-o", "-"});
        QCOMPARE(result.status, lumora::ExitOk);
        QCOMPARE(result.out.toUtf8(), feed);
        QVERIFY(!QFileInfo::exists("-"));
    } else {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        QVERIFY(old.setPermissions(QFile::ReadOwner));
        if (QFileInfo(file).isWritable())
            QSKIP("a read-only file is writable to this user (root)");
        const CliRun result = run(args + QStringList{"-o", file});
        QCOMPARE(result.status, lumora::ExitWriteFailed);
        QVERIFY2(result.err.contains(file) && result.err.contains(QStringLiteral("read-only")), qPrintable(result.err));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }
}

void TestCliFeeds::feedOptionsGivenWrong_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("complaint");
    QTest::newRow("-o empty") << QStringList{"ics", "-o", ""} << "-o is empty";
    QTest::newRow("-o twice") << QStringList{"ics", "-o", "a.ics", "-o", "b.ics"} << "-o is given twice";
    QTest::newRow("an option where the date should be")
        << QStringList{"ics", "--from", "-o", "x.ics"} << "--from wants a value";
    QTest::newRow("a blank name") << QStringList{"anniversary", "1", "1", "--ics", "--name", "  "} << "--name is blank";
    QTest::newRow("a name with a line break") << QStringList{"anniversary", "1", "1", "--ics", "--name", "a\nb"}
                                              << "holds a line break or a control character";
}

// Nothing is written and the message says what was wrong with what was typed.
void TestCliFeeds::feedOptionsGivenWrong()
{
    QFETCH(QStringList, args);
    QFETCH(QString, complaint);
    QTemporaryDir folder;
    const QString working = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    const CliRun result = run(args);
    QVERIFY(QDir::setCurrent(working));
    QCOMPARE(result.status, lumora::ExitBadInput);
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.contains(complaint), qPrintable(result.err));
    QVERIFY(QDir(folder.path()).isEmpty());
}

// A name in a folder that does not exist, typed or reached through a link: the message
// names the name given and the missing folder, not a failure to write in it.
void TestCliFeeds::feedIntoAMissingFolder_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("typed") << false;
    QTest::newRow("through a dangling link") << true;
}

void TestCliFeeds::feedIntoAMissingFolder()
{
    QFETCH(bool, throughLink);
    QTemporaryDir folder;
    const QString missing = folder.filePath("missing");
    const QString target = missing + "/feed.ics";
    const QString link = folder.filePath("link.ics");
    if (throughLink)
        QVERIFY(QFile::link(target, link));
    const CliRun result = run({"ics", "-o", throughLink ? link : target});
    QCOMPARE(result.status, lumora::ExitWriteFailed);
    const QString named =
        throughLink ? QStringLiteral("%1 (the file the symbolic link %2 points to)").arg(target, link) : target;
    QCOMPARE(result.err,
             QStringLiteral("cannot save %1: the folder %2 does not exist; nothing was saved\n").arg(named, missing));
    QVERIFY(!QFileInfo::exists(missing));
}

// Every event carries the moment the feed was made; SOURCE_DATE_EPOCH stands for it when set.
void TestCliFeeds::feedStamp()
{
    const QByteArray feed = feedOf({"ics", "--from", "2015-02-01", "--to", "2015-02-01"});
    QVERIFY(feed.contains("\r\nDTSTAMP:20150609T013000Z\r\n"));

    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    QCOMPARE(lumora::feedMoment(), QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    qputenv("SOURCE_DATE_EPOCH", "not a number");
    QVERIFY(qAbs(lumora::feedMoment().secsTo(QDateTime::currentDateTimeUtc())) < 60);
    qunsetenv("SOURCE_DATE_EPOCH");
}

// A feed missing some of the span's days would pass for the whole answer: none is written.
void TestCliFeeds::searchFeedPastTheData()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("days.ics");
    const CliRun result = run({"search", "--from", "2200-12-25", "--span", "一月以内", "--ics", "-o", path});
    QCOMPARE(result.status, lumora::ExitNotFound);
    QVERIFY2(result.err.contains("2200-12-31"), qPrintable(result.err));
    QVERIFY(!QFileInfo::exists(path));
}

void TestCliFeeds::searchFeed()
{
    const QStringList args{"search", "--from", "2015-06-01", "--person", "1990-05-01"};
    const QStringList memo = linesOf(run(args).out);
    const QByteArray text = feedOf(args + QStringList{"--ics"});
    checkRawLines(text);
    const ParsedFeed feed = parseIcs(text);
    checkConventions(feed);

    static const QRegularExpression dayLine(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} "));
    const QStringList days = memo.filter(dayLine);
    QVERIFY(days.size() > 1);
    QCOMPARE(feed.events.size(), days.size());
    for (qsizetype i = 0; i < days.size(); ++i) {
        const ParsedEvent& event = feed.events[i];
        QCOMPARE(event.start, QDate::fromString(days[i].left(10), Qt::ISODate));
        QCOMPARE(event.end, event.start.addDays(1));
        QCOMPARE(event.summary, days[i].contains(u'★') ? QStringLiteral("★宜嫁娶") : QStringLiteral("宜嫁娶"));
        QVERIFY(event.description.startsWith(memo.first() + u'\n'));
        QVERIFY(event.description.endsWith(u'\n' + days[i]));
    }
}

void TestCliFeeds::anniversaries_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("leap-month birthday, then the ordinary month")
        << QStringList{"--leap", "4", "15", "--from", "2020", "--to", "2021"}
        << QStringList{"2020-06-06\t闰四月十五", "2021-05-26\t四月十五"};
    QTest::newRow("30th in a month of 29 days") << QStringList{"4", "30", "--from", "2018", "--to", "2019"}
                                                << QStringList{"2018-06-13\t四月三十", "2019-06-02\t四月廿九"};
    QTest::newRow("30th of a short leap month")
        << QStringList{"--leap", "4", "30", "--from", "2020", "--to", "2020"} << QStringList{"2020-06-20\t闰四月廿九"};
    QTest::newRow("腊月 falls in the next Gregorian year")
        << QStringList{"12", "8", "--from", "2015", "--to", "2015"} << QStringList{"2016-01-17\t腊月初八"};
}

// The lines, and each date's lunar date as `calendar` gives it.
void TestCliFeeds::anniversaries()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    const CliRun result = run(QStringList{"anniversary"} + args);
    QCOMPARE(result.status, lumora::ExitOk);
    QCOMPARE(linesOf(result.out), expected);
    for (const QString& line : expected) {
        const QStringList fields = run({"calendar", line.left(10)}).out.trimmed().split(u'\t');
        const QString month = fields[3].startsWith(u'闰') ? fields[3] + u'月' : fields[3];
        QCOMPARE(line.section(u'\t', 1), month + fields[4]);
    }
}

void TestCliFeeds::anniversaryComplaints_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::newRow("month 13") << QStringList{"13", "1"} << int(lumora::ExitBadInput);
    QTest::newRow("month 0") << QStringList{"0", "1"} << int(lumora::ExitBadInput);
    QTest::newRow("day 31") << QStringList{"1", "31"} << int(lumora::ExitBadInput);
    QTest::newRow("leap month never in the span")
        << QStringList{"--leap", "1", "1", "--from", "2018", "--to", "2020"} << int(lumora::ExitBadInput);
    QTest::newRow("years wholly past the calendar")
        << QStringList{"1", "1", "--from", "2301", "--to", "2305"} << int(lumora::ExitNotFound);
    QTest::newRow("a name without --ics") << QStringList{"1", "1", "--name", "生日"} << int(lumora::ExitBadInput);
}

void TestCliFeeds::anniversaryComplaints()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    const CliRun result = run(QStringList{"anniversary"} + args);
    QCOMPARE(result.status, status);
    QVERIFY(result.out.isEmpty());
    QVERIFY(result.err.startsWith("anniversary: "));
}

// A name long enough to be folded, with the characters a TEXT value escapes.
void TestCliFeeds::anniversaryFeed()
{
    const QString name = QStringLiteral("外婆的生日，全家团聚; 记得订蛋糕, 带上相册\\照片") + QString(30, u'福') +
                         QStringLiteral("𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷"); // characters of four octets
    const QStringList args{"anniversary", "8", "15", "--from", "2015", "--to", "2024"};
    const QStringList lines = linesOf(run(args).out);
    const QByteArray text = feedOf(args + QStringList{"--ics", "--name", name});
    checkRawLines(text);
    const ParsedFeed feed = parseIcs(text);
    checkConventions(feed);
    QCOMPARE(feed.name, name);
    QCOMPARE(feed.events.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QCOMPARE(feed.events[i].summary, name);
        QCOMPARE(feed.events[i].start, QDate::fromString(lines[i].left(10), Qt::ISODate));
        QCOMPARE(feed.events[i].end, feed.events[i].start.addDays(1));
    }
}

// Two people born on one lunar date keep apart in a calendar program; the same name typed
// with other blanks or in another Unicode form is the same feed.
void TestCliFeeds::anniversaryUidsKeepTheName()
{
    const QStringList args{"anniversary", "8", "15", "--from", "2015", "--to", "2016", "--ics", "--name"};
    const QStringList grandma = uidsOf(parseIcs(feedOf(args + QStringList{"外婆生日"})));
    const QStringList grandpa = uidsOf(parseIcs(feedOf(args + QStringList{"外公生日"})));
    QCOMPARE(grandma.size(), 2);
    for (const QString& uid : grandma)
        QVERIFY(!grandpa.contains(uid));
    QCOMPARE(uidsOf(parseIcs(feedOf(args + QStringList{" 外婆生日  "}))), grandma);

    const QString composed = QStringLiteral("José");
    const QString decomposed = QStringLiteral("Jose\u0301");
    QCOMPARE(uidsOf(parseIcs(feedOf(args + QStringList{decomposed}))),
             uidsOf(parseIcs(feedOf(args + QStringList{composed}))));

    const QStringList longName = uidsOf(parseIcs(feedOf(args + QStringList{QString(40, u'福')})));
    QVERIFY(longName.first().size() < 80);
    QVERIFY(longName != uidsOf(parseIcs(feedOf(args + QStringList{QString(41, u'福')}))));
}

// Every lunar year of the calendar is taken; a span reaching past it is cut, with a warning.
void TestCliFeeds::anniversarySpanPastTheCalendar()
{
    const CliRun inside = run({"anniversary", "1", "1", "--from", "2049", "--to", "2051"});
    QCOMPARE(inside.status, lumora::ExitOk);
    QCOMPARE(linesOf(inside.out).size(), 3);
    QVERIFY(inside.err.isEmpty());

    const CliRun clipped = run({"anniversary", "1", "1", "--from", "2198", "--to", "2205"});
    QCOMPARE(clipped.status, lumora::ExitOk);
    QCOMPARE(linesOf(clipped.out).size(), 3); // 2198, 2199, 2200
    QVERIFY(clipped.out.startsWith("2198-"));
    QVERIFY2(clipped.err.startsWith("anniversary: warning: ") && clipped.err.contains("1800 to 2200"),
             qPrintable(clipped.err));
}

QTEST_GUILESS_MAIN(TestCliFeeds)
#include "tst_cli_feeds.moc"
