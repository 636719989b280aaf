// The perpetual calendar window, driven offscreen through its spinners and labels.

#include "core/almanac/DayNotes.h"
#include "core/calendar/LunarCalendar.h"
#include "core/data/ApplicationIdentity.h"
#include "support/Controls.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"
#include "ui/almanac/AlmanacWindow.h"
#include "ui/calendar/PerpetualCalendarWindow.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

using lumora::AlmanacWindow;
using lumora::lastAlmanacWindow;
using lumora::openPerpetualCalendar;
using lumora::perpetualCalendarWindow;
using lumora::PerpetualCalendarWindow;

namespace {

constexpr int kCellCount = 37;

QLabel* dayLabel(const PerpetualCalendarWindow& window, int cell)
{
    return window.findChild<QLabel*>(QStringLiteral("DayLabel%1").arg(cell));
}

QLabel* cnDayLabel(const PerpetualCalendarWindow& window, int cell)
{
    return window.findChild<QLabel*>(QStringLiteral("CnDayLabel%1").arg(cell));
}

// The shown cell whose day number is `day`; 0 when none is.
int cellOfDay(const PerpetualCalendarWindow& window, int day)
{
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const QLabel* label = dayLabel(window, cell);
        if (label->isVisible() && label->text() == QString::number(day))
            return cell;
    }
    return 0;
}

// The day under the selection mark; 0 when the mark lies on no shown cell.
int markedDay(const PerpetualCalendarWindow& window)
{
    const QPoint mark = window.findChild<QFrame*>(QStringLiteral("Shape2"))->pos();
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const QLabel* label = dayLabel(window, cell);
        if (label->isVisible() && label->pos() + QPoint(-1, 1) == mark)
            return label->text().toInt();
    }
    return 0;
}

QString labelText(const PerpetualCalendarWindow& window, const char* name)
{
    return window.findChild<QLabel*>(QLatin1String(name))->text();
}

QSpinBox* spinner(const PerpetualCalendarWindow& window, const char* name)
{
    return window.findChild<QSpinBox*>(QLatin1String(name));
}

qsizetype shownMarks(const PerpetualCalendarWindow& window)
{
    const auto marks = window.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^HolidayMark")));
    return std::count_if(marks.begin(), marks.end(), [](const QLabel* mark) { return mark->isVisible(); });
}

void spinTo(PerpetualCalendarWindow& window, int year, int month)
{
    spinner(window, "UpDown1")->setValue(year);
    spinner(window, "UpDown2")->setValue(month);
}

} // namespace

class TestPerpetualCalendar : public QObject {
    Q_OBJECT

private:
    FakePlatform fake;
    lumora::PlatformScope scope{fake};

    PerpetualCalendarWindow& openOn(QDate today)
    {
        fake.todayDate = today;
        openPerpetualCalendar();
        return *perpetualCalendarWindow;
    }

private Q_SLOTS:
    // As the application does at start-up.
    void initTestCase()
    {
        lumora::setDayNotesReader(&lumora::queryDayNotes);
        lumora::setDayAlmanacOpener([](QWidget& owner, const QDate& day) { lumora::showDayAlmanac(owner, day); });
    }

    void cleanup()
    {
        closeAllWindows();
        fake.blockOtherWindows = false;
        fake.tips.clear();
        delete perpetualCalendarWindow;
        perpetualCalendarWindow = nullptr;
        fake.modalDialogs.clear();
    }

    void opensOnTodaysMonth()
    {
        PerpetualCalendarWindow& window = openOn(QDate(2015, 2, 9));
        QCOMPARE(fake.modalDialogs.size(), 1);
        QCOMPARE(window.windowTitle(), QStringLiteral("Tesmer日历"));
        QCOMPARE(labelText(window, "Label1"), QStringLiteral("2015"));
        QCOMPARE(labelText(window, "Label20"), QStringLiteral("2015"));
        QCOMPARE(labelText(window, "Label17"), QStringLiteral("2"));
        QCOMPARE(labelText(window, "Label16"), QStringLiteral("2"));
        QCOMPARE(spinner(window, "UpDown1")->value(), 2015);
        QCOMPARE(spinner(window, "UpDown2")->value(), 2);
        // Before 春节 the lunar year is still that of the horse.
        QCOMPARE(labelText(window, "Label21"), QStringLiteral("午马"));
        QCOMPARE(labelText(window, "Label22"), QStringLiteral("水瓶座"));
        QCOMPARE(markedDay(window), 9);
    }

