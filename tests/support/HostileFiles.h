// Files where the program expects a small regular file of its own, as a damaged disk, a
// careless script or a hostile user could leave them: reading any of them whole would
// wait for ever or fill the memory.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace hostile {

// Makes, at `path` (whose folder is made first), one of:
//   "pipe"   a named pipe without a writer: a read waits for ever;
//   "zero"   a link to /dev/zero: a read never ends;
//   "huge"   a sparse file of a gigabyte that begins with `start`;
//   "folder" a folder.
// Returns what went wrong, or an empty string.
inline QString Make(const QString& path, const QString& kind, const QByteArray& start = {})
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot make the folder of ") + path;
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(native.constData(), 0600) == 0 ? QString()
                                                       : QStringLiteral("mkfifo failed");
    if (kind == QLatin1String("zero"))
        return ::symlink("/dev/zero", native.constData()) == 0 ? QString()
                                                               : QStringLiteral("symlink failed");
    if (kind == QLatin1String("huge")) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(start) != start.size() ||
            !file.resize(qint64(1) << 30))
            return file.errorString();
        return {};
    }
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path) ? QString() : QStringLiteral("mkdir failed");
    return QStringLiteral("no such hostile file: ") + kind;
}

} // namespace hostile
