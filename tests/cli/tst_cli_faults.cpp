// lumora-cli where things go wrong: each spoilt data file, an output that cannot be
// written, and a megabyte of text in place of every argument.

#include "CliRun.h"
#include "core/data/LocalPath.h"
#include "platform/FileSizeLimit.h"
#include "platform/TmpfsMount.h"
#include "support/BytesNamedFolder.h"
#include "support/TamperedDataFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include <dirent.h>
#include <unistd.h>

using namespace lumora;

namespace {

// One working invocation of every command, by name.
QList<QPair<const char*, QStringList>> everyCommand()
{
    return {
        {"almanac", {"almanac", "2015-06-09"}},
        {"hours", {"hours", "2015-06-09"}},
        {"calendar", {"calendar", "2015-06-09"}},
        {"terms", {"terms", "2015"}},
        {"newmoons", {"newmoons", "2015"}},
        {"holidays", {"holidays", "2015"}},
        {"ics", {"ics", "--from", "2015-02-01", "--to", "2015-02-28"}},
        {"anniversary", {"anniversary", "8", "15"}},
        {"month", {"month", "2015", "6"}},
        {"chart", {"chart"}},
        {"number", {"number", "81"}},
        {"phone", {"phone", "13812348901"}},
        {"pinyin", {"pinyin", "中文"}},
        {"pinyin, eight bytes", {"pinyin", "ABCDEFG"}}, // one write of 8 bytes, as an eventfd takes
        {"netname", {"netname", "小明"}},
        {"bodysign", {"bodysign", "1"}},
        {"search", {"search"}},
        {"pair", {"pair", "鼠", "牛"}},
        {"dream", {"dream", "蛇"}},
        {"help", {"help"}},
        {"almanac --help", {"almanac", "--help"}},
    };
}

struct DataReader {
    const char* name;
    QStringList args;
    const char* file;
    const char* table;
    const char* column;
};

const QList<DataReader>& dataReaders()
{
    static const QList<DataReader> readers{
        {"almanac", {"almanac", "2015-06-09"}, "VeltaBirth.dll", "lumora", "suici"},
        {"search", {"search"}, "VeltaBirth.dll", "lumora", "yi"},
        {"phone", {"phone", "13812348901"}, "dream.dll", "shouji", "content"},
        {"pair", {"pair", "鼠", "牛"}, "VeltaBirth.dll", "shuxianglove", "content2"},
        {"dream", {"dream", "蛇"}, "dream.dll", "dreams", "reading"},
        {"month", {"month", "2015", "2"}, "VeltaBirth.dll", "holidays", "kind"},
        {"holidays", {"holidays", "2015"}, "VeltaBirth.dll", "holidays", "name"},
        {"ics", {"ics", "--include", "holidays"}, "VeltaBirth.dll", "holidays", "kind"},
    };
    return readers;
}

QString program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/lumora-cli");
}

