#include "core/data/LocalPath.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora {
namespace {

constexpr char16_t kKeptByteBase = 0xDC00;
constexpr char16_t kFirstKeptByte = kKeptByteBase + 0x80; // bytes below 0x80 are valid UTF-8
constexpr char16_t kLastKeptByte = kKeptByteBase + 0xFF;

// The length of the UTF-8 sequence a lead byte opens; 0 for a byte that opens none.
qsizetype sequenceLength(quint8 lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool isKeptByte(QChar c)
{
    return c.unicode() >= kFirstKeptByte && c.unicode() <= kLastKeptByte;
}

qint64 nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

QString pathFromLocalBytes(const QByteArray& bytes)
{
    QString path;
    path.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = sequenceLength(quint8(bytes[at]));
        const QByteArrayView sequence(bytes.constData() + at, std::min(length, bytes.size() - at));
        if (length > 0 && sequence.size() == length && sequence.isValidUtf8()) {
            path += QString::fromUtf8(sequence);
            at += length;
        } else {
            path += QChar(char16_t(kKeptByteBase + quint8(bytes[at])));
            ++at;
        }
    }
    return path;
}

QByteArray localBytesOfPath(const QString& path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype runStart = 0; // of the characters not yet converted
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (path[at].isHighSurrogate() && at + 1 < path.size() && path[at + 1].isLowSurrogate()) {
            ++at; // a pair is a character, never a kept byte
        } else if (isKeptByte(path[at])) {
            bytes += QStringView(path).sliced(runStart, at - runStart).toUtf8();
            bytes += char(path[at].unicode() - kKeptByteBase);
            runStart = at + 1;
        }
    }
    bytes += QStringView(path).sliced(runStart).toUtf8();
    return bytes;
}

QString absoluteLocalPath(const QString& path)
{
    if (QDir::isAbsolutePath(path))
        return path;
    char folder[PATH_MAX];
    if (::getcwd(folder, sizeof folder) == nullptr)
        return QDir::current().absoluteFilePath(path);
    return pathFromLocalBytes(QByteArray(folder)) + QLatin1Char('/') + path;
}

QString programFolder()
{
#ifdef Q_OS_LINUX
    char file[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", file, sizeof file);
    if (length > 0 && length < qsizetype(sizeof file)) {
        const QByteArray bytes(file, length);
        return pathFromLocalBytes(bytes.left(std::max<qsizetype>(bytes.lastIndexOf('/'), 1)));
    }
#endif
    return QCoreApplication::applicationDirPath();
}

QString shownPath(const QString& path)
{
    QString shown;
    shown.reserve(path.size());
    for (const QChar c : QDir::toNativeSeparators(path)) {
        if (isKeptByte(c))
            shown += QStringLiteral("\\x") +
                     QString::number(c.unicode() - kKeptByteBase, 16).toUpper().rightJustified(2, u'0');
        else
            shown += c;
    }
    return shown;
}

std::optional<LocalFileStatus> localFileStatus(const QString& path)
{
    struct stat status {};
    if (::stat(localBytesOfPath(path).constData(), &status) != 0)
        return std::nullopt;
    using Kind = LocalFileStatus::Kind;
    const Kind kind = S_ISDIR(status.st_mode) ? Kind::Folder : S_ISREG(status.st_mode) ? Kind::Regular : Kind::Other;
    return LocalFileStatus{kind, qint64(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

} // namespace lumora
