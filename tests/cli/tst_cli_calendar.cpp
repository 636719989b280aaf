#include "CliRun.h"
#include "cli/Cli.h"
#include "cli/MonthGrid.h"

#include "core/readings/ConceptionChart.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace lumora;

namespace {

const QString kFebruary2015 = QStringLiteral("2015年2月  午马\n"
                                             " 星期日  星期一  星期二  星期三  星期四  星期五  星期六\n"
                                             "   1       2       3       4       5       6       7\n"
                                             "  十三    十四    十五    立春    十七    十八    十九\n"
                                             "   8       9       10      11      12      13      14\n"
                                             "  二十    廿一    廿二    廿三    廿四    廿五   情人节\n"
                                             "   15      16      17      18      19      20      21\n"
                                             "  廿七    廿八    廿九    除夕    春节    初二    初三\n"
                                             "   22      23      24      25      26      27      28\n"
                                             "  初四    初五    初六    初七    初八    初九    初十\n");
// What `month` prints: the same with 休 and 班 after the numbers of the 春节 holidays.
const QString kFebruary2015WithHolidays =
    QString(kFebruary2015)
        .replace(QStringLiteral("   15      16      17      18      19      20      21\n"),
                 QStringLiteral("  15班     16      17     18休    19休    20休    21休\n"))
        .replace(QStringLiteral("   22      23      24      25      26      27      28\n"),
                 QStringLiteral("  22休    23休    24休     25      26      27     28班\n"));

// WCAG's relative luminance of an sRGB channel value 0..255, linearised.
double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The relative luminance of entry 16..255 of xterm's 256-colour palette: a 6×6×6 cube of
// the levels 0, 95, 135, 175, 215, 255, then 24 greys from 8 in steps of 10.
double paletteLuminance(int index)
{
    int r = 0;
    int g = 0;
    int b = 0;
    if (index >= 232) {
        r = g = b = 8 + 10 * (index - 232);
    } else {
        const auto level = [](int step) { return step == 0 ? 0 : 55 + 40 * step; };
        r = level((index - 16) / 36);
        g = level((index - 16) / 6 % 6);
        b = level((index - 16) % 6);
    }
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

class TestCliCalendar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void calendarLines_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");

        QTest::newRow("2015-02-19 春节 on 雨水") << QStringList{"calendar", "2015-02-19"}
                                                 << "2015-02-19\t101\t4\t正月\t初一\t春节\t未羊\t雨水\t\t双鱼座\t\n";
        QTest::newRow("2020-05-22 to 2020-05-23 into a leap month")
            << QStringList{"calendar", "2020-05-22", "2020-05-23"}
            << "2020-05-22\t430\t0\t四月\t三十\t\t子鼠\t\t\t双子座\t\n"
               "2020-05-23\t-401\t0\t闰四\t初一\t\t子鼠\t\t\t双子座\t\n";
        QTest::newRow("2015-05-10 母亲节")
            << QStringList{"calendar", "2015-05-10"} << "2015-05-10\t322\t0\t三月\t廿二\t\t未羊\t\t母亲节\t金牛座\t\n";
        QTest::newRow("2015 2 19 as three arguments")
            << QStringList{"calendar", "2015", "2", "19"}
            << "2015-02-19\t101\t4\t正月\t初一\t春节\t未羊\t雨水\t\t双鱼座\t\n";
        QTest::newRow("2020 5 22 to 2020 05 23 as six arguments")
            << QStringList{"calendar", "2020", "5", "22", "2020", "05", "23"}
            << "2020-05-22\t430\t0\t四月\t三十\t\t子鼠\t\t\t双子座\t\n"
               "2020-05-23\t-401\t0\t闰四\t初一\t\t子鼠\t\t\t双子座\t\n";
        QTest::newRow("2050-12-31, the tables' last day")
            << QStringList{"calendar", "2050-12-31"} << "2050-12-31\t1118\t0\t冬月\t十八\t\t午马\t\t\t摩羯座\t\n";
        // 大雪 1917 at 00:00:59 Beijing time: on the 8th, the day the almanac's month pillar turns.
        QTest::newRow("1917-12-08 大雪") << QStringList{"calendar", "1917-12-08"}
                                         << "1917-12-08\t1024\t23\t十月\t廿四\t\t巳蛇\t大雪\t\t射手座\t\n";
        // Beyond the tables, computed.
        // The Gregorian 元旦节 only from 1912.
        QTest::newRow("1800-01-01, the first computed day")
            << QStringList{"calendar", "1800-01-01"} << "1800-01-01\t1207\t0\t腊月\t初七\t\t未羊\t\t\t摩羯座\t\n";
        QTest::newRow("2200-12-31, the last computed day")
            << QStringList{"calendar", "2200-12-31"} << "2200-12-31\t1125\t0\t冬月\t廿五\t\t子鼠\t\t\t摩羯座\t\n";
        QTest::newRow("2058-05-21 to 22 into a computed leap month")
            << QStringList{"calendar", "2058-05-21", "2058-05-22"}
            << "2058-05-21\t429\t10\t四月\t廿九\t\t寅虎\t小满\t\t双子座\t\n"
               "2058-05-22\t-401\t0\t闰四\t初一\t\t寅虎\t\t\t双子座\t\n";
    }
    void calendarLines()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        const CliRun result = run(args);
        QCOMPARE(result.status, int(ExitOk));
        QCOMPARE(result.out, out);
        QVERIFY(result.err.isEmpty());
    }

    void calendarCoversTheWholeRange()
    {
        const CliRun result = run({"calendar", "1901-01-01", "2050-12-31"});
        QCOMPARE(result.status, int(ExitOk));
        const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), int(QDate(1901, 1, 1).daysTo(QDate(2050, 12, 31))) + 1);
        QVERIFY(lines.first().startsWith(QStringLiteral("1901-01-01\t1111\t")));
        QVERIFY(lines.last().startsWith(QStringLiteral("2050-12-31\t1118\t")));
        for (const QString& line : lines)
            QCOMPARE(line.count(u'\t'), 10);
    }

    // One line per term or new moon, in time order, in Beijing time.
    void termsAndNewMoons()
    {
        const CliRun terms = run({"terms", "2024", "2025"});
        QCOMPARE(terms.status, int(ExitOk));
        const QStringList termLines = terms.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(termLines.size(), 48);
        QCOMPARE(termLines[2], QStringLiteral("立春\t2024-02-04 16:27:08\t"));
        QVERIFY(termLines[47].startsWith(QStringLiteral("冬至\t2025-12-21 ")));

        const CliRun moons = run({"newmoons", "2024"});
        QCOMPARE(moons.status, int(ExitOk));
        const QStringList moonLines = moons.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(moonLines.size(), 13);
        QCOMPARE(moonLines.first(), QStringLiteral("2024-01-11 19:57:25\t"));
        QCOMPARE(moonLines.last(), QStringLiteral("2024-12-31 06:26:48\t"));
    }

    // The NOTE column: the calendar of the time, and moments too near midnight for ΔT.
    void notedLines_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("line");
        const QString uncertain = QStringLiteral("ΔT未定：距子夜4秒，两种ΔT预报相差32秒，或在2057-09-28");
        QTest::newRow("newmoons 2057") << QStringList{"newmoons", "2057"} << "2057-09-29 00:00:04\t" + uncertain;
        QTest::newRow("calendar 2057-09-29") << QStringList{"calendar", "2057-09-29"}
                                             << "2057-09-29\t901\t0\t九月\t初一\t\t丑牛\t\t\t天秤座\t" + uncertain;
        QTest::newRow("newmoons 1914, the almanac's local mean time")
            << QStringList{"newmoons", "1914"} << "1914-11-18 00:01:42\t时人历书（北京地方平时）以1914-11-17为十月初一";
        QTest::newRow("newmoons 1916") << QStringList{"newmoons", "1916"}
                                       << "1916-02-04 00:05:15\t时人历书（北京地方平时）以1916-02-03为正月初一";
        QTest::newRow("newmoons 1920") << QStringList{"newmoons", "1920"}
                                       << "1920-11-11 00:04:48\t时人历书（北京地方平时）以1920-11-10为十月初一";
        QTest::newRow("terms 1807, the Qing calendar")
            << QStringList{"terms", "1807"} << "立春\t1807-02-05 00:14:28\t时人历书（时宪历）以1807-02-04为立春";
        QTest::newRow("calendar 1807-02-04")
            << QStringList{"calendar", "1807-02-04"}
            << "1807-02-04\t1227\t3\t腊月\t廿七\t\t寅虎\t立春\t\t水瓶座\t从时人历书（时宪历）；推算之立春在1807-02-05 00:14:28";
    }
    void notedLines()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, line);
        const CliRun result = run(args);
        QCOMPARE(result.status, int(ExitOk));
        QVERIFY2(result.out.split(u'\n').contains(line), qPrintable(result.out));
    }

    void almanacFullNamesTermAndNewMoon_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("2024-12-21 冬至") << "2024-12-21"
                                         << "节气:冬至 17:20:35";
        QTest::newRow("2024-01-11 new moon") << "2024-01-11"
                                             << "朔:19:57:25";
        QTest::newRow("2024-01-12, neither") << "2024-01-12"
                                             << "";
        // The official holiday closes the facts, as in the almanac window.
        QTest::newRow("2015-10-01 day off") << "2015-10-01"
                                            << "节假日:国庆节（休）";
        QTest::newRow("2015-10-10 make-up workday") << "2015-10-10"
                                                    << "节假日:国庆节（班）";
        QTest::newRow("2026-02-17 new moon and 春节") << "2026-02-17"
                                                      << "节假日:春节（休）";
    }
    void almanacFullNamesTermAndNewMoon()
    {
        QFETCH(QString, date);
        QFETCH(QString, lastLine);
        const CliRun result = run({"almanac", "--full", date});
        QCOMPARE(result.status, int(ExitOk));
        const QString last = result.out.trimmed().section(u'\n', -1);
        if (lastLine.isEmpty())
            QVERIFY(last.startsWith(QStringLiteral("吉神方位:")));
        else
            QCOMPARE(last, lastLine);
    }

    void headerNamesTheColumnsOfTheHelp()
    {
        const CliRun result = run({"calendar", "--header", "2015-02-19"});
        QCOMPARE(result.status, int(ExitOk));
        const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("date\tlunar_code\tterm_number\tlunar_month\tlunar_day\t"
                                          "lunar_festival\tzodiac\tsolar_term\tfestival\tconstellation\tnote"));
        QCOMPARE(lines[0].count(u'\t'), lines[1].count(u'\t'));
        QCOMPARE(run({"calendar", "2015-02-19", "--header"}).out, result.out);

        // The help lists the same names, numbered, in the same order.
        const QString help =
            run({"calendar", "--help"}).out.section(QStringLiteral("columns, separated by tabs:\n"), 1);
        QStringList helpNames;
        for (const QString& line : help.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList words = line.simplified().split(u' ');
            QCOMPARE(words[0], QString::number(helpNames.size() + 1));
            helpNames << words[1];
        }
        QCOMPARE(helpNames.join(u'\t'), lines[0]);
    }

    void complaints_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");

        const int bad = ExitBadInput;
        const int outside = ExitNotFound;
        QTest::newRow("calendar 2015-02-29") << QStringList{"calendar", "2015-02-29"} << bad
                                             << "calendar: '2015-02-29' is not a date (YYYY-MM-DD or YEAR MONTH DAY)\n";
        QTest::newRow("calendar 2015 2 29")
            << QStringList{"calendar", "2015", "2", "29"} << bad
            << "calendar: '2015' '2' '29' is not a date (YYYY-MM-DD or YEAR MONTH DAY)\n";
        QTest::newRow("calendar bad TO") << QStringList{"calendar", "2015-02-01", "tomorrow"} << bad
                                         << "calendar: 'tomorrow' is not a date (YYYY-MM-DD or YEAR MONTH DAY)\n";
        QTest::newRow("calendar FROM with a trailing newline")
            << QStringList{"calendar", "2015-02-01\n"} << bad
            << "calendar: '2015-02-01\\n' holds a blank or a control character\n";
        QTest::newRow("calendar TO before FROM") << QStringList{"calendar", "2015-02-03", "2015-2-1"} << bad
                                                 << "calendar: TO 2015-2-1 lies before FROM 2015-02-03\n";
        const QString span =
            QStringLiteral(" lies outside the computed calendar, which covers 1800-01-01 to 2200-12-31\n");
        QTest::newRow("calendar 2201-01-01")
            << QStringList{"calendar", "2201-01-01"} << outside << "calendar: 2201-01-01" + span;
        QTest::newRow("calendar 2200-12-31 to 2201-01-01")
            << QStringList{"calendar", "2200-12-31", "2201-01-01"} << outside << "calendar: 2201-01-01" + span;
        QTest::newRow("calendar 1799 12 31")
            << QStringList{"calendar", "1799", "12", "31"} << outside << "calendar: 1799-12-31" + span;
        QTest::newRow("month 2201 1") << QStringList{"month", "2201", "1"} << outside << "month: year 2201" + span;
        QTest::newRow("month 1799 12") << QStringList{"month", "1799", "12"} << outside << "month: year 1799" + span;
        QTest::newRow("terms 1799") << QStringList{"terms", "1799"} << outside << "terms: year 1799" + span;
        QTest::newRow("newmoons 2200 2201")
            << QStringList{"newmoons", "2200", "2201"} << outside << "newmoons: year 2201" + span;
        QTest::newRow("terms 2001 2000") << QStringList{"terms", "2001", "2000"} << bad
                                         << "terms: TO_YEAR 2000 lies before FROM_YEAR 2001\n";
        QTest::newRow("newmoons MMXV") << QStringList{"newmoons", "MMXV"} << bad << "newmoons: 'MMXV' is not a year\n";
        QTest::newRow("terms with three years")
            << QStringList{"terms", "2000", "2001", "2002"} << bad << "usage: lumora-cli terms FROM_YEAR [TO_YEAR]\n";
        QTest::newRow("month 2015 13") << QStringList{"month", "2015", "13"} << bad
                                       << "month: '13' is not a month from 1 to 12\n";
        QTest::newRow("month 2015 May") << QStringList{"month", "2015", "May"} << bad
                                        << "month: 'May' is not a month from 1 to 12\n";
        QTest::newRow("month MMXV 5") << QStringList{"month", "MMXV", "5"} << bad << "month: 'MMXV' is not a year\n";
        QTest::newRow("month 2201 13, the bad month first")
            << QStringList{"month", "2201", "13"} << bad << "month: '13' is not a month from 1 to 12\n";
        QTest::newRow("month 2201-1") << QStringList{"month", "2201-1"} << outside << "month: year 2201" + span;
        QTest::newRow("month 2015-13") << QStringList{"month", "2015-13"} << bad
                                       << "month: '13' is not a month from 1 to 12\n";
        QTest::newRow("month 2015-2-1") << QStringList{"month", "2015-2-1"} << bad
                                        << "usage: lumora-cli month YEAR MONTH\n";
        QTest::newRow("month with a trailing newline")
            << QStringList{"month", "2015", "2\n"} << bad << "month: '2\\n' holds a blank or a control character\n";
    }
    void complaints()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        const CliRun result = run(args);
        QCOMPARE(result.status, status);
        QCOMPARE(result.err, message);
        QVERIFY(result.out.isEmpty());
    }

    // Into a string, as into a pipe, the month comes without colours, today unmarked.
    void monthPrintsThePlainGrid_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("2015 02") << QStringList{"2015", "02"};
        QTest::newRow("2015 2") << QStringList{"2015", "2"};
        QTest::newRow("2015-2") << QStringList{"2015-2"};
        QTest::newRow("2015-02") << QStringList{"2015-02"};
    }
    void monthPrintsThePlainGrid()
    {
        QFETCH(QStringList, args);
        CliContext context = pinnedContext();
        context.today = QDate(2015, 2, 10);
        const CliRun result = run(QStringList{"month"} + args, context);
        QCOMPARE(result.status, int(ExitOk));
        QCOMPARE(result.out, kFebruary2015WithHolidays);
    }

    // Every month of the computed calendar, its last included, as one word or two; a year
    // whose official holidays the data does not hold says so rather than show none.
    void monthReachesTheCalendarsEnds()
    {
        for (const QStringList& args :
             {QStringList{"month", "1800-01"}, QStringList{"month", "2200", "12"}, QStringList{"month", "2033-12"}}) {
            const CliRun result = run(args);
            QVERIFY2(result.status == int(ExitOk), qPrintable(args.join(u' ') + result.err));
            QVERIFY(!result.out.isEmpty());
            QCOMPARE(result.err, "month: the official holidays of " + args[1].left(4) +
                                     " are not known yet; the data holds the schedules of 2004 to 2026\n");
        }
        QVERIFY(run({"month", "2026", "2"}).err.isEmpty());
    }

    void monthInColourKeepsTheGridAndMarksToday()
    {
        const QString coloured = cli::monthGridText(2015, 2, true, QDate(2015, 2, 10));
        QVERIFY(coloured.contains(QStringLiteral("\x1b[38;5;166m除夕\x1b[0m")));
        QVERIFY(coloured.contains(QStringLiteral("\x1b[38;5;63m立春\x1b[0m")));
        QVERIFY(coloured.contains(QStringLiteral("\x1b[38;5;28m十三\x1b[0m")));
        QVERIFY(coloured.contains(QStringLiteral("\x1b[38;5;166m情人节\x1b[0m")));
        QVERIFY(coloured.contains(QStringLiteral("\x1b[38;5;196m星期六\x1b[0m")));
        QVERIFY(coloured.contains(QStringLiteral("\x1b[38;5;16;48;5;40m10\x1b[0m")));
        QCOMPARE(coloured.count(QStringLiteral("48;5;")), 1);
        // No 24-bit colours, which not every terminal shows.
        QVERIFY(!coloured.contains(QStringLiteral("38;2;")));
        QString stripped = coloured;
        stripped.remove(QRegularExpression(QStringLiteral("\x1b\\[[0-9;]*m")));
        QCOMPARE(stripped, kFebruary2015);

        // A new lunar month in red: 2015-03-20 is 二月初一.
        QVERIFY(cli::monthGridText(2015, 3, true, {}).contains(QStringLiteral("\x1b[38;5;196m二月\x1b[0m")));
        // Today in another month marks nothing.
        QVERIFY(!cli::monthGridText(2015, 2, true, QDate(2015, 3, 10)).contains(QStringLiteral("48;5;")));
    }

    // Every colour the month uses reads on a black and on a white terminal: text on the
    // terminal's background differs from both by 3:1 at least, text on a background of its
    // own from that background. The colours are fixed palette entries (16 to 255), which
    // themes do not change.
    void monthColoursReadOnDarkAndLightTerminals()
    {
        const QString coloured = cli::monthGridText(2015, 2, true, QDate(2015, 2, 10)) +
                                 cli::monthGridText(2015, 3, true, QDate(2015, 3, 20));
        const QRegularExpression sgr(QStringLiteral("\x1b\\[([0-9;]*)m"));
        const QRegularExpression foreground(QStringLiteral("(?:^|;)38;5;(\\d+)(?:;|$)"));
        const QRegularExpression background(QStringLiteral("(?:^|;)48;5;(\\d+)(?:;|$)"));
        int checked = 0;
        for (auto it = sgr.globalMatch(coloured); it.hasNext();) {
            const QString codes = it.next().captured(1);
            if (codes == u"0")
                continue;
            const QRegularExpressionMatch fg = foreground.match(codes);
            QVERIFY2(fg.hasMatch(), qPrintable(codes));
            const int fgIndex = fg.captured(1).toInt();
            QVERIFY2(fgIndex >= 16, qPrintable(codes));
            const double text = paletteLuminance(fgIndex);
            if (const QRegularExpressionMatch bg = background.match(codes); bg.hasMatch()) {
                QVERIFY2(bg.captured(1).toInt() >= 16, qPrintable(codes));
                QVERIFY2(contrast(text, paletteLuminance(bg.captured(1).toInt())) >= 3, qPrintable(codes));
            } else {
                QVERIFY2(contrast(text, 0) >= 3, qPrintable(codes + QStringLiteral(" on black")));
                QVERIFY2(contrast(text, 1) >= 3, qPrintable(codes + QStringLiteral(" on white")));
            }
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    void colourFollowsTheOptionAndTheTerminal_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("noColor");
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("coloured");

        const QStringList month{"month", "2015", "2"};
        QTest::newRow("terminal") << month << true << ""
                                  << "xterm" << true;
        QTest::newRow("pipe") << month << false << ""
                              << "xterm" << false;
        QTest::newRow("terminal, NO_COLOR=1") << month << true << "1"
                                              << "xterm" << false;
        QTest::newRow("terminal, NO_COLOR empty") << month << true << ""
                                                  << "xterm" << true;
        QTest::newRow("terminal, TERM=dumb") << month << true << ""
                                             << "dumb" << false;
        QTest::newRow("terminal, --color=never") << QStringList{"--color=never"} + month << true << ""
                                                 << "xterm" << false;
        QTest::newRow("terminal, --color=auto") << QStringList{"--color=auto"} + month << true << ""
                                                << "xterm" << true;
        QTest::newRow("pipe, --color=always") << QStringList{"--color=always"} + month << false << ""
                                              << "xterm" << true;
        QTest::newRow("NO_COLOR=1, --color=always after the command")
            << month + QStringList{"--color=always"} << true << "1"
            << "dumb" << true;
        QTest::newRow("--color=always then --color=never, the last wins")
            << QStringList{"--color=always"} + month + QStringList{"--color=never"} << true << ""
            << "xterm" << false;
    }
    void colourFollowsTheOptionAndTheTerminal()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, terminal);
        QFETCH(QString, noColor);
        QFETCH(QString, term);
        QFETCH(bool, coloured);
        CliContext context = pinnedContext();
        context.stdoutIsTerminal = terminal;
        context.noColor = noColor;
        context.term = term;
        const CliRun result = run(args, context);
        QCOMPARE(result.status, int(ExitOk));
        QCOMPARE(result.out.contains(u'\x1b'), coloured);
    }

    // Colour is for the month view only; calendar lines stay plain data.
    void calendarLinesNeverCarryColour()
    {
        CliContext context = pinnedContext();
        context.stdoutIsTerminal = true;
        QCOMPARE(run({"--color=always", "calendar", "2015-02-19"}, context).out, run({"calendar", "2015-02-19"}).out);
    }

    void monthStartingOnSaturdayFillsSixWeeks()
    {
        // August 2015 begins on a Saturday and has 31 days.
        const QStringList lines = run({"month", "2015", "8"}).out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2 + 2 * 6);
        QCOMPARE(lines[2], QString(6 * 8 + 3, u' ') + u'1'); // under 星期六
        QCOMPARE(lines[12], QStringLiteral("   30      31"));
        QCOMPARE(lines[13], QStringLiteral("  十七    十八"));
    }

    void chartPrintsTheChartAndANewline()
    {
        const CliRun result = run({"chart"});
        QCOMPARE(result.status, int(ExitOk));
        QCOMPARE(result.out, conceptionChartText() + u'\n');
    }
};

QTEST_GUILESS_MAIN(TestCliCalendar)
#include "tst_cli_calendar.moc"
