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
};

} // namespace platform
