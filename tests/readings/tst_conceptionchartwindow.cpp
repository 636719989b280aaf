// The conception chart window: the chart as it comes, read-only, copyable.

#include "core/readings/ConceptionChart.h"
#include "support/FakePlatform.h"
#include "ui/readings/ConceptionChartWindow.h"

#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

using lumora::conceptionChartWindow;
using lumora::openConceptionChart;

namespace {

QPlainTextEdit* chartMemo()
{
    return conceptionChartWindow->findChild<QPlainTextEdit*>(QStringLiteral("RzMemo1"));
}

} // namespace

class TestConceptionChartWindow : public QObject {
    Q_OBJECT

private:
    FakePlatform fake;
    lumora::PlatformScope scope{fake};

private Q_SLOTS:
    void cleanup()
    {
        delete conceptionChartWindow;
        conceptionChartWindow = nullptr;
    }

    void showsChartAndNote()
    {
        openConceptionChart();
        QCOMPARE(fake.modalDialogs.size(), 1);
        QCOMPARE(conceptionChartWindow->windowTitle(), QStringLiteral("生男生女"));
        // Without 宋体 the columns line up only in a monospaced face.
        QCOMPARE(QFontInfo(chartMemo()->font()).family(), QStringLiteral("Noto Sans Mono CJK SC"));
        const QString text = chartMemo()->toPlainText();
        QCOMPARE(text, lumora::conceptionChartText());
        const QStringList lines = text.split(u'\n');
        QCOMPARE(lines.size(), 29);
        QVERIFY(lines.first().startsWith(QStringLiteral("年龄")));
        QVERIFY(lines.last().startsWith(QStringLiteral("45")));
        QCOMPARE(conceptionChartWindow->findChild<QLabel*>(QStringLiteral("RzLabel1"))->text(),
                 lumora::conceptionChartNote());
    }

    // Typing changes nothing; the chart can still be selected and copied by keyboard.
    void chartIgnoresTypingAndCopies()
    {
        openConceptionChart();
        QPlainTextEdit* memo = chartMemo();
        QTest::keyClicks(memo, QStringLiteral("19 ok"));
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), lumora::conceptionChartText());
        QVERIFY(memo->isReadOnly());
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), lumora::conceptionChartText());
    }
};

QTEST_MAIN(TestConceptionChartWindow)
#include "tst_conceptionchartwindow.moc"
