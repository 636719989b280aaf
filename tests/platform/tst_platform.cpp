#include "core/data/Error.h"
#include "core/data/SafeFileWriting.h"
#include "platform/FileSizeLimit.h"
#include "platform/TmpfsMount.h"
#include "support/FakePlatform.h"
#include "ui/platform/ErrorReport.h"
#include "ui/platform/LocaleSettings.h"
#include "ui/platform/MemoPrinter.h"
#include "ui/platform/QtTranslations.h"
#include "ui/platform/SaveDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include <sys/mount.h>

using namespace lumora;

namespace {

// A settings store that records writes and can be told to fail a read.
class RecordingSettings final : public LocaleSettings {
public:
    std::map<LocaleSetting, QString> values;
    QList<LocaleSetting> writes;
    std::optional<LocaleSetting> failingRead;

    std::optional<QString> read(LocaleSetting setting) override
    {
        if (failingRead == setting)
            throw std::runtime_error("read failed");
        return values[setting];
    }
    void write(LocaleSetting setting, const QString& value) override
    {
        writes << setting;
        values[setting] = value;
    }

    void setWanted()
    {
        values = {{LocaleSetting::LongDate, QStringLiteral("yyyy'年'M'月'd'日'")},
                  {LocaleSetting::ShortDate, QStringLiteral("yyyy-MM-dd")},
                  {LocaleSetting::TimeFormat, QStringLiteral("H:mm:ss")},
                  {LocaleSetting::DateSeparator, QStringLiteral("-")},
                  {LocaleSetting::TimeSeparator, QStringLiteral(":")}};
    }
};

QString pdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                                  QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromUtf8(pdftotext.readAllStandardError()));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The text of a one-page memo as pdftotext gives it back: the lines that hold text (an
// empty line leaves no mark in a PDF), each ended, then a page break.
QString onOnePage(const QString& memo)
{
    QString text;
    for (const QString& line : memo.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        text += line + QLatin1Char('\n');
    return text + QLatin1Char('\f');
}

// Every entry of the folder, hidden ones too: a temporary file left behind shows here.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writePlainly(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

// A memo long and varied enough that its PDF outgrows the cramped places below.
QString longMemo()
{
    QString memo;
    for (char16_t c = u'\u4e00'; c < u'\u4e00' + 3000; ++c)
        memo += QChar(c) + QString((c % 40 == 0) ? QStringLiteral("\n") : QString());
    return memo;
}

// The message of the lumora::Error that call raises; empty when it raises none.
template <typename Call> QString errorOf(Call call)
{
    try {
        call();
    } catch (const Error& error) {
        return error.message();
    }
    return QString();
}

// Prints the memo into a PDF in dir and returns the text that landed in it.
QString printToPdf(QPrinter& printer, const QTemporaryDir& dir, const QString& memo)
{
    const QString path = dir.filePath(QStringLiteral("memo.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printMemoTo(printer, memo);
    return pdfText(path);
}

// Whether the text holds a Chinese character: Qt's words come in English without the
// translation.
bool isChinese(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'\u4e00' && c <= u'\u9fff'; });
}

// Points the user's folders into `home` for the scope's lifetime.
class HomeScope {
public:
    explicit HomeScope(const QString& home)
        : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")),
          hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(home));
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~HomeScope()
    {
        qputenv("HOME", home_);
        if (hadConfig_)
            qputenv("XDG_CONFIG_HOME", config_);
    }
    HomeScope(const HomeScope&) = delete;
    HomeScope& operator=(const HomeScope&) = delete;

private:
    QByteArray home_;
    QByteArray config_;
    bool hadConfig_;
};

QStringList textsOf(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void localeValuesAlreadyWantedAreNotWritten()
    {
        RecordingSettings settings;
        settings.setWanted();
        settings.values[LocaleSetting::TimeSeparator] = QStringLiteral(" :\t"); // equal once trimmed
        normalizeLocaleSettings(settings);
        QVERIFY(settings.writes.isEmpty());
    }

    void localeValuesThatDifferAreWrittenInOrder()
    {
        RecordingSettings settings;
        settings.setWanted();
        settings.values[LocaleSetting::ShortDate] = QStringLiteral("YYYY-MM-DD"); // case matters
        settings.values.erase(LocaleSetting::TimeSeparator);                      // empty counts as different
        normalizeLocaleSettings(settings);
        QCOMPARE(settings.writes, (QList{LocaleSetting::ShortDate, LocaleSetting::TimeSeparator}));
        QCOMPARE(settings.values[LocaleSetting::ShortDate], QStringLiteral("yyyy-MM-dd"));
    }

    void aFailingReadSilentlySkipsTheRest()
    {
        RecordingSettings settings; // all empty: every setting would be written
        settings.failingRead = LocaleSetting::TimeFormat;
        normalizeLocaleSettings(settings);
        QCOMPARE(settings.writes, (QList{LocaleSetting::LongDate, LocaleSetting::ShortDate}));
    }

    void errorBoxTextEndsWithAFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "找不到数据文件"
                               << "找不到数据文件.";
        QTest::newRow("has full stop") << "Disk full."
                                       << "Disk full.";
        QTest::newRow("has Chinese full stop") << "出错了。"
                                               << "出错了。";
        QTest::newRow("has exclamation") << "请选择年!"
                                         << "请选择年!";
        QTest::newRow("has full-width exclamation") << "无法打印！"
                                                    << "无法打印！";
        QTest::newRow("has full-width question mark") << "找不到打印机？"
                                                      << "找不到打印机？";
        QTest::newRow("has question mark") << "Printer?"
                                           << "Printer?";
        QTest::newRow("blanks after the stop") << "出错了。  "
                                               << "出错了。";
    }
    void errorBoxTextEndsWithAFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(errorBoxText(message), shown);
    }

    void handlerErrorsReachTheErrorBox()
    {
        FakePlatform fake;
        PlatformScope scope(fake);
        runReportingErrors([] { throw std::runtime_error("无法读取数据文件"); });
        QCOMPARE(fake.errors, QStringList{QStringLiteral("无法读取数据文件")});
    }

    // Under C.UTF-8 (see main) Noto CJK faces are picked, whose shared glyphs made 月 日 乙 辰
    // read back as Kangxi radicals.
    void memoPrintsOntoA4WithItsText()
    {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        const QString memo = QStringLiteral("岁次:乙未年 壬午月 丙辰日\n\n忌:诸事不宜");
        const QString text = printToPdf(printer, dir, memo);

        const QPageLayout layout = printer.pageLayout();
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(12.7, 12.7, 12.7, 12.7));
        QCOMPARE(text, onOnePage(memo));
    }

    void longMemoFlowsOntoFurtherPages()
    {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        QStringList lines;
        for (int i = 1; i <= 200; ++i)
            lines << QStringLiteral("line %1").arg(i);
        const QString text = printToPdf(printer, dir, lines.join('\n'));
        QVERIFY2(text.contains(QStringLiteral("line 1\n")) && text.contains(QStringLiteral("line 200")),
                 qPrintable(text.left(200)));
        QVERIFY(text.count(QLatin1Char('\f')) >= 2); // pdftotext ends each page with a form feed
    }

    void pdfNamesNeverOverwrite_data()
    {
        QTest::addColumn<QString>("occupant"); // what already holds the first name
        QTest::newRow("file") << "file";
        QTest::newRow("folder") << "folder";
        QTest::newRow("dangling link") << "dangling link";
    }
    void pdfNamesNeverOverwrite()
    {
        QFETCH(QString, occupant);
        QTemporaryDir dir;
        const QString first = freshPdfPath(dir.path(), QStringLiteral("memo"));
        QCOMPARE(first, dir.filePath(QStringLiteral("memo.pdf")));
        if (occupant == QLatin1String("file"))
            QVERIFY(writePlainly(first, "x"));
        else if (occupant == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("memo.pdf")));
        else
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere.pdf")), first));
        QCOMPARE(freshPdfPath(dir.path(), QStringLiteral("memo")), dir.filePath(QStringLiteral("memo (2).pdf")));
    }

    void withoutAPrinterTheMemoBecomesAPdf()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        QTemporaryDir dir;
        // A link planted at the first name must not be written through to its target.
        const QString target = dir.filePath(QStringLiteral("elsewhere.pdf"));
        QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("Lumora测算结果.pdf"))));

        const QString memo = QStringLiteral("宜:解除 坏垣 馀事勿取");
        const MemoPrintResult result = printMemoToDefaultPrinter(memo, dir.path());
        QVERIFY(result.savedAsPdf);
        QCOMPARE(result.pdfPath, dir.filePath(QStringLiteral("Lumora测算结果 (2).pdf")));
        QCOMPARE(pdfText(result.pdfPath), onOnePage(memo));
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(entriesOf(dir.path()),
                 (QStringList{QStringLiteral("Lumora测算结果 (2).pdf"), QStringLiteral("Lumora测算结果.pdf")}));
    }

    void aWholeFileReplacesTheOldOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("result.txt"));
        QVERIFY(writePlainly(path, "old and longer"));
        writeFileWhole(path, "new");
        QCOMPARE(contentOf(path), QByteArray("new"));
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("result.txt")});
    }

    void aWriteThatFailsLeavesNothingBehind_data()
    {
        QTest::addColumn<bool>("onFullDisk"); // else under a file size limit
        QTest::newRow("full tmpfs") << true;
        QTest::newRow("file size limit") << false;
    }
    void aWriteThatFailsLeavesNothingBehind()
    {
        QFETCH(bool, onFullDisk);
        TmpfsMount tmpfs("64k");
        QTemporaryDir plain;
        if (onFullDisk && !tmpfs.isMounted())
            QSKIP("mounting a tmpfs needs root");
        const QString folder = onFullDisk ? tmpfs.path() : plain.path();
        const QString good = QDir(folder).filePath(QStringLiteral("result.txt"));
        QVERIFY(writePlainly(good, "good"));

        std::optional<FileSizeLimit> limit;
        if (!onFullDisk)
            limit.emplace(16 * 1024);
        const QString message = errorOf([&] { writeFileWhole(good, QByteArray(200 * 1024, 'x')); });
        QVERIFY2(message.contains(good) && message.contains(QStringLiteral("未保存")), qPrintable(message));
        QCOMPARE(contentOf(good), QByteArray("good"));
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("result.txt")});

        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        // The second press used to report an empty file as saved.
        for (const char* press : {"first", "second"}) {
            const QString printed = errorOf([&] { printMemoToDefaultPrinter(longMemo(), folder); });
            QVERIFY2(printed.contains(folder) && printed.contains(QStringLiteral("未保存")),
                     qPrintable(QStringLiteral("%1 press: %2").arg(QLatin1String(press), printed)));
            QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("result.txt")});
        }
    }

    void aReadOnlyFolderIsNamed()
    {
        TmpfsMount readOnly("64k", MS_RDONLY);
        if (!readOnly.isMounted())
            QSKIP("mounting a tmpfs needs root");
        const QString written = errorOf([&] { writeFileWhole(readOnly.filePath(QStringLiteral("result.txt")), "x"); });
        QVERIFY2(written.contains(readOnly.path()) && written.contains(QStringLiteral("未保存")), qPrintable(written));

        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        const QString printed =
            errorOf([&] { printMemoToDefaultPrinter(QStringLiteral("忌:诸事不宜"), readOnly.path()); });
        QVERIFY2(printed.contains(readOnly.path()) && !printed.contains(QStringLiteral("打印机")), qPrintable(printed));
        QVERIFY(entriesOf(readOnly.path()).isEmpty());
    }

    void aNameThatIsAFolderIsAClearError()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("result.txt"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("result.txt")));
        const QString message = errorOf([&] { writeFileWhole(path, "x"); });
        QVERIFY2(message.contains(path) && message.contains(QStringLiteral("文件夹")), qPrintable(message));
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("result.txt")});
    }

    void aFailedReplaceKeepsTheOldFile()
    {
        // Renaming onto a mount point fails with EBUSY: a file bind-mounted over the target
        // makes the last step of a whole-file write fail after every byte was written.
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString target = dir.filePath(QStringLiteral("result.txt"));
        const QString old = elsewhere.filePath(QStringLiteral("old.txt"));
        QVERIFY(writePlainly(target, "hidden"));
        QVERIFY(writePlainly(old, "old"));
        if (::mount(QFile::encodeName(old).constData(), QFile::encodeName(target).constData(), nullptr, MS_BIND,
                    nullptr) != 0)
            QSKIP("bind-mounting a file needs root");
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(target).constData(), MNT_DETACH); });

        const QString message = errorOf([&] { writeFileWhole(target, "new"); });
        QVERIFY2(message.contains(target) && message.contains(QStringLiteral("未保存")), qPrintable(message));
        QCOMPARE(contentOf(target), QByteArray("old"));
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("result.txt")});
    }

    void aDocumentsFolderThatCannotBeMadeIsNamed()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("file"));
        QVERIFY(writePlainly(file, "x"));
        const QString folder = file + QStringLiteral("/文档");
        const QString message = errorOf([&] { printMemoToDefaultPrinter(QStringLiteral("忌:诸事不宜"), folder); });
        QVERIFY2(message.contains(QStringLiteral("无法创建文件夹")) && message.contains(folder), qPrintable(message));
    }

    void blankMemoIsNotPrinted()
    {
        FakePlatform fake;
        PlatformScope scope(fake);
        printMemoReport(QStringLiteral(" \n\t\n"));
        QVERIFY(fake.printedMemos.isEmpty());
        printMemoReport(QStringLiteral("忌:诸事不宜"));
        QCOMPARE(fake.printedMemos, QStringList{QStringLiteral("忌:诸事不宜")});
    }

    // A heading goes above the memo, after it an empty line; alone it prints nothing.
    void aHeadingStartsThePage()
    {
        FakePlatform fake;
        PlatformScope scope(fake);
        printMemoReport(QStringLiteral(" \n"), QStringLiteral("2015-6-9  农历乙未年四月廿三 星期二"));
        QVERIFY(fake.printedMemos.isEmpty());
        printMemoReport(QStringLiteral("忌:诸事不宜"), QStringLiteral("2015-6-9  农历乙未年四月廿三 星期二"));
        QCOMPARE(fake.printedMemos, QStringList{QStringLiteral("2015-6-9  农历乙未年四月廿三 星期二\n\n忌:诸事不宜")});
    }

    // Printed lines stand as far apart as the memo's on screen, 1.44 times the text's
    // size, not as close as the printing face would set them.
    void printedLinesKeepTheMemosSpacing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("memo.pdf"));
        writeFileWhole(path, memoPdf(QStringLiteral("2015-06-10 星期三\n2015-06-11 星期四\n2015-06-12 星期五")));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000) && pdftotext.exitCode() == 0);
        const QRegularExpression dated(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>2015-06-1"));
        QList<double> tops;
        for (auto it = dated.globalMatch(QString::fromUtf8(pdftotext.readAllStandardOutput())); it.hasNext();)
            tops << it.next().captured(1).toDouble();
        QCOMPARE(tops.size(), 3);
        const double textPoints = 14 * 72 / 96.0; // the memo's 14 pixels at 96 to the inch
        for (qsizetype i = 1; i < tops.size(); ++i)
            QVERIFY2(tops[i] - tops[i - 1] >= 1.4 * textPoints, qPrintable(QString::number(tops[i] - tops[i - 1])));
    }

    // Under a C locale the application object alone has loaded Qt's Chinese texts.
    void memoContextMenuSpeaksChinese()
    {
        QPlainTextEdit memo(QStringLiteral("宜:嫁娶"));
        memo.selectAll();
        const std::unique_ptr<QMenu> menu(memo.createStandardContextMenu());
        const QStringList texts = textsOf(*menu);
        QVERIFY(!texts.isEmpty());
        QVERIFY2(std::all_of(texts.begin(), texts.end(), isChinese), qPrintable(texts.join(u'|')));
    }

    void saveDialogSpeaksChineseInTheDocumentsFolder()
    {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
        QFileDialog dialog(nullptr, QStringLiteral("保存"), QString(), QStringLiteral("文本文件 (*.txt)"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        {
            const HomeScope scope(home.path());
            prepareSaveDialog(dialog, QStringLiteral("鼠配牛"));
        }

        QCOMPARE(dialog.directory().absolutePath(), QDir(home.filePath(QStringLiteral("Documents"))).absolutePath());
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), QStringLiteral("鼠配牛"));
        QStringList words;
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            words << dialog.findChild<QLabel*>(QLatin1String(name))->text();
        for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
            words << button->text();
        QCOMPARE(words.size(), 5);
        QVERIFY2(std::all_of(words.begin(), words.end(), isChinese), qPrintable(words.join(u'|')));
    }

    void withoutDocumentsTheSaveDialogOpensAtHome()
    {
        QTemporaryDir home;
        const HomeScope scope(home.path());
        QCOMPARE(saveDialogFolder(), home.path());
    }

    void aMissingTranslationIsHarmless()
    {
        QVERIFY(installQtTranslations(systemQtTranslationsFolder()));
        QTemporaryDir empty;
        QVERIFY(!installQtTranslations(empty.path()));
        QVERIFY(!installQtTranslations(empty.filePath(QStringLiteral("no such folder"))));
        QVERIFY(isChinese(QCoreApplication::translate("QFileDialog", "Look in:")));
    }
};

int main(int argc, char** argv)
{
    // A non-Chinese locale, where fontconfig's own choices are Japanese faces: printed
    // text must read back exactly even so.
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication app(argc, argv);
    TestPlatform test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_platform.moc"
