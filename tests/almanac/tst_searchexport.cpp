// The search windows' "导出到日历…": the memo's context menu, opened and clicked as a
// user does, writes the feed of `lumora-cli search --ics` through the save dialog.

#include "cli/Cli.h"
#include "core/feeds/IcsFeed.h"
#include "support/Controls.h"
#include "support/FakePlatform.h"
#include "support/IcsEvents.h"
#include "ui/almanac/DaySearchWindow.h"
#include "ui/almanac/WeddingDaySearchWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace lumora;

namespace {

constexpr QStringView kEntry = u"导出到日历…";

void click(const QWidget* window, const char* name)
{
    QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
}

// Right-clicks into the memo: the menu that pops up, closed by the caller.
QMenu* openMemoMenu(QWidget* window)
{
    auto* memo = control<QPlainTextEdit>(window, "Memo1");
    const QPoint at = memo->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, memo->viewport()->mapToGlobal(at));
    QApplication::sendEvent(memo->viewport(), &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* entryOf(const QMenu& menu)
{
    for (QAction* action : menu.actions())
        if (action->text() == kEntry)
            return action;
    return nullptr;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray cliFeed(const QStringList& args, const QDate& today)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const CliContext context{today, QCoreApplication::applicationDirPath(), false, {}, {}, feedMoment(), {}};
    if (runCli(args, context, outStream, errStream) != ExitOk)
        qWarning() << err;
    outStream.flush();
    return out.toUtf8();
}

} // namespace

class TestSearchExport : public QObject {
    Q_OBJECT

private:
    FakePlatform fake;
    PlatformScope scope{fake};
    QTemporaryDir folder;

private Q_SLOTS:
    void cleanup()
    {
        delete daySearchWindow;
        delete weddingDaySearchWindow;
        fake.modalDialogs.clear();
        fake.saveDialogs.clear();
        fake.tips.clear();
    }

    // Qt's own entries stay; the entry waits for a search to export.
    void entryFollowsTheStandardOnesAndWaitsForASearch()
    {
        ShowAuspiciousDaySearch(QStringLiteral("嫁娶吉日"), 0);
        QMenu* menu = openMemoMenu(daySearchWindow);
        QVERIFY(menu != nullptr);
        QAction* entry = entryOf(*menu);
        QVERIFY(entry != nullptr);
        QVERIFY(!entry->isEnabled());
        // After Qt's entries and the separator that closes them.
        const QList<QAction*> actions = menu->actions();
        const auto separator =
            std::find_if(actions.begin(), actions.end(), [](QAction* a) { return a->isSeparator(); });
        QVERIFY(separator != actions.begin() && separator != actions.end());
        QVERIFY(actions.indexOf(entry) > separator - actions.begin());
        menu->close();

        click(daySearchWindow, "RzBitBtn1");
        menu = openMemoMenu(daySearchWindow);
        QVERIFY(entryOf(*menu)->isEnabled());
        menu->close();
    }

    // The file, named in the save dialog without its suffix, holds byte for byte what
    // `search --ics` writes for the same conditions on the same day, both stamped with the
    // moment SOURCE_DATE_EPOCH gives.
    void auspiciousWindowWritesTheSearchFeed()
    {
        qputenv("SOURCE_DATE_EPOCH", "1433808000");
        const auto unset = qScopeGuard([] { qunsetenv("SOURCE_DATE_EPOCH"); });
        ShowAuspiciousDaySearch(QStringLiteral("开市吉日"), 0);
        click(daySearchWindow, "CB1");
        typeInto(control<QComboBox>(daySearchWindow, "Year1"), QStringLiteral("1990"));
        typeInto(control<QComboBox>(daySearchWindow, "Month1"), QStringLiteral("5"));
        typeInto(control<QComboBox>(daySearchWindow, "Day1"), QStringLiteral("1"));
        click(daySearchWindow, "RzBitBtn1");

        fake.saveFileAnswer = folder.filePath(QStringLiteral("开市"));
        QMenu* menu = openMemoMenu(daySearchWindow);
        QAction* entry = entryOf(*menu);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());

        QCOMPARE(fake.saveDialogs.size(), 1);
        QVERIFY(fake.saveDialogs.first().filter.contains(QStringLiteral("*.ics")));
        QCOMPARE(fake.saveDialogs.first().fileName, QStringLiteral("宜开市.ics"));
        const QByteArray written = readAll(fake.saveFileAnswer + QStringLiteral(".ics"));
        const QString today = fake.todayDate.toString(Qt::ISODate);
        QCOMPARE(written, cliFeed({"search", "--activity", "开市", "--from", today, "--person", "1990-05-01", "--ics"},
                                  fake.todayDate));
        // The window says where the file went.
        QCOMPARE(fake.tips,
                 QStringList{QStringLiteral("已导出到日历文件：") + fake.saveFileAnswer + QStringLiteral(".ics")});
        QVERIFY(fake.errors.isEmpty());
    }

    // The husband's and wife's search: one event a day of the memo, read by libical.
    void weddingWindowWritesItsDays()
    {
        ShowWeddingDaySearch();
        click(weddingDaySearchWindow, "RzBitBtn1");
        fake.saveFileAnswer = folder.filePath(QStringLiteral("wedding.ics"));
        QMenu* menu = openMemoMenu(weddingDaySearchWindow);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entryOf(*menu)).center());

        const ParsedFeed feed = parseIcs(readAll(fake.saveFileAnswer));
        QVERIFY(feed.parsed);
        QCOMPARE(feed.errors, 0);
        static const QRegularExpression dayLine(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} "));
        const QStringList days =
            control<QPlainTextEdit>(weddingDaySearchWindow, "Memo1")->toPlainText().split(u'\n').filter(dayLine);
        QVERIFY(!days.isEmpty());
        QCOMPARE(feed.events.size(), days.size());
        for (qsizetype i = 0; i < days.size(); ++i) {
            QCOMPARE(feed.events[i].start, QDate::fromString(days[i].left(10), Qt::ISODate));
            QVERIFY(feed.events[i].description.endsWith(days[i]));
        }
    }

    void cancelledDialogWritesNothing()
    {
        ShowAuspiciousDaySearch(QStringLiteral("嫁娶吉日"), 0);
        click(daySearchWindow, "RzBitBtn1");
        fake.saveFileAnswer.clear();
        const QStringList before = QDir(folder.path()).entryList(QDir::Files);
        QMenu* menu = openMemoMenu(daySearchWindow);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entryOf(*menu)).center());
        QCOMPARE(fake.saveDialogs.size(), 1);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
        QVERIFY(fake.errors.isEmpty() && fake.tips.isEmpty());
    }
};

QTEST_MAIN(TestSearchExport)
#include "tst_searchexport.moc"
