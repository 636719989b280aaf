#pragma once
// File paths by the system's bytes. Qt reads the bytes of a path as UTF-8 and turns those
// that are not (a folder named in GBK on a Chinese Windows machine, unpacked here) into
// U+FFFD, which names no file. These functions keep every byte instead: a byte that is not
// part of valid UTF-8 becomes the lone surrogate U+DC00 + byte, which no valid name holds,
// and turns back into the same byte. Such a path is opened only through this file's
// functions (or the bytes they give), never through QFile or QFileInfo.

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumora {

QString pathFromLocalBytes(const QByteArray& bytes);
QByteArray localBytesOfPath(const QString& path);

// The path made absolute against the working folder; an absolute path as it is.
QString absoluteLocalPath(const QString& path);

// The folder of the running program, every byte of its name kept.
QString programFolder();

// A path as a message shows it: native separators, a byte kept from a name that is not
// UTF-8 as \xBB.
QString shownPath(const QString& path);

// What stat() says of the file at a path, following links.
struct LocalFileStatus {
    enum class Kind { Folder, Regular, Other };
    Kind kind;
    qint64 size;
    qint64 modifiedNs; // since the epoch
    qint64 changedNs;  // the inode's change, a rename over the name included
    bool operator==(const LocalFileStatus&) const = default;
};
// Nothing when no file is there (or it cannot be reached).
std::optional<LocalFileStatus> localFileStatus(const QString& path);

} // namespace lumora
