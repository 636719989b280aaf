// The user's own holiday file beside the shipped schedules: a year there replaces the
// shipped one wholly or adds one, and a bad line is named with its file and line while the
// good ones still count. Each test's user data folder is a temporary one.

#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using lumora::ExitOk;

namespace {

constexpr QByteArrayView kOctober2027 = "2027-09-26\t班\t国庆节\n2027-10-01\t休\t国庆节\n2027-10-02\t休\t国庆节\n";

} // namespace

class TestCliUserHolidays : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder_;

    QString filePath() const { return folder_->filePath(QStringLiteral("holidays.tsv")); }

    lumora::CliContext context() const
    {
        lumora::CliContext context = pinnedContext();
        context.userDataFolder = folder_->path();
        return context;
    }

    CliRun runWithFile(const QStringList& args) const { return run(args, context()); }

    bool writeFile(QByteArrayView bytes) const
    {
        QFile file(filePath());
        return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size();
    }

private Q_SLOTS:
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    // 2015 cut down to one day: none of the shipped year's days remain, in any command.
    void yearReplacesTheShippedOneWholly()
    {
        QVERIFY(writeFile("2015-10-01\t休\t国庆节\n"));
        const CliRun holidays = runWithFile({"holidays", "2015"});
        QCOMPARE(holidays.status, int(ExitOk));
        QCOMPARE(holidays.out, QStringLiteral("2015-10-01\t休\t国庆节\n"));
        QCOMPARE(holidays.err, QString());

        const CliRun february = runWithFile({"month", "2015", "2"});
        QCOMPARE(february.err, QString());
        QVERIFY(!february.out.contains(u'休') && !february.out.contains(u'班'));
        QVERIFY(runWithFile({"month", "2015", "10"}).out.contains(QRegularExpression(QStringLiteral("\\b1休"))));

        const CliRun feed = runWithFile({"ics", "--from", "2015-02-01", "--to", "2015-12-31", "--include", "holidays"});
        QCOMPARE(feed.status, int(ExitOk));
        QCOMPARE(feed.out.count(QStringLiteral("BEGIN:VEVENT")), 1);
        QVERIFY(feed.out.contains(QStringLiteral("UID:20151001-holiday@lumora")));

        // The years around it stay the shipped ones.
        QCOMPARE(runWithFile({"holidays", "2014"}).out, run({"holidays", "2014"}).out);
    }

    // 2027, beyond the data: marked, printed and fed like a shipped year, and no longer
    // called unknown.
    void addedYearIsMarkedAndKnown()
    {
        QVERIFY(writeFile(kOctober2027));
        const CliRun october = runWithFile({"month", "2027-10"});
        QCOMPARE(october.status, int(ExitOk));
        QCOMPARE(october.err, QString());
        QVERIFY(october.out.contains(QRegularExpression(QStringLiteral("\\b1休"))));
        QVERIFY(october.out.contains(QRegularExpression(QStringLiteral("\\b2休"))));
        QVERIFY(runWithFile({"month", "2027", "9"}).out.contains(QStringLiteral("26班")));

        const CliRun span = runWithFile({"holidays", "2026", "2027"});
        QCOMPARE(span.status, int(ExitOk));
        QVERIFY(span.out.endsWith(QString::fromUtf8(kOctober2027.toByteArray())));

        const CliRun feed = runWithFile({"ics", "--from", "2027-09-01", "--to", "2027-10-31", "--include", "holidays"});
        QCOMPARE(feed.err, QString());
        QVERIFY(feed.out.contains(QStringLiteral("UID:20271001-holiday@lumora")));

        const CliRun beyond = runWithFile({"holidays", "2028"});
        QCOMPARE(beyond.status, int(lumora::ExitNotFound));
        QCOMPARE(beyond.err, QStringLiteral("holidays: the schedule of 2028 is not in the data, which holds the years "
                                            "2004 to 2026; the holiday file %1 adds 2027\n")
                                 .arg(filePath()));
    }

    // The bad line 2 between two good ones: named with file and line, left out; the
    // good lines still count and the command goes on.
    void badLineIsNamedAndTheRestLoads_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("no such day") << QByteArray("2027-02-30\t休\t春节")
                                     << "'2027-02-30' is not a day written YYYY-MM-DD";
        QTest::newRow("a date and time") << QByteArray("2027-10-03T08:00\t休\t国庆节")
                                         << "'2027-10-03T08:00' is not a day written YYYY-MM-DD";
        QTest::newRow("unknown kind") << QByteArray("2027-10-03\t假\t国庆节")
                                      << "'假' is neither 休 (a day off) nor 班 (a make-up workday)";
        QTest::newRow("control character")
            << QByteArray("2027-10-03\t休\t国庆\x1b[31m节") << "the name '国庆\\x1B[31m节' holds a control character";
        QTest::newRow("day listed twice")
            << QByteArray("2027-10-01\t班\t国庆节") << "2027-10-01 is listed already, on line 1";
        QTest::newRow("missing field")
            << QByteArray("2027-10-03\t休")
            << "the line is not the 3 tab-separated fields DATE<TAB>休|班<TAB>NAME (fields found: 2)";
        QTest::newRow("blank name") << QByteArray("2027-10-03\t休\t ") << "the holiday's name is empty";
        QTest::newRow("spaces for tabs")
            << QByteArray("2027-10-03 休 国庆节")
            << "the line is not the 3 tab-separated fields DATE<TAB>休|班<TAB>NAME (fields found: 1)";
        QTest::newRow("GBK") << QByteArray("2027-10-03\t休\t\xb9\xfa\xc7\xec") << "the line is not UTF-8 text";
    }
    void badLineIsNamedAndTheRestLoads()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, complaint);
        QVERIFY(writeFile("2027-10-01\t休\t国庆节\n" + line + "\n2027-10-07\t休\t国庆节\n"));
        const CliRun result = runWithFile({"holidays", "2027"});
        QCOMPARE(result.status, int(ExitOk));
        QCOMPARE(result.out, QStringLiteral("2027-10-01\t休\t国庆节\n2027-10-07\t休\t国庆节\n"));
        QCOMPARE(result.err,
                 QStringLiteral("holidays: warning: %1:2: %2; the line is left out\n").arg(filePath(), complaint));
        // Every command that shows holidays says so.
        QVERIFY(
            runWithFile({"month", "2027-10"}).err.contains(QStringLiteral("month: warning: %1:2: ").arg(filePath())));
    }

    // A file saved on Windows, with a byte order mark, CR LF and notes, reads as written.
    void notesBlankLinesAndWindowsLineEndsAreRead()
    {
        QVERIFY(writeFile("\xEF\xBB\xBF# 2027年部分节假日安排的通知\r\n\r\n2027-10-01\t休\t国庆节\r\n"));
        const CliRun result = runWithFile({"holidays", "2027"});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.out, QStringLiteral("2027-10-01\t休\t国庆节\n"));
    }

    // A file of nothing but bad lines names the first ten and counts the rest.
    void manyBadLinesAreCounted()
    {
        QVERIFY(writeFile(QByteArray("not a holiday\n").repeated(25)));
        const QStringList warnings = runWithFile({"month", "2015", "2"}).err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(warnings.size(), 11);
        QCOMPARE(warnings.last(), QStringLiteral("month: warning: %1: 15 more lines are left out").arg(filePath()));
    }

    // No file is the usual case and says nothing; one that cannot be read (a folder, a
    // link to nothing, a file without read permission) is a warning, and the shipped
    // holidays stand.
    void missingFileIsSilentAndUnreadableOneWarns()
    {
        const CliRun shipped = run({"holidays", "2015"});
        const CliRun missing = runWithFile({"holidays", "2015"});
        QCOMPARE(missing.err, QString());
        QCOMPARE(missing.out, shipped.out);

        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("holidays.tsv")));
        const CliRun folder = runWithFile({"holidays", "2015"});
        QCOMPARE(folder.status, int(ExitOk));
        QCOMPARE(folder.out, shipped.out);
        QCOMPARE(folder.err, QStringLiteral("holidays: warning: %1 is not a regular file; only the shipped holidays "
                                            "are shown\n")
                                 .arg(filePath()));
        QVERIFY(QDir(folder_->path()).rmdir(QStringLiteral("holidays.tsv")));

        QVERIFY(QFile::link(folder_->filePath(QStringLiteral("gone.tsv")), filePath()));
        const CliRun dangling = runWithFile({"holidays", "2015"});
        QCOMPARE(dangling.out, shipped.out);
        QCOMPARE(dangling.err, QStringLiteral("holidays: warning: %1 cannot be read (No such file or directory); only "
                                              "the shipped holidays are shown\n")
                                   .arg(filePath()));
        QVERIFY(QFile::remove(filePath()));

        QVERIFY(writeFile("2015-10-01\t休\t国庆节\n"));
        QVERIFY(QFile::setPermissions(filePath(), QFileDevice::Permissions()));
        if (::geteuid() == 0)
            QSKIP("root reads a file whatever its permissions");
        const CliRun unreadable = runWithFile({"holidays", "2015"});
        QCOMPARE(unreadable.out, shipped.out);
        QCOMPARE(unreadable.err, QStringLiteral("holidays: warning: %1 cannot be read (Permission denied); only the "
                                                "shipped holidays are shown\n")
                                     .arg(filePath()));
    }

    // The built program finds the file in the user data folder the windows share, which
    // XDG_DATA_HOME moves.
    void theProgramReadsTheSharedFolder()
    {
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/lumora-cli");
        QVERIFY2(QFileInfo::exists(program), qPrintable(program));
        QVERIFY(QDir(folder_->path()).mkpath(QStringLiteral("Lumora")));
        QFile file(folder_->filePath(QStringLiteral("Lumora/holidays.tsv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(kOctober2027.data(), kOctober2027.size()), kOctober2027.size());
        file.close();

        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder_->path());
        cli.setProcessEnvironment(environment);
        cli.start(program, {"month", "2027-10"});
        QVERIFY(cli.waitForFinished());
        QCOMPARE(cli.exitCode(), int(ExitOk));
        QCOMPARE(QString::fromUtf8(cli.readAllStandardError()), QString());
        QVERIFY(QString::fromUtf8(cli.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("\\b1休"))));
    }
};

QTEST_GUILESS_MAIN(TestCliUserHolidays)
#include "tst_cli_userholidays.moc"
