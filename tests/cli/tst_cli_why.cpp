// `almanac --why` and `why`: a reason line for every item of the entry, in the entry's order;
// the answer for an item of the 宜 list, of the 忌 list and of neither; a word the lists never
// use refused with the closest words.

#include "CliRun.h"

#include <QtTest>

using namespace lumora;

namespace {

// The items of the entry's "宜:" or "忌:" line.
QStringList entryItems(const QString& entry, const QString& list)
{
    for (const QString& line : entry.split(u'\n'))
        if (line.startsWith(list + u':'))
            return line.mid(list.size() + 1).split(u' ', Qt::SkipEmptyParts);
    return {};
}

} // namespace

class TestCliWhy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void whyFollowsTheEntryWithALinePerItem_data()
    {
        QTest::addColumn<QString>("date");
        QTest::newRow("2021-10-01, in the data") << "2021-10-01";
        QTest::newRow("2000-01-01, 诸事不宜") << "2000-01-01";
        QTest::newRow("1850-03-10, computed") << "1850-03-10";
        QTest::newRow("2199-12-31, computed") << "2199-12-31";
    }

    void whyFollowsTheEntryWithALinePerItem()
    {
        QFETCH(QString, date);
        const CliRun plain = run({"almanac", date});
        const CliRun why = run({"almanac", "--why", date});
        QCOMPARE(why.status, 0);
        QVERIFY2(why.out.startsWith(plain.out + u'\n'), qPrintable(why.out));
        const QStringList lines = why.out.mid(plain.out.size() + 1).split(u'\n', Qt::SkipEmptyParts);
        QStringList expected;
        for (const QString& item : entryItems(plain.out, QStringLiteral("宜")))
            expected << QStringLiteral("宜\t") + item;
        for (const QString& item : entryItems(plain.out, QStringLiteral("忌")))
            expected << QStringLiteral("忌\t") + item;
        QStringList shown;
        for (const QString& line : lines) {
            const QStringList fields = line.split(u'\t');
            QCOMPARE(fields.size(), 3);
            QVERIFY2(!fields[2].isEmpty(), qPrintable(line));
            shown << fields[0] + u'\t' + fields[1];
        }
        QCOMPARE(shown, expected);
    }

    void whyAnswersOneItem_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        QTest::newRow("an item of 忌") << QStringList{"why", "2021-10-01", "入宅"}
                                       << "入宅：不宜，因为 大时（酉月午日）忌般移；收日（酉月午日）忌般移\n";
        QTest::newRow("an item of 宜, the date in three parts")
            << QStringList{"why", "2021", "10", "1", "祭祀"}
            << "祭祀：宜，因为 四相（秋壬日）宜祭祀；福生（酉月午日）宜祭祀\n";
        QTest::newRow("结婚, the button's word, for 嫁娶")
            << QStringList{"why", "2021-10-01", "结婚"}
            << "嫁娶：宜，因为 四相（秋壬日）宜结婚姻；不将（酉月壬午日）宜嫁娶\n";
        QTest::newRow("an item of neither")
            << QStringList{"why", "2021-10-01", "纳财"}
            << "纳财：未列入：本日四相（秋壬日）宜纳财；收日（酉月午日）宜纳财；大时（酉月午日）忌纳财\n";
        QTest::newRow("诸事不宜, a mark of the day's list")
            << QStringList{"why", "2000-01-01", "诸事不宜"} << "诸事不宜：不宜，因为 无对应神煞\n";
    }

    void whyAnswersOneItem()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        const CliRun result = run(args);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.out, out);
        QCOMPARE(result.status, 0);
    }

    void whyRefusesWhatItCannotAnswer_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("a word the lists never use")
            << QStringList{"why", "2021-10-01", "嫁妆"} << 1
            << "why: '嫁妆' is no word of the almanac's 宜 and 忌 lists; the closest are: 嫁娶、安葬、祭祀、入宅、动土\n";
        QTest::newRow("no item") << QStringList{"why", "2021-10-01"} << 1 << "usage: lumora-cli why DATE ITEM\n";
        QTest::newRow("not a date") << QStringList{"why", "2021-02-30", "嫁娶"} << 1 << "";
        QTest::newRow("outside the almanac") << QStringList{"why", "1700-01-01", "嫁娶"} << 3 << "";
    }

    void whyRefusesWhatItCannotAnswer()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, err);
        const CliRun result = run(args);
        QCOMPARE(result.out, QString());
        QCOMPARE(result.status, status);
        QVERIFY(!result.err.isEmpty());
        if (!err.isEmpty())
            QCOMPARE(result.err, err);
    }
};

QTEST_GUILESS_MAIN(TestCliWhy)
#include "tst_cli_why.moc"
