#pragma once
// A folder named by bytes that need not be UTF-8 (a GBK name, as an archive from a
// Chinese Windows machine leaves it), in a temporary folder, with files put in it by
// copy, link or move. It removes what it holds itself: QDir reads names as UTF-8 and
// could not.

#include "core/data/LocalPath.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class BytesNamedFolder {
public:
    explicit BytesNamedFolder(const QByteArray& name)
        : path_(lumora::pathFromLocalBytes(QFile::encodeName(dir_.path()) + '/' + name)),
          made_(dir_.isValid() && ::mkdir(bytesOf(path_).constData(), 0700) == 0)
    {
    }
    ~BytesNamedFolder()
    {
        for (const QString& name : held_)
            ::unlink(bytesOf(filePath(name)).constData());
        if (made_)
            ::rmdir(bytesOf(path_).constData());
    }
    BytesNamedFolder(const BytesNamedFolder&) = delete;
    BytesNamedFolder& operator=(const BytesNamedFolder&) = delete;

    bool isMade() const { return made_; }
    QString path() const { return path_; }
    QString filePath(const QString& name) const { return path_ + u'/' + name; }

    enum class How { Copy, Link, Move };
    // Puts the file at source (a UTF-8 path) in the folder under name; a copy keeps its
    // permissions, so a program copied in can run.
    bool put(const QString& source, const QString& name, How how)
    {
        const QByteArray from = QFile::encodeName(source);
        const QByteArray to = bytesOf(filePath(name));
        held_ << name;
        switch (how) {
        case How::Link:
            return ::symlink(from.constData(), to.constData()) == 0;
        case How::Move:
            return ::rename(from.constData(), to.constData()) == 0;
        case How::Copy:
            break;
        }
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL, 0700);
        if (out < 0)
            return false;
        const QByteArray bytes = in.readAll();
        const bool written = ::write(out, bytes.constData(), bytes.size()) == bytes.size();
        return ::close(out) == 0 && written;
    }

private:
    static QByteArray bytesOf(const QString& path) { return lumora::localBytesOfPath(path); }

    QTemporaryDir dir_;
    QString path_;
    bool made_;
    QStringList held_;
};
