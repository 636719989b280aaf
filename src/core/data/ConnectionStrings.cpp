#include "core/data/ConnectionStrings.h"

#include "core/data/DataFolder.h"

#include <QDir>

namespace lumora {
namespace {

// A connection-string value as written: plain when nothing in it would be read as syntax,
// else quoted as OLE DB quotes values (double quotes, or single quotes around a value that
// holds a double quote; the enclosing quote doubled inside when the value holds both).
QString quotedValue(const QString& value)
{
    const bool plain = !value.isEmpty() && !value.front().isSpace() && !value.back().isSpace() &&
                       !value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('=')) &&
                       !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\''));
    if (plain)
        return value;
    if (!value.contains(QLatin1Char('"')))
        return QLatin1Char('"') + value + QLatin1Char('"');
    if (!value.contains(QLatin1Char('\'')))
        return QLatin1Char('\'') + value + QLatin1Char('\'');
    QString doubled = value;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString connectionStringFor(const QString& folder, const QString& fileName)
{
    const QString path = QDir(folder).filePath(fileName);
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Persist Security Info=True")
        .arg(quotedValue(QDir::toNativeSeparators(path)));
}

} // namespace

QString DreamConnectionString()
{
    return dreamConnectionStringIn(dataFolder());
}

QString BirthConnectionString()
{
    return birthConnectionStringIn(dataFolder());
}

QString dreamConnectionStringIn(const QString& folder)
{
    return connectionStringFor(folder, QStringLiteral("dream.dll"));
}

QString birthConnectionStringIn(const QString& folder)
{
    return connectionStringFor(folder, QStringLiteral("VeltaBirth.dll"));
}

} // namespace lumora
