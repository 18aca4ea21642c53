// The user's folders as Qt finds them: the known-folder query on Windows, the desktop's
// user-dirs file elsewhere (read afresh on every call), the home folder's "Documents"
// where neither names one.
#include "platform/SystemServices.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QStandardPaths>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace platform {

namespace {

class SystemUserFolders : public UserFolders {
public:
    QString Documents() override { return DocumentsFolder(); }
};

} // namespace

QString UserFolders::MadeDocuments()
{
    const QString folder = Documents();
    MakeDocumentsFolder(folder);
    return folder;
}

QString DocumentsFolder()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty())
        path = QDir::home().filePath(QStringLiteral("Documents"));
    path = QDir::cleanPath(path);
    return QDir::toNativeSeparators(path);
}

void MakeDocumentsFolder(const QString& folder)
{
    const std::filesystem::path path(QDir::fromNativeSeparators(folder).toStdU16String());
    std::error_code why;
    if (std::filesystem::is_directory(path, why))
        return;
    std::filesystem::create_directories(path, why);
    if (!why && std::filesystem::is_directory(path))
        return;
    if (!why) // something else is in its place
        why = std::make_error_code(std::errc::not_a_directory);
    throw std::runtime_error(
        QStringLiteral("The Documents folder \"%1\" does not exist and cannot be created: %2")
            .arg(folder, QString::fromLocal8Bit(why.message()).trimmed())
            .toStdString());
}

std::unique_ptr<UserFolders> MakeSystemUserFolders()
{
    return std::make_unique<SystemUserFolders>();
}

} // namespace platform
