#include "core/calendar/HolidayFile.h"

#include "core/data/LocalPath.h"
#include "core/data/ShownText.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora {
namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

struct LineReading {
    std::optional<HolidayDay> day;
    std::optional<HolidayLineProblem> problem;
};

LineReading problemOf(int line, HolidayLineFault fault, const QString& text = {})
{
    return {std::nullopt, HolidayLineProblem{line, fault, text, 0}};
}

LineReading readLine(int line, QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return problemOf(line, HolidayLineFault::NotUtf8);
    const QStringList fields = text.split(u'\t');
    if (fields.size() != 3)
        return problemOf(line, HolidayLineFault::FieldCount, QString::number(fields.size()));
    const QString dateText = fields[0].trimmed();
    const QDate date = QDate::fromString(dateText, Qt::ISODate);
    // fromString would also take a date followed by a time.
    if (!date.isValid() || date.toString(Qt::ISODate) != dateText)
        return problemOf(line, HolidayLineFault::BadDate, dateText);
    const QString mark = fields[1].trimmed();
    if (mark != holidayMark(HolidayKind::Off) && mark != holidayMark(HolidayKind::Workday))
        return problemOf(line, HolidayLineFault::BadKind, mark);
    const QString name = fields[2].trimmed();
    if (name.isEmpty())
        return problemOf(line, HolidayLineFault::EmptyName);
    if (holdsControlCharacter(name))
        return problemOf(line, HolidayLineFault::ControlCharacter, name);
    const HolidayKind kind = mark == holidayMark(HolidayKind::Off) ? HolidayKind::Off : HolidayKind::Workday;
    return {HolidayDay{date, kind, name}, std::nullopt};
}

} // namespace

HolidayFileDays parseHolidayFile(QByteArrayView bytes)
{
    if (bytes.startsWith(kByteOrderMark))
        bytes = bytes.sliced(kByteOrderMark.size());
    HolidayFileDays file;
    QHash<QDate, int> lineOfDate;
    int lineNumber = 0;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        QByteArrayView line = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        ++lineNumber;
        // A file saved on Windows ends its lines with CR LF.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const LineReading reading = readLine(lineNumber, line);
        if (reading.problem) {
            file.problems << *reading.problem;
            continue;
        }
        const HolidayDay& day = *reading.day;
        if (const int earlier = lineOfDate.value(day.date); earlier != 0) {
            file.problems << HolidayLineProblem{lineNumber, HolidayLineFault::RepeatedDate,
                                                day.date.toString(Qt::ISODate), earlier};
            continue;
        }
        lineOfDate.insert(day.date, lineNumber);
        file.years[day.date.year()] << day;
    }
    for (QList<HolidayDay>& days : file.years)
        std::sort(days.begin(), days.end(), [](const HolidayDay& a, const HolidayDay& b) { return a.date < b.date; });
    return file;
}

UserHolidayFile readHolidayFile(const QString& userFolder)
{
    UserHolidayFile file;
    if (userFolder.isEmpty())
        return file;
    file.path = userFolder + u'/' + kUserHolidayFileName.toString();
    const QByteArray pathBytes = localBytesOfPath(file.path);
    const std::optional<LocalFileStatus> status = localFileStatus(file.path);
    if (!status) {
        // Nothing there is the usual case; a link that leads nowhere is a mistake to report.
        struct stat link {};
        if (::lstat(pathBytes.constData(), &link) == 0 && ::stat(pathBytes.constData(), &link) != 0) {
            file.state = UserHolidayFile::State::Unreadable;
            file.reason = qt_error_string(errno);
        }
        return file;
    }
    if (status->kind != LocalFileStatus::Kind::Regular) {
        file.state = UserHolidayFile::State::NotRegular;
        return file;
    }
    if (status->size > kHolidayFileLimit) {
        file.state = UserHolidayFile::State::TooLarge;
        return file;
    }
    // Opened by the path's bytes, which QFile could not name when they are not UTF-8.
    const int descriptor = ::open(pathBytes.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        file.state = UserHolidayFile::State::Unreadable;
        file.reason = qt_error_string(errno);
        return file;
    }
    QFile reader;
    if (!reader.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        file.state = UserHolidayFile::State::Unreadable;
        file.reason = reader.errorString();
        return file;
    }
    // One byte past the limit tells a file that grew since stat() from one that did not.
    const QByteArray bytes = reader.read(kHolidayFileLimit + 1);
    if (reader.error() != QFileDevice::NoError) {
        file.state = UserHolidayFile::State::Unreadable;
        file.reason = reader.errorString();
        return file;
    }
    if (bytes.size() > kHolidayFileLimit) {
        file.state = UserHolidayFile::State::TooLarge;
        return file;
    }
    static_cast<HolidayFileDays&>(file) = parseHolidayFile(bytes);
    file.state = UserHolidayFile::State::Read;
    return file;
}

} // namespace lumora
