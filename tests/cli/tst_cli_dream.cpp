// `lumora-cli dream`: the window's memo of each entry found, best first, from the built
// dream.dll; status 1 and the closest headwords when nothing matches.

#include "CliRun.h"
#include "cli/Cli.h"

#include <QtTest>

using namespace lumora;

namespace {

// The memo's title lines of the output, one per entry found.
QStringList titles(const QString& out)
{
    QStringList titles;
    const QStringList lines = out.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (i == 0 || lines[i - 1].isEmpty())
            titles << lines[i];
    titles.removeAll(QString());
    return titles;
}

} // namespace

class TestCliDream : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printsTheEntriesFoundBestFirst_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("alsoFound");
        QTest::newRow("汉字, a told dream") << QStringList{"梦见蛇咬手"} << "梦见蛇（动物）"
                                            << "梦见手（身体）";
        QTest::newRow("words apart are one dream") << QStringList{"梦见", "掉牙"} << "梦见掉牙（身体）"
                                                   << "";
        QTest::newRow("full pinyin") << QStringList{"she"} << "梦见蛇（动物）"
                                     << "";
        QTest::newRow("initials after mj") << QStringList{"mjs"} << "梦见蛇（动物）"
                                           << "";
    }
    void printsTheEntriesFoundBestFirst()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, first);
        QFETCH(QString, alsoFound);
        const CliRun result = run(QStringList{QStringLiteral("dream")} + words);
        QCOMPARE(result.status, int(ExitOk));
        QVERIFY(result.err.isEmpty());
        const QStringList found = titles(result.out);
        QCOMPARE(found.value(0), first);
        if (!alsoFound.isEmpty())
            QVERIFY2(found.contains(alsoFound), qPrintable(found.join(u' ')));
        // Each entry: its title, then its reading, then an empty line before the next.
        QCOMPARE(result.out.count(u'\n'), 3 * found.size() - 1);
    }

    void nothingFoundOffersTheClosestHeadwords()
    {
        const CliRun result = run({QStringLiteral("dream"), QStringLiteral("xyzq")});
        QCOMPARE(result.status, int(ExitBadInput));
        QVERIFY(result.out.isEmpty());
        QVERIFY2(result.err.startsWith(QStringLiteral("dream: no dream matches 'xyzq'; the closest headwords: ")),
                 qPrintable(result.err));
        QCOMPARE(result.err.section(QStringLiteral(": "), 2).split(u' ').size(), 5);
    }

    void wordsWithNothingToLookForAreRefused()
    {
        for (const QStringList& words : {QStringList{"梦见"}, QStringList{"！？", " "}}) {
            const CliRun result = run(QStringList{QStringLiteral("dream")} + words);
            QCOMPARE(result.status, int(ExitBadInput));
            QVERIFY2(result.err.contains(QStringLiteral("holds no word to look for")), qPrintable(result.err));
        }
        QCOMPARE(run({QStringLiteral("dream")}).status, int(ExitBadInput)); // the usage
    }
};

QTEST_GUILESS_MAIN(TestCliDream)
#include "tst_cli_dream.moc"
