// The game folder the player chose at an earlier start, kept in a small INI file of the
// user's own configuration:
//
//   $XDG_CONFIG_HOME/azurecrypt-tablet/GameFolder.ini   (~/.config/... by default)
//   [Tablet]
//   GameFolder=/home/player/Games/Azure Crypt
//
// It belongs to the user, not to a game folder, so it lives apart from the settings file.
#pragma once

#include <QString>

namespace platform {

class RememberedGameFolder {
public:
    // The file at `file`; the user's own by default.
    explicit RememberedGameFolder(QString file = UserFile());

    // The user's file: the program's folder in the desktop's configuration folder.
    static QString UserFile();
    const QString& file() const { return m_file; }

    // The remembered folder; empty when none is.
    QString Read() const;
    // Remembers `folder`, making the file's folder where needed. False when the file
    // cannot be written (the program then simply asks again next time).
    bool Write(const QString& folder) const;

private:
    QString m_file;
};

} // namespace platform
