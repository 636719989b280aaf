#include "CliRun.h"
#include "cli/Cli.h"
#include "core/almanac/DailyAlmanac.h"
#include "core/almanac/DaySearch.h"
#include "core/data/ConnectionStrings.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;

Q_DECLARE_METATYPE(lumora::DaySearchConditions)

namespace {

QString linesOf(const DaySearchReport& report)
{
    return report.lines.join(u'\n') + u'\n';
}

// An almanac data file in `folder` of three days from 2015-06-09, whose lists use words
// of their own: 试飞 only in a 宜 list, 放风筝 only in a 忌 list.
void writeOwnWordsAlmanac(const QString& folder)
{
    const QString connection = QStringLiteral("own-words");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QDir(folder).filePath(QStringLiteral("VeltaBirth.dll")));
        QSqlQuery q(db);
        const auto run = [&](bool done) {
            if (!done)
                qFatal("cannot build the fixture: %s", qPrintable(q.lastError().text()));
        };
        run(db.open());
        run(q.exec(QStringLiteral("CREATE TABLE lumora (gn TEXT, cong TEXT, yi TEXT, ji TEXT)")));
        run(q.exec(
            QStringLiteral("INSERT INTO lumora VALUES ('2015-06-09', '冲狗(庚戌)煞南', '试飞 嫁娶', '诸事不宜'), "
                           "('2015-06-10', '冲猪(辛亥)煞东', '祭祀', '放风筝'), "
                           "('2015-06-11', '冲鼠(壬子)煞北', '无', '试飞')")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace

class TestCliSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The command prints what the windows' search writes into the memo for the same
    // conditions; the options only say which conditions.
    void optionsBecomeTheSearchConditions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<DaySearchConditions>("conditions");
        QTest::addColumn<QDate>("today");
        const QDate pinned = pinnedContext().today;
        QTest::newRow("defaults") << QStringList{"search"} << DaySearchConditions{"嫁娶", "一月以内", "宜", {}, {}}
                                  << pinned;
        QTest::newRow("activity, span, avoid, from")
            << QStringList{"search", "--activity", "开市", "--span=三月以内", "--avoid", "--from", "2024-2-1"}
            << DaySearchConditions{"开市", "三月以内", "忌", {}, {}} << QDate(2024, 2, 1);
        QTest::newRow("persons, with and without a time")
            << QStringList{"search", "--person", "1990-05-01", "--person=1988-11-30 23:15", "--span", "一年以年"}
            << DaySearchConditions{"嫁娶",
                                   "一年以年",
                                   "宜",
                                   {{"人员1", "1990", "05", "01", "0", "0"}, {"人员2", "1988", "11", "30", "23", "15"}},
                                   {}}
            << pinned;
        QTest::newRow("dates written by hand")
            << QStringList{"search", "--person", "1990年5月1日 13:30", "--from", "2015.6.1"}
            << DaySearchConditions{"嫁娶", "一月以内", "宜", {{"人员1", "1990", "5", "1", "13", "30"}}, {}}
            << QDate(2015, 6, 1);
        QTest::newRow("directions, with 煞 and without, in two options")
            << QStringList{"search", "--exclude", "煞南,北", "--exclude", "东、西"}
            << DaySearchConditions{"嫁娶", "一月以内", "宜", {}, {"南", "北", "东", "西"}} << pinned;
        QTest::newRow("黄道 days only") << QStringList{"search", "--huangdao", "--activity", "祭祀"}
                                        << DaySearchConditions{"祭祀", "一月以内", "宜", {}, {}, true} << pinned;
    }
    void optionsBecomeTheSearchConditions()
    {
        QFETCH(QStringList, args);
        QFETCH(DaySearchConditions, conditions);
        QFETCH(QDate, today);
        const CliRun result = run(args);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, int(ExitOk));
        QCOMPARE(result.out,
                 linesOf(searchDays(conditions, today, birthConnectionStringIn(pinnedContext().dataFolder))));
    }

