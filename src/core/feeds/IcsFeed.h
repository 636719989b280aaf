#pragma once
// iCalendar (RFC 5545) text of all-day events and events at a moment, as calendar programs
// read it without surprise: the calendar's properties, one VEVENT per event with a stable
// UID, an exclusive DTEND for whole days, a UTC DTSTART for a moment, TRANSP:TRANSPARENT, text escaped, lines folded at
// 75 octets without splitting a UTF-8 character, CRLF line ends.
//
//   events (CalendarFeed.h, DaySearchFeed.h, Anniversary.h) ──icsText──> UTF-8 bytes

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace lumora {

struct IcsEvent {
    QString uid;         // stable for the same day and kind, so a new feed updates, not adds
    QDate first;         // the first day
    QDate last;          // the last day, included; the feed writes the day after as DTEND
    QString summary;     // the event's title
    QString description; // optional
    QDateTime moment;    // set (UTC) for an event at a moment rather than over whole days
};

struct IcsCalendar {
    QString name;    // X-WR-CALNAME
    QDateTime stamp; // DTSTAMP of every event: when the feed was made (feedMoment())
    QList<IcsEvent> events;
};

// When a feed is made, for its DTSTAMP: the moment SOURCE_DATE_EPOCH gives where it is set
// to a number of seconds (so a build can reproduce a feed byte for byte), else now; UTC.
QDateTime feedMoment();

// The whole feed, UTF-8 with CRLF line ends.
QByteArray icsText(const IcsCalendar& calendar);

// A UID from its parts: "20150219-lunar@lumora"; parts that are not ASCII letters, digits
// or '-' are percent-encoded, so the UID stays the same wherever it is read.
QString icsUid(const QDate& date, const QString& kind);

// TEXT value escaping: \\ \; \, and \n for a line break.
QString icsEscaped(const QString& text);
// One content line folded: at most 75 octets a line, continuation lines led by a blank,
// never inside a UTF-8 character; each line ends in CRLF.
QByteArray icsFolded(const QString& line);

} // namespace lumora
