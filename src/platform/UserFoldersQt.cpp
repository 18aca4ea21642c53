// The user's folders as Qt finds them: the known-folder query on Windows, the desktop's
// user-dirs file elsewhere (read afresh on every call), the home folder's "Documents"
// where neither names one.
#include "platform/SystemServices.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {

class SystemUserFolders : public UserFolders {
public:
    QString Documents() override
    {
        QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (path.isEmpty())
            path = QDir::home().filePath(QStringLiteral("Documents"));
        path = QDir::cleanPath(path);
        return QDir::toNativeSeparators(path);
    }
};

} // namespace

std::unique_ptr<UserFolders> MakeSystemUserFolders()
{
    return std::make_unique<SystemUserFolders>();
}

} // namespace platform
