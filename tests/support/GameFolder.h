// A real, temporary game folder for a test: files are written into it, and it becomes
// the working directory for as long as it lives (the program itself never looks there: it
// is handed the folder, dir()). The working directory is given back when it goes, whatever
// the test did to it meanwhile. The user's cache folder (where start-up records its
// copies) is a temporary one of its own meanwhile.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>

class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    // The folder's native path, as the system names it (links resolved).
    QString path() const { return m_path; }
    // The same as the program's GameDir.
    std::string dir() const { return m_path.toStdString(); }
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
    QString m_path;
    // Where the test worked before; it goes back there before the folder is removed.
    QString m_savedWorkingDir;
};
