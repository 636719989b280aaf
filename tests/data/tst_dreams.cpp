// The dream book as built into dream.dll equals its source, db/readings/dreams.tsv: every
// data row, field for field, in order, and the windows' reader reads them all.

#include "core/data/ConnectionStrings.h"
#include "core/data/Query.h"
#include "core/readings/DreamBook.h"

#include <QFile>
#include <QtTest>

using namespace lumora;

class TestDreams : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theTableHoldsTheSourceRows()
    {
        QFile source(QStringLiteral(LUMORA_DREAMS_TSV));
        QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Text));
        QList<QStringList> expected;
        for (const QString& line : QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!line.startsWith(QLatin1Char('#')))
                expected << line.split(QLatin1Char('\t'));

        Query query;
        query.setConnectionString(DreamConnectionString());
        query.setSql(QStringLiteral("select id,category,headword,keywords,reading,source from dreams order by id"));
        query.open();
        QList<QStringList> stored;
        for (bool row = query.hasRow(); row; row = query.next())
            stored << QStringList{query.text(0), query.text(1), query.text(2),
                                  query.text(3), query.text(4), query.text(5)};
        QCOMPARE(stored.size(), expected.size());
        for (qsizetype i = 0; i < stored.size(); ++i)
            QCOMPARE(stored[i], expected[i]);

        Query reading;
        reading.setConnectionString(DreamConnectionString());
        const DreamBook book = readDreamBook(reading);
        QCOMPARE(book.entries().size(), expected.size());
        QCOMPARE(book.entries().last().reading, expected.last()[4]);
        QCOMPARE(book.entries().last().keywords, expected.last()[3].split(QLatin1Char(',')));
    }
};

QTEST_GUILESS_MAIN(TestDreams)
#include "tst_dreams.moc"
