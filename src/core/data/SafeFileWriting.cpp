#include "core/data/SafeFileWriting.h"

#include "core/data/Error.h"
#include "core/data/LocalPath.h"
#include "core/data/WindowWords.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// Every file is reached by the bytes of its name (LocalPath.h), never through QFile or
// QSaveFile: they would write a name that is not UTF-8 under U+FFFD, so that two names in
// GBK could land on one file.

namespace lumora {
namespace {

// As many links as the system itself follows before it gives up (Linux's MAXSYMLINKS).
constexpr int kMaxLinkHops = 40;
// Tries at a name for the temporary file that no file in the folder has yet.
constexpr int kTemporaryNameTries = 100;

QString systemReason()
{
    return qt_error_string(errno);
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// Where a write to `path` lands: a symbolic link is followed to the name it holds, which
// may not exist yet, so that the link itself stays a link. Absolute, for the messages.
QString writeTarget(const QString& path)
{
    QString target = absoluteLocalPath(path);
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        const QByteArray bytes = localBytesOfPath(target);
        struct stat status {};
        if (::lstat(bytes.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return target;
        char held[PATH_MAX];
        const ssize_t length = ::readlink(bytes.constData(), held, sizeof held);
        if (length < 0 || length == qsizetype(sizeof held))
            return target; // the write that follows names the reason
        const QString link = pathFromLocalBytes(QByteArray(held, length));
        target = link.startsWith(QLatin1Char('/')) ? link : folderOf(target) + QLatin1Char('/') + link;
    }
    throw Error(WindowWords::tr("无法保存：%1 的符号链接层层相连，找不到要写的文件，文件未保存").arg(shownPath(path)));
}

// The file as the messages name it: as given, and the file it links to when it is a link.
QString shownTarget(const QString& path, const QString& target)
{
    if (absoluteLocalPath(path) == target)
        return shownPath(path);
    return WindowWords::tr("%1（符号链接 %2 指向的文件）").arg(shownPath(target), shownPath(path));
}

// Writes every byte, or stops at the first write that fails with errno set. A full disk
// first shows as a short write; the next write fails with the system's reason.
bool writeEvery(int descriptor, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0) {
            if (step == 0)
                errno = EIO;
            return false;
        }
        written += step;
    }
    return true;
}

QString writeFailure(const QString& shown, const QString& reason)
{
    return WindowWords::tr("写入文件 %1 时出错（%2），文件未保存").arg(shown, reason);
}

// Keeps the system's reason for the first step that failed.
bool recorded(bool done, QString& reason)
{
    if (!done && reason.isEmpty())
        reason = systemReason();
    return done;
}

// A device, a pipe or a socket cannot be replaced by a file: its bytes go to it directly.
void writeInPlace(const QString& target, const QString& shown, const QByteArray& bytes)
{
    const int descriptor = ::open(localBytesOfPath(target).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0)
        throw Error(WindowWords::tr("无法打开 %1 写入（%2），文件未保存").arg(shown, systemReason()));
    QString reason;
    const bool written = recorded(writeEvery(descriptor, bytes), reason);
    if (!recorded(::close(descriptor) == 0, reason) || !written)
        throw Error(writeFailure(shown, reason));
}

// A new file in `folder` under a name no file there has, with the mode any new file gets
// (the umask applied); -1 with errno set when none can be made.
int openTemporaryFile(const QString& folder, QByteArray& name)
{
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        name = localBytesOfPath(folder) + "/.lumora-" +
               QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

QString folderFailure(const QString& target, const QString& shown, int error)
{
    const QString folder = folderOf(target);
    if (error == ENOENT)
        return WindowWords::tr("无法保存 %1：文件夹 %2 不存在，文件未保存").arg(shown, shownPath(folder));
    return WindowWords::tr("无法在文件夹 %1 中写入文件（%2），%3 未保存")
        .arg(shownPath(folder), qt_error_string(error), shown);
}

// A regular file is replaced only once every byte of the new content is on disk; it keeps
// the permissions it had.
void replaceWhole(const QString& target, const QString& shown, const QByteArray& bytes,
                  const std::optional<mode_t>& keptMode)
{
    QByteArray temporary;
    const int descriptor = openTemporaryFile(folderOf(target), temporary);
    if (descriptor < 0)
        throw Error(folderFailure(target, shown, errno));
    QString reason;
    bool done = recorded(!keptMode || ::fchmod(descriptor, *keptMode) == 0, reason) &&
                recorded(writeEvery(descriptor, bytes), reason) && recorded(::fsync(descriptor) == 0, reason);
    done = recorded(::close(descriptor) == 0, reason) && done;
    done = done && recorded(::rename(temporary.constData(), localBytesOfPath(target).constData()) == 0, reason);
    if (!done) {
        ::unlink(temporary.constData());
        throw Error(writeFailure(shown, reason));
    }
}

} // namespace

void writeFileWhole(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        throw Error(WindowWords::tr("无法保存：没有给出文件名，文件未保存"));
    if (path.endsWith(QLatin1Char('/')))
        throw Error(WindowWords::tr("无法保存：%1 以“/”结尾，是文件夹而不是文件名，文件未保存").arg(shownPath(path)));
    const QString target = writeTarget(path);
    const QString shown = shownTarget(path, target);
    const QByteArray targetBytes = localBytesOfPath(target);
    struct stat status {};
    if (::stat(targetBytes.constData(), &status) != 0) {
        replaceWhole(target, shown, bytes, std::nullopt);
        return;
    }
    if (S_ISDIR(status.st_mode))
        throw Error(WindowWords::tr("无法保存：%1 是一个文件夹，文件未保存").arg(shown));
    if (!S_ISREG(status.st_mode)) {
        writeInPlace(target, shown, bytes);
        return;
    }
    if (::access(targetBytes.constData(), W_OK) != 0)
        throw Error(WindowWords::tr("无法保存：文件 %1 是只读的，文件未保存").arg(shown));
    replaceWhole(target, shown, bytes, status.st_mode & 07777);
}

} // namespace lumora
