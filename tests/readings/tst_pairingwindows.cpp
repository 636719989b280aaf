// The star-sign and blood-type pairing windows, driven from the keyboard as a user does,
// on the built VeltaBirth.dll: the memo is the command line's, and it prints and copies.

#include "support/FakePlatform.h"
#include "ui/readings/BloodTypePairingWindow.h"
#include "ui/readings/StarSignPairingWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

using namespace lumora;

class TestPairingWindows : public QObject {
    Q_OBJECT

private:
    FakePlatform fake;
    PlatformScope scope{fake};

private Q_SLOTS:
    void cleanup()
    {
        delete starSignPairingWindow;
        starSignPairingWindow = nullptr;
        delete bloodTypePairingWindow;
        bloodTypePairingWindow = nullptr;
    }

    // A birthday ticked stands for the sign: the list shows the calendar's sign, the memo
    // the Sun's ingress beside it.
    void aBirthdayFindsItsSignAndTheIngress()
    {
        openStarSignPairingWindow();
        StarSignPairingWindow& window = *starSignPairingWindow;
        const StarSignPairingWindow::PersonRow& first = window.persons[0];
        QVERIFY(first.signList->isEnabled() && !first.birthdayEdit->isEnabled());
        first.birthdayBox->setFocus();
        QTest::keyClick(first.birthdayBox, Qt::Key_Space);
        QVERIFY(!first.signList->isEnabled() && first.birthdayEdit->isEnabled() && !first.timeEdit->isEnabled());
        first.birthdayEdit->setDate(QDate(2024, 3, 20));
        QTest::keyClick(first.timeBox, Qt::Key_Space);
        first.timeEdit->setTime(QTime(12, 0));
        window.persons[1].signList->setCurrentIndex(6);
        QTest::keyClick(&window, Qt::Key_Return); // 配对 is the default button

        const QStringList lines = window.resultMemo->toPlainText().split(u'\n');
        QCOMPARE(first.signList->currentText(), QStringLiteral("双鱼座"));
        QCOMPARE(lines[0], QStringLiteral("双鱼座和天秤座配对结果如下:"));
        QCOMPARE(lines[3],
                 QStringLiteral("　　生于 2024年3月20日 12:00。太阳于 3月20日 11:06 入白羊，出生时太阳在白羊座。"));
    }

    void theMemoPrintsAndCopies()
    {
        openBloodTypePairingWindow();
        BloodTypePairingWindow& window = *bloodTypePairingWindow;
        window.copyButton->click();
        window.printButton->click();
        QVERIFY(fake.printedMemos.isEmpty()); // nothing paired yet, nothing to print
        window.typeLists[1]->setCurrentIndex(2);
        window.pairButton->click();
        const QString memo = window.resultMemo->toPlainText();
        QVERIFY(memo.startsWith(QStringLiteral("A型和O型配对结果如下:\n")));
        window.copyButton->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), memo);
        window.printButton->click();
        QCOMPARE(fake.printedMemos, QStringList{memo});
    }
};

QTEST_MAIN(TestPairingWindows)
#include "tst_pairingwindows.moc"
