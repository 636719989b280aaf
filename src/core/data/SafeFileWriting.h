#pragma once
// Files written whole or not at all: the bytes go to a temporary file in the target's
// folder, which takes the target's name only once every byte is on disk. On any failure
// the temporary file is removed, a file already at the name keeps its contents, and a
// lumora::Error says which file or folder it was and that nothing was saved. A name is
// written by its bytes (LocalPath.h), so one that is not UTF-8 names its own file.

#include <QByteArray>
#include <QString>

namespace lumora {

// Makes bytes the whole content of the file at path, replacing any regular file there. A
// symbolic link is written through (its target replaced, the link kept); a device, a pipe
// or a socket is written in place, as a shell's redirection would. An empty name, a name
// that is a folder, a read-only file, a folder that cannot be written and a disk that
// fills up are errors.
void writeFileWhole(const QString& path, const QByteArray& bytes);

} // namespace lumora
