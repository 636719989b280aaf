#include "core/data/Query.h"

#include "core/data/DataFileCheck.h"
#include "core/data/Error.h"
#include "core/data/LocalPath.h"
#include "core/data/WindowWords.h"

#include <QAtomicInteger>
#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

#include <cstdlib>
#include <cstring>
#include <map>

namespace lumora {
namespace {

QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("lumora-query-%1").arg(counter.fetchAndAddRelaxed(1));
}

// An SQLite URI that opens the file read-only and immutable: SQLite then takes no locks
// and never creates a journal, WAL or shared-memory file beside it, so a read-only folder
// works and nothing beside the data file changes. Everything but unreserved characters,
// "/" and ":" (a Windows drive) is percent-encoded, so "?", "#", "%" and ";" stay part of
// the path.
QString immutableUri(const QString& absolutePath)
{
    QString path = QDir::fromNativeSeparators(absolutePath);
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/')); // "C:/…" becomes "/C:/…", as SQLite expects
    // Encoded from the path's bytes, so a name that is not UTF-8 reaches SQLite unchanged.
    return QStringLiteral("file://") + QString::fromLatin1(localBytesOfPath(path).toPercentEncoding("/:")) +
           QStringLiteral("?mode=ro&immutable=1");
}

// SQLite opens no file whose full path, links resolved, is longer than this many bytes:
// its limit of 512 bytes leaves room for the 8 of a journal's suffix.
constexpr qsizetype kLongestSqlitePath = 504;

// Throws lumora::Error saying so when the path is too long for SQLite to open.
void checkPathLength(const QString& absolutePath)
{
    const QByteArray bytes = localBytesOfPath(absolutePath);
    char* resolved = ::realpath(bytes.constData(), nullptr);
    const qsizetype length = resolved != nullptr ? qsizetype(std::strlen(resolved)) : bytes.size();
    std::free(resolved);
    if (length > kLongestSqlitePath)
        throw Error(WindowWords::tr("数据文件的路径太长，无法打开（%1 字节，最多 %2 字节）：%3")
                        .arg(length)
                        .arg(kLongestSqlitePath)
                        .arg(shownPath(absolutePath)));
}

// What a failed statement means for the user: the file is damaged, or it lacks a table or
// column the program reads (an old or foreign file under the right name).
QString failureMessage(const QString& path, const QSqlError& error)
{
    static const QRegularExpression missing(QStringLiteral("^no such (table|column): (\\S+)"));
    const QString code = error.nativeErrorCode();
    if (code == QLatin1String("11") || code == QLatin1String("26")) // SQLITE_CORRUPT, SQLITE_NOTADB
        return damagedDataFileMessage(path);
    if (const QRegularExpressionMatch match = missing.match(error.databaseText()); match.hasMatch()) {
        const QString what =
            match.captured(1) == QLatin1String("table") ? WindowWords::tr("数据表") : WindowWords::tr("字段");
        return WindowWords::tr("数据文件中没有%1 %2：%3").arg(what, match.captured(2), shownPath(path));
    }
    return WindowWords::tr("无法读取数据文件：%1（%2）").arg(shownPath(path), error.text());
}

// The end of the quoted value that starts at `at`: just past its closing quote, where a
// doubled quote inside it stands for one; the end of the text when it is never closed.
qsizetype quotedValueEnd(QStringView sql, qsizetype at)
{
    for (qsizetype i = at + 1; i < sql.size(); ++i) {
        if (sql[i] != QLatin1Char('\''))
            continue;
        if (i + 1 < sql.size() && sql[i + 1] == QLatin1Char('\''))
            ++i;
        else
            return i + 1;
    }
    return sql.size();
}

// The file a connection reads, as it was when connected.
struct FileStamp {
    QString absolutePath;
    std::optional<LocalFileStatus> status; // its change time moves with a rename over it too
    bool operator==(const FileStamp&) const = default;
};

} // namespace

