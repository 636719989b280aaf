#include "core/data/SafeFileWriting.h"

#include "core/data/Error.h"
#include "core/data/LocalPath.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace lumora {
namespace {

// As many links as the system itself follows before it gives up (Linux's MAXSYMLINKS).
constexpr int kMaxLinkHops = 40;

// Where a write to `path` lands: a symbolic link is followed to the name it holds, which
// may not exist yet, so that the link itself stays a link.
QString writeTarget(const QString& path)
{
    QString target = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    throw Error(QStringLiteral("无法保存：%1 的符号链接层层相连，找不到要写的文件，文件未保存").arg(shownPath(path)));
}

// Writes every byte, or stops at the first write that fails. A full disk first shows as
// a short write that raises no error; the next write fails with the system's reason.
bool writeEvery(QFileDevice& file, const QByteArray& bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

QString writeFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("写入文件 %1 时出错（%2），文件未保存").arg(shownPath(path), reason);
}

// A device, a pipe or a socket cannot be replaced by a file: its bytes go to it directly.
void writeInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Error(QStringLiteral("无法打开 %1 写入（%2），文件未保存").arg(shownPath(path), file.errorString()));
    if (!writeEvery(file, bytes))
        throw Error(writeFailure(path, file.errorString()));
}

// A regular file is replaced only once every byte of the new content is on disk.
void replaceWhole(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    QSaveFile file(path);
    // Unbuffered, so each write reports what really reached the disk.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Error(QStringLiteral("无法在文件夹 %1 中写入文件（%2），%3 未保存")
                        .arg(shownPath(target.absolutePath()), file.errorString(), target.fileName()));
    if (!writeEvery(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw Error(writeFailure(path, reason));
    }
    if (!file.commit())
        throw Error(writeFailure(path, file.errorString()));
}

} // namespace

void writeFileWhole(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        throw Error(QStringLiteral("无法保存：没有给出文件名，文件未保存"));
    if (path.endsWith(QLatin1Char('/')))
        throw Error(QStringLiteral("无法保存：%1 以“/”结尾，是文件夹而不是文件名，文件未保存").arg(shownPath(path)));
    const QString target = writeTarget(path);
    const QFileInfo info(target);
    if (info.isDir())
        throw Error(QStringLiteral("无法保存：%1 是一个文件夹，文件未保存").arg(shownPath(target)));
    if (info.exists() && !info.isFile()) {
        writeInPlace(target, bytes);
        return;
    }
    if (info.exists() && !info.isWritable())
        throw Error(QStringLiteral("无法保存：文件 %1 是只读的，文件未保存").arg(shownPath(target)));
    replaceWhole(target, bytes);
}

} // namespace lumora