    void monthUsesItsCells_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("firstCell");
        QTest::addColumn<int>("length");
        QTest::newRow("2015-02 from Sunday, 28 days") << 2015 << 2 << 1 << 28;
        QTest::newRow("2015-08 from Saturday, 31 days") << 2015 << 8 << 7 << 31;
        QTest::newRow("2050-12 last month") << 2050 << 12 << 5 << 31;
        QTest::newRow("1901-01 first month") << 1901 << 1 << 3 << 31;
    }

    void monthUsesItsCells()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, firstCell);
        QFETCH(int, length);
        PerpetualCalendarWindow& window = openOn(QDate(2015, 6, 9));
        spinTo(window, year, month);
        for (int cell = 1; cell <= kCellCount; ++cell) {
            const int day = cell - firstCell + 1;
            const bool used = day >= 1 && day <= length;
            QCOMPARE(dayLabel(window, cell)->isVisible(), used);
            QCOMPARE(cnDayLabel(window, cell)->isVisible(), used);
            if (used) {
                QCOMPARE(dayLabel(window, cell)->text(), QString::number(day));
                QVERIFY2(!cnDayLabel(window, cell)->text().isEmpty(), qPrintable(QString::number(day)));
            }
        }
    }

    void cellShowsTextInColour_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        const QColor orange(0xFF8000), blue(0x5353FF), red(0xFF0000), green(0x004000);
        QTest::newRow("2015-02-18 除夕") << QDate(2015, 2, 18) << QStringLiteral("除夕") << orange;
        QTest::newRow("2015-02-19 春节 over 雨水") << QDate(2015, 2, 19) << QStringLiteral("春节") << orange;
        QTest::newRow("2015-02-04 立春") << QDate(2015, 2, 4) << QStringLiteral("立春") << blue;
        QTest::newRow("2015-02-14 情人节") << QDate(2015, 2, 14) << QStringLiteral("情人节") << orange;
        QTest::newRow("2015-02-20 初二") << QDate(2015, 2, 20) << QStringLiteral("初二") << green;
        QTest::newRow("2020-05-23 闰四") << QDate(2020, 5, 23) << QStringLiteral("闰四") << red;
        QTest::newRow("2020-05-22 三十") << QDate(2020, 5, 22) << QStringLiteral("三十") << green;
        QTest::newRow("2020-05-10 母亲节") << QDate(2020, 5, 10) << QStringLiteral("母亲节") << orange;
        QTest::newRow("2050-12-31 十八") << QDate(2050, 12, 31) << QStringLiteral("十八") << green;
    }

    void cellShowsTextInColour()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        PerpetualCalendarWindow& window = openOn(QDate(2015, 6, 9));
        spinTo(window, date.year(), date.month());
        const int cell = cellOfDay(window, date.day());
        QVERIFY(cell > 0);
        const QLabel* label = cnDayLabel(window, cell);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(dayLabel(window, cell)->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void everyMonthDrawsEveryDay()
    {
        PerpetualCalendarWindow& window = openOn(QDate(2015, 6, 9));
        for (int year = lumora::kFirstCnYear; year <= lumora::kLastCnYear; ++year) {
            for (int month = 1; month <= 12; ++month) {
                spinTo(window, year, month);
                const QDate first(year, month, 1);
                const int lastCell = first.dayOfWeek() % 7 + first.daysInMonth();
                const QLabel* last = cnDayLabel(window, lastCell);
                if (!last->isVisible() || last->text().isEmpty())
                    QFAIL(qPrintable(QStringLiteral("%1-%2 not drawn to its end").arg(year).arg(month)));
            }
        }
    }

    void selectedDayIsClampedAndKept()
    {
        PerpetualCalendarWindow& window = openOn(QDate(2015, 3, 10));
        const int cell = cellOfDay(window, 31);
        QTest::mouseClick(dayLabel(window, cell), Qt::LeftButton);
        QCOMPARE(markedDay(window), 31);

        spinTo(window, 2015, 4);
        QCOMPARE(markedDay(window), 30);
        QCOMPARE(labelText(window, "Label22"), QStringLiteral("金牛座"));
        spinTo(window, 2015, 2);
        QCOMPARE(markedDay(window), 28);
        spinTo(window, 2016, 2);
        QCOMPARE(markedDay(window), 29);
        spinTo(window, 2016, 5);
        QCOMPARE(markedDay(window), 31);
        QCOMPARE(labelText(window, "Label22"), QStringLiteral("双子座"));
    }

    void lunarTextClickActsLikeDayNumber()
    {
        PerpetualCalendarWindow& window = openOn(QDate(2015, 3, 25));
        const int cell = cellOfDay(window, 20);
        QTest::mousePress(cnDayLabel(window, cell), Qt::LeftButton);
        QCOMPARE(markedDay(window), 20);
        QTest::mouseRelease(cnDayLabel(window, cell), Qt::LeftButton);
        // A click marks and records the day without a redraw; the next month keeps it.
        QCOMPARE(labelText(window, "Label22"), QStringLiteral("白羊座"));
        spinTo(window, 2015, 4);
        QCOMPARE(markedDay(window), 20);
        QCOMPARE(labelText(window, "Label22"), QStringLiteral("金牛座"));
    }

    void numberClickLeavesOnlyItsSpinner()
    {
        PerpetualCalendarWindow& window = openOn(QDate(2015, 6, 9));
        QSpinBox* year = spinner(window, "UpDown1");
        QSpinBox* month = spinner(window, "UpDown2");
        QVERIFY(year->isVisible() && month->isVisible());
        QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton);
        QVERIFY(year->isVisible() && !month->isVisible());
        QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("Label17")), Qt::LeftButton);
        QVERIFY(!year->isVisible() && month->isVisible());
    }

    // The keyboard alone, through the window system as a user's keys arrive: arrows move the
    // marked day, into the next or last month too; Page Up/Down the month, the day kept
    // where the month has it; nothing beyond the calendar's first and last days.
    void keysMoveTheMarkedDay_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("key");
        QTest::addColumn<QDate>("marked");
        QTest::newRow("right") << QDate(2015, 6, 9) << int(Qt::Key_Right) << QDate(2015, 6, 10);
        QTest::newRow("left from the 1st") << QDate(2015, 6, 1) << int(Qt::Key_Left) << QDate(2015, 5, 31);
        QTest::newRow("down a week") << QDate(2015, 6, 28) << int(Qt::Key_Down) << QDate(2015, 7, 5);
        QTest::newRow("up a week") << QDate(2015, 6, 3) << int(Qt::Key_Up) << QDate(2015, 5, 27);
        QTest::newRow("page down to a shorter month")
            << QDate(2015, 1, 31) << int(Qt::Key_PageDown) << QDate(2015, 2, 28);
        QTest::newRow("page down past December") << QDate(2015, 12, 15) << int(Qt::Key_PageDown) << QDate(2016, 1, 15);
        QTest::newRow("page up past January") << QDate(2015, 1, 15) << int(Qt::Key_PageUp) << QDate(2014, 12, 15);
        QTest::newRow("right on the last day") << QDate(2200, 12, 31) << int(Qt::Key_Right) << QDate(2200, 12, 31);
        QTest::newRow("page up in the first month") << QDate(1800, 1, 20) << int(Qt::Key_PageUp) << QDate(1800, 1, 20);
    }
    void keysMoveTheMarkedDay()
    {
        QFETCH(QDate, today);
        QFETCH(int, key);
        QFETCH(QDate, marked);
        PerpetualCalendarWindow& window = openOn(today);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.windowHandle(), Qt::Key(key));
        QCOMPARE(labelText(window, "Label1"), QString::number(marked.year()));
        QCOMPARE(labelText(window, "Label17"), QString::number(marked.month()));
        QCOMPARE(spinner(window, "UpDown1")->value(), marked.year());
        QCOMPARE(spinner(window, "UpDown2")->value(), marked.month());
        QCOMPARE(markedDay(window), marked.day());
        QVERIFY(window.isVisible());
    }

    // Home goes back to today; Enter opens the marked day's almanac.
    void homeAndEnter()
    {
        PerpetualCalendarWindow& window = openOn(QDate(2015, 6, 9));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Home, Qt::Key_Down})
            QTest::keyClick(window.windowHandle(), key);
        QCOMPARE(labelText(window, "Label17"), QStringLiteral("6"));
        QCOMPARE(markedDay(window), 16);
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        QPointer<AlmanacWindow> almanac = lastAlmanacWindow;
        QVERIFY(almanac && almanac->isVisible());
        QVERIFY2(control<QLabel>(almanac, "Label1")->text().startsWith(QStringLiteral("2015-06-16  ")),
                 qPrintable(control<QLabel>(almanac, "Label1")->text()));
    }

    // The month spinner's arrows go on into the next year and back; the year spinner covers
    // the calendar's years.
    void spinnersCoverTheCalendar()
    {
        PerpetualCalendarWindow& window = openOn(QDate(2015, 12, 31));
        QSpinBox* month = spinner(window, "UpDown2");
        month->stepUp();
        QCOMPARE(labelText(window, "Label1"), QStringLiteral("2016"));
        QCOMPARE(labelText(window, "Label17"), QStringLiteral("1"));
        QCOMPARE(markedDay(window), 31);
        month->stepDown();
        month->stepDown();
        QCOMPARE(labelText(window, "Label1"), QStringLiteral("2015"));
        QCOMPARE(labelText(window, "Label17"), QStringLiteral("11"));
        QCOMPARE(markedDay(window), 30);
        QCOMPARE(spinner(window, "UpDown1")->value(), 2015);
        QCOMPARE(spinner(window, "UpDown1")->minimum(), 1800);
        QCOMPARE(spinner(window, "UpDown1")->maximum(), 2200);

        spinTo(window, 2200, 12);
        month->stepUp();
        QCOMPARE(labelText(window, "Label1"), QStringLiteral("2200"));
        QCOMPARE(labelText(window, "Label17"), QStringLiteral("12"));
    }

    void todayReturnsToTodaysMonth()
    {
        PerpetualCalendarWindow& window = openOn(QDate(2015, 6, 9));
        spinTo(window, 2030, 11);
        QCOMPARE(labelText(window, "Label1"), QStringLiteral("2030"));
        fake.todayDate = QDate(2016, 7, 4);
        QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("StaticText1")), Qt::LeftButton);
        QCOMPARE(labelText(window, "Label1"), QStringLiteral("2016"));
        QCOMPARE(labelText(window, "Label17"), QStringLiteral("7"));
        QCOMPARE(spinner(window, "UpDown1")->value(), 2016);
        QCOMPARE(spinner(window, "UpDown2")->value(), 7);
        QCOMPARE(markedDay(window), 4);
    }

    void closingHidesAndReopeningReplaces()
    {
        PerpetualCalendarWindow& first = openOn(QDate(2015, 6, 9));
        QPointer<PerpetualCalendarWindow> earlier(&first);
        first.close();
        QVERIFY(!earlier.isNull());
        QVERIFY(!earlier->isVisible());

        openPerpetualCalendar();
        QVERIFY(earlier.isNull());
        QVERIFY(perpetualCalendarWindow->isVisible());
        QCOMPARE(fake.modalDialogs.size(), 2);
    }

    // Resting the mouse on either label of a day shows the day's note, and on the day of a
    // solar term, last, the term with its moment.
    void dayCellsShowTheirNoteOnHover_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("termLine");
        QTest::newRow("2015-06-09")
            << QDate(2015, 6, 9) << 9
            << "2015-06-09  农历乙未年四月廿三 星期二\n值神:天牢(黑道)\n宜:解除 坏垣 馀事勿取\n忌:诸事不宜"
            << "";
        QTest::newRow("2024-12-21 冬至") << QDate(2024, 12, 1) << 21 << "2024-12-21  农历甲辰年冬月廿一"
                                         << "冬至 17:20:35";
        QTest::newRow("2050-12-31, the last day") << QDate(2050, 12, 20) << 31 << "2050-12-31  "
                                                  << "";
        QTest::newRow("2051-03-01, computed")
            << QDate(2051, 3, 1) << 1 << "2051-03-01  农历辛未年正月十九 星期三\n值神:"
            << "";
        QTest::newRow("2051-03-05 惊蛰, computed")
            << QDate(2051, 3, 1) << 5 << "2051-03-05  农历辛未年正月廿三 星期日 惊蛰"
            << "惊蛰 23:21:49";
        // The day's note on its month start or term, after the term's moment.
        QTest::newRow("2057-09-29, a new moon 4 seconds after midnight")
            << QDate(2057, 9, 1) << 29 << "2057-09-29  "
            << "ΔT未定：距子夜4秒，两种ΔT预报相差32秒，或在2057-09-28";
        QTest::newRow("1807-02-04 立春, as the Qing calendar had it")
            << QDate(1807, 2, 1) << 4 << "1807-02-04  "
            << "立春 00:14:28\n从时人历书（时宪历）；推算之立春在1807-02-05 00:14:28";
    }
    // Each note ends with the hint of a double-click.
    void dayCellsShowTheirNoteOnHover()
    {
        QFETCH(QDate, today);
        QFETCH(int, day);
        QFETCH(QString, note);
        QFETCH(QString, termLine);
        PerpetualCalendarWindow& window = openOn(today);
        const int cell = cellOfDay(window, day);
        QVERIFY(cell > 0);
        for (QLabel* label : {dayLabel(window, cell), cnDayLabel(window, cell)}) {
            const QString shown = shownToolTip(label, label->rect().center());
            // The note, the solar term's moment and the day's note where there are, then the
            // double-click hint.
            const QString hint = QStringLiteral("双击查看当日黄历");
            QVERIFY2(shown.startsWith(note) && shown.endsWith(termLine.isEmpty() ? hint : termLine + u'\n' + hint),
                     qPrintable(shown));
        }
    }

    // Either label of a day's cell, double-clicked, opens that day's almanac in a new
    // window; the calendar stays open beneath it.
    void doubleClickOpensTheDaysAlmanac_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("onLunarText");
        QTest::addColumn<QString>("overview");
        QTest::addColumn<QString>("memoStart");
        QTest::newRow("2015-06-09, number")
            << QDate(2015, 6, 9) << 9 << false << "2015-06-09  农历乙未年四月廿三 星期二"
            << "岁次:乙未年 壬午月 丙辰日";
        QTest::newRow("2015-06-20, lunar text")
            << QDate(2015, 6, 9) << 20 << true << "2015-06-20  农历乙未年五月初五 星期六 端午节"
            << "岁次:";
        // 元旦节 named from 1912 only, though the stored row names it.
        QTest::newRow("1901-01-01, the data's first day")
            << QDate(1901, 1, 5) << 1 << true << "1901-01-01  农历庚子年冬月十一 星期二"
            << "岁次:";
        QTest::newRow("2050-12-31, the last day") << QDate(2050, 12, 20) << 31 << false << "2050-12-31  "
                                                  << "岁次:";
        QTest::newRow("2051-03-01, computed")
            << QDate(2051, 3, 1) << 1 << false << "2051-03-01  农历辛未年正月十九 星期三"
            << "岁次:辛未年 庚寅月 乙酉日";
        QTest::newRow("1850-10-01, computed, before 国庆节 began")
            << QDate(1850, 10, 1) << 1 << true << "1850-10-01  农历庚戌年八月廿六 星期二"
            << "岁次:庚戌年 乙酉月 乙酉日";
    }
    void doubleClickOpensTheDaysAlmanac()
    {
        QFETCH(QDate, today);
        QFETCH(int, day);
        QFETCH(bool, onLunarText);
        QFETCH(QString, overview);
        QFETCH(QString, memoStart);
        PerpetualCalendarWindow& window = openOn(today);
        const int cell = cellOfDay(window, day);
        QVERIFY(cell > 0);
        QTest::mouseDClick(onLunarText ? cnDayLabel(window, cell) : dayLabel(window, cell), Qt::LeftButton);

        QPointer<AlmanacWindow> almanac = lastAlmanacWindow;
        QVERIFY(almanac && almanac->isVisible());
        QCOMPARE(control<QComboBox>(almanac, "SYear")->currentText() + '-' +
                     control<QComboBox>(almanac, "SMonth")->currentText() + '-' +
                     control<QComboBox>(almanac, "Sday")->currentText(),
                 QDate(today.year(), today.month(), day).toString(Qt::ISODate));
        const QString shownOverview = control<QLabel>(almanac, "Label1")->text();
        QVERIFY2(overview.isEmpty() ? shownOverview.isEmpty() : shownOverview.startsWith(overview),
                 qPrintable(shownOverview));
        QVERIFY(control<QPlainTextEdit>(almanac, "Memo1")->toPlainText().startsWith(memoStart));
        QCOMPARE(markedDay(window), day);
        QVERIFY(fake.tips.isEmpty());

        QVERIFY(QTest::qWaitForWindowActive(almanac));
        QVERIFY(window.isVisible());
        QCOMPARE(perpetualCalendarWindow, &window);
    }

    // The calendar runs modally, and a modal window blocks all others: the almanac it opens
    // is its own window and takes the keyboard at once; it stays when the calendar closes.
    void almanacTakesInputWhileTheCalendarIsModal()
    {
        fake.blockOtherWindows = true;
        PerpetualCalendarWindow& window = openOn(QDate(2015, 6, 9));
        QCOMPARE(QApplication::activeModalWidget(), &window);
        QTest::mouseDClick(dayLabel(window, cellOfDay(window, 30)), Qt::LeftButton);
        QPointer<AlmanacWindow> almanac = lastAlmanacWindow;
        QVERIFY(QTest::qWaitForWindowActive(almanac));

        // Through the window system, as a user's keys arrive: a blocked window drops them.
        QTest::keyClick(almanac->windowHandle(), Qt::Key_Right, Qt::AltModifier);
        QVERIFY2(control<QLabel>(almanac, "Label1")->text().startsWith(QStringLiteral("2015-07-01  ")),
                 qPrintable(control<QLabel>(almanac, "Label1")->text()));
        QVERIFY(window.isVisible());

        window.close();
        QVERIFY(!window.isVisible());
        QVERIFY(almanac && almanac->isVisible());
        QTest::keyClick(almanac->windowHandle(), Qt::Key_Left, Qt::AltModifier);
        QVERIFY(control<QLabel>(almanac, "Label1")->text().startsWith(QStringLiteral("2015-06-30  ")));
    }

    // The official holidays: 休 in red and 班 in grey in the corner of the cell, which
    // leaves clicks and hovering to the cell; the holiday leads the day's tooltip.
    void holidaysAreMarkedInTheirCells_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("mark"); // empty: none shown
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QString>("tip");
        QTest::newRow("2015-02-18 春节 off") << 18 << "休" << QRgb(0xE00000) << "春节（休）\n2015-02-18  农历";
        QTest::newRow("2015-02-28 make-up Saturday") << 28 << "班" << QRgb(0x808080) << "春节（班）\n2015-02-28  农历";
        QTest::newRow("2015-02-17 a workday") << 17 << "" << QRgb(0) << "2015-02-17  农历";
    }
    void holidaysAreMarkedInTheirCells()
    {
        QFETCH(int, day);
        QFETCH(QString, mark);
        QFETCH(QRgb, colour);
        QFETCH(QString, tip);
        PerpetualCalendarWindow& window = openOn(QDate(2015, 2, 10));
        const int cell = cellOfDay(window, day);
        QVERIFY(cell > 0);
        const auto* markLabel = window.findChild<QLabel*>(QStringLiteral("HolidayMark%1").arg(cell));
        QVERIFY(markLabel != nullptr);
        QCOMPARE(markLabel->isVisible(), !mark.isEmpty());
        if (!mark.isEmpty()) {
            QCOMPARE(markLabel->text(), mark);
            QCOMPARE(markLabel->palette().color(QPalette::WindowText), QColor(colour));
            QCOMPARE(window.childAt(markLabel->geometry().center()), dayLabel(window, cell));
        }
        for (QLabel* label : {dayLabel(window, cell), cnDayLabel(window, cell)}) {
            const QString shown = shownToolTip(label, label->rect().center());
            QVERIFY2(shown.startsWith(tip), qPrintable(shown));
        }
    }

    // A month of a year without a schedule shows no marks, also after one that had them,
    // and the status line says the year's arrangement is not known rather than none.
    void monthWithoutScheduleHasNoMarks()
    {
        PerpetualCalendarWindow& window = openOn(QDate(2015, 10, 1));
        QCOMPARE(shownMarks(window), 8); // 10-01 … 10-07 off, 10-10 worked
        QCOMPARE(window.statusLabel->text(), QString());
        spinTo(window, 2030, 10);
        QCOMPARE(shownMarks(window), 0);
        QCOMPARE(window.statusLabel->text(), QStringLiteral("2030年的节假日安排尚未知晓"));
        QVERIFY(window.statusLabel->toolTip().contains(QStringLiteral("节假日数据含2004至2026年的安排")));
        QVERIFY(window.statusLabel->toolTip().contains(lumora::userDataFolder() + QStringLiteral("/holidays.tsv")));
        spinTo(window, 2026, 10);
        QCOMPARE(window.statusLabel->text(), QString());
    }

    // The user's holiday file: a year there replaces the shipped one wholly, a new year
    // is marked and known, and a bad line is named in the status line while the rest count.
    void userHolidayFileCountsAndItsBadLinesShow()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const auto restore = qScopeGuard([previous = qgetenv("XDG_DATA_HOME")] { qputenv("XDG_DATA_HOME", previous); });
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        QVERIFY(QDir().mkpath(lumora::userDataFolder()));
        QFile file(lumora::userDataFolder() + QStringLiteral("/holidays.tsv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray days = "2015-10-01\t休\t国庆节\n2027-10-01\t休\t国庆节\n2027-10-0x\t休\t国庆节\n"
                                "2027-10-09\t班\t国庆节\n";
        QCOMPARE(file.write(days), days.size());
        file.close();

        PerpetualCalendarWindow& window = openOn(QDate(2015, 10, 1));
        QCOMPARE(shownMarks(window), 1);
        spinTo(window, 2027, 10);
        QCOMPARE(shownMarks(window), 2);
        const QString line = window.statusLabel->text();
        QVERIFY2(line.startsWith(QStringLiteral("用户节假日文件有1行未读入：第3行日期")), qPrintable(line));
        QVERIFY(!line.contains(QStringLiteral("尚未知晓")));
        QVERIFY(window.statusLabel->toolTip().contains(file.fileName() + QStringLiteral(" 第3行：")));
    }

    void anotherWindowActivatedClosesIt()
    {
        PerpetualCalendarWindow& window = openOn(QDate(2015, 6, 9));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(!window.isVisible());
        QVERIFY(perpetualCalendarWindow == &window);
    }
};

QTEST_MAIN(TestPerpetualCalendar)
#include "tst_perpetualcalendar.moc"
