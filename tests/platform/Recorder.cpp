#include "Recorder.h"

#include "Fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

void InstallRecorder(const QString& target)
{
    QDir().mkpath(QFileInfo(target).path());
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    FixtureRequire(QFile::copy(QStringLiteral(AZC_TEST_RECORDER), target) &&
                       QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ReadGroup |
                                                         QFile::ExeGroup),
                   "cannot install the recording stand-in as " + target);
}

Record WaitForRecord(const QString& path)
{
    Record record;
    // The macro leaves its function with a plain return, which a function returning a Record
    // cannot use, hence the lambda. After a timeout the open below fails and an empty record with
    // pid 0 is returned.
    [&] { QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(path), qPrintable(path), 10000); }();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return record;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("pid=")))
            record.pid = line.mid(4).toLongLong();
        else if (line.startsWith(QLatin1String("cwd=")))
            record.workingDirectory = line.mid(4);
        else if (line.startsWith(QLatin1String("exe=")))
            record.program = line.mid(4);
        else if (line.startsWith(QLatin1String("arg=")))
            record.arguments << line.mid(4);
    }
    return record;
}

// The old value is read before the new one is set. The name is kept as a pointer, so it must
// outlive the object, as a literal does.
EnvOverride::EnvOverride(const char* name, const QByteArray& value)
    : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
{
    qputenv(name, value);
}

EnvOverride::~EnvOverride()
{
    // A variable that was set but empty is put back as empty, not removed.
    if (m_wasSet)
        qputenv(m_name, m_old);
    else
        qunsetenv(m_name);
}