    void badValuesAreNamedOnStandardError_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("err");
        QTest::newRow("span") << QStringList{"search", "--span", "两周以内"}
                              << "The span of days '两周以内' is not valid: choose one of 3天以内、一周以内、一月以内、"
                                 "三月以内、半年以内、一年以年.\n";
        QTest::newRow("direction")
            << QStringList{"search", "--exclude", "南,中"}
            << "The excluded clash direction '中' is not valid: it can only be 东, 南, 西 or 北.\n";
        QTest::newRow("hour 25") << QStringList{"search", "--person", "1990-05-01", "--person", "1990-05-01 25:00"}
                                 << "The birth hour of 人员2 '25' is not valid: choose one of '子 0' to '子 23', or "
                                    "enter an hour from 0 to 23.\n";
        QTest::newRow("year 19x0") << QStringList{"search", "--person", "19x0-05-01"}
                                   << "The birth year of 人员1 '19x0' is not valid: enter a number from 1 to 9999.\n";
        QTest::newRow("person's shape") << QStringList{"search", "--person", "1990_05_01"}
                                        << "search: --person '1990_05_01' is not DATE[ HH:MM] (1990-05-01 or "
                                           "'1990-05-01 13:30')\n";
        QTest::newRow("person with two blanks") << QStringList{"search", "--person", "1990-05-01  13:30"}
                                                << "search: --person '1990-05-01  13:30' is not DATE[ HH:MM] "
                                                   "(1990-05-01 or '1990-05-01 13:30')\n";
        QTest::newRow("from") << QStringList{"search", "--from", "2015-02-30"}
                              << "search: --from '2015-02-30' is not a date (YYYY-MM-DD or YEAR MONTH DAY)\n";
        QTest::newRow("an argument") << QStringList{"search", "2015-06-09"} << "usage: lumora-cli search [OPTIONS]\n";
    }
    void badValuesAreNamedOnStandardError()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        const CliRun result = run(args);
        QCOMPARE(result.err, err);
        QCOMPARE(result.status, int(ExitBadInput));
        QCOMPARE(result.out, QString());
    }

    // The phrase people type for a year is the list's last item; the heading shows the item.
    void aYearTypedAsPeopleSayItIsTheListsItem()
    {
        const CliRun typed = run({QStringLiteral("search"), QStringLiteral("--span"), QStringLiteral("一年以内")});
        QCOMPARE(typed.err, QString());
        QCOMPARE(typed.status, int(ExitOk));
        QVERIFY2(typed.out.startsWith(QStringLiteral("测算：一年以年（2015-06-09 至 2016-06-07）宜嫁娶的日子\n")),
                 qPrintable(typed.out));
        QCOMPARE(typed.out, run({QStringLiteral("search"), QStringLiteral("--span"), QStringLiteral("一年以年")}).out);
    }

    // The word on the wedding button finds what the wedding search finds.
    void theButtonsWordIsItsActivity()
    {
        const CliRun typed = run({QStringLiteral("search"), QStringLiteral("--activity"), QStringLiteral("结婚")});
        QCOMPARE(typed.err, QString());
        QCOMPARE(typed.status, int(ExitOk));
        QCOMPARE(typed.out, run({QStringLiteral("search"), QStringLiteral("--activity"), QStringLiteral("嫁娶")}).out);
    }

    // A word the almanac never uses is a typo to mend, not a span without days.
    void aWordTheListsNeverUseIsRefusedWithTheClosest_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("closest");
        // Equally close words come commonest first: 嫁娶 is one character off, the rest two.
        QTest::newRow("嫁取, a typo") << "嫁取"
                                      << "嫁娶、安葬、祭祀、入宅、动土";
        QTest::newRow("jiehun, no character shared") << "jiehun"
                                                     << "安葬、祭祀、嫁娶、入宅、动土";
        QTest::newRow("无, the mark of an empty list") << "无"
                                                       << "安葬、祭祀、嫁娶、入宅、动土";
        QTest::newRow("开市吉日, a whole caption: the words sharing most") << "开市吉日"
                                                                           << "开市、开光、开池、开仓、开生坟";
    }
    void aWordTheListsNeverUseIsRefusedWithTheClosest()
    {
        QFETCH(QString, word);
        QFETCH(QString, closest);
        const CliRun result = run({QStringLiteral("search"), QStringLiteral("--activity"), word});
        QCOMPARE(result.status, int(ExitBadInput));
        QCOMPARE(result.out, QString());
        QCOMPARE(result.err,
                 QStringLiteral("--activity '%1' is no word of the almanac's 宜 and 忌 lists; the closest are: %2\n")
                     .arg(word, closest));
    }

    // The words come from the data file the search reads, both lists of it.
    void theDataFilesOwnWordsAreActivities()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        writeOwnWordsAlmanac(folder.path());
        CliContext context = pinnedContext();
        context.dataFolder = folder.path();
        const auto search = [&context](const QString& activity, bool avoid = false) {
            QStringList args{QStringLiteral("search"), QStringLiteral("--span"), QStringLiteral("3天以内"),
                             QStringLiteral("--activity"), activity};
            if (avoid)
                args << QStringLiteral("--avoid");
            return run(args, context);
        };
        const CliRun flying = search(QStringLiteral("试飞"));
        QCOMPARE(flying.err, QString());
        QCOMPARE(flying.status, int(ExitOk));
        QVERIFY2(flying.out.contains(QStringLiteral("\n2015-06-09 星期二 ")), qPrintable(flying.out));
        const CliRun kites = search(QStringLiteral("放风筝"), true);
        QCOMPARE(kites.status, int(ExitOk));
        QVERIFY2(kites.out.contains(QStringLiteral("\n2015-06-10 星期三 ")), qPrintable(kites.out));
        // 开市 is no word of this file's lists.
        const CliRun trade = search(QStringLiteral("开市"));
        QCOMPARE(trade.status, int(ExitBadInput));
        QCOMPARE(trade.err, QStringLiteral("--activity '开市' is no word of the almanac's 宜 and 忌 lists; the closest "
                                           "are: 试飞、嫁娶、祭祀、放风筝\n"));
    }

    void missingDataFileIsExitTwo()
    {
        CliContext context = pinnedContext();
        context.dataFolder = QStringLiteral("/nonexistent");
        const CliRun result = run({QStringLiteral("search")}, context);
        QCOMPARE(result.status, int(ExitDataFile));
        QCOMPARE(result.err, QStringLiteral("the data file is missing: /nonexistent/VeltaBirth.dll\n"));
        QCOMPARE(result.out, QString());
    }

    // A script must not take a list cut short by the end of the data for a whole one, even
    // when a single day is missing.
    void spanPastTheDataIsExitThreeWithItsLines_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("lines"); // lines the output must hold
        QTest::newRow("18 days past") << QStringList{QStringLiteral("--from"), QStringLiteral("2200-12-20")}
                                      << QStringLiteral("2200-12-29 星期一 农历冬月廿三 己丑日 冲羊(癸未)煞东\n"
                                                        "The almanac data ends on 2200-12-31; the days from 2201-01-01 "
                                                        "to 2201-01-18 could not be searched (18 in all).\n"
                                                        "共找到 3 天。\n");
        QTest::newRow("one day past") << QStringList{QStringLiteral("--from"), QStringLiteral("2200-12-30"),
                                                     QStringLiteral("--span"), QStringLiteral("3天以内")}
                                      << QStringLiteral("The almanac data ends on 2200-12-31; the days from "
                                                        "2201-01-01 to 2201-01-01 could not be searched (1 in all).\n");
    }
    void spanPastTheDataIsExitThreeWithItsLines()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, lines);
        const CliRun result = run(QStringList{QStringLiteral("search")} + options);
        QCOMPARE(result.status, int(ExitNotFound));
        QCOMPARE(result.err, QString());
        QVERIFY2(result.out.contains(lines), qPrintable(result.out));
    }

    // A first day outside the data: status 3 naming the days it covers, asked before any
    // query (a day past year 9999 is no date the data could even be asked for).
    void aFirstDayOutsideTheDataNamesTheCoveredDays_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("what");
        QTest::newRow("--from 9999-12-31")
            << QDate(2015, 6, 9) << QStringList{"--from", "9999-12-31"} << QStringLiteral("--from 9999-12-31");
        QTest::newRow("--from the day after the data, for a feed")
            << QDate(2015, 6, 9) << QStringList{"--from", lastAlmanacDay().addDays(1).toString(Qt::ISODate), "--ics"}
            << QStringLiteral("--from ") + lastAlmanacDay().addDays(1).toString(Qt::ISODate);
        QTest::newRow("a clock far ahead")
            << QDate(9999, 12, 31) << QStringList{} << QStringLiteral("today, by the system clock, 9999-12-31");
    }
    void aFirstDayOutsideTheDataNamesTheCoveredDays()
    {
        QFETCH(QDate, today);
        QFETCH(QStringList, options);
        QFETCH(QString, what);
        CliContext context = pinnedContext();
        context.today = today;
        const CliRun result = run(QStringList{QStringLiteral("search")} + options, context);
        QCOMPARE(result.status, int(ExitNotFound));
        QCOMPARE(result.err,
                 QStringLiteral("search: %1 lies outside the almanac data, which covers %2 to %3\n")
                     .arg(what, firstAlmanacDay().toString(Qt::ISODate), lastAlmanacDay().toString(Qt::ISODate)));
        QCOMPARE(result.out, QString());
    }

    // Nothing found: only a span that starts at the clock's today may blame the clock.
    void anEmptyResultBlamesTheClockOnlyForToday_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("blamesTheClock");
        QTest::newRow("from today") << QStringList{} << true;
        QTest::newRow("--from the same day") << QStringList{"--from", "2015-06-09"} << false;
    }
    void anEmptyResultBlamesTheClockOnlyForToday()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, blamesTheClock);
        const CliRun result = run(QStringList{"search", "--span", "3天以内", "--exclude", "东,南,西,北"} + options);
        QCOMPARE(result.status, int(ExitOk));
        const QString last = result.out.trimmed().section(u'\n', -1);
        QVERIFY2(last.startsWith(QStringLiteral("2015-06-09 至 2015-06-11 之间没有宜嫁娶且合乎以上条件的日子。")),
                 qPrintable(result.out));
        QCOMPARE(last.contains(QStringLiteral("系统时间")), blamesTheClock);
    }

    void helpNamesTheOptions()
    {
        const CliRun result = run({QStringLiteral("search"), QStringLiteral("--help")});
        QCOMPARE(result.status, int(ExitOk));
        for (const char* option :
             {"--activity A", "--span S", "--avoid", "--person DATE[ HH:MM]", "--exclude DIRS", "--from DATE"})
            QVERIFY2(result.out.contains(QString::fromUtf8(option)), option);
    }
};

QTEST_GUILESS_MAIN(TestCliSearch)
#include "tst_cli_search.moc"