// A connection to a data file. A new one reads the file's schema and pages before its
// first statement, which costs more than most statements: so every Query of a thread that
// reads the same file, as it stands, shares one, and the thread keeps it between queries.
class DataConnection {
public:
    explicit DataConnection(const FileStamp& stamp) : name_(nextConnectionName()), stamp_(stamp) {}
    ~DataConnection()
    {
        statements_.clear(); // no query may outlive the connection
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        } // the handle must be gone before the connection is removed
        QSqlDatabase::removeDatabase(name_);
    }
    DataConnection(const DataConnection&) = delete;
    DataConnection& operator=(const DataConnection&) = delete;

    const FileStamp& stamp() const { return stamp_; }

    // The statement for an SQLite text, prepared on this connection: the one kept from an
    // earlier query when no Query holds it, else a new one. Parsing is a third of a day's
    // query, and the days' queries differ only in their parameters. A statement that
    // failed to prepare comes back with its error and is not kept.
    std::shared_ptr<QSqlQuery> statement(const QString& text)
    {
        const auto kept = statements_.find(text);
        if (kept != statements_.end() && kept->second.use_count() == 1)
            return kept->second;
        auto query = std::make_shared<QSqlQuery>(QSqlDatabase::database(name_, false));
        query->setForwardOnly(true);
        if (query->prepare(text) && kept == statements_.end()) {
            // Texts that hold typed values (a phone key, a pair of animals) would pile up.
            if (statements_.size() == kKeptStatements)
                statements_.clear();
            statements_.emplace(text, query);
        }
        return query;
    }

    // The thread's connection to the file as it stands now, opened when there is none or
    // the file changed since; `name` is the file as messages name it (the connection text
    // when that names no file). Throws lumora::Error when it is missing, wrong or damaged
    // (checkDataFile) or cannot be opened.
    static std::shared_ptr<DataConnection> to(const FileStamp& stamp, const QString& name)
    {
        std::shared_ptr<DataConnection>& kept = keptConnections()[stamp.absolutePath];
        // A file as it stood when connected was checked then.
        if (kept && kept->stamp_ == stamp)
            return kept;
        checkDataFile(name);
        kept.reset(); // a Query still reading the file as it was keeps its own share
        checkPathLength(stamp.absolutePath);
        auto connection = std::make_shared<DataConnection>(stamp);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection->name_);
        db.setDatabaseName(immutableUri(stamp.absolutePath));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (!db.open())
            throw Error(WindowWords::tr("无法打开数据文件：%1（%2）").arg(shownPath(name), db.lastError().text()));
        kept = connection;
        return connection;
    }

    // After a failed statement the file is opened anew next time, in case it was mended.
    static void forget(const std::shared_ptr<DataConnection>& connection)
    {
        auto& kept = keptConnections();
        if (const auto found = kept.find(connection->stamp_.absolutePath);
            found != kept.end() && found->second == connection)
            kept.erase(found);
    }

private:
    // Connections are bound to the thread that made them.
    static std::map<QString, std::shared_ptr<DataConnection>>& keptConnections()
    {
        thread_local std::map<QString, std::shared_ptr<DataConnection>> kept;
        return kept;
    }

    static constexpr std::size_t kKeptStatements = 32;

    QString name_;
    FileStamp stamp_;
    std::map<QString, std::shared_ptr<QSqlQuery>> statements_;
};

Query::Query() = default;

Query::~Query()
{
    disconnect();
}

void Query::setConnectionString(const QString& connectionString)
{
    connectionString_ = connectionString;
}

void Query::setSql(const QString& sql)
{
    sql_ = sql;
}

QString Query::dataSourceOf(const QString& connectionString)
{
    // "key=value;…": keys without case, values trimmed unless quoted in "…" or '…', where
    // the enclosing quote doubled stands for itself.
    const QStringView text(connectionString);
    qsizetype at = 0;
    while (at < text.size()) {
        if (text[at] == QLatin1Char(';') || text[at].isSpace()) {
            ++at; // an empty entry
            continue;
        }
        const qsizetype equals = text.indexOf(QLatin1Char('='), at);
        if (equals < 0)
            return QString();
        const QStringView key = text.sliced(at, equals - at).trimmed();
        at = equals + 1;
        while (at < text.size() && text[at].isSpace())
            ++at;

        QString value;
        if (at < text.size() && (text[at] == QLatin1Char('"') || text[at] == QLatin1Char('\''))) {
            const QChar quote = text[at++];
            for (;; ++at) {
                if (at == text.size())
                    return QString(); // unterminated: no trustworthy file name
                if (text[at] == quote) {
                    if (at + 1 < text.size() && text[at + 1] == quote)
                        ++at;
                    else
                        break;
                }
                value += text[at];
            }
            ++at;
            while (at < text.size() && text[at].isSpace())
                ++at;
            if (at < text.size() && text[at] != QLatin1Char(';'))
                return QString(); // text after the closing quote
        } else {
            qsizetype end = text.indexOf(QLatin1Char(';'), at);
            if (end < 0)
                end = text.size();
            value = text.sliced(at, end - at).trimmed().toString();
            at = end;
        }
        ++at; // past the ';'
        if (key.compare(QLatin1String("Data Source"), Qt::CaseInsensitive) == 0)
            return value;
    }
    return QString();
}

