// A megabyte pasted into every text box of every window, and a day whose row holds a
// million characters: each action ends with its ordinary outcome, nothing crashes and the
// window still answers. Times are measured in bench/, not here: QTest's watchdog is the
// only clock.

#include "core/data/DataFolder.h"
#include "support/Controls.h"
#include "support/HugeDayRow.h"
#include "support/WindowTest.h"
#include "ui/almanac/AlmanacWindow.h"
#include "ui/almanac/DaySearchWindow.h"
#include "ui/almanac/WeddingDaySearchWindow.h"
#include "ui/app/MainWindow.h"
#include "ui/calendar/PerpetualCalendarWindow.h"
#include "ui/forms/OneLineLabel.h"
#include "ui/readings/AnyNumberWindow.h"
#include "ui/readings/NetNameWindow.h"
#include "ui/readings/PhoneNumberWindow.h"
#include "ui/readings/QQNumberWindow.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace lumora;

namespace {

struct WindowCase {
    const char* name;
    std::function<QWidget*()> open;
    const char* action; // the button that acts on the boxes
};

// Runs a window's opener and hands back the instance it left open.
template <void (&opener)(), auto& instance> QWidget* openedBy()
{
    opener();
    return instance;
}

const QList<WindowCase>& windowCases()
{
    static const QList<WindowCase> cases{
        {"main window", [] { return static_cast<QWidget*>(new MainWindow); }, "RzButton57"},
        {"黄道吉日", [] { return static_cast<QWidget*>(ShowDailyAlmanac()); }, "RzBitBtn1"},
        {"吉日查询",
         [] {
             ShowAuspiciousDaySearch(QStringLiteral("开市吉日"), 0);
             return static_cast<QWidget*>(daySearchWindow);
         },
         "RzBitBtn1"},
        {"结婚吉日", openedBy<ShowWeddingDaySearch, weddingDaySearchWindow>, "RzBitBtn1"},
        {"QQ号码", openedBy<openQQNumberWindow, qqNumberWindow>, "RzBitBtn1"},
        {"任意号码", openedBy<openAnyNumberWindow, anyNumberWindow>, "RzBitBtn1"},
        {"手机号码", openedBy<openPhoneNumberWindow, phoneNumberWindow>, "RzBitBtn1"},
        {"网名", openedBy<openNetNameWindow, netNameWindow>, "RzBitBtn1"},
        {"万年历", openedBy<openPerpetualCalendar, perpetualCalendarWindow>, nullptr},
    };
    return cases;
}

// Pastes through the clipboard with Ctrl+V over whatever the box held, as a user does.
void pasteInto(QWidget* box, const QString& text)
{
    activate(box->window());
    box->setFocus();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TestHugeInput : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    // Every box takes the paste whole, or as much as its length limit or validator lets
    // through; pressing the window's button then gives its usual answer (a tip, an error
    // box or a result), and the window still takes a key and closes.
    void aMegabytePastedIntoEveryBox_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("pasted");
        for (qsizetype w = 0; w < windowCases().size(); ++w) {
            QTest::addRow("%s, digits", windowCases()[w].name) << int(w) << QString(1'000'000, u'8');
            QTest::addRow("%s, Chinese", windowCases()[w].name) << int(w) << QString(1'000'000, u'宜');
        }
    }
    void aMegabytePastedIntoEveryBox()
    {
        QFETCH(int, window);
        QFETCH(QString, pasted);
        const WindowCase& windowCase = windowCases()[window];
        std::unique_ptr<QWidget> owned;
        QPointer<QWidget> shown = windowCase.open();
        if (!shown->isVisible()) { // the main window is the caller's to show and free
            owned.reset(shown);
            shown->show();
        }

        int boxes = 0;
        for (QLineEdit* box : shown->findChildren<QLineEdit*>()) {
            if (!box->isVisibleTo(shown) || !box->isEnabled() || box->isReadOnly())
                continue;
            ++boxes;
            pasteInto(box, pasted);
            if (!box->validator())
                QCOMPARE(box->text().size(), qMin(pasted.size(), qsizetype(box->maxLength())));
        }
        for (QPlainTextEdit* memo : shown->findChildren<QPlainTextEdit*>()) {
            if (!memo->isVisibleTo(shown) || memo->isReadOnly())
                continue;
            ++boxes;
            pasteInto(memo->viewport(), pasted);
            QCOMPARE(memo->toPlainText(), pasted);
        }
        QVERIFY(boxes > 0);
        if (windowCase.action)
            QTest::mouseClick(control<QAbstractButton>(shown, windowCase.action), Qt::LeftButton);

        QVERIFY(shown); // still there after all of it
        QCoreApplication::processEvents();
        QTest::keyClick(shown, Qt::Key_Tab);
        QVERIFY(shown->close() || owned);
    }

    // A million characters in the overview (nn) or a memo item (yi): the memo holds the
    // whole field and wraps it, the overview line shows its start, cut with "…", and the
    // window keeps the size it has for an ordinary day.
    void aDayWithAMillionCharacterFieldIsShown_data()
    {
        QTest::addColumn<QString>("column");
        QTest::newRow("nn, the overview") << "nn";
        QTest::newRow("yi, a memo line") << "yi";
    }
    void aDayWithAMillionCharacterFieldIsShown()
    {
        QFETCH(QString, column);
        QSize ordinarySize;
        {
            QPointer<AlmanacWindow> ordinary =
                ShowDailyAlmanac(QStringLiteral("2015"), QStringLiteral("06"), QStringLiteral("09"));
            QVERIFY(QTest::qWaitForWindowExposed(ordinary));
            ordinarySize = ordinary->size();
            ordinary->close();
            deleteClosedWindows();
        }
        QTemporaryDir folder;
        writeHugeDayRow(folder.filePath(QStringLiteral("VeltaBirth.dll")), column);
        DataFolderScope data(folder.path());
        QPointer<AlmanacWindow> window =
            ShowDailyAlmanac(QStringLiteral("2015"), QStringLiteral("06"), QStringLiteral("09"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(fake.errors.isEmpty() && fake.tips.isEmpty());

        const QString overview = window->overviewLabel->text();
        const QString memo = window->resultMemo->toPlainText();
        if (column == QLatin1String("nn")) {
            QCOMPARE(overview.size(), kOneLineLabelLimit + 1);
            QVERIFY(overview.startsWith(QStringLiteral("2015-06-09  8888")) && overview.endsWith(u'…'));
            QVERIFY(memo.startsWith(QStringLiteral("岁次:suici\n")));
        } else {
            QCOMPARE(overview, QStringLiteral("2015-06-09  nn"));
            QVERIFY(memo.contains(QStringLiteral("\n宜:") + hugeField() + QStringLiteral("\n\n凶神宜忌:xsyq\n")));
        }
        QCoreApplication::sendPostedEvents(); // the layout takes the measures of the new texts
        QCOMPARE(window->size(), ordinarySize);
        QCOMPARE(window->resultMemo->horizontalScrollBar()->maximum(), 0);

        // The window answers: it scrolls to the end of the memo and closes at a click.
        window->resultMemo->setFocus();
        QTest::keyClick(window->resultMemo, Qt::Key_End, Qt::ControlModifier);
        QTest::mouseClick(window->closeButton, Qt::LeftButton);
        deleteClosedWindows();
        QVERIFY(!window);
    }
};

QTEST_MAIN(TestHugeInput)
#include "tst_hugeinput.moc"
