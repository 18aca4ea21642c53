// A real, temporary game folder for a test: files are written into it, and it becomes
// the program's game folder and working directory for as long as it lives. Both are
// given back when it goes, whatever the test did to them meanwhile. The user's cache
// folder (where start-up records its copies) is a temporary one of its own meanwhile.
#pragma once

#include "gamefolder/GameDir.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    // The folder's native path.
    QString path() const { return m_dir.path(); }
    // The user's cache folder while the game folder lives.
    QString cachePath() const { return m_cache.path(); }
    // A native path inside the folder, from a path relative to it ("Art/Arts/x.art").
    QString file(const QString& relative) const;

    // Writes `bytes` to `relative`, creating its folders.
    void write(const QString& relative, const QByteArray& bytes) const;
    // The file's bytes; an empty array with `exists` false when there is no such file.
    QByteArray read(const QString& relative, bool* exists = nullptr) const;
    bool exists(const QString& relative) const;
    void mkdir(const QString& relative) const;
    // Clears or restores the owner's write permission of a file or folder.
    void setReadOnly(const QString& relative, bool readOnly) const;

private:
    QTemporaryDir m_cache;
    QByteArray m_savedCache;
    bool m_hadCache = false;
    QTemporaryDir m_dir;
    // Made after the folder, so they take the test out of it before it is removed.
    gamefolder::WorkingDirectoryGuard m_workingDir;
    gamefolder::GameDirGuard m_gameDir;
};
