#include "core/feeds/IcsFeed.h"

#include <QUrl>

#include <algorithm>
#include <array>

namespace lumora {
namespace {

constexpr qsizetype kMaxLineOctets = 75;
constexpr QStringView kProductId = u"-//Lumora//Lumora calendar feed//ZH";
constexpr QStringView kUidDomain = u"lumora";

struct TextEscape {
    QChar character;
    QStringView written;
};

// clang-format off
// What a TEXT value may not hold as it is (RFC 5545, 3.3.11). A CRLF break is written
// once, as \n: its CR is dropped.
constexpr std::array kTextEscapes{
    TextEscape{u'\\', u"\\\\"},
    TextEscape{u';',  u"\\;"},
    TextEscape{u',',  u"\\,"},
    TextEscape{u'\n', u"\\n"},
    TextEscape{u'\r', u""},
};
// clang-format on

QString dateValue(const QDate& date)
{
    return date.toString(u"yyyyMMdd");
}

QString stampValue(const QDateTime& stamp)
{
    return stamp.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'");
}

} // namespace

QString icsEscaped(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar ch : text) {
        const auto* escape = std::find_if(kTextEscapes.begin(), kTextEscapes.end(),
                                          [ch](const TextEscape& row) { return row.character == ch; });
        if (escape == kTextEscapes.end())
            escaped += ch;
        else
            escaped += escape->written;
    }
    return escaped;
}

QByteArray icsFolded(const QString& line)
{
    QByteArray folded;
    qsizetype lineOctets = 0;
    for (qsizetype at = 0; at < line.size();) {
        // A surrogate pair is one character of four octets: never split.
        const qsizetype units = line[at].isHighSurrogate() && at + 1 < line.size() ? 2 : 1;
        const QByteArray octets = QStringView(line).sliced(at, units).toUtf8();
        if (lineOctets + octets.size() > kMaxLineOctets) {
            folded += "\r\n ";
            lineOctets = 1;
        }
        folded += octets;
        lineOctets += octets.size();
        at += units;
    }
    return folded + "\r\n";
}

QString icsUid(const QDate& date, const QString& kind)
{
    const QByteArray kindText = QUrl::toPercentEncoding(kind, "-");
    return QStringLiteral("%1-%2@%3").arg(dateValue(date), QString::fromLatin1(kindText), kUidDomain);
}

QDateTime feedMoment()
{
    bool isNumber = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&isNumber);
    if (isNumber && seconds >= 0)
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    return QDateTime::currentDateTimeUtc();
}

QByteArray icsText(const IcsCalendar& calendar)
{
    QByteArray text;
    auto line = [&text](QStringView name, const QString& value) { text += icsFolded(name.toString() + u':' + value); };
    line(u"BEGIN", QStringLiteral("VCALENDAR"));
    line(u"PRODID", kProductId.toString());
    line(u"VERSION", QStringLiteral("2.0"));
    line(u"CALSCALE", QStringLiteral("GREGORIAN"));
    line(u"X-WR-CALNAME", icsEscaped(calendar.name));
    const QString stamp = stampValue(calendar.stamp);
    for (const IcsEvent& event : calendar.events) {
        line(u"BEGIN", QStringLiteral("VEVENT"));
        line(u"UID", event.uid);
        line(u"DTSTAMP", stamp);
        if (event.moment.isValid()) {
            // No DTEND: an event at a moment ends where it starts.
            line(u"DTSTART", stampValue(event.moment));
        } else {
            line(u"DTSTART;VALUE=DATE", dateValue(event.first));
            line(u"DTEND;VALUE=DATE", dateValue(event.last.addDays(1)));
        }
        line(u"SUMMARY", icsEscaped(event.summary));
        if (!event.description.isEmpty())
            line(u"DESCRIPTION", icsEscaped(event.description));
        line(u"TRANSP", QStringLiteral("TRANSPARENT"));
        line(u"END", QStringLiteral("VEVENT"));
    }
    line(u"END", QStringLiteral("VCALENDAR"));
    return text;
}

} // namespace lumora
