// The dream search on any typed text: the built book read once, then every input searched
// as words, pinyin or initials, and its closest headwords looked for; every index given back
// must name an entry, each at most once.
#include "FuzzInput.h"

#include "core/data/ConnectionStrings.h"
#include "core/data/Query.h"
#include "core/readings/DreamBook.h"

#include <QSet>

#include <cstdlib>

namespace {

const lumora::DreamBook& builtBook()
{
    static const lumora::DreamBook book = [] {
        fuzz::ensureApplication();
        lumora::Query query;
        query.setConnectionString(lumora::dreamConnectionStringIn(QStringLiteral(LUMORA_FUZZ_DATA_FOLDER)));
        return lumora::readDreamBook(query);
    }();
    return book;
}

void requireEntries(const lumora::DreamBook& book, const QList<qsizetype>& found)
{
    QSet<qsizetype> seen;
    for (const qsizetype entry : found) {
        if (entry < 0 || entry >= book.entries().size() || seen.contains(entry))
            std::abort();
        seen.insert(entry);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const lumora::DreamBook& book = builtBook();
    const QByteArray bytes = fuzz::Input(data, size).rest();
    // Typed text arrives as UTF-8 from a terminal and as UTF-16 from a window's box.
    const QString utf16(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    for (const QString& typed : {QString::fromUtf8(bytes), utf16}) {
        requireEntries(book, book.search(typed));
        requireEntries(book, book.closest(typed, 5));
    }
    return 0;
}
