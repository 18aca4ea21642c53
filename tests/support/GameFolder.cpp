/*
 * Makes a temporary game folder, moves the process into it and points XDG_CACHE_HOME at a second
 * temporary folder, then undoes both on destruction. These settings belong to the whole process,
 * so nested instances must go in reverse order of creation. The file helpers work from the stored
 * absolute path and still find the folder after a test changes directory.
 */
#include "GameFolder.h"

#include "Fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

GameFolder::GameFolder()
{
    FixtureRequire(m_cache.isValid(), "cannot make a temporary cache folder");
    // An unset variable and an empty one both read back as empty bytes, so this flag decides
    // between restoring and unsetting.
    m_hadCache = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
    m_savedCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
    FixtureRequire(m_dir.isValid(), "cannot make a temporary game folder: " + m_dir.errorString());
    // Resolve links so the folder reads back from getcwd() exactly as given here.
    m_path = QFileInfo(m_dir.path()).canonicalFilePath();
    m_savedWorkingDir = QDir::currentPath();
    FixtureRequire(QDir::setCurrent(m_path), "cannot enter the temporary game folder " + m_path);
}

GameFolder::~GameFolder()
{
    QDir::setCurrent(m_savedWorkingDir);
    if (m_hadCache)
        qputenv("XDG_CACHE_HOME", m_savedCache);
    else
        qunsetenv("XDG_CACHE_HOME");
    // Anything a test made read-only must be removable again.
    QDir dir(m_dir.path());
    const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // Removing an entry needs write and search permission on the folder that holds it, so the game
    // folder gets them back first, then its direct entries.
    QFile(m_dir.path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QFileInfo& info : entries)
        QFile(info.filePath())
            .setPermissions(QFile(info.filePath()).permissions() | QFile::WriteOwner |
                            QFile::ExeOwner);
}

QString GameFolder::file(const QString& relative) const
{
    return QDir(m_path).filePath(relative);
}

void GameFolder::write(const QString& relative, const QByteArray& bytes) const
{
    const QString target = file(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile f(target);
    // A short write counts as a failure too, so a test does not run on with half a file.
    FixtureRequire(f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       f.write(bytes) == bytes.size(),
                   "cannot write " + target + ": " + f.errorString());
}

QByteArray GameFolder::read(const QString& relative, bool* exists) const
{
    QFile f(file(relative));
    const bool ok = f.open(QIODevice::ReadOnly);
    if (exists)
        *exists = ok;
    // An empty file also gives an empty array; only the flag tells it from one that could not be
    // opened.
    return ok ? f.readAll() : QByteArray();
}

bool GameFolder::exists(const QString& relative) const
{
    return QFileInfo::exists(file(relative));
}

void GameFolder::mkdir(const QString& relative) const
{
    FixtureRequire(QDir().mkpath(file(relative)), "cannot make the folder " + file(relative));
}

void GameFolder::setReadOnly(const QString& relative, bool readOnly) const
{
    QFile f(file(relative));
    // Clearing takes write permission from everyone, restoring gives it to the owner alone: 0664
    // becomes 0444, then 0644.
    auto perms = f.permissions();
    if (readOnly)
        perms &= ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther);
    else
        perms |= QFile::WriteOwner | QFile::WriteUser;
    FixtureRequire(f.setPermissions(perms), "cannot change the permissions of " + f.fileName());
}
