#include "core/almanac/DailyAlmanac.h"
#include "core/data/SafeFileWriting.h"
#include "support/Controls.h"
#include "support/FakePlatform.h"
#include "support/WindowTest.h"
#include "support/Windows.h"
#include "ui/almanac/AlmanacWindow.h"
#include "ui/platform/MemoPrinter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolTip>
#include <QtTest>

using namespace lumora;

namespace {

const QStringList kMemo20150609{
    QStringLiteral("岁次:乙未年 壬午月 丙辰日"),
    QString(),
    QStringLiteral("每日胎神占方:厨灶栖 外正东"),
    QString(),
    QStringLiteral("五行:沙中土 开执位"),
    QString(),
    QStringLiteral("冲:冲狗(庚戌)煞南"),
    QString(),
    QStringLiteral("彭祖百忌:丙不修灶必见灾殃 辰不哭泣必主重丧"),
    QString(),
    QStringLiteral("吉神宜趋:月德 时德 时阳 生气 要安"),
    QString(),
    QStringLiteral("宜:解除 坏垣 馀事勿取"),
    QString(),
    QStringLiteral("凶神宜忌:五虚 九空 天牢"),
    QString(),
    QStringLiteral("忌:诸事不宜"),
};

// Types the three texts into the window's lists and presses "测算".
void query(const AlmanacWindow* window, const QString& year, const QString& month, const QString& day)
{
    typeInto(control<QComboBox>(window, "SYear"), year);
    typeInto(control<QComboBox>(window, "SMonth"), month);
    typeInto(control<QComboBox>(window, "Sday"), day);
    QTest::mouseClick(control<QPushButton>(window, "RzBitBtn1"), Qt::LeftButton);
}

QString listText(const AlmanacWindow* window, const char* name)
{
    return control<QComboBox>(window, name)->currentText();
}

QString overview(const AlmanacWindow* window)
{
    return control<QLabel>(window, "Label1")->text();
}

QStringList memoLines(const AlmanacWindow* window)
{
    return control<QPlainTextEdit>(window, "Memo1")->toPlainText().split('\n');
}

// Moves a day as the user asks: "前一天", "后一天", "Alt+Left" or "Alt+Right".
void step(AlmanacWindow* window, const QString& how)
{
    if (how == QStringLiteral("前一天") || how == QStringLiteral("后一天")) {
        const char* name = how == QStringLiteral("前一天") ? "previousDayButton" : "nextDayButton";
        QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton);
        return;
    }
    // Pressed where the user has just typed the date.
    activate(window);
    auto* day = control<QComboBox>(window, "Sday");
    day->setFocus();
    QTest::keyClick(day, how == QStringLiteral("Alt+Left") ? Qt::Key_Left : Qt::Key_Right, Qt::AltModifier);
}

bool stepEnabled(const AlmanacWindow* window, const char* name)
{
    return control<QPushButton>(window, name)->isEnabled();
}

} // namespace

