#pragma once
// An iCalendar feed as libical reads it, for tests that check the program's feeds with a
// parser of its own rather than with string compares.

#include <libical/ical.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

struct ParsedEvent {
    QString uid;
    QDate start; // DTSTART, a date
    QDate end;   // DTEND, a date, exclusive
    bool allDay = false;
    QDateTime moment; // DTSTART of an event at a moment, in UTC; invalid for whole days
    bool transparent = false;
    bool stamped = false; // a DTSTAMP in UTC
    QString summary;
    QString description;
};

struct ParsedFeed {
    bool parsed = false; // a VCALENDAR came back
    // What libical flagged while parsing. Its iTIP restriction check is left out: it wants
    // an ORGANIZER in every published event, which a feed of days has no one to name.
    int errors = 0;
    QString version;       // VERSION
    QString productId;     // PRODID
    QString calendarScale; // CALSCALE
    bool publish = false;  // METHOD:PUBLISH
    QString name;          // X-WR-CALNAME
    QList<ParsedEvent> events;
};

inline QDate icsDate(const icaltimetype& time)
{
    return QDate(time.year, time.month, time.day);
}

inline QString icsPropertyText(icalcomponent* component, icalproperty_kind kind)
{
    icalproperty* property = icalcomponent_get_first_property(component, kind);
    return property ? QString::fromUtf8(icalproperty_get_value_as_string(property)) : QString();
}

inline ParsedFeed parseIcs(const QByteArray& text)
{
    ParsedFeed feed;
    icalcomponent* calendar = icalparser_parse_string(text.constData());
    if (calendar == nullptr || icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT) {
        if (calendar)
            icalcomponent_free(calendar);
        return feed;
    }
    feed.parsed = true;
    feed.errors += icalcomponent_count_errors(calendar);
    feed.version = icsPropertyText(calendar, ICAL_VERSION_PROPERTY);
    feed.productId = icsPropertyText(calendar, ICAL_PRODID_PROPERTY);
    feed.calendarScale = icsPropertyText(calendar, ICAL_CALSCALE_PROPERTY);
    feed.publish = icalcomponent_get_method(calendar) == ICAL_METHOD_PUBLISH;
    for (icalproperty* x = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY); x;
         x = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY)) {
        if (QByteArray(icalproperty_get_x_name(x)) == "X-WR-CALNAME")
            feed.name = QString::fromUtf8(icalproperty_get_x(x));
    }
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        ParsedEvent parsed;
        parsed.uid = QString::fromUtf8(icalcomponent_get_uid(event));
        const icaltimetype start = icalcomponent_get_dtstart(event);
        const icaltimetype end = icalcomponent_get_dtend(event);
        parsed.start = icsDate(start);
        parsed.end = icsDate(end);
        parsed.allDay = start.is_date && end.is_date;
        if (!start.is_date && icaltime_is_utc(start))
            parsed.moment = QDateTime(icsDate(start), QTime(start.hour, start.minute, start.second), Qt::UTC);
        const icaltimetype stamp = icalcomponent_get_dtstamp(event);
        parsed.stamped = !icaltime_is_null_time(stamp) && icaltime_is_utc(stamp);
        icalproperty* transp = icalcomponent_get_first_property(event, ICAL_TRANSP_PROPERTY);
        parsed.transparent = transp && icalproperty_get_transp(transp) == ICAL_TRANSP_TRANSPARENT;
        parsed.summary = QString::fromUtf8(icalcomponent_get_summary(event));
        const char* description = icalcomponent_get_description(event);
        parsed.description = description ? QString::fromUtf8(description) : QString();
        feed.events << parsed;
    }
    icalcomponent_free(calendar);
    return feed;
}
