// The net-name reading and its window.

#include "core/readings/NetName.h"
#include "support/Controls.h"
#include "support/FakePlatform.h"
#include "support/WindowTest.h"
#include "support/Windows.h"
#include "ui/readings/NetNameWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace lumora;

class TestNetName : public WindowTest {
    Q_OBJECT

    QDialog* openWindow()
    {
        openNetNameWindow();
        QDialog* window = netNameWindow;
        activate(window);
        control<QLineEdit>(window, "edtmun")->setFocus();
        return window;
    }

private Q_SLOTS:
    void lastLetterDecides_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("trait");
        const QString m = QStringLiteral("反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱");
        QTest::newRow("王小明, WXM") << "王小明" << m;
        QTest::newRow("李明, the same last letter") << "李明" << m;
        QTest::newRow("小王, XW") << "小王"
                                  << "比较糊涂，容易感情用事";
        QTest::newRow("abc1, ABCA") << "abc1"
                                    << "好奇心强，专一";
        QTest::newRow("2008, BJJH") << "2008"
                                    << "自立，自强，可依靠";
        QTest::newRow("⑩, 10 then AJ") << "⑩"
                                       << "煽情高手";
        QTest::newRow("给力, ends in L") << "给力"
                                         << "圆滑";
        QTest::newRow("ends in 给, no reading") << "小给" << QString();
        QTest::newRow("symbols only") << "!!!" << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("upper and lower case alike") << "Z"
                                                    << "老实，想问题容易兜圈子";
    }
    void lastLetterDecides()
    {
        QFETCH(QString, name);
        QFETCH(QString, trait);
        QCOMPARE(NetNameTrait(name), trait);
    }

    // Each letter on its own, so that two traits swapped in the table show.
    void everyLetterHasItsTrait_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("traitStart");
        QTest::newRow("a") << "a"
                           << "好奇心强";
        QTest::newRow("b") << "b"
                           << "老实，沉默";
        QTest::newRow("c") << "c"
                           << "可爱";
        QTest::newRow("d") << "d"
                           << "温柔";
        QTest::newRow("e") << "e"
                           << "会拍马屁";
        QTest::newRow("f") << "f"
                           << "有抱负";
        QTest::newRow("g") << "g"
                           << "大丈夫";
        QTest::newRow("h") << "h"
                           << "自立";
        QTest::newRow("i") << "i"
                           << "有点懒惰";
        QTest::newRow("j") << "j"
                           << "煽情高手";
        QTest::newRow("k") << "k"
                           << "古怪";
        QTest::newRow("l") << "l"
                           << "圆滑";
        QTest::newRow("m") << "m"
                           << "反复无常";
        QTest::newRow("n") << "n"
                           << "不贪图安逸";
        QTest::newRow("o") << "o"
                           << "勤劳肯干";
        QTest::newRow("p") << "p"
                           << "认为朋友和恋人";
        QTest::newRow("q") << "q"
                           << "超级赶时髦";
        QTest::newRow("r") << "r"
                           << "固执";
        QTest::newRow("s") << "s"
                           << "心胸宽大";
        QTest::newRow("t") << "t"
                           << "热爱青春";
        QTest::newRow("u") << "u"
                           << "不耻下问";
        QTest::newRow("v") << "v"
                           << "好静";
        QTest::newRow("w") << "w"
                           << "比较糊涂";
        QTest::newRow("x") << "x"
                           << "有恒心";
        QTest::newRow("y") << "y"
                           << "乐天派";
        QTest::newRow("z") << "z"
                           << "老实，想问题";
    }
    void everyLetterHasItsTrait()
    {
        QFETCH(QString, letter);
        QFETCH(QString, traitStart);
        const QString trait = NetNameTrait(letter);
        QVERIFY2(trait.startsWith(traitStart), qPrintable(trait));
    }

    void windowShowsNameAndTrait()
    {
        QDialog* window = openWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("网名与性格"));
        auto* box = control<QLineEdit>(window, "edtmun");
        QTest::keyClicks(box, QStringLiteral("tom!"));
        QCOMPARE(box->text(), QStringLiteral("TOM!")); // every key goes in, letters upper-cased
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(control<QLabel>(window, "RzLabel11")->text(), QStringLiteral("你的网名：TOM!"));
        QCOMPARE(control<QLabel>(window, "RzLabel8")->text(),
                 QStringLiteral("你的性格：反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱"));

        // The last character without a reading: no letter decides.
        box->clear();
        typeText(box, QStringLiteral("小给"));
        QTest::mouseClick(control<QPushButton>(window, "RzBitBtn1"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(window, "RzLabel8")->text(), QStringLiteral("你的性格："));

        // No character with a reading: the line says why.
        for (const QString& name : {QStringLiteral("!!!"), QStringLiteral("。，！")}) {
            box->clear();
            typeText(box, name);
            QTest::mouseClick(control<QPushButton>(window, "RzBitBtn1"), Qt::LeftButton);
            QCOMPARE(control<QLabel>(window, "RzLabel11")->text(), QStringLiteral("你的网名：") + name);
            QCOMPARE(control<QLabel>(window, "RzLabel8")->text(), WindowWords::tr(kNameWithoutReading));
        }
        QVERIFY(fake.tips.isEmpty());
    }

    void emptyNameKeepsTheLastResult()
    {
        QDialog* window = openWindow();
        auto* box = control<QLineEdit>(window, "edtmun");
        QTest::keyClicks(box, QStringLiteral("abc1"));
        QTest::keyClick(box, Qt::Key_Return);
        box->clear();
        QTest::keyClicks(box, QStringLiteral("   "));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(fake.tips, QStringList{QStringLiteral("请输入你的网名！")});
        QCOMPARE(control<QLabel>(window, "RzLabel11")->text(), QStringLiteral("你的网名：ABC1"));
        QCOMPARE(control<QLabel>(window, "RzLabel8")->text(), QStringLiteral("你的性格：好奇心强，专一"));
    }

    void boxTakesAtMostEighteenCharacters()
    {
        QDialog* window = openWindow();
        auto* box = control<QLineEdit>(window, "edtmun");
        QTest::keyClicks(box, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        QCOMPARE(box->text(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    }
};

QTEST_MAIN(TestNetName)
#include "tst_netname.moc"
