// The user's own folders on this desktop.
#pragma once

#include <QString>

namespace platform {

class UserFolders {
public:
    virtual ~UserFolders() = default;

    // The current user's Documents folder where it is now (a moved folder is found at its
    // new place), without a trailing separator. Where the desktop names none, the home
    // folder's "Documents". The folder need not exist.
    virtual QString Documents() = 0;

    // Documents(), made first where it is missing (see MakeDocumentsFolder). Throws
    // std::runtime_error, naming the folder and the system's reason, when it cannot be.
    QString MadeDocuments();
};

// The Documents folder as this system names it, as SystemUserFolders gives it.
QString DocumentsFolder();

// Makes the Documents folder `folder` with whatever folders above it are missing, as a
// desktop makes the user's folders at login; nothing when it is there. Throws
// std::runtime_error ("The Documents folder \"...\" does not exist and cannot be created:
// Permission denied") when it cannot be made.
void MakeDocumentsFolder(const QString& folder);

} // namespace platform
