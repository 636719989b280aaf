// The command line speaks one language at a time: English, or Chinese under a Chinese
// locale, in its own messages, its help and the windows' words it repeats; the data it
// prints stays Chinese. Also: both translations are finished, and the program picks its
// language from the environment as QLocale::system() reads it.
#include "CliRun.h"
#include "cli/Commands.h"
#include "core/almanac/ActivityWords.h"
#include "core/data/ConnectionStrings.h"
#include "support/TamperedDataFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

using namespace lumora;

namespace {

// An argument as the complaints echo it, in single quotes: the user's own text. An
// apostrophe within a word ("man's") opens no quote.
const QRegularExpression kQuoted(QStringLiteral("(?<![A-Za-z])'[^'\\n]*'(?![A-Za-z])"));
// CJK ideographs and the full-width punctuation of a Chinese sentence.
const QRegularExpression kChinese(QStringLiteral("[\\x{3000}-\\x{303F}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
const QRegularExpression kChinesePunctuation(QStringLiteral("[\\x{3001}\\x{3002}\\x{FF01}\\x{FF08}\\x{FF09}"
                                                            "\\x{FF0C}\\x{FF1A}\\x{FF1B}\\x{FF1F}\\x{201C}\\x{201D}]"));
// What a Chinese message may hold in Latin letters: option and command names, file names,
// placeholders in capitals, the values an option takes. Two English words in a row are
// left: a sentence.
const QRegularExpression kAllowedLatin(QStringLiteral("lumora-cli|--?[A-Za-z][\\w-]*(=\\w+)?|[\\w.]+\\.(dll|ics)"
                                                      "|\\b[A-Z][A-Z_0-9:-]*\\b|[A-Za-z]+[0-9]+"));
const QRegularExpression kEnglishWords(QStringLiteral("\\b[A-Za-z]{2,}\\b[ ,]+\\b[A-Za-z]{2,}\\b"));

QString withoutQuotes(QString text, const QStringList& data)
{
    for (const QString& part : data)
        text.remove(part);
    return text.remove(kQuoted);
}

CliContext contextIn(const QString& locale)
{
    CliContext context = pinnedContext();
    context.locale = QLocale(locale);
    return context;
}

const QString kTranslations = QStringLiteral(LUMORA_CLI_TRANSLATIONS);

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty for a finished one
};

QList<TsMessage> tsMessages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TsMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages << TsMessage{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            messages.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    return xml.hasError() ? QList<TsMessage>{} : messages;
}

// "%1", "{first}": what a translation must keep of its source.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+|\\{\\w+\\}"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    return found;
}

} // namespace

class TestCliLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messagesSpeakOneLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("data"); // data the message names, Chinese in both languages

        QTest::newRow("unknown command") << QStringList{"almanach"} << int(ExitBadInput) << QStringList{};
        QTest::newRow("unknown option") << QStringList{"--colour"} << int(ExitBadInput) << QStringList{};
        QTest::newRow("option without its value")
            << QStringList{"ics", "--from", "-o", "x.ics"} << int(ExitBadInput) << QStringList{};
        QTest::newRow("usage line") << QStringList{"terms"} << int(ExitBadInput) << QStringList{};
        QTest::newRow("not a date") << QStringList{"calendar", "2015-02-30"} << int(ExitBadInput) << QStringList{};
        QTest::newRow("the date pickers' words")
            << QStringList{"almanac", "2015", "13", "1"} << int(ExitBadInput) << QStringList{};
        QTest::newRow("hand-written date") << QStringList{"almanac", "2015年6月"} << int(ExitBadInput) << QStringList{};
        QTest::newRow("no entry") << QStringList{"almanac", "1700-01-01"} << int(ExitNotFound) << QStringList{};
        QTest::newRow("outside the calendar")
            << QStringList{"month", "2300", "1"} << int(ExitNotFound) << QStringList{};
        QTest::newRow("-o twice") << QStringList{"ics", "-o", "a.ics", "-o", "b.ics"} << int(ExitBadInput)
                                  << QStringList{};
        QTest::newRow("-o empty") << QStringList{"ics", "-o", ""} << int(ExitBadInput) << QStringList{};
        QTest::newRow("-o a folder") << QStringList{"ics", "-o", "/tmp/"} << int(ExitWriteFailed) << QStringList{};
        QTest::newRow("-o in no folder") << QStringList{"ics", "-o", "/nonexistent-folder/x.ics"}
                                         << int(ExitWriteFailed) << QStringList{};
        QTest::newRow("-o without --ics") << QStringList{"search", "-o", "x.ics"} << int(ExitBadInput) << QStringList{};
        QTest::newRow("holidays not known") << QStringList{"holidays", "2090"} << int(ExitNotFound) << QStringList{};
        QTest::newRow("empty number") << QStringList{"number", " "} << int(ExitBadInput) << QStringList{};
        QTest::newRow("not a number") << QStringList{"number", "12a"} << int(ExitBadInput) << QStringList{};
        QTest::newRow("short phone number") << QStringList{"phone", "1381"} << int(ExitBadInput) << QStringList{};
        QTest::newRow("name without a reading") << QStringList{"netname", "!!"} << int(ExitBadInput) << QStringList{};
        QTest::newRow("not an animal") << QStringList{"pair", "猫", "牛"} << int(ExitBadInput)
                                       << QStringList{cli::animalList()};
        // The closest words it suggests are the almanac's.
        QStringList activities = almanacActivities(birthConnectionStringIn(QCoreApplication::applicationDirPath()))
                                 << QStringLiteral("、") << QStringLiteral("宜") << QStringLiteral("忌");
        std::sort(activities.begin(), activities.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        QTest::newRow("unknown activity")
            << QStringList{"search", "--activity", "飞行"} << int(ExitBadInput) << activities;
        QTest::newRow("anniversary span")
            << QStringList{"anniversary", "--from", "2190", "--to", "2210", "8", "15"} << int(ExitOk) << QStringList{};
    }

    // English outside zh locales (Chinese only in the arguments echoed), Chinese under zh
    // (Latin letters only in names and placeholders); the same status either way.
    void messagesSpeakOneLanguage()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QStringList, data);
        QTemporaryDir dir;
        for (QString& arg : args)
            arg.replace(QStringLiteral("x.ics"), dir.filePath(QStringLiteral("x.ics")));

        const CliRun english = run(args, contextIn(QStringLiteral("C")));
        QCOMPARE(english.status, status);
        const QString englishWords = withoutQuotes(english.err, data);
        QVERIFY2(!englishWords.isEmpty(), "a message is expected");
        QVERIFY2(!englishWords.contains(kChinese), qPrintable(english.err));

        const CliRun chinese = run(args, contextIn(QStringLiteral("zh_CN")));
        QCOMPARE(chinese.status, status);
        const QString chineseWords = withoutQuotes(chinese.err, data).remove(kAllowedLatin);
        QVERIFY2(chineseWords.contains(kChinese), qPrintable(chinese.err));
        QVERIFY2(!chineseWords.contains(kEnglishWords), qPrintable(chinese.err));
        QCOMPARE(chinese.out, english.out); // the data, Chinese in both
    }

    // The windows' words about a damaged data file, in the language asked for.
    void damagedDataIsReportedInEitherLanguage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VeltaBirth.dll"));
        placeTampered(path, Tampering::NotADatabase,
                      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("VeltaBirth.dll")),
                      QStringLiteral("lumora"), QStringLiteral("gn"));
        CliContext english = contextIn(QStringLiteral("en_US"));
        english.dataFolder = dir.path();
        CliContext chinese = contextIn(QStringLiteral("zh_TW"));
        chinese.dataFolder = dir.path();
        const QString englishError = run({"almanac"}, english).err;
        const QString chineseError = run({"almanac"}, chinese).err;
        QVERIFY2(englishError.startsWith(QStringLiteral("the data file is damaged or not a database: ")),
                 qPrintable(englishError));
        QVERIFY2(chineseError.startsWith(QStringLiteral("数据文件已损坏或不是数据库：")), qPrintable(chineseError));
        for (const QString& error : {englishError, chineseError})
            QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    }

    void helpSpeaksOneLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("program") << QStringList{"--help"};
        QTest::newRow("almanac") << QStringList{"almanac", "--help"};
        QTest::newRow("calendar") << QStringList{"help", "calendar"};
        QTest::newRow("search") << QStringList{"search", "-h"};
        QTest::newRow("anniversary") << QStringList{"help", "anniversary"};
    }

    // Help names Chinese data (festivals, 宜 and 忌) in English too, but writes no Chinese
    // sentence; in Chinese, no English one beyond names and option values.
    void helpSpeaksOneLanguage()
    {
        QFETCH(QStringList, args);
        const CliRun english = run(args, contextIn(QStringLiteral("C")));
        QCOMPARE(english.status, int(ExitOk));
        QVERIFY2(!english.out.contains(kChinesePunctuation), qPrintable(english.out));

        const CliRun chinese = run(args, contextIn(QStringLiteral("zh_CN")));
        QCOMPARE(chinese.status, int(ExitOk));
        static const QRegularExpression values(QStringLiteral("\\b(auto|always|never|lunar|festivals|terms|holidays|"
                                                              "iCalendar|dumb|e\\.g)\\b"));
        QString words = chinese.out;
        words.remove(kAllowedLatin).remove(values);
        for (const QString& line : words.split(u'\n'))
            QVERIFY2(!line.contains(kEnglishWords), qPrintable(line));
        // The headings the shell completion reads stay where they are, translated.
        QCOMPARE(english.out.count(u'\n'), chinese.out.count(u'\n'));
    }

    // Every message of both translations is finished and keeps its placeholders.
    void translationsAreComplete_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Chinese") << QStringLiteral("lumora-cli_zh_CN.ts");
        QTest::newRow("English") << QStringLiteral("lumora-cli_en.ts");
    }

    void translationsAreComplete()
    {
        QFETCH(QString, file);
        const QList<TsMessage> messages = tsMessages(QDir(kTranslations).filePath(file));
        QVERIFY(!messages.isEmpty());
        for (const TsMessage& message : messages) {
            const QString what = message.context + QStringLiteral(": ") + message.source;
            QVERIFY2(message.type.isEmpty() && !message.translation.isEmpty(), qPrintable(what));
            QVERIFY2(placeholders(message.translation) == placeholders(message.source), qPrintable(what));
        }
    }

    void theEnvironmentPicksTheLanguage_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("locale");
        QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << QStringLiteral("C");
        QTest::newRow("en_US") << QStringList{"LANG=en_US.UTF-8"} << QStringLiteral("C");
        QTest::newRow("zh_CN") << QStringList{"LANG=zh_CN.UTF-8"} << QStringLiteral("zh_CN");
        QTest::newRow("zh_TW") << QStringList{"LANG=zh_TW.UTF-8"} << QStringLiteral("zh_CN");
        QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=zh_CN.UTF-8", "LC_ALL=C.UTF-8"} << QStringLiteral("C");
        QTest::newRow("LC_MESSAGES") << QStringList{"LANG=C.UTF-8", "LC_MESSAGES=zh_CN.UTF-8"}
                                     << QStringLiteral("zh_CN");
    }

    // The built program, as a shell starts it.
    void theEnvironmentPicksTheLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, locale);
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/lumora-cli");
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            variables.remove(QString::fromLatin1(name));
        for (const QString& variable : environment)
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QProcess process;
        process.setProcessEnvironment(variables);
        process.start(program, {"almanac", "2015", "13", "1"});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), int(ExitBadInput));
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 run({"almanac", "2015", "13", "1"}, contextIn(locale)).err);
    }
};

QTEST_GUILESS_MAIN(TestCliLanguage)
#include "tst_cli_language.moc"
