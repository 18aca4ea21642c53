// Helpers around the stand-in program: putting copies of it into a game folder under the
// names the front-end starts, and reading back what a started copy wrote down.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Copies the stand-in program to `target` (creating its folders), executable.
void InstallRecorder(const QString& target);

struct Record {
    qint64 pid = 0;
    QString workingDirectory;
    QString program; // the program file that ran, links resolved
    QStringList arguments;
};

// Waits up to a few seconds for the record at `path` and reads it; fails the test when
// it does not appear.
Record WaitForRecord(const QString& path);

// Sets an environment variable for as long as it lives, then puts the old value back.
class EnvOverride {
public:
    EnvOverride(const char* name, const QByteArray& value);
    ~EnvOverride();
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_old;
};
