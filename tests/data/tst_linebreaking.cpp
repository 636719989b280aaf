#include "core/data/LineBreaking.h"

#include <QtTest>

using namespace lumora;

class TestLineBreaking : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void breaksLinesWiderThanTheColumns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("broken");
        QTest::newRow("fits") << "嫁娶 ：男娶女嫁" << 15 << "嫁娶 ：男娶女嫁";
        QTest::newRow("Chinese takes two columns") << "一二三四五六七" << 6 << "一二三\n四五六\n七";
        QTest::newRow("ASCII takes one") << "(1)年头初开始" << 8 << "(1)年头\n初开始";
        // A closing mark takes the character before it to the next line; so does a run of them.
        QTest::newRow("a full stop never starts a line") << "一二三。四五" << 6 << "一二\n三。四\n五";
        QTest::newRow("nor does a closing quote") << "新居落成典礼”也" << 12 << "新居落成典\n礼”也";
        QTest::newRow("nor a comma after a Latin letter") << "abcd，ef" << 5 << "abc\nd，ef";
        QTest::newRow("nor an ellipsis") << "一二三……" << 6 << "一二\n三……";
        QTest::newRow("closing marks in a row") << "一二。」三" << 4 << "一\n二。」\n三";
        QTest::newRow("an opening quote may start a line") << "一二三“四”" << 6 << "一二三\n“四”";
        QTest::newRow("an opening bracket never ends one") << "一二（三）" << 6 << "一二\n（三）";
        QTest::newRow("nor does 【") << "一【二】三" << 4 << "一\n【二】\n三";
        QTest::newRow("breaks already there stay") << "一二三\n四五六七" << 4 << "一二\n三\n四五\n六七";
        QTest::newRow("empty lines stay") << "一\n\n二" << 2 << "一\n\n二";
        QTest::newRow("a character beyond the plane stays whole")
            << u"一\U00020000二"_qs << 4 << u"一\U00020000\n二"_qs;
        QTest::newRow("a character wider than the width") << "一二" << 1 << "一\n二";
    }
    void breaksLinesWiderThanTheColumns()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(QString, broken);
        QCOMPARE(breakLongLines(text, columns), broken);
    }

    // Text measured by the caller, broken at blanks where it can be: the almanac window's facts.
    void wrapsAtBlanksFirst_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("at the last blank that fits")
            << "值神:天牢 星宿:翼火蛇  朔:17:20:34" << 11 << QStringList{"值神:天牢", "星宿:翼火蛇", "朔:17:20:34"};
        QTest::newRow("a word wider than the width breaks where Chinese text may")
            << "节假日:中国人民抗日战争胜利纪念日（休）" << 8
            << QStringList{"节假日:中国人民", "抗日战争胜利纪念", "日（休）"};
        QTest::newRow("blank lines are one empty line") << "" << 8 << QStringList{""};
    }
    void wrapsAtBlanksFirst()
    {
        QFETCH(QString, line);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        const auto characters = [](QStringView piece) { return int(piece.size()); };
        QCOMPARE(wrappedLines(line, width, characters, true), lines);
    }
};

QTEST_GUILESS_MAIN(TestLineBreaking)
#include "tst_linebreaking.moc"
