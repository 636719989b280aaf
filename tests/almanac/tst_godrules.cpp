// The gods' rules (tables/gods.tsv) against the god lists of all 720 keys: god by god, the keys the
// rule gives are those the lists name the god on, but for the disagreements god-disagreements.tsv
// records (docs/almanac-gods.md quotes the book on each). The 建除 officers' rules agree with the
// officer of every key.

#include "core/almanac/AlmanacRules.h"
#include "core/almanac/GodRules.h"
#include "core/calendar/StemBranch.h"

#include <QFile>
#include <QSet>
#include <QtTest>

using namespace lumora;

namespace {

// "天德\t卯\t甲申\trule": the rule places 天德 on 甲申 in the 卯 month, the lists do not; "list": the
// reverse (every key of a god the lists name but no rule places).
QStringList disagreements()
{
    const GodRules& rules = GodRules::instance();
    QStringList rows;
    for (int month = 0; month < 12; ++month) {
        for (int day = 0; day < 60; ++day) {
            const DayLists& lists = AlmanacRules::instance().lists(month, day);
            const QStringList listed = (lists.jsyq + u' ' + lists.xsyq).split(u' ', Qt::SkipEmptyParts);
            QSet<QString> placed;
            for (const GodRule* rule : rules.godsOn(month, day)) {
                placed << rule->name;
                if (!rule->isOfficer() && !listed.contains(rule->name))
                    rows << QStringList{rule->name, QString(branchName(month)), cycleName(day), "rule"}.join(u'\t');
            }
            for (const QString& god : listed)
                if (!placed.contains(god) && god != u"无")
                    rows << QStringList{god, QString(branchName(month)), cycleName(day), "list"}.join(u'\t');
        }
    }
    return rows;
}

QStringList recordedDisagreements(QFile& file)
{
    QStringList rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(u'#'))
            rows << line;
    return rows;
}

} // namespace

class TestGodRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rulesGiveTheListsButForTheRecordedDisagreements()
    {
        const QStringList actual = disagreements();
        QFile file(QStringLiteral(LUMORA_GOD_DISAGREEMENTS));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QStringList recorded = recordedDisagreements(file);
        const QSet<QString> actualSet(actual.cbegin(), actual.cend());
        const QSet<QString> recordedSet(recorded.cbegin(), recorded.cend());
        QStringList news = QSet<QString>(actualSet).subtract(recordedSet).values();
        QStringList gone = QSet<QString>(recordedSet).subtract(actualSet).values();
        news.sort();
        gone.sort();
        for (const QString& row : news)
            qInfo().noquote() << "new" << row;
        for (const QString& row : gone)
            qInfo().noquote() << "no longer" << row;
        QVERIFY2(news.isEmpty() && gone.isEmpty(), "the rules and the lists disagree otherwise than recorded (above)");
    }

    void officersRulesAgreeWithTheOfficerOfEveryKey()
    {
        const GodRules& rules = GodRules::instance();
        for (int month = 0; month < 12; ++month) {
            for (int day = 0; day < 60; ++day) {
                QStringList officers;
                for (const GodRule* rule : rules.godsOn(month, day))
                    if (rule->isOfficer())
                        officers << rule->name;
                const QString expected = AlmanacRules::instance().officer(month, branchOfCycle(day)) + u'日';
                QCOMPARE(officers, QStringList{expected});
            }
        }
    }

    void ruleTextNamesTheMatchingCell_data()
    {
        QTest::addColumn<QString>("god");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("text");
        QTest::newRow("天德 寅月 丁日") << "天德" << 2 << "丁卯"
                                        << "寅月丁日";
        QTest::newRow("母仓 冬 申日") << "母仓" << 0 << "甲申"
                                      << "冬申日";
        QTest::newRow("八专 any month") << "八专" << 5 << "甲寅"
                                        << "甲寅日";
        QTest::newRow("天恩 by its gloss") << "天恩" << 7 << "甲子"
                                           << "甲子至戊辰、己卯至癸未、己酉至癸丑十五日";
    }

    void ruleTextNamesTheMatchingCell()
    {
        QFETCH(QString, god);
        QFETCH(int, month);
        QFETCH(QString, day);
        QFETCH(QString, text);
        const GodRules& rules = GodRules::instance();
        int cycle = 0;
        while (cycleName(cycle) != day)
            ++cycle;
        const GodRule* rule = rules.rule(god);
        QVERIFY(rule);
        QVERIFY(rules.godsOn(month, cycle).contains(rule));
        QCOMPARE(rules.ruleText(*rule, month, cycle), text);
    }
};

QTEST_GUILESS_MAIN(TestGodRules)
#include "tst_godrules.moc"
