// Every window that reads a data file, run on each spoilt copy of it: the almanac and the
// two day-search windows show the default error box naming the file, the phone and pairing
// windows stay silent; none crashes, and the folder is left
// exactly as it was. And each window reading good files from a folder named in GBK.

#include "core/data/DataFolder.h"
#include "support/BytesNamedFolder.h"
#include "support/Controls.h"
#include "support/TamperedDataFile.h"
#include "support/WindowTest.h"
#include "ui/almanac/AlmanacWindow.h"
#include "ui/almanac/DaySearchWindow.h"
#include "ui/almanac/WeddingDaySearchWindow.h"
#include "ui/readings/PhoneNumberWindow.h"
#include "ui/readings/ZodiacPairingWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;

namespace {

enum class Reader { Almanac, AuspiciousSearch, WeddingSearch, Phone, Pairing };

struct ReaderCase {
    const char* name;
    Reader reader;
    const char* file;
    const char* table;
    const char* column; // one the reader reads
    bool reportsErrors; // else silent
};

// clang-format off
const ReaderCase kReaders[]{
    {"黄道吉日",   Reader::Almanac,          "VeltaBirth.dll", "lumora",       "suici",    true},
    {"吉日查询",   Reader::AuspiciousSearch, "VeltaBirth.dll", "lumora",       "ji",       true},
    {"结婚吉日",   Reader::WeddingSearch,    "VeltaBirth.dll", "lumora",       "cong",     true},
    {"手机号码",   Reader::Phone,            "dream.dll",      "shouji",       "jx",       false},
    {"生肖配对",   Reader::Pairing,          "VeltaBirth.dll", "shuxianglove", "content1", false},
};
// clang-format on

void click(const QWidget* window, const char* name)
{
    QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
}

// Runs the reader's query as a user does and returns what its result controls show.
QString readThroughWindow(Reader reader)
{
    switch (reader) {
    case Reader::Almanac: {
        const AlmanacWindow* window =
            ShowDailyAlmanac(QStringLiteral("2015"), QStringLiteral("06"), QStringLiteral("09"));
        return control<QLabel>(window, "Label1")->text() + control<QPlainTextEdit>(window, "Memo1")->toPlainText();
    }
    case Reader::AuspiciousSearch:
    case Reader::WeddingSearch: {
        if (reader == Reader::WeddingSearch)
            ShowWeddingDaySearch();
        else
            ShowAuspiciousDaySearch(QStringLiteral("开市吉日"), 0);
        QWidget* window =
            reader == Reader::WeddingSearch ? static_cast<QWidget*>(weddingDaySearchWindow) : daySearchWindow;
        click(window, "RzBitBtn1");
        return control<QPlainTextEdit>(window, "Memo1")->toPlainText();
    }
    case Reader::Phone: {
        openPhoneNumberWindow();
        auto* box = control<QLineEdit>(phoneNumberWindow, "edtmun");
        activate(phoneNumberWindow);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("13812348901"));
        QTest::keyClick(box, Qt::Key_Return);
        QString shown;
        for (const char* name : {"RzLabel11", "RzLabel10", "RzLabel9", "RzLabel8"})
            shown += control<QLabel>(phoneNumberWindow, name)->text();
        return shown;
    }
    case Reader::Pairing:
        openZodiacPairingWindow();
        click(zodiacPairingWindow, "RzBitBtn1");
        return zodiacPairingWindow->resultMemo->toPlainText() + zodiacPairingWindow->shownPairName;
    }
    return {};
}

} // namespace