struct ProcessRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The program at `path` run from the temporary folder with its name and arguments passed
// as bytes, as a shell passes them: QProcess would encode them as UTF-8, so the child
// starts the program itself.
ProcessRun runWithBytes(const QString& path, const QList<QByteArray>& args)
{
    QList<QByteArray> argv{localBytesOfPath(path)};
    argv << args;
    std::vector<char*> pointers;
    for (QByteArray& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    QProcess process;
    process.setWorkingDirectory(QDir::tempPath());
    process.setChildProcessModifier([&pointers] { ::execv(pointers.front(), pointers.data()); });
    process.start(QStringLiteral("/bin/false"), {});
    if (!process.waitForFinished())
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The names in a folder as bytes, sorted: QDir passes over names that are not UTF-8.
QList<QByteArray> namesIn(const QByteArray& folder)
{
    QList<QByteArray> names;
    DIR* entries = ::opendir(folder.constData());
    for (const dirent* entry = entries ? ::readdir(entries) : nullptr; entry != nullptr; entry = ::readdir(entries))
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            names << QByteArray(entry->d_name);
    if (entries != nullptr)
        ::closedir(entries);
    std::sort(names.begin(), names.end());
    return names;
}

// The bytes of the file whose name is `path`'s bytes, which QFile could not open.
QByteArray contentAt(const QByteArray& path)
{
    std::ifstream in(path.constData(), std::ios::binary);
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
}

// The damage messages are the windows' own words, which the tables here (and
// support/TamperedDataFile.h) hold in Chinese as the windows show them: the command line
// shows them so under a Chinese locale. tst_cli_language checks them in English.
CliContext windowWordsContext()
{
    CliContext context = pinnedContext();
    context.locale = QLocale(QLocale::Chinese, QLocale::China);
    return context;
}

} // namespace

class TestCliFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Status 2 and a message naming the file, whatever is wrong with it; nothing in the
    // folder changes and nothing is printed as if it had been read.
    void spoiltDataFilesEndWithStatus2NamingTheFile_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<int>("tampering");
        QTest::addColumn<QString>("message");
        for (qsizetype r = 0; r < dataReaders().size(); ++r)
            for (const TamperingCase& tampered : tamperingCases())
                QTest::addRow("%s, %s", dataReaders()[r].name, tampered.name)
                    << int(r) << int(tampered.tampering) << tampered.message;
    }
    void spoiltDataFilesEndWithStatus2NamingTheFile()
    {
        QFETCH(int, reader);
        QFETCH(int, tampering);
        QFETCH(QString, message);
        const DataReader& command = dataReaders()[reader];
        if (tamperingNeedsOtherUser(Tampering(tampering)))
            QSKIP("running as root, which reads every file");
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(command.file));
        placeTampered(path, Tampering(tampering),
                      QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(command.file)),
                      QLatin1String(command.table), QLatin1String(command.column));
        const QStringList before = fingerprintOf(dir.path());

        CliContext context = windowWordsContext();
        context.dataFolder = dir.path();
        const CliRun result = run(command.args, context);
        QCOMPARE(result.status, int(ExitDataFile));
        QVERIFY2(result.err.startsWith(message) && result.err.contains(QDir::toNativeSeparators(path)),
                 qPrintable(result.err));
        QVERIFY2(result.out.isEmpty(), qPrintable(result.out.left(200)));
        QCOMPARE(fingerprintOf(dir.path()), before);
    }

    // A row that lost values (NULL fields) or holds what no good row holds, in every
    // command that reads it: status 2 and the record and its fields named, not an entry
    // with a hole in it, a day silently left out, nor a claim that there is none; and no
    // feed written. "{dir}" in an argument is a folder that must stay empty.
    void damagedRowsNameTheirFieldsWithStatus2_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        const QString birth = QStringLiteral("VeltaBirth.dll");
        const QString day = QStringLiteral("'2015-06-09'");
        const QString lostCaptions = QStringLiteral("update lumora set suici = null, yi = null where gn = ") + day;
        const QString lostGanZhi = QStringLiteral("update lumora_extra set rgz = null where gn = ") + day;
        const QString lostHour = QStringLiteral("update shichen set ji = null where idx = 3 and rgz = (select rgz "
                                                "from lumora_extra where gn = %1)")
                                     .arg(day);
        const QString captionsMessage =
            QStringLiteral("黄历数据中 2015-06-09 的记录已损坏：lumora 表的字段 suici、yi 没有值");
        const QString ganZhiMessage =
            QStringLiteral("黄历数据中 2015-06-09 的记录已损坏：lumora_extra 表的字段 rgz 没有值");
        const QString hourMessage = QStringLiteral("黄历数据中 2015-06-09 的记录已损坏：shichen 表的字段 ji 没有值");
        QTest::newRow("almanac, captions lost")
            << QStringList{"almanac", "2015-06-09"} << birth << lostCaptions << captionsMessage;
        QTest::newRow("almanac --full, captions lost")
            << QStringList{"almanac", "--full", "2015-06-09"} << birth << lostCaptions << captionsMessage;
        QTest::newRow("almanac --full, the day's 干支 lost")
            << QStringList{"almanac", "--full", "2015-06-09"} << birth << lostGanZhi << ganZhiMessage;
        QTest::newRow("hours, the day's 干支 lost")
            << QStringList{"hours", "2015-06-09"} << birth << lostGanZhi << ganZhiMessage;
        QTest::newRow("hours, an hour's 忌 lost")
            << QStringList{"hours", "2015-06-09"} << birth << lostHour << hourMessage;

        // 2015-06-10 would be found: 宜嫁娶.
        const QString lostYi = QStringLiteral("update lumora set yi = null where gn = '2015-06-10'");
        const QString yiMessage = QStringLiteral("黄历数据中 2015-06-10 的记录已损坏：lumora 表的字段 yi 没有值");
        QTest::newRow("search, a day's 宜 lost") << QStringList{"search"} << birth << lostYi << yiMessage;
        QTest::newRow("search --ics -o, a day's 宜 lost")
            << QStringList{"search", "--ics", "-o", "{dir}/days.ics"} << birth << lostYi << yiMessage;
        QTest::newRow("search --huangdao, a day's path lost")
            << QStringList{"search", "--huangdao"} << birth
            << QStringLiteral("update lumora_extra set huangdao = null where gn = '2015-06-20'")
            << QStringLiteral("黄历数据中 2015-06-20 的记录已损坏：lumora_extra 表的字段 huangdao 没有值");
        QTest::newRow("pair, a paragraph lost")
            << QStringList{"pair", "鼠", "牛"} << birth
            << QStringLiteral("update shuxianglove set content2 = null where shengxiao1 = '鼠' and shengxiao2 = '牛'")
            << QStringLiteral("VeltaBirth.dll 中鼠配对牛的记录已损坏：shuxianglove 表的字段 content2 没有值");
        QTest::newRow("phone, the reading lost")
            << QStringList{"phone", "13812348901"} << QStringLiteral("dream.dll")
            << QStringLiteral("update shouji set content = null where num = '21'")
            << QStringLiteral("dream.dll 中键 21 的手机号码解读已损坏：shouji 表的字段 content 没有值");

        const QString holiday = QStringLiteral("节假日数据中 2015-02-19 的记录已损坏：holidays 表的字段 ");
        const QString where = QStringLiteral(" where gn = '2015-02-19'");
        const struct {
            const char* name;
            QString damage;
            QString fault;
        } holidayDamages[]{
            {"name lost", QStringLiteral("update holidays set name = null") + where, QStringLiteral("name 没有值")},
            {"kind lost", QStringLiteral("update holidays set kind = null") + where, QStringLiteral("kind 没有值")},
            {"kind foreign", QStringLiteral("update holidays set kind = 'x'") + where,
             QStringLiteral("kind 是“x”，不是“休”或“班”")},
            {"name blank", QStringLiteral("update holidays set name = ' '") + where, QStringLiteral("name 是空的")},
            {"a line break in the name", QStringLiteral("update holidays set name = '春' || char(10) || '节'") + where,
             QStringLiteral("name 含有控制字符")},
            {"an escape in the name", QStringLiteral("update holidays set name = '春节' || char(27) || '[2J'") + where,
             QStringLiteral("name 含有控制字符")},
        };
        for (const auto& damage : holidayDamages) {
            for (const QStringList& args :
                 {QStringList{"holidays", "2015"}, QStringList{"month", "2015", "2"},
                  QStringList{"ics", "--from", "2015-02-01", "--to", "2015-02-28", "-o", "{dir}/days.ics"},
                  QStringList{"ics", "--from", "2015-02-01", "--to", "2015-02-28", "--include", "holidays"}})
                QTest::addRow("%s, %s", qPrintable(args.first()), damage.name)
                    << args << birth << damage.damage << holiday + damage.fault;
        }
    }
    void damagedRowsNameTheirFieldsWithStatus2()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, file);
        QFETCH(QString, damage);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QTemporaryDir outputs;
        args.replaceInStrings(QStringLiteral("{dir}"), outputs.path());
        placeAlteredCopy(dir.filePath(file), QDir(QCoreApplication::applicationDirPath()).filePath(file), damage);
        CliContext context = windowWordsContext();
        context.dataFolder = dir.path();
        const CliRun result = run(args, context);
        QCOMPARE(result.status, int(ExitDataFile));
        QCOMPARE(result.err, message + u'\n');
        QVERIFY2(result.out.isEmpty(), qPrintable(result.out));
        QCOMPARE(fingerprintOf(outputs.path()), QStringList());
    }

    // A page of the almanac table zeroed midway through a search's span: the data file
    // is named as damaged, not taken to end there, and no feed is written.
    void aZeroedPageIsDamageNotTheEndOfTheData_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("search") << QStringList{"search"};
        QTest::newRow("search --ics -o") << QStringList{"search", "--ics", "-o", "{dir}/days.ics"};
    }
    void aZeroedPageIsDamageNotTheEndOfTheData()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        QTemporaryDir outputs;
        args.replaceInStrings(QStringLiteral("{dir}"), outputs.path());
        const QString path = dir.filePath(QStringLiteral("VeltaBirth.dll"));
        placeWithPagesZeroed(path,
                             QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("VeltaBirth.dll")),
                             "2015-06-20");
        CliContext context = windowWordsContext();
        context.dataFolder = dir.path();
        const CliRun result = run(args, context);
        QCOMPARE(result.status, int(ExitDataFile));
        QCOMPARE(result.err, QStringLiteral("数据文件已损坏或不是数据库：%1\n").arg(path));
        QVERIFY2(result.out.isEmpty(), qPrintable(result.out));
        QCOMPARE(fingerprintOf(outputs.path()), QStringList());
    }

    // The built program, its standard output closed or a full device: status 4 and a
    // message that says which, for every command.
    void unwritableOutputEndsWithStatus4_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("closed"); // else /dev/full
        for (const auto& [name, args] : everyCommand()) {
            QTest::addRow("%s, output closed", name) << args << true;
            QTest::addRow("%s, output full", name) << args << false;
        }
    }
    void unwritableOutputEndsWithStatus4()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, closed);
        QVERIFY2(QFileInfo::exists(program()), qPrintable(program()));
        if (!closed && !QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("this system has no /dev/full");
        QProcess process;
        if (closed)
            process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        else
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(program(), args);
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), int(ExitWriteFailed));
        const QByteArray err = process.readAllStandardError();
        if (closed)
            QCOMPARE(err, "lumora-cli: could not write the output: standard output is closed\n");
        else
            QVERIFY2(err.startsWith("lumora-cli: could not write the output: ") && err.endsWith('\n'), err.constData());
    }

    // The program with its data files in a folder whose name is GBK bytes, as an archive
    // made on a Chinese Windows machine unpacks: started from elsewhere, it finds and reads
    // them (a linked file is followed through the folder's name too).
    void findsItsDataInAFolderNamedInGbk_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("almanac, VeltaBirth.dll linked")
            << QStringList{"almanac", "2015-06-09"} << QStringLiteral("2015-06-09  农历乙未年四月廿三 星期二");
        QTest::newRow("phone, dream.dll copied")
            << QStringList{"phone", "13812348901"} << QStringLiteral("手机号码是：13812348901");
    }
    void findsItsDataInAFolderNamedInGbk()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, firstLine);
        BytesNamedFolder folder("\xbb\xc6\xc0\xfa"); // 黄历
        const QDir built(QCoreApplication::applicationDirPath());
        using How = BytesNamedFolder::How;
        QVERIFY(folder.isMade());
        QVERIFY(folder.put(program(), QStringLiteral("lumora-cli"), How::Copy));
        QVERIFY(
            folder.put(built.filePath(QStringLiteral("VeltaBirth.dll")), QStringLiteral("VeltaBirth.dll"), How::Link));
        QVERIFY(folder.put(built.filePath(QStringLiteral("dream.dll")), QStringLiteral("dream.dll"), How::Copy));

        QList<QByteArray> argv;
        for (const QString& arg : args)
            argv << arg.toUtf8();
        const ProcessRun result = runWithBytes(folder.filePath(QStringLiteral("lumora-cli")), argv);
        QVERIFY2(result.status == ExitOk, result.err.constData());
        QCOMPARE(QString::fromUtf8(result.out).section(u'\n', 0, 0), firstLine);
    }

    // Two names of feeds in GBK, 中文.ics and one a byte apart, which are not UTF-8 and which
    // Qt reads as one and the same name of U+FFFD: each feed lands in the file of its own bytes.
    void aFileNamedInGbkIsWrittenUnderItsBytes()
    {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path()) + '/';
        const std::array<QByteArray, 2> names{"\xd6\xd0\xce\xc4.ics", "\xd6\xd0\xce\xc5.ics"};
        const std::array<QByteArray, 2> months{"2015-01", "2015-02"};
        const auto removeThem = qScopeGuard([&] {
            for (const QByteArray& name : names)
                ::unlink((folder + name).constData()); // QTemporaryDir reads names as UTF-8
        });
        for (int i = 0; i < 2; ++i) {
            const ProcessRun result = runWithBytes(
                program(), {"ics", "--from", months[i] + "-01", "--to", months[i] + "-10", "-o", folder + names[i]});
            QVERIFY2(result.status == ExitOk, result.err.constData());
        }
        for (int i = 0; i < 2; ++i) {
            const QByteArray feed = contentAt(folder + names[i]);
            QVERIFY2(feed.contains("DTSTART;VALUE=DATE:" + QByteArray(months[i]).remove(4, 1) + "05"),
                     feed.left(400).constData());
            QVERIFY(!feed.contains("DTSTART;VALUE=DATE:" + QByteArray(months[1 - i]).remove(4, 1) + "05"));
        }
        QCOMPARE(namesIn(folder), (QList<QByteArray>{names[0], names[1]}));
    }

    // A long output on a device that fills midway: the system's own reason is named, as
    // for a device that takes nothing at all.
    void outputCutOffMidwayNamesTheCause_data()
    {
        QTest::addColumn<bool>("fullDisk"); // else a cap on the file's size
        QTest::addColumn<QByteArray>("cause");
        QTest::newRow("a disk that fills") << true << QByteArray("No space left on device");
        QTest::newRow("a cap on the file's size") << false << QByteArray("File too large");
    }
    void outputCutOffMidwayNamesTheCause()
    {
        QFETCH(bool, fullDisk);
        QFETCH(QByteArray, cause);
        TmpfsMount disk("64k");
        QTemporaryDir dir;
        if (fullDisk && !disk.isMounted())
            QSKIP("mounting a small disk needs root");
        const QString output =
            fullDisk ? disk.filePath(QStringLiteral("days.tsv")) : dir.filePath(QStringLiteral("days.tsv"));
        QProcess process;
        process.setStandardOutputFile(output);
        process.setEnvironment({QStringLiteral("LANG=C.UTF-8")});
        {
            // Inherited by the program started under it.
            std::optional<FileSizeLimit> cap;
            if (!fullDisk)
                cap.emplace(64 * 1024);
            process.start(program(),
                          {QStringLiteral("calendar"), QStringLiteral("1901-01-01"), QStringLiteral("2050-12-31")});
            QVERIFY(process.waitForStarted());
        }
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), int(ExitWriteFailed));
        QCOMPARE(process.readAllStandardError(), "lumora-cli: could not write the output: " + cause + '\n');
        QVERIFY(QFileInfo(output).size() > 0); // cut off midway, not refused at once
    }

    // Text the user gave comes back in the output with its control characters escaped, so
    // an escape sequence typed in is shown rather than acted on by the terminal.
    void controlCharactersInEchoedInputAreEscaped_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("netname, a colour sequence upper-cased")
            << QStringList{"netname", "\x1b[31mred"} << QStringLiteral("你的网名：\\x1B[31MRED");
        QTest::newRow("netname, a line break") << QStringList{"netname", "a\nb"} << QStringLiteral("你的网名：A\\nB");
        QTest::newRow("phone, a colour sequence")
            << QStringList{"phone", "\x1b[1m13812348901"} << QStringLiteral("手机号码是：\\x1B[1m13812348901");
        // Whether the search takes the word or refuses it, it never hands the sequence on.
        QTest::newRow("search, the activity") << QStringList{"search", "--activity", "\x1b[8m"} << QString();
        QTest::newRow("pinyin, other characters kept")
            << QStringList{"pinyin", "--options", "4", "a\x1b[2Jb"} << QStringLiteral("A\\x1B[2JB");
    }
    void controlCharactersInEchoedInputAreEscaped()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, firstLine); // empty: only that nothing is handed on
        const CliRun result = run(args);
        if (!firstLine.isEmpty()) {
            QCOMPARE(result.status, int(ExitOk));
            QCOMPARE(result.out.section(u'\n', 0, 0), firstLine);
        }
        QVERIFY2(!result.out.contains(QChar(0x1B)) && !result.err.contains(QChar(0x1B)),
                 qPrintable(result.out.left(200) + result.err));
    }

    // A megabyte pasted in place of each argument in turn: a clear answer (done, a
    // complaint, nothing found), never a crash nor a hang; the watchdog bounds the time.
    void aMegabyteArgumentIsAnsweredPromptly_data()
    {
        QTest::addColumn<QStringList>("args");
        const QString digits(1'000'000, u'9');
        const QString han(1'000'000, u'中');
        for (const auto& [name, args] : everyCommand()) {
            for (qsizetype at = 0; at < args.size(); ++at) {
                for (const auto& [kind, text] : {std::pair{"digits", digits}, std::pair{"Chinese", han}}) {
                    QStringList huge = args;
                    huge[at] = text;
                    QTest::addRow("%s, argument %d in %s", name, int(at), kind) << huge;
                }
            }
        }
    }
    void aMegabyteArgumentIsAnsweredPromptly()
    {
        QFETCH(QStringList, args);
        const CliRun result = run(args);
        QVERIFY2(QList<int>({ExitOk, ExitBadInput, ExitNotFound}).contains(result.status),
                 qPrintable(QString::number(result.status)));
        QCOMPARE(result.status != ExitOk, !result.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliFaults)
#include "tst_cli_faults.moc"
