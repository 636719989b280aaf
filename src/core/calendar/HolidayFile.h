#pragma once
// A holiday file the user writes to add or correct years of the official holidays: the
// shipped holidays.tsv's own form, one day a line, `YYYY-MM-DD<TAB>休|班<TAB>NAME`, UTF-8.
// Blank lines and lines starting with "#" (a note of the notice the days come from) are
// passed over. A line that cannot be read is left out and reported; the rest still count.
//
//   bytes ──parseHolidayFile──> the days by year, and a HolidayLineProblem per bad line
//   user data folder ──readHolidayFile──> the same from holidays.tsv there, or why it could not be read

#include "core/calendar/Holidays.h"

#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QString>

namespace lumora {

enum class HolidayLineFault {
    NotUtf8,          // bytes that are not UTF-8 text
    FieldCount,       // not three fields separated by tabs; `text` holds the count
    BadDate,          // the first field is not a real day written YYYY-MM-DD
    BadKind,          // the second is neither 休 nor 班
    EmptyName,        // the third is empty
    ControlCharacter, // the name holds a control character, which would split a line or a feed
    RepeatedDate,     // the day is listed already, on line `earlierLine`; the first line counts
};

struct HolidayLineProblem {
    int line = 0; // 1-based
    HolidayLineFault fault = HolidayLineFault::NotUtf8;
    QString text; // the field at fault as written, for the message to quote
    int earlierLine = 0;
};

struct HolidayFileDays {
    QMap<int, QList<HolidayDay>> years; // by year, each year's days in date order
    QList<HolidayLineProblem> problems; // in line order
};

HolidayFileDays parseHolidayFile(QByteArrayView bytes);

// "holidays.tsv", in the user data folder (ApplicationIdentity.h).
inline constexpr QStringView kUserHolidayFileName = u"holidays.tsv";

// Larger than any honest holiday file (a year is about a kilobyte): not read.
inline constexpr qint64 kHolidayFileLimit = 1024 * 1024;

struct UserHolidayFile : HolidayFileDays {
    enum class State {
        Missing,    // no file there, the usual case: no years, nothing to say
        Read,       // read, its good lines in `years`
        NotRegular, // a folder, a FIFO or a device stands there
        TooLarge,   // larger than kHolidayFileLimit
        Unreadable, // opening or reading failed, for `reason`
    };
    QString path; // empty when there is no user data folder to look in
    State state = State::Missing;
    QString reason; // the system's words, when Unreadable
};

// The holiday file in `userFolder`. Only a regular file is read (a FIFO would block the
// program), and only ever read.
UserHolidayFile readHolidayFile(const QString& userFolder);

} // namespace lumora
