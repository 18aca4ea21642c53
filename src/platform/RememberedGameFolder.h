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

#include <cstddef>

namespace platform {

class RememberedGameFolder {
public:
    // The file at `file`; the user's own by default.
    explicit RememberedGameFolder(QString file = UserFile());

    // The user's file: the program's folder in the desktop's configuration folder.
    static QString UserFile();
    const QString& file() const { return m_file; }

    // The remembered folder; empty when none is, and when the file is no regular file
    // of at most kMaxBytes (a pipe, a device, a huge file), which is never read.
    QString Read() const;
    // Remembers `folder`, making the file's folder where needed, and replacing the file
    // whole. False when the file cannot be written, and when something other than a
    // regular file lies in its place (the program then simply asks again next time).
    bool Write(const QString& folder) const;

    // A remembered folder takes a line; this leaves room for any path.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

private:
    QString m_file;
};

} // namespace platform
