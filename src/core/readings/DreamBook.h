#pragma once
// The dream book: the entries of the table `dreams` in dream.dll, and the search over
// them by typed words (梦见蛇咬手), full pinyin (she) or pinyin initials (mjs). The pinyin
// of every headword and keyword is worked out once, as the book is read, so a search on
// every key press converts nothing.
//
//   dream.dll ──readDreamBook──> DreamBook (entries + their pinyin) ──search──> ranked entries

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace lumora {

class Query;

struct DreamEntry {
    int id = 0;
    QString category;
    QString headword; // what was dreamt, without 梦见: 蛇, 掉牙
    QStringList keywords;
    QString reading;
};

// One name of an entry (its headword or a keyword) in the forms a search compares.
struct DreamTerm {
    qsizetype entry = 0; // index into the book's entries
    bool headword = false;
    QString text;
    QString pinyin;   // whole syllables, lower case, run together: "mengjian"
    QString initials; // the syllables' first letters: "mj"
    QList<qsizetype> syllableStarts;
    quint64 characterBits = 0; // characterBit() of each character of the text
};

// A bit for a character: two texts whose bits do not meet share no character.
inline quint64 characterBit(QChar c)
{
    return quint64(1) << (c.unicode() % 64);
}

// What a search looks for: the words typed with 梦见/梦到 and everything but letters left
// out, or, when they hold Latin letters, those letters in lower case.
struct DreamQuery {
    QString text;
    bool pinyin = false;
};

// The query for the typed words; empty text when nothing is left to look for.
DreamQuery dreamQuery(QStringView typed);

class DreamBook {
public:
    DreamBook() = default;
    explicit DreamBook(QList<DreamEntry> entries);

    const QList<DreamEntry>& entries() const { return entries_; }
    // The categories in the order their first entries come.
    QStringList categories() const;

    // The entries that match, best first: the exact headword, then those matching more
    // characters, then shorter headwords, then in the book's order. Indexes into entries().
    QList<qsizetype> search(QStringView typed) const;
    // The `count` entries whose headwords are the fewest edits away from the typed words,
    // for when the search finds nothing.
    QList<qsizetype> closest(QStringView typed, qsizetype count) const;

private:
    QList<DreamEntry> entries_;
    QList<DreamTerm> terms_;
};

// Reads the table `dreams` from the data file the query is connected to. Throws
// lumora::Error when the file or table cannot be read or a row lost a value.
DreamBook readDreamBook(Query& query);

// "梦见蛇": how an entry is named to a user.
QString dreamTitle(const DreamEntry& entry);
// The memo of an entry, as the windows show it and the command line prints it: the
// title with its category, then the reading.
QStringList dreamMemoLines(const DreamEntry& entry);

} // namespace lumora