QString Query::quoted(const QString& value)
{
    QString text = value;
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

Query::SqliteStatement Query::toSqlite(const QString& accessSql)
{
    static const QRegularExpression top(QStringLiteral("\\btop\\s+(\\d+)\\s+"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dateLiteral(QStringLiteral("#(\\d+)-(\\d+)-(\\d+)#"));

    SqliteStatement statement;
    QString limit;
    // Only the SQL between quoted values is translated: a value is the user's text.
    for (qsizetype at = 0; at < accessSql.size();) {
        if (accessSql[at] == QLatin1Char('\'')) {
            const qsizetype end = quotedValueEnd(accessSql, at);
            statement.text += QStringView(accessSql).sliced(at, end - at);
            at = end;
            continue;
        }
        qsizetype end = accessSql.indexOf(QLatin1Char('\''), at);
        if (end < 0)
            end = accessSql.size();
        QString plain = accessSql.sliced(at, end - at);
        at = end;
        if (limit.isEmpty()) {
            if (const QRegularExpressionMatch match = top.match(plain); match.hasMatch()) {
                limit = QStringLiteral(" LIMIT ") + match.captured(1);
                plain.remove(match.capturedStart(), match.capturedLength());
            }
        }
        // Dates are stored as ISO text, so #2015-6-9# and #2015-06-09# name the same day.
        qsizetype copied = 0;
        for (auto it = dateLiteral.globalMatch(plain); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            statement.text += QStringView(plain).mid(copied, match.capturedStart() - copied);
            statement.text += QLatin1Char('?');
            statement.dates << QStringLiteral("%1-%2-%3")
                                   .arg(match.captured(1).toInt(), 4, 10, QLatin1Char('0'))
                                   .arg(match.captured(2).toInt(), 2, 10, QLatin1Char('0'))
                                   .arg(match.captured(3).toInt(), 2, 10, QLatin1Char('0'));
            copied = match.capturedEnd();
        }
        statement.text += QStringView(plain).mid(copied);
    }
    statement.text += limit;
    return statement;
}

void Query::open()
{
    close();

    path_ = dataSourceOf(connectionString_);
    const FileStamp stamp{absoluteLocalPath(path_), localFileStatus(path_)};
    if (!connection_ || connection_->stamp() != stamp)
        connection_ = DataConnection::to(stamp, path_.isEmpty() ? connectionString_ : path_);

    const SqliteStatement statement = toSqlite(sql_);
    query_ = connection_->statement(statement.text);
    if (query_->lastError().type() == QSqlError::NoError) { // prepared
        for (qsizetype i = 0; i < statement.dates.size(); ++i)
            query_->bindValue(int(i), statement.dates[i]);
        if (query_->exec()) {
            columns_ = query_->record(); // built anew by every record() call
            hasRow_ = query_->next();
            if (hasRow_ || query_->lastError().type() == QSqlError::NoError)
                return;
        }
    }
    fail();
}

void Query::fail()
{
    const QString failure = failureMessage(path_, query_->lastError());
    DataConnection::forget(connection_);
    disconnect();
    throw Error(failure);
}

bool Query::hasRow() const
{
    return hasRow_;
}

bool Query::next()
{
    if (!hasRow_)
        return false;
    hasRow_ = query_->next();
    // A page that cannot be read ends the rows as the last row would; only the error
    // tells them apart.
    if (!hasRow_ && query_->lastError().type() != QSqlError::NoError)
        fail();
    return hasRow_;
}

QString Query::text(const QString& column) const
{
    if (!hasRow_)
        throw Error(WindowWords::tr("数据查询没有返回记录"));
    const int position = columns_.indexOf(column);
    if (position < 0)
        throw Error(WindowWords::tr("数据文件中没有字段 %1：%2").arg(column, shownPath(path_)));
    return query_->value(position).toString().trimmed();
}

QString Query::text(int position) const
{
    if (!hasRow_)
        throw Error(WindowWords::tr("数据查询没有返回记录"));
    if (position < 0 || position >= columns_.count())
        throw Error(WindowWords::tr("数据文件中没有第 %1 个字段：%2").arg(position + 1).arg(shownPath(path_)));
    return query_->value(position).toString().trimmed();
}

QStringList Query::nullColumns(int first, int end) const
{
    QStringList names;
    if (!hasRow_)
        return names;
    const int last = end < 0 ? columns_.count() : std::min(end, int(columns_.count()));
    for (int position = std::max(first, 0); position < last; ++position) {
        if (query_->isNull(position))
            names << columns_.fieldName(position);
    }
    return names;
}

void Query::close()
{
    hasRow_ = false;
    columns_.clear();
    if (query_)
        query_->finish(); // ready for the next Query the connection hands it to
    query_.reset();
}

void Query::disconnect()
{
    close();
    connection_.reset();
}

} // namespace lumora
