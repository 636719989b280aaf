#pragma once
// Read-only access to the data files: a connection text and an SQL text in the Access
// dialect the program's queries are written in, the rows of the result one after the
// other, columns read as trimmed text. Only this class knows the files are SQLite.

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <memory>

namespace lumora {

class DataConnection;

class Query {
public:
    Query();
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void setConnectionString(const QString& connectionString);
    void setSql(const QString& sql);

    // Opens the data file read-only and immutable (nothing is created or changed beside
    // it) and runs the SQL text. Throws lumora::Error with a message naming the file that
    // says what is wrong: missing, not a regular file, not readable, damaged, a table or
    // column missing, or another failure of the SQL.
    void open();
    // True when the last open() returned a row.
    bool hasRow() const;
    // Moves to the next row of the result: true when there is one, else the query holds
    // no current row any more. Throws lumora::Error, as open() does, when the rest of the
    // result cannot be read (a damaged page).
    bool next();
    // The current row's column, trimmed. Throws lumora::Error for an unknown column.
    QString text(const QString& column) const;
    QString text(int position) const;
    // The names of the current row's columns, from position `first` up to but not
    // including `end` (-1: to the last), that hold no value: SQL NULL, which text() reads
    // as an empty text, as only a damaged row has it.
    QStringList nullColumns(int first = 0, int end = -1) const;
    // Ends the result; the connection to the file stays for the next open().
    void close();
    // Ends the result and lets go of the connection.
    void disconnect();

    // The file named by "Data Source=" in a connection text, its value unquoted where it
    // is quoted as OLE DB quotes values; empty when there is none or its quotes are broken.
    static QString dataSourceOf(const QString& connectionString);
    // A value for an SQL text, in single quotes with every quote inside it doubled: the
    // program writes its values into its SQL texts rather than binding them.
    static QString quoted(const QString& value);
    // An SQL text for SQLite: "top N" becomes "LIMIT N" and each #y-m-d# a parameter whose
    // value is 'YYYY-MM-DD', so texts that differ only in their dates are one statement.
    // Quoted values are left as they stand, whatever they hold.
    struct SqliteStatement {
        QString text;
        QStringList dates; // the parameters' values, in order
        bool operator==(const SqliteStatement&) const = default;
    };
    static SqliteStatement toSqlite(const QString& accessSql);

private:
    // Throws lumora::Error for the statement's error, and lets go of the connection.
    [[noreturn]] void fail();

    QString connectionString_;
    QString sql_;
    QString path_; // of the data file, for messages
    // Shared with every Query of the thread that reads the same file as it stands.
    std::shared_ptr<DataConnection> connection_;
    std::shared_ptr<QSqlQuery> query_; // a statement of the connection, borrowed while open
    QSqlRecord columns_;               // of the open result
    bool hasRow_ = false;
};

} // namespace lumora
