// Opening a file that the player or the game folder names, without letting the file
// stall or flood the program: only a regular file is opened. A pipe would make the
// program wait for a writer forever, a device such as /dev/zero never ends, and a
// folder holds nothing to read; each is refused before anything is read from it.
#pragma once

#include <QFile>
#include <QString>

#include <memory>

namespace platform {

// `path` opened for reading when it is a regular file (a symbolic link is followed);
// otherwise null, and `refusal` says why in a sentence for the player ("It is a
// folder.", "No such file or directory."). Never waits on the file itself.
std::unique_ptr<QFile> OpenRegularFile(const QString& path, QString* refusal);

// A file size as the player reads it: "925 MB", "12 KB", "300 bytes".
QString FileSizeText(qint64 bytes);

} // namespace platform
