// lumora-cli signs and blood, over the built VeltaBirth.dll: the memos, and what each
// refuses.

#include "CliRun.h"

#include <QtTest>

using lumora::ExitBadInput;
using lumora::ExitOk;

class TestCliPairings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aPairReadsTheSameEitherWayRound_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("signs") << QStringList{"signs", "白羊", "天秤座"} << QStringList{"signs", "天秤", "白羊座"};
        QTest::newRow("blood") << QStringList{"blood", "A", "ab"} << QStringList{"blood", "AB型", "a型"};
    }
    void aPairReadsTheSameEitherWayRound()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        const CliRun one = run(first);
        const CliRun other = run(second);
        QCOMPARE(one.status, ExitOk);
        QCOMPARE(other.status, ExitOk);
        QVERIFY(one.err.isEmpty() && other.err.isEmpty());
        // The heading (and the sides) follow the order given; the verdict and text do not.
        QCOMPARE(one.out.section(u'\n', -5), other.out.section(u'\n', -5));
        QVERIFY(one.out.section(u'\n', 0, 0) != other.out.section(u'\n', 0, 0));
    }

    void aBirthdayPrintsTheWindowsMemo()
    {
        const CliRun result = run({"signs", "2024-03-20 12:00", "1990/6/21"});
        QCOMPARE(result.status, ExitOk);
        const QStringList lines = result.out.split(u'\n');
        QCOMPARE(lines.mid(0, 7),
                 QStringList({"双鱼座和双子座配对结果如下:", "", "甲方：双鱼座，水象星座，变动宫（2月19日—3月20日）",
                              "　　生于 2024年3月20日 12:00。太阳于 3月20日 11:06 入白羊，出生时太阳在白羊座。",
                              "乙方：双子座，风象星座，变动宫（5月21日—6月21日）",
                              "　　生于 1990年6月21日。太阳于 6月21日 23:32 入巨蟹。", ""}));
        QVERIFY(QRegularExpression(QStringLiteral("^配对指数：★+☆*$")).match(lines[7]).hasMatch());
        QCOMPARE(lines[7].size(), 10);
        QVERIFY(lines[8].startsWith(QStringLiteral("元素关系：风与水：")));
        QVERIFY(lines[10].endsWith(u'。'));
        QCOMPARE(lines.size(), 12); // the text's line ends the output
    }

    void badArgumentsAreRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("complaint");
        const QString notASign =
            QStringLiteral(" is neither a star sign (白羊 金牛 双子 巨蟹 狮子 处女 天秤 天蝎 射手 摩羯 "
                           "水瓶 双鱼, 座 optional) nor DATE[ HH:MM] (1990-05-01 or "
                           "'1990-05-01 13:30')\n");
        QTest::newRow("a misspelt sign") << QStringList{"signs", "魔羯", "白羊"} << "signs: '魔羯'" + notASign;
        QTest::newRow("no such day") << QStringList{"signs", "白羊", "2023-02-29"} << "signs: '2023-02-29'" + notASign;
        QTest::newRow("no such hour") << QStringList{"signs", "2024-03-20 24:00", "白羊"}
                                      << "signs: '2024-03-20 24:00'" + notASign;
        QTest::newRow("a time without a date") << QStringList{"signs", "12:00", "白羊"} << "signs: '12:00'" + notASign;
        QTest::newRow("two blanks") << QStringList{"signs", "2024-03-20  12:00", "白羊"}
                                    << "signs: '2024-03-20  12:00'" + notASign;
        QTest::newRow("one sign") << QStringList{"signs", "白羊"}
                                  << "usage: lumora-cli signs SIGN-OR-DATE SIGN-OR-DATE\n";
        QTest::newRow("no blood type C") << QStringList{"blood", "C", "O"}
                                         << "blood: 'C' is not a blood type; give one of A B O AB\n";
        QTest::newRow("a blood type's Rh")
            << QStringList{"blood", "A", "O+"} << "blood: 'O+' is not a blood type; give one of A B O AB\n";
        QTest::newRow("three types") << QStringList{"blood", "A", "B", "O"} << "usage: lumora-cli blood TYPE TYPE\n";
    }
    void badArgumentsAreRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, complaint);
        const CliRun result = run(args);
        QCOMPARE(result.status, ExitBadInput);
        QVERIFY(result.out.isEmpty());
        QVERIFY2(result.err.startsWith(complaint), qPrintable(result.err));
    }
};

QTEST_GUILESS_MAIN(TestCliPairings)
#include "tst_cli_pairings.moc"