class TestAlmanacWindow : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void openingForTodayShowsTodaysEntry()
    {
        QPointer<AlmanacWindow> window = ShowDailyAlmanac();
        QCOMPARE(window->windowTitle(), QStringLiteral("黄道吉日"));
        QCOMPARE(listText(window, "SYear"), QStringLiteral("2015"));
        QCOMPARE(listText(window, "SMonth"), QStringLiteral("06"));
        QCOMPARE(listText(window, "Sday"), QStringLiteral("09"));
        QCOMPARE(overview(window), QStringLiteral("2015-06-09  农历乙未年四月廿三 星期二"));
        QCOMPARE(memoLines(window), kMemo20150609);
        QVERIFY(fake.tips.isEmpty());
    }

    void openerTextsAreQueriedAsTyped()
    {
        QPointer<AlmanacWindow> window =
            ShowDailyAlmanac(QStringLiteral("2015"), QStringLiteral("6"), QStringLiteral("9"));
        QCOMPARE(listText(window, "SMonth"), QStringLiteral("6"));
        QCOMPARE(overview(window), QStringLiteral("2015-6-9  农历乙未年四月廿三 星期二"));
        QCOMPARE(memoLines(window), kMemo20150609);

        query(window, QStringLiteral(" 2012 "), QStringLiteral("12"), QStringLiteral("21"));
        QVERIFY(overview(window).startsWith(QStringLiteral("2012-12-21  农历壬辰年")));
        QCOMPARE(memoLines(window).size(), 17);
    }

    void complaintsLeaveTheWindowAsItWas_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("tip");
        QTest::newRow("empty year") << ""
                                    << "06"
                                    << "09"
                                    << "请选择年!";
        QTest::newRow("blank month") << "2015"
                                     << "  "
                                     << "09"
                                     << "请选择月!";
        QTest::newRow("empty day") << "2015"
                                   << "06"
                                   << ""
                                   << "请选择日!";
        QTest::newRow("30 February") << "2015"
                                     << "02"
                                     << "30"
                                     << "请选择有效的日期!";
    }
    void complaintsLeaveTheWindowAsItWas()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, tip);
        QPointer<AlmanacWindow> window = ShowDailyAlmanac();
        const QString before = overview(window);
        query(window, year, month, day);
        QCOMPARE(fake.tips, QStringList{tip});
        QCOMPARE(overview(window), before);
        QCOMPARE(memoLines(window), kMemo20150609);
        QVERIFY(fake.errors.isEmpty());
    }

    // A day without an entry, typed into a window that shows another day.
    void dayWithoutEntryEmptiesTheWindowAndSaysSo_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("memo");
        QTest::newRow("1799-12-31, the day before the almanac")
            << "1799"
            << "12"
            << "31"
            << "没有 1799-12-31 的黄历记录（数据覆盖 1800-01-01 至 2200-12-31）";
        QTest::newRow("2201-1-1, the day after, unpadded")
            << "2201"
            << "1"
            << "1"
            << "没有 2201-1-1 的黄历记录（数据覆盖 1800-01-01 至 2200-12-31）";
    }
    void dayWithoutEntryEmptiesTheWindowAndSaysSo()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, memo);
        QPointer<AlmanacWindow> window = ShowDailyAlmanac();
        QCOMPARE(memoLines(window), kMemo20150609);
        query(window, year, month, day);
        QVERIFY(overview(window).isEmpty());
        QCOMPARE(control<QPlainTextEdit>(window, "Memo1")->toPlainText(), memo);
        QCOMPARE(listText(window, "SYear"), year);
        QCOMPARE(listText(window, "SMonth"), month);
        QCOMPARE(listText(window, "Sday"), day);
        QVERIFY(fake.tips.isEmpty());
        QVERIFY(fake.errors.isEmpty());

        // The next day with an entry fills the window again.
        query(window, QStringLiteral("2015"), QStringLiteral("06"), QStringLiteral("09"));
        QCOMPARE(memoLines(window), kMemo20150609);
    }

    // From the typed date when it is a day, else from the day shown.
    void dayStepsMoveTheListsAndShowTheDay_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("overview");
        QTest::newRow("后一天") << QStringList{"2015", "06", "09"} << "后一天"
                                << "2015-06-10  农历乙未年四月廿四 星期三";
        QTest::newRow("前一天 into the year before") << QStringList{"2015", "1", "1"} << "前一天"
                                                     << "2014-12-31  农历甲午年冬月初十 星期三";
        QTest::newRow("Alt+Right onto 29 February") << QStringList{"2016", "02", "28"} << "Alt+Right"
                                                    << "2016-02-29  农历丙申年正月廿二 星期一";
        QTest::newRow("Alt+Left from 1 March") << QStringList{"2015", "03", "01"} << "Alt+Left"
                                               << "2015-02-28  农历乙未年正月初十 星期六";
        QTest::newRow("from the day shown when the typed one is none") << QStringList{"2015", "06", "31"} << "后一天"
                                                                       << "2015-06-10  农历乙未年四月廿四 星期三";
        // The stored row names 元旦节, first kept in 1912.
        QTest::newRow("into the data from the computed day before it") << QStringList{"1900", "12", "31"} << "后一天"
                                                                       << "1901-01-01  农历庚子年冬月十一 星期二";
        QTest::newRow("out of the data into a computed day") << QStringList{"2050", "12", "31"} << "后一天"
                                                             << "2051-01-01  农历庚午年冬月十九 星期日 元旦节";
    }
    void dayStepsMoveTheListsAndShowTheDay()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, how);
        QFETCH(QString, overview);
        QPointer<AlmanacWindow> window = ShowDailyAlmanac(); // shows 2015-06-09
        typeInto(control<QComboBox>(window, "SYear"), typed[0]);
        typeInto(control<QComboBox>(window, "SMonth"), typed[1]);
        typeInto(control<QComboBox>(window, "Sday"), typed[2]);
        step(window, how);
        QCOMPARE(::overview(window), overview);
        const QString day = overview.left(10);
        QCOMPARE(listText(window, "SYear") + '-' + listText(window, "SMonth") + '-' + listText(window, "Sday"), day);
        QCOMPARE(memoLines(window).size(), 17);
        QVERIFY(fake.tips.isEmpty());
    }

    // The step that would leave the almanac is disabled, and its key does nothing.
    void dayStepsStopAtTheEndsOfTheData_data()
    {
        QTest::addColumn<QStringList>("day");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::newRow("1800-01-01") << QStringList{"1800", "01", "01"} << false << true;
        QTest::newRow("2200-12-31") << QStringList{"2200", "12", "31"} << true << false;
        QTest::newRow("2201-01-01") << QStringList{"2201", "01", "01"} << true << false;
        QTest::newRow("1799-12-30") << QStringList{"1799", "12", "30"} << false << false;
        // The stored rows end, the computed days go on: stepping crosses the boundary.
        QTest::newRow("2050-12-31, the data's last day") << QStringList{"2050", "12", "31"} << true << true;
    }
    void dayStepsStopAtTheEndsOfTheData()
    {
        QFETCH(QStringList, day);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        QPointer<AlmanacWindow> window = ShowDailyAlmanac(day[0], day[1], day[2]);
        QCOMPARE(stepEnabled(window, "previousDayButton"), previous);
        QCOMPARE(stepEnabled(window, "nextDayButton"), next);
        const QString shown = control<QPlainTextEdit>(window, "Memo1")->toPlainText();
        for (const QString& how : {QStringLiteral("Alt+Left"), QStringLiteral("Alt+Right")}) {
            if ((how == QStringLiteral("Alt+Left") ? previous : next))
                continue;
            step(window, how);
            QCOMPARE(QStringList({listText(window, "SYear"), listText(window, "SMonth"), listText(window, "Sday")}),
                     day);
            QCOMPARE(control<QPlainTextEdit>(window, "Memo1")->toPlainText(), shown);
        }
    }

    void typingADaySetsTheStepsAnew()
    {
        QPointer<AlmanacWindow> window = ShowDailyAlmanac();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Beside "测算", in order, and all inside the window.
        int left = 0;
        for (const char* name : {"RzBitBtn1", "previousDayButton", "nextDayButton", "RzBitBtn3", "RzBitBtn2"}) {
            const QPushButton* button = control<QPushButton>(window, name);
            const QRect shown(button->mapTo(window.data(), QPoint()), button->size());
            QVERIFY2(window->rect().contains(shown) && shown.left() > left, name);
            left = shown.left();
        }
        typeInto(control<QComboBox>(window, "SYear"), QStringLiteral("2200"));
        typeInto(control<QComboBox>(window, "SMonth"), QStringLiteral("12"));
        typeInto(control<QComboBox>(window, "Sday"), QStringLiteral("31"));
        QVERIFY(!stepEnabled(window, "nextDayButton"));
        QTest::mouseClick(control<QPushButton>(window, "previousDayButton"), Qt::LeftButton);
        QVERIFY(::overview(window).startsWith(QStringLiteral("2200-12-30  ")));
        QVERIFY(stepEnabled(window, "nextDayButton"));
    }

    void enterInTheListsQueriesAndEscapeCloses()
    {
        QPointer<AlmanacWindow> window = ShowDailyAlmanac();
        typeInto(control<QComboBox>(window, "SYear"), QStringLiteral("2012"));
        typeInto(control<QComboBox>(window, "SMonth"), QStringLiteral("12"));
        auto* day = control<QComboBox>(window, "Sday");
        day->setFocus();
        day->lineEdit()->selectAll();
        QTest::keyClicks(day, QStringLiteral("21"));
        QTest::keyClick(day, Qt::Key_Return);
        QVERIFY(::overview(window).startsWith(QStringLiteral("2012-12-21  农历壬辰年")));

        QTest::keyClick(day, Qt::Key_Escape);
        deleteClosedWindows();
        QVERIFY(window.isNull());
    }

    void resultMemoIgnoresTyping()
    {
        QPointer<AlmanacWindow> window = ShowDailyAlmanac();
        auto* memo = control<QPlainTextEdit>(window, "Memo1");
        activate(window);
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClicks(memo, QStringLiteral("abc"));
        QTest::keyClick(memo, Qt::Key_Backspace);
        QCOMPARE(memoLines(window), kMemo20150609);
        QVERIFY(memo->isReadOnly());
    }

    void hoveringAListItemShowsWhyItIsThere_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("tip");
        QTest::newRow("an item of 忌") << "忌:"
                                       << "入宅"
                                       << "入宅：不宜，因为 大时（酉月午日）忌般移；收日（酉月午日）忌般移";
        QTest::newRow("an item of 宜") << "宜:"
                                       << "嫁娶"
                                       << "嫁娶：宜，因为 四相（秋壬日）宜结婚姻；不将（酉月壬午日）宜嫁娶";
        QTest::newRow("a god, not an item") << "吉神宜趋:"
                                            << "天恩"
                                            << "";
    }

    void hoveringAListItemShowsWhyItIsThere()
    {
        QFETCH(QString, line);
        QFETCH(QString, item);
        QFETCH(QString, tip);
        QPointer<AlmanacWindow> window =
            ShowDailyAlmanac(QStringLiteral("2021"), QStringLiteral("10"), QStringLiteral("1"));
        auto* memo = control<QPlainTextEdit>(window, "Memo1");
        const QString shown = memo->toPlainText();
        QTextBlock block = memo->document()->firstBlock();
        while (block.isValid() && !block.text().startsWith(line))
            block = block.next();
        QVERIFY(block.isValid());
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + int(block.text().indexOf(item)) + 1);
        memo->setTextCursor(cursor);
        memo->ensureCursorVisible();
        const QPoint at = memo->cursorRect(cursor).center();
        QHelpEvent hover(QEvent::ToolTip, at, memo->viewport()->mapToGlobal(at));
        QApplication::sendEvent(memo->viewport(), &hover);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
        QCOMPARE(memo->toPlainText(), shown);
        QToolTip::hideText();
    }

    void printSendsTheMemoOnlyWhenItHasText()
    {
        QPointer<AlmanacWindow> window =
            ShowDailyAlmanac(QStringLiteral("2015"), QStringLiteral("2"), QStringLiteral("30"));
        QTest::mouseClick(control<QPushButton>(window, "RzBitBtn3"), Qt::LeftButton);
        QVERIFY(fake.printedMemos.isEmpty());

        // The page starts with the day it belongs to: the overview line, then the memo, then
        // the facts and the hours.
        query(window, QStringLiteral("2015"), QStringLiteral("06"), QStringLiteral("09"));
        QTest::mouseClick(control<QPushButton>(window, "RzBitBtn3"), Qt::LeftButton);
        QCOMPARE(fake.printedMemos.size(), 1);
        const QStringList printed = fake.printedMemos.first().split(u'\n');
        QCOMPARE(printed.mid(0, 19),
                 (QStringList{QStringLiteral("2015-06-09  农历乙未年四月廿三 星期二"), QString()} + kMemo20150609));
        QCOMPARE(printed.mid(19, 5),
                 (QStringList{QString(), QStringLiteral("时辰吉凶："), QStringLiteral("值神:天牢(黑道)"),
                              QStringLiteral("星宿:翼火蛇(凶)"),
                              QStringLiteral("吉神方位:喜神西南 福神西北 财神西南 阳贵正西 阴贵西北")}));
        QCOMPARE(printed.mid(24).size(), 13);
        QCOMPARE(printed[24], QStringLiteral("00:00-00:59  戊子  凶  冲马(壬午)煞南"));
        QCOMPARE(printed.last(), QStringLiteral("23:00-23:59  庚子  凶  冲马(甲午)煞南"));
    }

    // On paper, as a PDF gives it back: the hours and the facts are there, in their order.
    void thePrintedPageHoldsTheHoursAndTheFacts()
    {
        QPointer<AlmanacWindow> window =
            ShowDailyAlmanac(QStringLiteral("2026"), QStringLiteral("2"), QStringLiteral("17"));
        QTest::mouseClick(control<QPushButton>(window, "RzBitBtn3"), Qt::LeftButton);
        QCOMPARE(fake.printedMemos.size(), 1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("almanac.pdf"));
        writeFileWhole(path, memoPdf(fake.printedMemos.first()));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                                      QStringLiteral("UTF-8"), path, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000) && pdftotext.exitCode() == 0);
        QStringList lines;
        for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\n'))
            lines << line.simplified();
        const QStringList expected{
            QStringLiteral("忌:"),         QStringLiteral("时辰吉凶："),        QStringLiteral("值神:"),
            QStringLiteral("朔:"),         QStringLiteral("节假日:春节（休）"), QStringLiteral("00:00-00:59 "),
            QStringLiteral("23:00-23:59 ")};
        qsizetype at = 0;
        for (const QString& start : expected) {
            while (at < lines.size() && !lines[at].startsWith(start))
                ++at;
            QVERIFY2(at < lines.size(), qPrintable(start + QStringLiteral(" in\n") + lines.join(u'\n')));
        }
    }

    void windowsAreIndependentAndFreeThemselves()
    {
        QPointer<AlmanacWindow> first =
            ShowDailyAlmanac(QStringLiteral("2015"), QStringLiteral("06"), QStringLiteral("09"));
        QPointer<AlmanacWindow> second =
            ShowDailyAlmanac(QStringLiteral("2016"), QStringLiteral("02"), QStringLiteral("29"));
        QVERIFY(first != second);
        QCOMPARE(lastAlmanacWindow, second.data());

        QTest::mouseClick(control<QPushButton>(first, "RzBitBtn2"), Qt::LeftButton);
        deleteClosedWindows();
        QVERIFY(first.isNull());
        QVERIFY(lastAlmanacWindow == nullptr);
        QVERIFY(second->isVisible());
        QTest::mouseClick(control<QPushButton>(second, "RzBitBtn1"), Qt::LeftButton);
        QVERIFY(overview(second).startsWith(QStringLiteral("2016-02-29  ")));
    }

    // The window skips text shaping for speed; that must change no pixel of what it shows,
    // the glossary's ASCII "(2)" and the holiday's full-width brackets included.
    void shapingSkippedChangesNoPixel_data()
    {
        QTest::addColumn<QString>("date");
        QTest::newRow("first day") << QStringLiteral("1901-1-1");
        QTest::newRow("2015-06-09") << QStringLiteral("2015-6-9");
        QTest::newRow("spring festival holiday") << QStringLiteral("2024-2-10");
        QTest::newRow("leap month") << QStringLiteral("2023-3-22");
        QTest::newRow("solar term") << QStringLiteral("2015-6-6");
        QTest::newRow("last day") << QStringLiteral("2050-12-31");
    }
    void shapingSkippedChangesNoPixel()
    {
        QFETCH(QString, date);
        const QStringList parts = date.split(u'-');
        QPointer<AlmanacWindow> window = ShowDailyAlmanac(parts[0], parts[1], parts[2]);
        QCOMPARE(window->font().styleStrategy(), QFont::PreferNoShaping);
        auto* glossary = control<QPlainTextEdit>(window, "Memo2");
        const auto pictures = [&] {
            QList<QImage> shown;
            glossary->moveCursor(QTextCursor::Start);
            shown << window->grab().toImage();
            glossary->moveCursor(QTextCursor::End);
            shown << window->grab().toImage();
            return shown;
        };
        const QList<QImage> unshaped = pictures();
        // Each widget by itself: one given a font of its own keeps the strategy it took.
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets << window;
        for (QWidget* widget : widgets) {
            QFont shapedFont = widget->font();
            shapedFont.setStyleStrategy(QFont::PreferDefault);
            widget->setFont(shapedFont);
        }
        const QList<QImage> shaped = pictures();
        QCOMPARE(unshaped.size(), shaped.size());
        for (qsizetype i = 0; i < shaped.size(); ++i)
            QVERIFY2(unshaped[i] == shaped[i], qPrintable(QStringLiteral("picture %1 differs").arg(i)));
    }

    void glossaryTextIsComplete()
    {
        const QStringList lines = almanacGlossary().split('\n');
        QCOMPARE(lines.size(), 34); // 32 entries, two of them on two lines
        QCOMPARE(lines.first(), QStringLiteral("嫁娶 ：男娶女嫁，举行结婚大典的吉日"));
        QVERIFY(lines.contains(QStringLiteral("今社会上多已滥用属阴宅择日时属阴宅须辨别之。")));
        QVERIFY(lines.contains(QStringLiteral("事(2)新设店铺商行或新厂开幕等事")));
        QCOMPARE(lines.last(), QStringLiteral("挂匾 ：指悬挂招牌或各种匾额"));
        QPointer<AlmanacWindow> window = ShowDailyAlmanac();
        const auto* glossary = control<QPlainTextEdit>(window, "Memo2");
        QVERIFY(glossary->isReadOnly());
        QCOMPARE(glossary->toPlainText(), almanacGlossary());
        // Read with the keyboard too: Ctrl+End brings the last entry into view.
        QVERIFY(glossary->verticalScrollBar()->maximum() > 0);
        QTest::keyClick(const_cast<QPlainTextEdit*>(glossary), Qt::Key_End, Qt::ControlModifier);
        QVERIFY(glossary->textCursor().atEnd());
        QVERIFY(glossary->verticalScrollBar()->value() > 0);
        QVERIFY(glossary->viewport()->rect().contains(glossary->cursorRect()));
    }
};

QTEST_MAIN(TestAlmanacWindow)
#include "tst_almanac.moc"
