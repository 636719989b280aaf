// The dream book's search over a small book: words as a user types them, full pinyin,
// initials, the ranking, and the closest headwords when nothing matches.

#include "core/readings/DreamBook.h"

#include <QtTest>

using namespace lumora;

namespace {

DreamBook smallBook()
{
    const auto entry = [](int id, const char* category, const char* headword, const char* keywords) {
        return DreamEntry{id, QString::fromUtf8(category), QString::fromUtf8(headword),
                          QString::fromUtf8(keywords).split(QLatin1Char(','), Qt::SkipEmptyParts),
                          QStringLiteral("读法。")};
    };
    return DreamBook({entry(1, "动物", "蛇", "大蛇,蛇咬人"), entry(2, "动物", "毒蛇", ""),
                      entry(3, "身体", "手", "手指"), entry(4, "活动", "被咬", "咬,咬人"),
                      entry(5, "鬼神", "神仙", "仙人"), entry(6, "身体", "掉牙", "牙齿掉了"),
                      entry(7, "自然", "山", ""), entry(8, "器物", "手表", "")});
}

QStringList headwords(const DreamBook& book, const QList<qsizetype>& found)
{
    QStringList words;
    for (const qsizetype entry : found)
        words << book.entries()[entry].headword;
    return words;
}

} // namespace

class TestDreamBook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void searchFindsAndRanks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        // The exact headword first, then more characters in common, then shorter headwords.
        QTest::newRow("a told dream, its parts") << "梦见蛇咬手" << QStringList{"蛇", "手", "被咬"};
        QTest::newRow("a word inside headwords") << "蛇" << QStringList{"蛇", "毒蛇"};
        QTest::newRow("the mark anywhere") << "昨晚梦到掉牙" << QStringList{"掉牙"};
        QTest::newRow("a keyword") << "牙齿掉了" << QStringList{"掉牙"};
        // A syllable whole (毒蛇) before one still being typed (神仙).
        QTest::newRow("full pinyin") << "she" << QStringList{"蛇", "毒蛇", "神仙"};
        QTest::newRow("full pinyin, upper case and blanks") << "Shen Xian" << QStringList{"神仙", "蛇"};
        // The headword's initials before a keyword's (大蛇).
        QTest::newRow("initials after mj") << "mjds" << QStringList{"毒蛇", "蛇"};
        QTest::newRow("initials") << "sb" << QStringList{"手表"};
        QTest::newRow("a told dream in pinyin") << "mengjiansheyaoshou" << QStringList{"蛇", "手", "被咬"};
        QTest::newRow("nothing to look for") << "梦见！" << QStringList{};
        QTest::newRow("no match") << "飞机" << QStringList{};
    }
    void searchFindsAndRanks()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        const DreamBook book = smallBook();
        QCOMPARE(headwords(book, book.search(typed)), found);
    }

    void theClosestHeadwordsAreOfferedWhenNothingMatches()
    {
        const DreamBook book = smallBook();
        QCOMPARE(headwords(book, book.closest(u"掉眼", 1)), QStringList{"掉牙"});
        QCOMPARE(headwords(book, book.closest(u"shang", 1)), QStringList{"山"});
    }

    void aLongOrStrangeQueryIsCutAndSafe()
    {
        const DreamBook book = smallBook();
        QVERIFY(dreamQuery(QString(1000, QChar(u'蛇'))).text.size() <= 32);
        QCOMPARE(headwords(book, book.search(QString(1000, QChar(u'蛇')))).first(), QStringLiteral("蛇"));
        QVERIFY(book.search(QStringLiteral("\xF0\x9F\x90\x8D\n\t")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDreamBook)
#include "tst_dreambook.moc"