class TestDataFaults : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    // The good files are only ever copied from.
    void initTestCase() { builtFilesBefore_ = builtFiles(); }
    void cleanupTestCase() { QCOMPARE(builtFiles(), builtFilesBefore_); }

    void spoiltDataFilesAreReportedOrIgnoredAsEachWindowDoes_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<int>("tampering");
        QTest::addColumn<QString>("message");
        for (std::size_t r = 0; r < std::size(kReaders); ++r)
            for (const TamperingCase& tampered : tamperingCases())
                QTest::addRow("%s, %s", kReaders[r].name, tampered.name)
                    << int(r) << int(tampered.tampering) << tampered.message;
    }
    void spoiltDataFilesAreReportedOrIgnoredAsEachWindowDoes()
    {
        QFETCH(int, reader);
        QFETCH(int, tampering);
        QFETCH(QString, message);
        const ReaderCase& readerCase = kReaders[reader];
        if (tamperingNeedsOtherUser(Tampering(tampering)))
            QSKIP("running as root, which reads every file");

        const QString good = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(readerCase.file));
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(readerCase.file));
        placeTampered(path, Tampering(tampering), good, QLatin1String(readerCase.table),
                      QLatin1String(readerCase.column));
        const QStringList before = fingerprintOf(dir.path());

        QString shown;
        {
            DataFolderScope folder(dir.path());
            shown = readThroughWindow(readerCase.reader);
        }
        QVERIFY2(shown.isEmpty(), qPrintable(shown.left(200))); // no result from a spoilt file
        QVERIFY(fake.tips.isEmpty());
        if (readerCase.reportsErrors) {
            QCOMPARE(fake.errors.size(), 1);
            QVERIFY2(fake.errors[0].startsWith(message) && fake.errors[0].contains(QDir::toNativeSeparators(path)),
                     qPrintable(fake.errors[0]));
        } else {
            QVERIFY2(fake.errors.isEmpty(), qPrintable(fake.errors.join(u'\n')));
        }
        QCOMPARE(fingerprintOf(dir.path()), before);
    }

    // The data files in a folder whose name is GBK bytes (黄历), as an archive made on a
    // Chinese Windows machine unpacks: every window reads them as from any other folder.
    void dataFilesInAFolderNamedInGbkAreRead_data()
    {
        QTest::addColumn<int>("reader");
        for (std::size_t r = 0; r < std::size(kReaders); ++r)
            QTest::addRow("%s", kReaders[r].name) << int(r);
    }
    void dataFilesInAFolderNamedInGbkAreRead()
    {
        QFETCH(int, reader);
        BytesNamedFolder folder("\xbb\xc6\xc0\xfa");
        QVERIFY(folder.isMade());
        const QDir built(QCoreApplication::applicationDirPath());
        for (const QString& file : {QStringLiteral("VeltaBirth.dll"), QStringLiteral("dream.dll")})
            QVERIFY(folder.put(built.filePath(file), file, BytesNamedFolder::How::Link));

        QString shown;
        {
            DataFolderScope scope(folder.path());
            shown = readThroughWindow(kReaders[reader].reader);
        }
        QVERIFY(!shown.isEmpty());
        QVERIFY2(fake.errors.isEmpty(), qPrintable(fake.errors.join(u'\n')));
    }

    // A day whose row lost values: the almanac window says which, in the default error box.
    void aDamagedDayIsReportedByTheAlmanacWindow()
    {
        QTemporaryDir dir;
        placeAlteredCopy(dir.filePath(QStringLiteral("VeltaBirth.dll")),
                         QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("VeltaBirth.dll")),
                         QStringLiteral("update lumora set wuhang = null where gn = '2015-06-09'"));
        QString shown;
        {
            DataFolderScope folder(dir.path());
            shown = readThroughWindow(Reader::Almanac);
        }
        QVERIFY2(shown.isEmpty(), qPrintable(shown.left(200)));
        QCOMPARE(fake.errors,
                 QStringList{QStringLiteral("黄历数据中 2015-06-09 的记录已损坏：lumora 表的字段 wuhang 没有值")});

        // Typed into a window that shows another day, that day's entry does not stay under
        // the damaged one.
        fake.errors.clear();
        DataFolderScope folder(dir.path());
        const AlmanacWindow* window =
            ShowDailyAlmanac(QStringLiteral("2015"), QStringLiteral("6"), QStringLiteral("8"));
        QVERIFY(!control<QPlainTextEdit>(window, "Memo1")->toPlainText().isEmpty());
        typeInto(control<QComboBox>(window, "Sday"), QStringLiteral("9"));
        click(window, "RzBitBtn1");
        QCOMPARE(fake.errors.size(), 1);
        QVERIFY(control<QLabel>(window, "Label1")->text().isEmpty());
        QVERIFY(control<QPlainTextEdit>(window, "Memo1")->toPlainText().isEmpty());
    }

private:
    static QStringList builtFiles()
    {
        QStringList files;
        for (const QString& line : fingerprintOf(QCoreApplication::applicationDirPath()))
            if (line.contains(QLatin1String(".dll ")))
                files << line;
        return files;
    }

    QStringList builtFilesBefore_;
};

QTEST_MAIN(TestDataFaults)
#include "tst_datafaults.moc"
