#include "platform/RememberedGameFolder.h"

#include "settings/Installation.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {
const QString kKey = QStringLiteral("Tablet/GameFolder");
} // namespace

RememberedGameFolder::RememberedGameFolder(QString file) : m_file(std::move(file)) {}

QString RememberedGameFolder::UserFile()
{
    // Not AppConfigLocation: that is named after the application's name, which is the
    // game's title (it captions the error boxes). The installation's name is the one the
    // data and module folders have too.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString name =
        QString::fromUtf8(settings::installation::kName.data(), qsizetype(settings::installation::kName.size()));
    return QDir(config).filePath(name + QStringLiteral("/GameFolder.ini"));
}

QString RememberedGameFolder::Read() const
{
    if (!QFileInfo::exists(m_file))
        return {};
    return QSettings(m_file, QSettings::IniFormat).value(kKey).toString();
}

bool RememberedGameFolder::Write(const QString& folder) const
{
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        return false;
    QSettings file(m_file, QSettings::IniFormat);
    file.setValue(kKey, folder);
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace platform
